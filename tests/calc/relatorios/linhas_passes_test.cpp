#include "calc/relatorios/linhas_passes.h"

#include <gtest/gtest.h>

#include "model/campos.h"
#include "model/projeto.h"
#include "support/fixture_projeto.h"
#include "support/laminador_relatorios.h"

namespace {

std::vector<std::string> nomes(const std::vector<LinhaLaminada>& l) {
  std::vector<std::string> r;
  for (const auto& x : l) r.push_back(x.gaiola);
  return r;
}

}  // namespace

TEST(LinhasPasses, OneRowPerRolledPassLabelledWithItsStand) {
  const std::vector<std::string> esperado = {"", "D1", "D1", "D1", "D2", "D2", "C1", "C3", "C4", "C5", "C6"};
  {
    auto prj = exemplo_calculado(2);
    EXPECT_EQ(nomes(linhas_passes(*prj)), esperado);
  }
  // Stands that do not roll (two passes of the open train, two of the continuous one) add no row
  // and shift no name.
  auto prj = laminador_com_gaiolas_paradas();
  const auto linhas = linhas_passes(*prj);
  EXPECT_EQ(nomes(linhas), esperado);
  for (std::size_t i = 0; i < linhas.size(); ++i) EXPECT_EQ(linhas[i].indice, static_cast<int>(i) + 1);
  EXPECT_EQ(linhas[4].trem, 1);
  EXPECT_EQ(linhas[4].posicao, 3);  // D2 is stand 3 of its train
  EXPECT_EQ(linhas[7].posicao, 3);  // C3
}

TEST(LinhasPasses, OnlyTheInitialSectionWithoutRollingPasses) {
  Projeto vazio;
  EXPECT_EQ(linhas_passes(vazio).size(), 1u);
  auto prj = exemplo_calculado(2);
  prj->primeiro_passe_laminador = 0;
  EXPECT_EQ(linhas_passes(*prj).size(), 1u);
}

TEST(LinhasPasses, AStandsRowByItsFirstPassKeyInEveryTrainType) {
  auto prj = laminador_com_gaiolas_paradas();
  using T = LinhaGaiola::Tabela;
  struct Caso {
    int trem, gaiola;
    T tabela;
    int indice;
  } casos[] = {
      {1, 1, T::Rolada, 2},       // D1
      {1, 2, T::Estacionada, 5},  // DX, parked at its layout row
      {1, 3, T::Rolada, 5},       // D2: after the parked stand, not at its layout row
      {2, 1, T::Rolada, 7},       // C1
      {2, 2, T::Estacionada, 10}, // C2
      {2, 3, T::Rolada, 8},       // C3
      {2, 6, T::Rolada, 11},      // C6
      {2, 7, T::Nenhuma, 0},      // no such stand
      {0, 1, T::Nenhuma, 0},
  };
  for (const auto& c : casos) {
    const LinhaGaiola l = linha_da_gaiola(*prj, c.trem, c.gaiola);
    EXPECT_EQ(l.tabela, c.tabela) << c.trem << "/" << c.gaiola;
    EXPECT_EQ(l.indice, c.indice) << c.trem << "/" << c.gaiola;
  }
}
