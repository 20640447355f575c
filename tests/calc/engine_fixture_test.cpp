// The whole calculation on the example project of the model.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "calc/calculo.h"
#include "engine_projeto_teste.h"
#include "support/fixture_projeto.h"

namespace {

using engine_teste::novo_projeto;

std::unique_ptr<Projeto> exemplo() {
  auto prj = novo_projeto();
  monta_projeto_exemplo(*prj);
  return prj;
}

TEST(EngineFixture, CalculaTodosOsPassesDoExemplo) {
  auto prj = exemplo();
  calcula_laminador(*prj);
  EXPECT_EQ(prj->passes_analisados, 1 + kPassesRoladosExemplo);
  EXPECT_TRUE(prj->situacao_calculo_passe[1]);
  EXPECT_GT(prj->resultados_passe[1][3], 0);
  EXPECT_GT(prj->resultados_passe[1][23], 0);
}

TEST(EngineFixture, CalcularDuasVezesDaAsMesmasLinhas) {
  auto prj = exemplo();
  calcula_laminador(*prj);
  const auto resultados = prj->resultados_passe;
  const auto situacao = prj->situacao_calculo_passe;
  const auto equip = prj->dados_equip;
  calcula_laminador(*prj);
  for (int p = 1; p <= kMaxPasses; ++p) {
    for (int s = 0; s < kSlotsResultado; ++s)
      EXPECT_EQ(prj->resultados_passe[p][s], resultados[p][s]) << "passe " << p << " slot " << s;
    EXPECT_EQ(prj->situacao_calculo_passe[p], situacao[p]) << p;
  }
  EXPECT_EQ(prj->dados_equip, equip);
}

TEST(EngineFixture, CodigoENomeDaoOsMesmosResultados) {
  const std::map<std::string, std::string> codigos = {
      {"Caixa HV", "CAIX"}, {"Caixa H", "CAIH"}, {"Mesa Lisa HV", "LISO"}, {"Passe Canteador", "CAPE"},
      {"Diamante Horizontal", "DIAH"}, {"Quadrado", "QUAD"}, {"Oval", "OVAL"}, {"Oval Sueco", "SUEC"},
      {"Quadrado Auto-Centrante", "QUAC"}, {"Redondo", "REDO"}};
  auto por_nome = exemplo();
  auto por_codigo = exemplo();
  for (int p = 1; p <= kMaxPasses; ++p) {
    const auto it = codigos.find(por_codigo->dados_equip[p][1]);
    if (it != codigos.end()) por_codigo->dados_equip[p][1] = it->second;
  }
  ASSERT_EQ(por_codigo->dados_equip[2][1], "CAIX");
  calcula_laminador(*por_nome);
  calcula_laminador(*por_codigo);
  EXPECT_EQ(por_codigo->passes_analisados, por_nome->passes_analisados);
  for (int p = 1; p <= kMaxPasses; ++p) {
    for (int s = 0; s < kSlotsResultado; ++s)
      EXPECT_EQ(por_codigo->resultados_passe[p][s], por_nome->resultados_passe[p][s]) << "passe " << p << " slot " << s;
    EXPECT_EQ(por_codigo->situacao_calculo_passe[p], por_nome->situacao_calculo_passe[p]) << p;
  }
}

// A pass that fails does not stop the calculation: the passes after it are tried, and with no bar
// from it they are not calculated either and name it, as a fresh open of the file gives.
TEST(EngineFixture, PasseComErroNaoImpedeOsSeguintes) {
  auto prj = exemplo();
  calcula_laminador(*prj);
  prj->dados_equip[4][14] = "oitenta";  // torque factor of pass 4 is no number
  calcula_laminador(*prj);
  EXPECT_EQ(prj->passes_analisados, 1 + kPassesRoladosExemplo);
  for (int p = 2; p <= 1 + kPassesRoladosExemplo; ++p) EXPECT_EQ(prj->situacao_calculo_passe[p], p < 4) << p;
  const std::string motivo = prj->motivo_nao_calculado[4];
  EXPECT_NE(motivo, "");
  // The pass that stopped the calculation comes first, then its cause.
  for (int p = 5; p <= 1 + kPassesRoladosExemplo; ++p)
    EXPECT_EQ(motivo_passe_nao_calculado(*prj, p), "Passe não calculado: o cálculo parou no passe 3: " + motivo) << p;
}

TEST(EngineFixture, ValorObrigatorioVazioEncurtaOsPassesAnalisados) {
  auto prj = exemplo();
  calcula_laminador(*prj);
  prj->dados_passe[6][3] = "";  // a groove dimension of pass 6
  calcula_laminador(*prj);
  EXPECT_EQ(prj->passes_analisados, 5);
  EXPECT_EQ(prj->resultados_passe[6][3], 0);
  for (int p = 6; p <= kMaxPasses; ++p) EXPECT_FALSE(prj->situacao_calculo_passe[p]) << p;
}

}  // namespace
