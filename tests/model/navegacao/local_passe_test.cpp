#include "model/navegacao/local_passe.h"

#include <gtest/gtest.h>

#include "model/projeto.h"
#include "support/laminador_navegacao.h"

namespace {

// Train 1 continuous (A1..A3, A2 parked), train 2 open two-high (B1 3 passes, B2 2 passes),
// train 3 with no stand, train 4 continuous (D1).
std::unique_ptr<Projeto> mill() {
  return monta_laminador_navegacao({
      {"A", "Contínuo", {{"A1", 1}, {"A2", 1, false}, {"A3", 1}}},
      {"B", "Aberto Duo", {{"B1", 3}, {"B2", 2}}},
      {"C", "Contínuo", {}},
      {"D", "Contínuo", {{"D1", 1}}},
  });
}

TEST(LocalPasse, LocalizaPeloChaveNaoPeloNumero) {
  auto prj = mill();
  // Rolled rows: 2 A1, 3 A3, 4..6 B1, 7..8 B2, 9 D1.
  struct Caso {
    int passe;
    std::optional<LocalPasse> local;
  } casos[] = {
      {2, LocalPasse{1, 1, 1}}, {3, LocalPasse{1, 3, 1}}, {5, LocalPasse{2, 1, 2}},
      {8, LocalPasse{2, 2, 2}}, {9, LocalPasse{4, 1, 1}}, {10, std::nullopt},  // a row that no stand holds
      {1, std::nullopt},        {0, std::nullopt},        {51, std::nullopt},
  };
  for (const auto& c : casos) EXPECT_EQ(localiza_passe(*prj, c.passe), c.local) << c.passe;
}

TEST(LocalPasse, ChavesComparadasComoNumerosEPosicoesAlemDaContagemIgnoradas) {
  auto prj = mill();
  // A key held twice: the lowest train wins.
  prj->trens_laminador[4].gaiolas.id_passes[1][1] = prj->trens_laminador[1].gaiolas.id_passes[3][1];
  EXPECT_EQ(localiza_passe(*prj, 3), (LocalPasse{1, 3, 1}));
  // Leading zeros and blanks do not change a key.
  prj->trens_laminador[1].gaiolas.id_passes[1][1] = "  01001";
  EXPECT_EQ(localiza_passe(*prj, 2), (LocalPasse{1, 1, 1}));
  // A key at a position beyond the stand's pass count is not looked at.
  prj->trens_laminador[2].gaiolas.numero_passes[2] = "1";
  EXPECT_EQ(localiza_passe(*prj, 8), std::nullopt);
  // A pass key that is not wholly a number matches nothing.
  prj->dados_equip[2][20] = "1001x";
  EXPECT_EQ(localiza_passe(*prj, 2), std::nullopt);
}

TEST(LocalPasse, LinhaDoPasseDaGaiolaEstacionadaNaoExiste) {
  auto prj = mill();
  struct Caso {
    int trem, gaiola, posicao;
    std::optional<int> linha;
  } casos[] = {
      {1, 1, 1, 2}, {1, 2, 1, std::nullopt},  // parked
      {1, 3, 1, 3}, {2, 1, 3, 6}, {2, 2, 1, 7}, {2, 2, 3, std::nullopt},  // beyond the count
      {3, 1, 1, std::nullopt}, {4, 1, 1, 9}, {5, 1, 1, std::nullopt}, {0, 1, 1, std::nullopt},
  };
  for (const auto& c : casos)
    EXPECT_EQ(linha_do_passe(*prj, c.trem, c.gaiola, c.posicao), c.linha) << c.trem << "/" << c.gaiola << "/" << c.posicao;
}

TEST(LocalPasse, PassesDeGaiolaQueNaoLaminaNuncaSaoLaminados) {
  auto prj = mill();
  // A stand set not to roll whose pass still sits in the rolled rows: it has a row, but no rolled pass.
  prj->trens_laminador[2].gaiolas.laminagaiola[2] = "Não";
  EXPECT_EQ(linha_do_passe(*prj, 2, 2, 1), 7);
  EXPECT_EQ(linha_laminada(*prj, 2, 2, 1), std::nullopt);
  std::vector<int> linhas;
  for (const auto& p : passes_laminados(*prj)) linhas.push_back(p.linha);
  EXPECT_EQ(linhas, (std::vector<int>{2, 3, 4, 5, 6, 9}));
  EXPECT_EQ(ultimo_passe_laminado_do_trem(*prj, 2)->linha, 6);
  EXPECT_EQ(primeiro_passe_laminado_do_trem(*prj, 3), std::nullopt);
}

TEST(LocalPasse, NomeDaGaiolaVemDoProjetoEmMemoria) {
  auto prj = mill();
  struct Caso {
    int passe;
    const char* nome;
  } casos[] = {{3, "A3"}, {7, "B2"}, {8, "B2"}, {10, ""}, {1, ""}};
  for (const auto& c : casos) {
    prj->passe_atual = static_cast<std::int16_t>(c.passe);
    EXPECT_EQ(nome_gaiola_do_passe_atual(*prj), c.nome) << c.passe;
  }
  // A name changed in memory is the name shown, before any save.
  prj->trens_laminador[2].gaiolas.nome_da_gaiola[2] = "B2 novo";
  prj->passe_atual = 7;
  EXPECT_EQ(nome_gaiola_do_passe_atual(*prj), "B2 novo");
}

TEST(LocalPasse, PassesDoLaminador) {
  // A continuous train of six one-pass stands, one not rolling, and an open train of 3 and 4 passes.
  auto prj = monta_laminador_navegacao({
      {"C", "Contínuo", {{"C1", 1}, {"C2", 1}, {"C3", 1, false}, {"C4", 1}, {"C5", 1}, {"C6", 1}}},
      {"D", "Aberto Duo", {{"D1", 3}, {"D2", 4, false}}},
  });
  EXPECT_EQ(conta_passes_laminador(*prj), 12);
  EXPECT_EQ(conta_passes_laminador(*monta_laminador_navegacao({})), 0);
}

TEST(LocalPasse, TipoDoTrem) {
  auto prj = monta_laminador_navegacao({{"A", "Contínuo", {}}, {"B", "Aberto Duo", {}}, {"C", "Aberto Trio", {}},
                                        {"D", "contínuo", {}}});
  EXPECT_EQ(tipo_do_trem(*prj, 1), TipoTrem::Continuo);
  EXPECT_EQ(tipo_do_trem(*prj, 2), TipoTrem::AbertoDuo);
  EXPECT_EQ(tipo_do_trem(*prj, 3), TipoTrem::AbertoTrio);
  EXPECT_EQ(tipo_do_trem(*prj, 4), TipoTrem::Outro);
  EXPECT_EQ(tipo_do_trem(*prj, 5), TipoTrem::Outro);
}

}  // namespace
