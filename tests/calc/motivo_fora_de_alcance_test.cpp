// Why a pass whose groove takes no bar is not calculated: the value out of range is named (the
// gap only when the gap is it; otherwise the groove value or the entering bar), and a pass of a
// type the count of calculable passes passes over says so.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calc/calculo.h"
#include "model/projeto.h"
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
      // The oval after the 70 mm square, 48 high.
      {"altura do oval", monta_projeto_exemplo, 8, 4, "150", 8, "Altura 150 fora do alcance do canal"},
      // A narrower box groove two passes before the edger: the flat bar it leads to is lower than
      // the edging groove (130 high).
      {"barra de entrada", monta_plano_apos_canteador, 3, 3, "116", 5,
       "barra de entrada 80,00 x 129,17 fora do alcance do canal"},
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

// The trials that find the value leave the project as the failed pass left it: the passes after it
// calculate as they do without them.
TEST(MotivoForaDeAlcance, EnsaiosNaoMudamOQueSegue) {
  auto prj = std::make_unique<Projeto>();
  monta_projeto_exemplo(*prj);
  prj->dados_passe[8][4] = "150";
  calcula_laminador(*prj);
  const std::string motivo = prj->motivo_nao_calculado[8];
  const ResultadoPasse depois = prj->resultados_passe[9];
  const PasseEmCalculo trabalho = prj->passe_em_calculo;
  calcula_laminador(*prj);
  EXPECT_EQ(prj->motivo_nao_calculado[8], motivo);
  EXPECT_EQ(prj->resultados_passe[9], depois);
  EXPECT_EQ(prj->passe_em_calculo.largura_saida, trabalho.largura_saida);
}

}  // namespace
