// The commits of the mill and train pages and their refusals.
#include "model/edicao_laminador.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/chaves_passe.h"
#include "model/disposicao_passes.h"
#include "model/projeto.h"
#include "support/fixture_projeto.h"

namespace {

// Row `linha` of the mill page.
CampoEditado linha_laminador(int linha) {
  CampoEditado c;
  // The page comes from its text key and the field from its row number alone; the two train-page
  // helpers below leave the row unset and find theirs by caption.
  c.pagina = le_chave("laminador");
  c.linha = linha;
  return c;
}

// The number-of-stands row of train `trem`.
CampoEditado contagem_gaiolas(const Projeto& prj, int trem) {
  CampoEditado c;
  c.pagina = le_chave(chave_trem(trem));
  // The caption is looked up in the project's own texts, so the helper needs the same project that
  // the edit is then run on.
  c.legenda = tx(prj, 524);
  return c;
}

// The name row of stand `gaiola` of train `trem`.
CampoEditado nome_gaiola(const Projeto& prj, int trem, int gaiola) {
  CampoEditado c;
  c.pagina = le_chave(chave_trem(trem));
  c.legenda = tx(prj, 52);
  // The caption alone doesn't say which stand is meant; the index does, counting from 1.
  c.indice = gaiola;
  return c;
}

TEST(EdicaoLaminador, NumberOfTrainsIsAWholeNumberFrom0To50) {
  struct Caso {
    const char* texto;
    bool aceito;
    int trens;
  };
  for (const Caso& c : std::vector<Caso>{{"3", true, 3}, {"0", true, 0}, {"50", true, 50}, {"51", false, 2},
                                         {"-1", false, 2}, {"2,5", false, 2}, {"2.5", false, 2},
                                         {"abc", false, 2}, {"", false, 2}}) {
    // A fresh example project for each case, so a refusal must leave its two trains standing and
    // no case sees the count set by an earlier one.
    Projeto prj;
    monta_projeto_exemplo(prj);
    const Resultado r = EditaCelulaLaminador(prj, linha_laminador(5), c.texto);
    EXPECT_EQ(r.aceito, c.aceito) << c.texto;
    EXPECT_EQ(prj.total_trens, c.trens) << c.texto;
    EXPECT_EQ(r.mensagem.empty(), c.aceito) << c.texto;
    if (c.aceito) {
      EXPECT_TRUE(r.arvore);
    }
  }
}

TEST(EdicaoLaminador, NamesAreStoredAsTypedAndTheMillNameCut) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  // The mill name and the description are cut to the file's 150 characters, and the cut is said.
  for (int linha : {1, 2}) {
    // Both sides of the limit: 200 characters are accepted but cut with a message, while exactly
    // 150 are accepted with none.
    const Resultado cortado = EditaCelulaLaminador(prj, linha_laminador(linha), std::string(200, 'x'));
    EXPECT_TRUE(cortado.aceito);
    EXPECT_EQ(cortado.mensagem, "O texto digitado tem 200 caracteres: foram guardados os primeiros 150, o que o arquivo aceita.");
    const Resultado inteiro = EditaCelulaLaminador(prj, linha_laminador(linha), std::string(150, 'x'));
    EXPECT_TRUE(inteiro.aceito);
    EXPECT_EQ(inteiro.mensagem, "");
  }
  EXPECT_EQ(prj.nome_laminador, std::string(150, 'x'));
  EXPECT_EQ(texto_de(prj, prj.descricao_projeto), std::string(150, 'x'));
  // Row 5 holds the train count and the names follow it, so train n is on row n + 5: row 7 is
  // train 2. The text looks like a number but must be kept as text.
  EXPECT_TRUE(EditaCelulaLaminador(prj, linha_laminador(7), "1.5").aceito);
  EXPECT_EQ(prj.trens_laminador[2].nome_do_trem, "1.5");
  EXPECT_EQ(prj.trens_laminador[1].nome_do_trem, "Desbaste");  // only the edited name
  // Unlike the mill name and description, a train name over the limit is refused whole, not cut.
  EXPECT_FALSE(EditaCelulaLaminador(prj, linha_laminador(6), std::string(151, 'y')).aceito);
  EXPECT_EQ(prj.trens_laminador[1].nome_do_trem, "Desbaste");
}

TEST(EdicaoLaminador, DroppingATrainDropsItsPassRowsAndKeepsTheOthers) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  ASSERT_TRUE(EditaCelulaLaminador(prj, linha_laminador(5), "1").aceito);
  // With one train left, rows 2 to 6 keep a column 20 other than "0", and from row 7 to the last
  // pass it must read "0".
  for (int r = 2; r <= 6; ++r) EXPECT_NE(prj.dados_equip[r][20], "0") << r;
  for (int r = 7; r <= kMaxPasses; ++r) EXPECT_EQ(prj.dados_equip[r][20], "0") << r;
  EXPECT_EQ(prj.trens_laminador[2].nome_do_trem, "Intermediário");  // the record stays
}

TEST(EdicaoTrem, NumberOfStandsIsAWholeNumberFrom1To50) {
  struct Caso {
    const char* texto;
    bool aceito;
    int gaiolas;
  };
  // Zero is refused here, though the mill page accepts zero trains.
  for (const Caso& c : std::vector<Caso>{{"4", true, 4}, {"1", true, 1}, {"0", false, 2}, {"-2", false, 2},
                                         {"2,5", false, 2}, {"51", false, 2}, {"x", false, 2}}) {
    Projeto prj;
    monta_projeto_exemplo(prj);
    const Resultado r = EditaCelulaTrem(prj, contagem_gaiolas(prj, 1), c.texto);
    EXPECT_EQ(r.aceito, c.aceito) << c.texto;
    EXPECT_EQ(prj.trens_laminador[1].numero_de_gaiolas, c.gaiolas) << c.texto;
  }
}

TEST(EdicaoTrem, StandNamesHaveAtMostFourCharactersAndGiveNewStandsAPass) {
  Projeto prj;
  // Built by hand, not from the example, so the stands have no names or passes beforehand.
  prj.total_trens = 1;
  prj.primeiro_passe_laminador = 1;
  RegistroTrem& t = prj.trens_laminador[1];
  t.tipo_do_trem = "Contínuo";
  ASSERT_TRUE(EditaCelulaTrem(prj, contagem_gaiolas(prj, 1), "3").aceito);
  EXPECT_FALSE(EditaCelulaTrem(prj, nome_gaiola(prj, 1, 1), "F12345").aceito);
  EXPECT_EQ(t.gaiolas.nome_da_gaiola[1], "");
  ASSERT_TRUE(EditaCelulaTrem(prj, nome_gaiola(prj, 1, 2), "F2").aceito);
  EXPECT_EQ(t.gaiolas.nome_da_gaiola[2], "F2");
  EXPECT_EQ(t.gaiolas.nome_da_gaiola[1], "");
  // Every stand of the train got one pass, with its own key and rolled row.
  for (int s = 1; s <= 3; ++s) {
    EXPECT_EQ(t.gaiolas.numero_passes[s].to_text(), "1") << s;
    const auto linhas = linhas_da_gaiola(prj, 1, s);
    // Fatal on failure, because the next line reads the first element. Stand 1 lands on row 2 and
    // stand 3 on row 4.
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].linha, s + 1);
  }
}

}  // namespace
