// Train and stand lookups, and the pass-to-stand lookups.
#include "model/consultas.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "model/projeto.h"
#include "support/fixture_projeto.h"

namespace {

struct GaiolaTeste {
  const char* nome;
  const char* passes;
  const char* lamina;
};

// The lists count from 0 but the project's trains and stands count from 1, hence the + 1 on each
// index. No pass keys are set here; tests that look up by key add their own.
void monta_trens(Projeto& prj, const std::vector<std::vector<GaiolaTeste>>& trens, int primeiro_passe) {
  limpa_projeto(prj);
  prj.total_trens = static_cast<std::int16_t>(trens.size());
  for (std::size_t t = 0; t < trens.size(); ++t) {
    RegistroTrem& trem = prj.trens_laminador[t + 1];
    trem.numero_de_gaiolas = static_cast<std::int16_t>(trens[t].size());
    for (std::size_t s = 0; s < trens[t].size(); ++s) {
      trem.gaiolas.nome_da_gaiola[s + 1] = trens[t][s].nome;
      trem.gaiolas.numero_passes[s + 1] = trens[t][s].passes;
      trem.gaiolas.laminagaiola[s + 1] = trens[t][s].lamina;
    }
  }
  prj.primeiro_passe_laminador = static_cast<std::int16_t>(primeiro_passe);
}

// A name with no separator before it gives an empty text, just like a path that ends in one.
TEST(NomeArquivoDoCaminho, TextoDepoisDaUltimaBarra) {
  const struct {
    const char* caminho;
    const char* esperado;
  } casos[] = {
      {"C:\\projetos\\barras.tov", "barras.tov"},
      {"/home/ana/projetos/barras.tov", "barras.tov"},
      {"C:\\projetos\\", ""},
      {"barras.tov", ""},
      {"", ""},
  };
  for (const auto& c : casos) EXPECT_EQ(nome_arquivo_do_caminho(c.caminho), c.esperado) << c.caminho;
}

// Train 1: two one-pass stands, the second does not roll; train 2: one three-pass stand.
const std::vector<std::vector<GaiolaTeste>> kLaminador = {
    {{"G1", "1", "Sim"}, {"G2", "1", "Não"}},
    {{"G3", "3", "Sim"}},
};

TEST(UltimoPasse, ContandoTodasOuSoAsGaiolasQueLaminam) {
  // The stands hold 1 + 1 + 3 = 5 passes, 4 of them in stands that roll. With first pass 3, ativas
  // is 3 + 4 - 1 = 6 and laminador is 3 + 5 - 1 = 7, while ativas2 stays at the plain count of 4.
  // With first pass 0 the two active counts give 0, but laminador still gives 0 + 5 - 1 = 4.
  const struct {
    int primeiro;
    int ativas, ativas2, laminador;
  } casos[] = {
      {1, 4, 4, 5},
      {3, 6, 4, 7},
      {0, 0, 0, 4},
  };
  for (const auto& c : casos) {
    Projeto prj;
    monta_trens(prj, kLaminador, c.primeiro);
    EXPECT_EQ(ultimo_passe_gaiolas_ativas(prj), c.ativas) << c.primeiro;
    EXPECT_EQ(ultimo_passe_gaiolas_ativas2(prj), c.ativas2) << c.primeiro;
    EXPECT_EQ(ultimo_passe_laminador(prj), c.laminador) << c.primeiro;
  }
  Projeto vazio;
  monta_trens(vazio, {}, 1);
  EXPECT_EQ(ultimo_passe_gaiolas_ativas(vazio), 0);
  EXPECT_EQ(ultimo_passe_gaiolas_ativas2(vazio), 0);
  EXPECT_EQ(ultimo_passe_laminador(vazio), 0);
}

TEST(UltimoPasse, ContagemEnormeDeUmArquivoFicaNoLimiteDoInteiro) {
  // A hand-made file can hold any count; the last pass saturates instead of wrapping round.
  Projeto prj;
  monta_trens(prj, {{{"G1", "1e300", "Sim"}}}, 1);
  EXPECT_EQ(ultimo_passe_gaiolas_ativas(prj), std::numeric_limits<int>::max());
  EXPECT_EQ(ultimo_passe_gaiolas_ativas2(prj), std::numeric_limits<int>::max());
  EXPECT_EQ(ultimo_passe_laminador(prj), std::numeric_limits<int>::max());
}

TEST(NomeGaiola, PorNumeroDePasseEPorChave) {
  Projeto prj;
  monta_trens(prj, kLaminador, 1);
  // With first pass 1 the stands begin at pass 2. G2 takes pass 3 although it does not roll, and
  // G3 holds 4 to 6. Numbers outside that span give "-", whereas the lookup by key below gives an
  // empty text.
  const struct {
    int passe;
    const char* nome;
  } casos[] = {{2, "G1"}, {3, "G2"}, {4, "G3"}, {6, "G3"}, {7, "-"}, {1, "-"}};
  for (const auto& c : casos) EXPECT_EQ(nome_gaiola_do_numero_passe(prj, c.passe), c.nome) << c.passe;

  monta_projeto_exemplo(prj);
  EXPECT_EQ(nome_gaiola_do_id_passe(prj, chave_exemplo(1, 2, 1)), "D2");
  EXPECT_EQ(nome_gaiola_do_id_passe(prj, chave_exemplo(2, 2)), "C2");
  EXPECT_EQ(nome_gaiola_do_id_passe(prj, chave_exemplo(1, 1, 2)), "");  // only first passes count
  EXPECT_EQ(nome_gaiola_do_id_passe(prj, "999"), "");
}

// A row without a key answers 1, 1, 1, the same as the real first pass in row 2, so a caller
// cannot tell "not found" from these results. Row 7 is stand 1 of train 2 and row 8 is already
// stand 3, because the stand between them is inactive and takes no row.
TEST(DevolveTremGaiolaPasse, PelaChaveDoPasse) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  const struct {
    int passe;
    int trem, gaiola, posicao;
  } casos[] = {
      {2, 1, 1, 1}, {4, 1, 1, 3}, {6, 1, 2, 2}, {7, 2, 1, 1}, {8, 2, 3, 1}, {11, 2, 6, 1},
      {12, 1, 1, 1},  // a row with no pass
      {1, 1, 1, 1},   // the initial section has no key
  };
  for (const auto& c : casos) {
    EXPECT_EQ(DevolveTremAtual(prj, c.passe), c.trem) << c.passe;
    EXPECT_EQ(DevolveGaiolaAtual(prj, c.passe, 7), c.gaiola) << c.passe;  // the train passed is not read
    EXPECT_EQ(DevolvePasseAtualdaGaiola(prj, c.passe, 0), c.posicao) << c.passe;
  }
}

TEST(DevolveTremGaiolaPasse, ChavesComparadasComoNumeros) {
  Projeto prj;
  monta_trens(prj, {{{"A", "1", "Sim"}, {"B", "3", "Sim"}}, {{"C", "2", "Sim"}}, {{"D", "1", "Sim"}}}, 1);
  prj.dados_equip[5][20] = "42";
  // "0042" and "42" differ as texts but are equal as numbers, so row 5 is found at train 2, stand
  // 1, position 2.
  prj.trens_laminador[2].gaiolas.id_passes[1][2] = "0042";
  EXPECT_EQ(DevolveTremAtual(prj, 5), 2);
  EXPECT_EQ(DevolveGaiolaAtual(prj, 5, 2), 1);
  EXPECT_EQ(DevolvePasseAtualdaGaiola(prj, 5, 2), 2);
  // A key held twice: the lowest train wins.
  prj.trens_laminador[1].gaiolas.id_passes[2][3] = "42";
  EXPECT_EQ(DevolveTremAtual(prj, 5), 1);
  EXPECT_EQ(DevolveGaiolaAtual(prj, 5, 1), 2);
  EXPECT_EQ(DevolvePasseAtualdaGaiola(prj, 5, 1), 3);
  // Positions beyond the stand's pass count are not looked at.
  prj.trens_laminador[1].gaiolas.id_passes[2][3] = "";
  prj.trens_laminador[1].gaiolas.id_passes[2][4] = "42";
  EXPECT_EQ(DevolveTremAtual(prj, 5), 2);
  // A pass key that is not wholly a number matches nothing.
  prj.dados_equip[5][20] = "42a";
  EXPECT_EQ(DevolveTremAtual(prj, 5), 1);
  EXPECT_EQ(DevolveGaiolaAtual(prj, 5, 1), 1);
}

// Counts across trains and leaves out the stand asked about. The inactive one is stand 2 of train
// 2: asking for 2/2 gives 0, for 2/3 gives 1, and 3/1 still carries that 1.
TEST(ContaGaiolasInativas, AntesDaGaiola) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  const struct {
    int trem, gaiola, esperado;
  } casos[] = {{1, 1, 0}, {1, 2, 0}, {2, 1, 0}, {2, 2, 0}, {2, 3, 1}, {2, 6, 1}, {3, 1, 1}};
  for (const auto& c : casos)
    EXPECT_EQ(conta_gaiolas_inativas(prj, c.trem, c.gaiola), c.esperado) << c.trem << "/" << c.gaiola;
}

}  // namespace
