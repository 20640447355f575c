// Pass keys and parked passes.
#include "model/chaves_passe.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "model/projeto.h"
#include "support/fixture_projeto.h"

namespace {

class ChavesPasse : public ::testing::Test {
 protected:
  void SetUp() override { monta_projeto_exemplo(prj); }
  Projeto prj;
};

TEST_F(ChavesPasse, BuscasEmMemoria) {
  const std::string c3 = chave_exemplo(2, 3);
  const std::string c2 = chave_exemplo(2, 2);  // parked
  EXPECT_TRUE(existe_id_passe(prj, c3));
  EXPECT_FALSE(existe_id_passe(prj, c2));
  EXPECT_EQ(indice_do_id_passe(prj, c3), 8);
  EXPECT_EQ(indice_do_id_passe_copia(prj, c3), 8);
  EXPECT_EQ(indice_do_id_passe(prj, c2), 0);
  EXPECT_EQ(indice_do_id_passe1(prj, c2), kLinhaEstacionadaExemplo);
  EXPECT_EQ(indice_do_id_passe1(prj, c3), 0);
  EXPECT_EQ(indice_do_id_passe(prj, "123"), 0);
}

TEST_F(ChavesPasse, ValorPorIdPasse) {
  EXPECT_DOUBLE_EQ(valor_por_id_passe(prj, chave_exemplo(1, 2, 2)), 8.5);
  EXPECT_DOUBLE_EQ(valor_por_id_passe(prj, " " + chave_exemplo(2, 3) + " "), 3.5);
  // A parked pass: column 19 of its row in the parked table.
  prj.dados_equip1[kLinhaEstacionadaExemplo][19] = "7,25";
  EXPECT_DOUBLE_EQ(valor_por_id_passe(prj, chave_exemplo(2, 2)), 7.25);
  EXPECT_DOUBLE_EQ(valor_por_id_passe(prj, "555"), 0.0);
  prj.dados_equip[8][19] = "longe";
  EXPECT_THROW(valor_por_id_passe(prj, chave_exemplo(2, 3)), ErroValorChave);
}

TEST_F(ChavesPasse, DesestacionarDevolveOPasseALinhaDoLayout) {
  const std::string k = chave_exemplo(2, 2);
  const std::string antes8 = prj.dados_equip[8][20], antes11 = prj.dados_equip[11][20];
  ASSERT_EQ(conta_passes_com_copia(prj, 50, 1), 1);
  ASSERT_FALSE(existe_id_passe(prj, k));
  const int r = indice_do_id_passe1(prj, k);
  ASSERT_EQ(r, kLinhaEstacionadaExemplo);
  ASSERT_TRUE(insere_passe(prj, k, r));
  limpa_passe_secundario(prj, k, r);

  EXPECT_EQ(prj.dados_equip[8][20], k);
  EXPECT_EQ(prj.dados_passe[8][30], k);
  EXPECT_EQ(prj.dados_equip[8][1], "Oval");
  EXPECT_EQ(prj.dados_equip[9][20], antes8);    // the rows from 8 on moved down one
  EXPECT_EQ(prj.dados_equip[12][20], antes11);
  EXPECT_EQ(prj.dados_equip[7][20], chave_exemplo(2, 1));  // rows above untouched
  for (int c = 1; c <= kColunasEquip; ++c) EXPECT_EQ(prj.dados_equip1[8][c], "0");
  for (int c = 1; c <= kColunasPasse; ++c) EXPECT_EQ(prj.dados_passe1[8][c], "0");
  EXPECT_EQ(conta_passes_com_copia(prj, 50, 1), 0);
}

TEST_F(ChavesPasse, EstacionarCopiaParaALinhaDoLayoutERemove) {
  const std::string k = chave_exemplo(2, 4);  // stand C4, rolled row 9, layout row 10
  ASSERT_TRUE(existe_id_passe(prj, k));
  const int r = indice_do_id_passe_copia(prj, k);
  ASSERT_EQ(r, 9);
  const std::string tipo = prj.dados_equip[9][1];
  const std::string proxima = prj.dados_equip[10][20];
  copia_passe_para_secundario(prj, k, r);
  remove_passe(prj, k, r);

  EXPECT_EQ(prj.indice_passe_auxiliar, 10);
  EXPECT_EQ(prj.dados_equip1[10][20], k);
  EXPECT_EQ(prj.dados_equip1[10][1], tipo);
  EXPECT_EQ(prj.dados_passe1[10][30], k);
  EXPECT_FALSE(existe_id_passe(prj, k));
  EXPECT_EQ(prj.dados_equip[9][20], proxima);
  EXPECT_EQ(prj.dados_equip[11][20], "0");  // the last pass moved up, nothing doubled
  EXPECT_EQ(conta_passes_com_copia(prj, 50, 1), 2);
}

// Parking the first pass of a stand and bringing it back leaves every table as it was, also for the
// stands that come after the parked stand C2 (their layout row is one below their rolling row).
TEST_F(ChavesPasse, EstacionarEDesestacionarDevolveAsTabelas) {
  const struct {
    int trem, gaiola;
  } gaiolas[] = {{1, 1}, {1, 2}, {2, 1}, {2, 3}, {2, 4}, {2, 6}};
  for (const auto& g : gaiolas) {
    Projeto p;
    monta_projeto_exemplo(p);
    const std::string k = chave_exemplo(g.trem, g.gaiola);
    const int r = indice_do_id_passe_copia(p, k);
    ASSERT_GT(r, 0) << k;
    copia_passe_para_secundario(p, k, r);
    remove_passe(p, k, r);
    const int r1 = indice_do_id_passe1(p, k);
    ASSERT_GT(r1, 0) << k;
    ASSERT_TRUE(insere_passe(p, k, r1)) << k;
    limpa_passe_secundario(p, k, r1);

    EXPECT_EQ(indice_do_id_passe(p, k), r) << k;
    EXPECT_TRUE(p.dados_equip == prj.dados_equip) << k;
    EXPECT_TRUE(p.dados_passe == prj.dados_passe) << k;
    EXPECT_TRUE(p.dados_equip1 == prj.dados_equip1) << k;
    EXPECT_TRUE(p.dados_passe1 == prj.dados_passe1) << k;
  }
}

TEST_F(ChavesPasse, CopiaComChaveQueNaoEhPrimeiroPasseNaoCopiaNada) {
  const auto antes_e = prj.dados_equip1;
  const auto antes_p = prj.dados_passe1;
  copia_passe_para_secundario(prj, chave_exemplo(1, 2, 2), 6);  // second pass of D2
  copia_passe_para_secundario(prj, "777", 6);
  copia_passe_para_secundario(prj, chave_exemplo(1, 2, 1), 0);  // row 0: not found before
  EXPECT_EQ(prj.dados_equip1, antes_e);
  EXPECT_EQ(prj.dados_passe1, antes_p);
}

TEST_F(ChavesPasse, RemoverALinha35NaoDeixaCopiaDaLinha50) {
  for (int r = 12; r <= kMaxPasses; ++r) {
    prj.dados_equip[r][20] = std::to_string(500000 + r);
    prj.dados_passe[r][3] = std::to_string(r);
  }
  remove_passe(prj, "", 35);
  EXPECT_EQ(prj.dados_equip[35][20], "500036");
  EXPECT_EQ(prj.dados_equip[49][20], "500050");
  EXPECT_EQ(prj.dados_passe[49][3], "50");
  EXPECT_EQ(prj.dados_equip[50][20], "0");
  EXPECT_EQ(prj.dados_passe[50][3], "0");
  EXPECT_EQ(prj.dados_equip[34][20], "500034");
}

TEST_F(ChavesPasse, InserirNumaTabelaCheiaERecusado) {
  prj.dados_equip[50][1] = "Oval";
  prj.dados_equip[50][20] = "999999";
  const auto antes_e = prj.dados_equip;
  const auto antes_p = prj.dados_passe;
  EXPECT_FALSE(insere_passe(prj, chave_exemplo(2, 2), kLinhaEstacionadaExemplo));
  EXPECT_EQ(prj.dados_equip, antes_e);
  EXPECT_EQ(prj.dados_passe, antes_p);
}

TEST_F(ChavesPasse, DesestacionarChaveQueNaoExisteNaoMudaNada) {
  const Projeto& antes = prj;
  const auto e = antes.dados_equip, e1 = antes.dados_equip1;
  const auto p = antes.dados_passe, p1 = antes.dados_passe1;
  const int r = indice_do_id_passe1(prj, "424242");
  EXPECT_EQ(r, 0);
  EXPECT_FALSE(insere_passe(prj, "424242", r));
  limpa_passe_secundario(prj, "424242", r);
  remove_passe(prj, "424242", r);
  EXPECT_EQ(prj.dados_equip, e);
  EXPECT_EQ(prj.dados_equip1, e1);
  EXPECT_EQ(prj.dados_passe, p);
  EXPECT_EQ(prj.dados_passe1, p1);
}

TEST_F(ChavesPasse, LinhasDeIdPasseNaOrdemDoLayout) {
  const auto linhas = linhas_idpasse(prj);
  ASSERT_EQ(linhas.size(), 11u);
  EXPECT_EQ(linhas[0].IDpasse, chave_exemplo(1, 1, 1));
  EXPECT_EQ(linhas[2].numeropasse, 3);
  EXPECT_EQ(linhas[4].numerogaiola, 2);
  EXPECT_EQ(linhas[4].numeropasse, 2);
  EXPECT_EQ(linhas[6].IDpasse, chave_exemplo(2, 2));  // the parked stand keeps its row
  EXPECT_EQ(linhas[10].numerotrem, 2);
  EXPECT_EQ(linhas[10].numerogaiola, 6);

  // Empty entries and the cleared key are no keys; a short key of an older file is one.
  prj.trens_laminador[2].gaiolas.id_passes[1][1] = "0";
  prj.trens_laminador[2].gaiolas.id_passes[3][1] = "";
  prj.trens_laminador[2].gaiolas.id_passes[4][1] = " 42 ";
  const auto outras = linhas_idpasse(prj);
  ASSERT_EQ(outras.size(), 9u);
  EXPECT_EQ(outras[5].IDpasse, chave_exemplo(2, 2));
  EXPECT_EQ(outras[6].IDpasse, " 42 ");
  EXPECT_EQ(outras[6].numerogaiola, 4);
}

TEST_F(ChavesPasse, PosicaoETremGaiolaSeguintes) {
  const struct {
    std::string chave1, chave2;
    int esperado;
  } posicoes[] = {
      {chave_exemplo(2, 1), chave_exemplo(2, 3), 2},  // one parked stand between
      {chave_exemplo(2, 3), chave_exemplo(2, 4), 1},
      {chave_exemplo(1, 1, 3), chave_exemplo(1, 2, 1), 1},
      {chave_exemplo(2, 5), "0", 1},
      {"qualquer", "0", 1},
      {"", chave_exemplo(1, 1, 2), 2},  // a key not found counts 0
  };
  for (const auto& c : posicoes)
    EXPECT_EQ(posicao_do_id_passe(prj, c.chave1, c.chave2), c.esperado) << c.chave1 << " " << c.chave2;

  const struct {
    std::string chave;
    int trem, gaiola;
  } seguintes[] = {
      {chave_exemplo(1, 2, 2), 2, 1},  // last pass of train 1: the next row is train 2
      {chave_exemplo(2, 1), 2, 2},
      {" " + chave_exemplo(2, 1) + " ", 2, 2},
      {chave_exemplo(2, 6), 2, 6},     // the last row: its own train and stand
      {"31337", 0, 0},
  };
  for (const auto& c : seguintes) {
    EXPECT_EQ(numero_trem_do_id_passe(prj, c.chave), c.trem) << c.chave;
    EXPECT_EQ(numero_gaiola_do_id_passe(prj, c.chave), c.gaiola) << c.chave;
  }
}

// Three one-pass stands, the second of which does not roll.
void tres_gaiolas_de_um_passe(Projeto& prj) {
  limpa_projeto(prj);
  prj.total_trens = 1;
  prj.trens_laminador[1].numero_de_gaiolas = 3;
  for (int s = 1; s <= 3; ++s) {
    prj.trens_laminador[1].gaiolas.numero_passes[s] = "1";
    prj.trens_laminador[1].gaiolas.laminagaiola[s] = s == 2 ? "Não" : "Sim";
  }
}

TEST(ContadoresDoLayout, PasseEmGaiolaInativa) {
  Projeto prj;
  tres_gaiolas_de_um_passe(prj);
  EXPECT_EQ(passe_em_gaiola_inativa(prj, 1), 0);
  EXPECT_EQ(passe_em_gaiola_inativa(prj, 2), 1);
  EXPECT_EQ(passe_em_gaiola_inativa(prj, 3), 0);
  EXPECT_EQ(passe_unico_em_gaiola_inativa(prj, 2), 1);
  EXPECT_EQ(passe_unico_em_gaiola_inativa(prj, 3), 0);

  // A stand with no pass count counts as one pass for the first and as none for the second.
  prj.trens_laminador[1].gaiolas.numero_passes[1] = "";
  EXPECT_EQ(passe_em_gaiola_inativa(prj, 2), 1);
  EXPECT_EQ(passe_unico_em_gaiola_inativa(prj, 2), 0);
  EXPECT_EQ(passe_unico_em_gaiola_inativa(prj, 1), 1);
}

TEST_F(ChavesPasse, ContaPassesComCopia) {
  const struct {
    int inicio, fim, esperado;
  } casos[] = {
      {10, 1, 1},   // rows 11 down to 1
      {7, 8, 1},    // row 8 only
      {6, 1, 0},
      {5, 7, 0},    // end above start + 1
      {1000, -5, 1},  // bounds outside the tables are not read
  };
  for (const auto& c : casos)
    EXPECT_EQ(conta_passes_com_copia(prj, c.inicio, c.fim), c.esperado) << c.inicio << ".." << c.fim;
}

TEST_F(ChavesPasse, PegachaveSorteiaDe100a999999SemRepetir) {
  std::mt19937 gerador(12345);
  std::set<std::string> em_uso;
  for (int r = 1; r <= kMaxPasses; ++r) em_uso.insert(prj.dados_equip[r][20]);
  for (int i = 0; i < 2000; ++i) {
    const std::string k = pegachave(prj, gerador);
    ASSERT_TRUE(chave_definida(k)) << k;
    const long v = std::stol(k);
    EXPECT_GE(v, 100);
    EXPECT_LE(v, 999999);
    EXPECT_EQ(std::to_string(v), k);
    EXPECT_FALSE(em_uso.count(k));
  }
  // A key drawn that is already in use is drawn again.
  std::mt19937 mesmo(777);
  const std::string primeira = pegachave(prj, mesmo);
  prj.dados_equip1[40][20] = primeira;
  std::mt19937 de_novo(777);
  EXPECT_NE(pegachave(prj, de_novo), primeira);
}

}  // namespace
