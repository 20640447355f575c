// The in-memory project and its clearing.
#include "model/projeto.h"

#include <gtest/gtest.h>

#include "support/fixture_projeto.h"

namespace {

// Fills a project beyond what the example sets, clears it and then sweeps the tables slot by slot.
// A new field that belongs to the project's data needs a value before the clearing and a check
// after it, or a leftover goes unnoticed.
TEST(LimpaProjeto, NadaDoProjetoAnteriorSobra) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  // The bound is inclusive: the rows run from 0 to kMaxPasses, and row 0 must be cleared too.
  for (int r = 0; r <= kMaxPasses; ++r) {
    prj.resultados_passe[r].fill(3.0);
    prj.situacao_calculo_passe[r] = true;
  }
  prj.passe_em_calculo.velocidade_saida = 9;
  prj.blocos_laminador[1] = {"B1", 4, "C3"};
  prj.quantidade_blocos = 1;
  // Written straight into a high slot without touching total_trens, so a clearing that trusted the
  // counters would leave it behind.
  prj.trens_laminador[50].gaiolas.caixadagua[50] = "Sim";
  // This path and the first pass below are set to show that the clearing keeps them; code that
  // moves on to another file has to change the path itself.
  prj.caminho_projeto = "/tmp/x.tov";
  prj.primeiro_passe_laminador = 3;

  limpa_projeto(prj);

  for (int n = 0; n <= kCamposGerais; ++n) EXPECT_EQ(prj.dados_gerais[n], "");
  // Empty cells in these tables hold the text "0", while the general fields above become "".
  // ASSERT stops at the first bad cell instead of reporting a whole table.
  for (const auto* t : {&prj.dados_equip, &prj.dados_equip1})
    for (const auto& linha : *t)
      for (const auto& celula : linha) ASSERT_EQ(celula, "0");
  for (const auto* t : {&prj.dados_passe, &prj.dados_passe1})
    for (const auto& linha : *t)
      for (const auto& celula : linha) ASSERT_EQ(celula, "0");
  for (int r = 0; r <= kMaxPasses; ++r) {
    for (double v : prj.resultados_passe[r]) ASSERT_EQ(v, 0.0) << "row " << r;
    EXPECT_FALSE(prj.situacao_calculo_passe[r]);
  }
  EXPECT_EQ(prj.passe_em_calculo.velocidade_saida, 0.0);
  for (int t = 0; t <= kMaxTrens; ++t) {
    const RegistroTrem& trem = prj.trens_laminador[t];
    EXPECT_EQ(trem.nome_do_trem, "");
    EXPECT_EQ(trem.tipo_do_trem, "");
    EXPECT_EQ(trem.numero_de_gaiolas, 0);
    // The first pass is a text, so its cleared value is "0" and not the number 0 of the stand
    // count.
    EXPECT_EQ(trem.primeiro_passe, "0");
    for (int s = 0; s <= kMaxGaiolas; ++s) {
      ASSERT_EQ(trem.gaiolas.nome_da_gaiola[s], "");
      ASSERT_EQ(trem.gaiolas.numero_da_gaiola[s], 0);
      ASSERT_EQ(trem.gaiolas.laminagaiola[s], Valor(""));
      ASSERT_EQ(trem.gaiolas.caixadagua[s], Valor(""));
      ASSERT_EQ(trem.gaiolas.distancia_gaiola_seguinte[s], Valor(""));
      for (const auto& k : trem.gaiolas.id_passes[s]) ASSERT_EQ(k, "");
    }
  }
  EXPECT_EQ(prj.motores_laminador[1].nome_do_motor, "");
  EXPECT_EQ(prj.motores_laminador[2].fatorregulagem, "");
  EXPECT_EQ(prj.blocos_laminador[1].nomebloco, "");
  EXPECT_EQ(prj.blocos_laminador[1].ngaiolas, 0);
  EXPECT_EQ(prj.nome_laminador, "");
  EXPECT_EQ(prj.descricao_projeto, Valor(""));
  EXPECT_EQ(prj.total_trens, 0);
  EXPECT_EQ(prj.total_passes, 0);
  EXPECT_EQ(prj.passes_analisados, 0);
  EXPECT_EQ(prj.quantidade_motores, 0);
  EXPECT_EQ(prj.quantidade_blocos, 0);
  EXPECT_EQ(prj.passe_atual, 0);
  // Left as they were.
  EXPECT_EQ(prj.caminho_projeto, "/tmp/x.tov");
  EXPECT_EQ(prj.primeiro_passe_laminador, 3);
}

// A newly built project already has the "0" cells that limpa_projeto leaves, with no call to it
// needed first.
TEST(Projeto, NovoProjetoEstaLimpoEComConstantes) {
  Projeto prj;
  EXPECT_EQ(prj.dados_passe[50][30], "0");
  EXPECT_EQ(prj.trens_laminador[1].primeiro_passe, "0");
  EXPECT_DOUBLE_EQ(prj.constantes.pi, 3.14159265358979323846);
}

}  // namespace
