// Pass numbering, pass keys and the moves of the pass rows when the layout of the mill changes.
#include <gtest/gtest.h>

#include <random>

#include "model/disposicao_passes.h"
#include "model/chaves_passe.h"
#include "model/projeto.h"
#include "support/fixture_projeto.h"

namespace {

// A mill whose trains hold stands with the given pass counts (no keys, empty rows).
void monta_laminador(Projeto& prj, const std::vector<std::vector<int>>& passes, const char* tipo = "Aberto Duo") {
  limpa_projeto(prj);
  prj.primeiro_passe_laminador = 1;
  prj.total_trens = static_cast<std::int16_t>(passes.size());
  for (std::size_t t = 0; t < passes.size(); ++t) {
    RegistroTrem& trem = prj.trens_laminador[t + 1];
    trem.tipo_do_trem = tipo;
    trem.numero_de_gaiolas = static_cast<std::int16_t>(passes[t].size());
    for (std::size_t s = 0; s < passes[t].size(); ++s) {
      trem.gaiolas.numero_passes[s + 1] = Valor(std::to_string(passes[t][s]));
      trem.gaiolas.laminagaiola[s + 1] = Valor("Sim");
    }
  }
}

TEST(PassesEditor, LastPassBeforeAStandCountsEveryEarlierStand) {
  Projeto prj;
  monta_laminador(prj, {{2, 3}, {1, 4}});
  struct Caso {
    int trem, gaiola, primeiro, esperado;
  };
  for (const Caso& c : std::vector<Caso>{
           {1, 1, 1, 0}, {1, 2, 1, 2}, {2, 1, 1, 5}, {2, 2, 1, 6}, {2, 2, 3, 8}, {1, 1, 0, -1}}) {
    EXPECT_EQ(Pega_Ultimo_passe_Gaiola_Anterior(prj, c.trem, c.gaiola, c.primeiro), c.esperado)
        << "train " << c.trem << " stand " << c.gaiola << " first pass " << c.primeiro;
  }
}

TEST(PassesEditor, FirstPassesFollowThePassesOfEveryStandBefore) {
  Projeto prj;
  monta_laminador(prj, {{2, 3, 1}});
  prj.trens_laminador[1].gaiolas.laminagaiola[2] = Valor("Não");  // counted all the same
  atualiza_posicao_passes(prj, 3);
  const auto& g = prj.trens_laminador[1].gaiolas;
  EXPECT_EQ(g.numero_primeiro_passe[1].to_text(), "3");
  EXPECT_EQ(g.numero_primeiro_passe[2].to_text(), "5");
  EXPECT_EQ(g.numero_primeiro_passe[3].to_text(), "8");
}

TEST(PassesEditor, DiscardingKeysClearsMemoryOnlyInBothTables) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  prj.dados_equip[40][20] = "4711";  // a stale key far down the rolled table
  limpacamposidpasse(prj);
  for (int r = 1; r <= kMaxPasses; ++r) {
    EXPECT_EQ(prj.dados_equip[r][20], "0") << r;
    EXPECT_EQ(prj.dados_equip1[r][20], "0") << r;
  }
  EXPECT_EQ(prj.trens_laminador[1].gaiolas.id_passes[1][3], "");
  EXPECT_EQ(prj.trens_laminador[2].gaiolas.id_passes[2][1], "");
}

TEST(PassesEditor, NewKeyAvoidsTheKeysOfBothEquipmentTables) {
  Projeto prj;
  // The first two draws of this generator are put into the parked and the rolled table: the key
  // drawn must be the third.
  std::mt19937 referencia(42);
  std::uniform_int_distribution<int> sorteio(100, 999999);
  const std::string primeira = std::to_string(sorteio(referencia));
  const std::string segunda = std::to_string(sorteio(referencia));
  const std::string terceira = std::to_string(sorteio(referencia));
  prj.dados_equip1[50][20] = primeira;
  prj.dados_equip[1][20] = segunda;
  std::mt19937 gerador(42);
  EXPECT_EQ(pegachave(prj, gerador), terceira);
}

TEST(PassesEditor, RowsOfAStandAreFoundThroughItsKeys) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  const auto d2 = linhas_da_gaiola(prj, 1, 2);
  ASSERT_EQ(d2.size(), 2u);
  EXPECT_EQ(d2[0].linha, 5);
  EXPECT_EQ(d2[1].linha, 6);
  const auto c2 = linhas_da_gaiola(prj, 2, 2);  // does not roll: its pass is parked
  ASSERT_EQ(c2.size(), 1u);
  EXPECT_TRUE(c2[0].estacionado);
  EXPECT_EQ(c2[0].linha, kLinhaEstacionadaExemplo);
  // A stand whose key is in neither table has no row.
  prj.trens_laminador[2].gaiolas.id_passes[3][1] = "999998";
  EXPECT_EQ(linhas_da_gaiola(prj, 2, 3)[0].linha, 0);
}

// The contents of the rolled rows and parked rows, by key: changing a stand's pass count moves the
// rows of the later stands with their keys, so no stand's data lands on another's.
TEST(PassesEditor, MorePassesForAStandMoveTheLaterStandsRows) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  const std::string tipo_c3 = prj.dados_equip[8][1];
  const std::string canal_d2 = prj.dados_passe[5][3];
  RegistroGaiolas& d = prj.trens_laminador[1].gaiolas;
  ASSERT_TRUE(altera_disposicao(
      prj, [&] { d.numero_passes[1] = Valor("4"); }, [] {}));

  // D1 owns rows 2 to 5 now: its three passes kept, a fourth one new with D1's equipment values.
  const auto d1 = linhas_da_gaiola(prj, 1, 1);
  ASSERT_EQ(d1.size(), 4u);
  EXPECT_EQ(d1[0].linha, 2);
  EXPECT_EQ(d1[3].linha, 5);
  EXPECT_EQ(prj.dados_equip[5][1], "0");            // no groove yet
  EXPECT_EQ(prj.dados_equip[5][15], prj.dados_equip[2][15]);  // the stand's gear ratio
  EXPECT_EQ(d.id_passes[1][1], chave_exemplo(1, 1, 1));

  // D2 and the continuous train moved one row down with their keys.
  EXPECT_EQ(prj.dados_equip[6][20], chave_exemplo(1, 2, 1));
  EXPECT_EQ(prj.dados_passe[6][3], canal_d2);
  EXPECT_EQ(prj.dados_equip[9][20], chave_exemplo(2, 3, 1));
  EXPECT_EQ(prj.dados_equip[9][1], tipo_c3);
  // The parked pass of C2 moved to its new full row, 9.
  EXPECT_EQ(prj.dados_equip1[kLinhaEstacionadaExemplo][20], "0");
  EXPECT_EQ(prj.dados_equip1[9][20], chave_exemplo(2, 2, 1));
  EXPECT_EQ(prj.trens_laminador[2].gaiolas.numero_primeiro_passe[1].to_text(), "7");
}

TEST(PassesEditor, FewerPassesDropTheStandsLastRowsOnly) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  RegistroGaiolas& d = prj.trens_laminador[1].gaiolas;
  const std::string chave3 = d.id_passes[1][3];
  ASSERT_TRUE(altera_disposicao(prj, [&] { d.numero_passes[1] = Valor("2"); }, [] {}));
  EXPECT_EQ(d.id_passes[1][3], "");
  EXPECT_EQ(indice_do_id_passe(prj, chave3), 0);
  EXPECT_EQ(prj.dados_equip[4][20], chave_exemplo(1, 2, 1));
  EXPECT_EQ(prj.dados_equip[10][20], chave_exemplo(2, 6, 1));
  EXPECT_EQ(prj.dados_equip[11][20], "0");
}

TEST(PassesEditor, ALayoutPastRowFiftyIsRefusedAndNothingChanges) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  const TabelaEquip antes = prj.dados_equip;
  RegistroGaiolas& d = prj.trens_laminador[1].gaiolas;
  // Ten rolled passes; D1 with 43 passes would need rolled row 51.
  EXPECT_FALSE(altera_disposicao(
      prj, [&] { d.numero_passes[1] = Valor("43"); }, [&] { d.numero_passes[1] = Valor("3"); }));
  EXPECT_EQ(d.numero_passes[1].to_text(), "3");
  EXPECT_EQ(prj.dados_equip, antes);
  EXPECT_TRUE(altera_disposicao(prj, [&] { d.numero_passes[1] = Valor("42"); }, [] {}));
  EXPECT_EQ(prj.dados_equip[50][20], chave_exemplo(2, 6, 1));
}

TEST(PassesEditor, NewStandsGetRowsAndKeysWithoutTouchingTheOthers) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  RegistroTrem& desbaste = prj.trens_laminador[1];
  ASSERT_TRUE(altera_disposicao(prj, [&] {
    desbaste.numero_de_gaiolas = 3;
    desbaste.gaiolas.numero_passes[3] = Valor("1");
  }, [] {}));
  const auto nova = linhas_da_gaiola(prj, 1, 3);
  ASSERT_EQ(nova.size(), 1u);
  EXPECT_EQ(nova[0].linha, 7);
  EXPECT_TRUE(chave_definida(desbaste.gaiolas.id_passes[3][1]));
  EXPECT_EQ(prj.dados_equip[8][20], chave_exemplo(2, 1, 1));
}

TEST(PassesEditor, PassesWithoutKeysGetTheRowsOfTheirPlaces) {
  Projeto prj;
  monta_laminador(prj, {{1, 2}});
  prj.dados_equip[3][1] = "Oval";  // data typed for the second stand's first pass
  da_chaves_aos_passes(prj);
  const auto g2 = linhas_da_gaiola(prj, 1, 2);
  ASSERT_EQ(g2.size(), 2u);
  EXPECT_EQ(g2[0].linha, 3);
  EXPECT_EQ(g2[1].linha, 4);
  EXPECT_EQ(prj.dados_equip[3][20], prj.dados_passe[3][30]);
  EXPECT_NE(prj.dados_equip[3][20], prj.dados_equip[4][20]);
}

}  // namespace
