// Why a pass whose groove takes no bar is not calculated: the value out of range is named (the
// gap only when the gap is it; otherwise the groove value or the entering bar), and a pass of a
// type the count of calculable passes passes over says so.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calc/calculo.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "support/exemplos_anteriores.h"
#include "support/fixture_projeto.h"
#include "support/plano_apos_canteador.h"

namespace {

struct Edicao {
  const char* nome;
  void (*monta)(Projeto&);
  int linha, coluna;  // coluna 0: the groove type
  const char* valor;
  int passe;  // the pass that names the value, and its reason
  const char* motivo;
};

TEST(MotivoForaDeAlcance, NomeiaOValorQueFalhou) {
  const Edicao edicoes[] = {
      // The example's first box pass (gap 20, design gap 20, 115 high, flank 10°).
      {"luz", monta_projeto_exemplo, 2, 1, "200", 2, "luz 200 fora do alcance do canal"},
      {"ângulo do flanco", monta_projeto_exemplo, 2, 6, "90", 2, "Ângulo Lateral 90 fora do alcance do canal"},
      // The oval after the 70 mm square, 46 high: 150, above its width, is no oval whatever bar enters.
      {"altura do oval", monta_projeto_exemplo, 8, 4, "150", 8, "Altura 150 fora do alcance do canal"},
      // A narrower box groove two passes before the edger: the flat bar it leads to is lower than
      // the edging groove (130 high).
      {"barra de entrada", monta_plano_apos_canteador, 3, 3, "116", 5,
       "altura da barra de entrada 129,17 (do passe 3) fora do alcance do canal"},
      // The entering bar, tried wider or narrower alone, higher or lower alone, and both: a valid
      // groove that cannot take it names the bar and the pass that made it. The oval narrowed to
      // 60 takes the 70 mm square bar only narrower; the diamond raised to 120 takes the flat
      // bar only higher; the square cut to 23 hands the oval a bar too small both ways.
      {"barra larga demais", monta_projeto_exemplo, 8, 3, "60", 8,
       "largura da barra de entrada 70,00 (do passe 6) fora do alcance do canal"},
      {"barra baixa demais", monta_projeto_exemplo, 6, 4, "120", 6,
       "altura da barra de entrada 87,17 (do passe 4) fora do alcance do canal"},
      {"barra pequena nas duas medidas", monta_projeto_exemplo, 7, 3, "23", 8,
       "barra de entrada 23,00 x 23,00 (do passe 6) fora do alcance do canal"},
      // A round cut to a third still calculates; the oval after it, untouched, cannot take its bar.
      {"redondo a um terço", monta_anterior_laminador_barras, 9, 3, "20,84", 10,
       "barra de entrada 24,06 x 20,84 (do passe 8) fora do alcance do canal"},
      // A value not given yet (a new pass's 0) is said as missing, not as a value typed.
      {"luz não informada", monta_projeto_exemplo, 8, 1, "0", 8, "luz vazia"},
      {"tipo não informado", monta_projeto_exemplo, 8, 0, "0", 8, "tipo de canal vazio"},
      {"largura não informada", monta_projeto_exemplo, 8, 3, "0", 8, "Largura vazia"},
      {"tipo passado adiante", monta_projeto_exemplo, 3, 0, "Oval de Raio Duplo", 3,
       "tipo de canal Oval de Raio Duplo não é calculado"},
      {"tipo passado adiante no fim", monta_projeto_exemplo, 11, 0, "Oval de Raio Duplo", 11,
       "tipo de canal Oval de Raio Duplo não é calculado"},
  };
  for (const Edicao& e : edicoes) {
    SCOPED_TRACE(e.nome);
    auto prj = std::make_unique<Projeto>();
    e.monta(*prj);
    calcula_laminador(*prj);
    ASSERT_TRUE(prj->situacao_calculo_passe[e.passe]);
    (e.coluna == 0 ? prj->dados_equip[e.linha][1] : prj->dados_passe[e.linha][e.coluna]) = e.valor;
    calcula_laminador(*prj);
    EXPECT_FALSE(prj->situacao_calculo_passe[e.passe]);
    EXPECT_EQ(prj->motivo_nao_calculado[e.passe], e.motivo);
    // Every pass after it that is not calculated names the same value, at that pass.
    const std::string no_passe = std::string(e.motivo) + " no passe " + std::to_string(e.passe - 1);
    for (int p = e.passe + 1; p <= 1 + kPassesRoladosExemplo; ++p)
      if (!prj->situacao_calculo_passe[p]) EXPECT_EQ(prj->motivo_nao_calculado[p], no_passe) << p;
  }
}

// The trials that find the value leave the project as the failed pass left it: a trial that
// calculates writes its bar's temperature into the next row, and that row, like every row after the
// failed pass, must come back exactly as it was before the calculation.
TEST(MotivoForaDeAlcance, EnsaiosNaoMudamOQueSegue) {
  auto prj = std::make_unique<Projeto>();
  monta_projeto_exemplo(*prj);
  calcula_laminador(*prj);
  prj->dados_passe[8][4] = "150";
  const auto equip = prj->dados_equip;
  const auto passe = prj->dados_passe;
  calcula_laminador(*prj);
  ASSERT_FALSE(prj->situacao_calculo_passe[8]);
  // A trial calculated: the reason names the value it changed.
  ASSERT_EQ(prj->motivo_nao_calculado[8], "Altura 150 fora do alcance do canal");
  for (int p = 9; p <= kMaxPasses; ++p) {
    for (int c = 1; c <= kColunasEquip; ++c)
      EXPECT_EQ(std::string(prj->dados_equip[p][c]), std::string(equip[p][c])) << "e" << c << " of pass " << p;
    // (p20, the sagitta a pass hands to the next, is set by the calculation for every pass.)
    for (int c = 1; c <= kColunasPasse; ++c)
      if (c != col_passe::medida_auxiliar_barra) {
        EXPECT_EQ(std::string(prj->dados_passe[p][c]), std::string(passe[p][c])) << "p" << c << " of pass " << p;
      }
  }
  const std::string motivo = prj->motivo_nao_calculado[8];
  const ResultadoPasse depois = prj->resultados_passe[9];
  const PasseEmCalculo trabalho = prj->passe_em_calculo;
  calcula_laminador(*prj);
  EXPECT_EQ(prj->motivo_nao_calculado[8], motivo);
  EXPECT_EQ(prj->resultados_passe[9], depois);
  EXPECT_EQ(prj->passe_em_calculo.largura_saida, trabalho.largura_saida);
}

}  // namespace
