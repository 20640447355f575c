// The mill and train pages: layouts, commits and their refusals.
#include <gtest/gtest.h>

#include "editor/paginas_laminador.h"
#include "model/disposicao_passes.h"
#include "model/chaves_passe.h"
#include "model/projeto.h"
#include "paginas_teste.h"
#include "support/fixture_projeto.h"

namespace {

TEST(PaginaLaminador, ShowsTheMillAndOneRowPerTrain) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  const Pagina p = abre_laminador(prj);
  EXPECT_EQ(legendas(p), (std::vector<std::string>{"Denominação do Laminador", "Descrição do Projeto",
                                                   "Quantidade de Produtos", "Número Total de Passes",
                                                   "Número de Trens", "Denominação do Trem 1",
                                                   "Denominação do Trem 2"}));
  // Ten passes in the stands that roll (C2 does not).
  EXPECT_EQ(valores(p), (std::vector<std::string>{"Laminador de Barras Exemplo", "Barras redondas de 12 a 32 mm", "1",
                                                  "10", "2", "Desbaste", "Intermediário"}));
  EXPECT_EQ(linhas_cinzas(p), (std::vector<int>{3, 4}));
  EXPECT_EQ(p.cabecalho[1], "Variável");

  Projeto novo;
  const Pagina vazia = abre_laminador(novo);
  EXPECT_EQ(vazia.total_linhas(), 6);
  EXPECT_EQ(vazia.linha(4).valor, "");
  EXPECT_EQ(vazia.linha(5).valor, "");
}

TEST(PaginaLaminador, NumberOfTrainsIsAWholeNumberFrom0To50) {
  struct Caso {
    const char* texto;
    bool aceito;
    int trens;
  };
  for (const Caso& c : std::vector<Caso>{{"3", true, 3}, {"0", true, 0}, {"50", true, 50}, {"51", false, 2},
                                         {"-1", false, 2}, {"2,5", false, 2}, {"2.5", false, 2},
                                         {"abc", false, 2}, {"", false, 2}}) {
    Projeto prj;
    monta_projeto_exemplo(prj);
    const Resultado r = EditaCelulaLaminador(prj, abre_laminador(prj), 5, c.texto);
    EXPECT_EQ(r.aceito, c.aceito) << c.texto;
    EXPECT_EQ(prj.total_trens, c.trens) << c.texto;
    EXPECT_EQ(r.mensagem.empty(), c.aceito) << c.texto;
    if (c.aceito) {
      EXPECT_TRUE(r.arvore);
    }
  }
}

TEST(PaginaLaminador, NamesAreStoredAsTypedAndTheMillNameCut) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  Pagina p = abre_laminador(prj);
  EXPECT_TRUE(EditaCelulaLaminador(prj, p, 1, std::string(200, 'x')).aceito);
  EXPECT_EQ(prj.nome_laminador, std::string(150, 'x'));
  EXPECT_TRUE(EditaCelulaLaminador(prj, p, 7, "1.5").aceito);
  EXPECT_EQ(prj.trens_laminador[2].nome_do_trem, "1.5");
  EXPECT_EQ(prj.trens_laminador[1].nome_do_trem, "Desbaste");  // only the edited name
  EXPECT_FALSE(EditaCelulaLaminador(prj, p, 6, std::string(151, 'y')).aceito);
  EXPECT_EQ(prj.trens_laminador[1].nome_do_trem, "Desbaste");
}

TEST(PaginaLaminador, DroppingATrainDropsItsPassRowsAndKeepsTheOthers) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  ASSERT_TRUE(EditaCelulaLaminador(prj, abre_laminador(prj), 5, "1").aceito);
  for (int r = 2; r <= 6; ++r) EXPECT_NE(prj.dados_equip[r][20], "0") << r;
  for (int r = 7; r <= kMaxPasses; ++r) EXPECT_EQ(prj.dados_equip[r][20], "0") << r;
  EXPECT_EQ(prj.trens_laminador[2].nome_do_trem, "Intermediário");  // the record stays
}

TEST(PaginaTrem, LayoutFollowsTheTrainsType) {
  struct Caso {
    const char* tipo;
    int linhas;
    std::vector<std::string> legendas;
  };
  const std::vector<Caso> casos = {
      {"", 2, {"Tipo do Trem"}},
      {"Contínuo", 6, {"Tipo do Trem", "Número de Gaiolas do Trem", "Denominação da Gaiola", "Denominação da Gaiola",
                       "Denominação da Gaiola"}},
      {"Aberto Duo", 7, {"Tipo do Trem", "Posição do Primeiro Passe", "Número de Gaiolas do Trem",
                         "Denominação da Gaiola", "Denominação da Gaiola", "Denominação da Gaiola"}},
      {"Aberto Trio", 7, {"Tipo do Trem", "Posição do Primeiro Passe", "Número de Gaiolas do Trem",
                          "Denominação da Gaiola", "Denominação da Gaiola", "Denominação da Gaiola"}},
  };
  for (const Caso& c : casos) {
    Projeto prj;
    prj.total_trens = 1;
    RegistroTrem& t = prj.trens_laminador[1];
    t.tipo_do_trem = c.tipo;
    t.numero_de_gaiolas = 3;
    t.gaiolas.nome_da_gaiola[2] = "F2";
    const Pagina p = abre_trem(prj, 1);
    EXPECT_EQ(p.total_linhas(), c.linhas) << c.tipo;
    EXPECT_EQ(legendas(p), c.legendas) << c.tipo;
    EXPECT_EQ(p.linha(1).editor, Editor::lista);
    if (c.linhas == 7) {
      EXPECT_EQ(p.linha(2).valor, "");  // "0": no position yet
      EXPECT_EQ(p.linha(5).valor, "F2");
    }
  }
}

TEST(PaginaTrem, ChoosingATypeRelaysThePageAndKeepsTheStands) {
  Projeto prj;
  monta_projeto_exemplo(prj);
  ASSERT_TRUE(escolhe_trem(prj, abre_trem(prj, 2), 2, 1, "Aberto Duo").aceito);
  const Pagina p = abre_trem(prj, 2);
  EXPECT_EQ(p.total_linhas(), 10);
  EXPECT_EQ(p.linha(4).valor, "C1");
  ASSERT_TRUE(escolhe_trem(prj, p, 2, 2, "Em Cima").aceito);
  EXPECT_EQ(prj.trens_laminador[2].primeiro_passe, "Em Cima");
}

TEST(PaginaTrem, NumberOfStandsIsAWholeNumberFrom1To50) {
  struct Caso {
    const char* texto;
    bool aceito;
    int gaiolas;
  };
  for (const Caso& c : std::vector<Caso>{{"4", true, 4}, {"1", true, 1}, {"0", false, 2}, {"-2", false, 2},
                                         {"2,5", false, 2}, {"51", false, 2}, {"x", false, 2}}) {
    Projeto prj;
    monta_projeto_exemplo(prj);
    const Pagina p = abre_trem(prj, 1);
    const Resultado r = EditaCelulaTrem(prj, p, 1, 3, c.texto);
    EXPECT_EQ(r.aceito, c.aceito) << c.texto;
    EXPECT_EQ(prj.trens_laminador[1].numero_de_gaiolas, c.gaiolas) << c.texto;
  }
}

TEST(PaginaTrem, StandNamesHaveAtMostFourCharactersAndGiveNewStandsAPass) {
  Projeto prj;
  prj.total_trens = 1;
  prj.primeiro_passe_laminador = 1;
  RegistroTrem& t = prj.trens_laminador[1];
  t.tipo_do_trem = "Contínuo";
  ASSERT_TRUE(EditaCelulaTrem(prj, abre_trem(prj, 1), 1, 2, "3").aceito);
  Pagina p = abre_trem(prj, 1);
  EXPECT_FALSE(EditaCelulaTrem(prj, p, 1, 3, "F12345").aceito);
  EXPECT_EQ(t.gaiolas.nome_da_gaiola[1], "");
  ASSERT_TRUE(EditaCelulaTrem(prj, p, 1, 4, "F2").aceito);
  EXPECT_EQ(t.gaiolas.nome_da_gaiola[2], "F2");
  EXPECT_EQ(t.gaiolas.nome_da_gaiola[1], "");
  // Every stand of the train got one pass, with its own key and rolled row.
  for (int s = 1; s <= 3; ++s) {
    EXPECT_EQ(t.gaiolas.numero_passes[s].to_text(), "1") << s;
    const auto linhas = linhas_da_gaiola(prj, 1, s);
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].linha, s + 1);
  }
}

}  // namespace
