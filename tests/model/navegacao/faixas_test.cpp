#include "model/navegacao/faixas.h"

#include <gtest/gtest.h>

#include "model/projeto.h"
#include "support/laminador_navegacao.h"

namespace {

constexpr int kPic33 = 3975;  // technical strip at its design width
constexpr int kPic3 = 8175;   // simulator strip

std::vector<int> imagens(const FaixaGaiolas& f) {
  std::vector<int> v;
  for (const auto& i : f.icones) v.push_back(imagem_do_icone(f.tipo, i));
  return v;
}

std::vector<std::string> rotulos(const FaixaGaiolas& f) {
  std::vector<std::string> v;
  for (const auto& r : f.rotulos) v.push_back(r.texto);
  return v;
}

FaixaGaiolas faixa(const Projeto& prj, int trem, int pagina, int largura, int passe) {
  EstadoFaixaGaiolas e;
  e.trem = trem;
  e.pagina = pagina;
  return monta_faixa(prj, e, largura, passe);
}

TEST(Faixas, SequenciasDeFigurasDosTrensAbertos) {
  struct Caso {
    const char* tipo;
    const char* primeiro;
    std::vector<GaiolaTeste> gaiolas;
    int passe;  // current pass row (0: none of the train)
    std::vector<int> figuras;
  } casos[] = {
      // Two-high, three passes: entry, pass and link pairs, exit.
      {"Aberto Duo", "Em Cima", {{"D1", 3}}, 0, {4, 7, 10, 5, 9, 7, 2}},
      {"Aberto Duo", "Em Cima", {{"D1", 3}}, 2, {4, 8, 10, 5, 9, 7, 2}},
      {"Aberto Duo", "Em Baixo", {{"D1", 3}}, 0, {3, 5, 9, 7, 10, 5, 1}},
      {"Aberto Duo", "Em Baixo", {{"D1", 3}}, 2, {3, 6, 9, 7, 10, 5, 1}},
      {"Aberto Duo", "Em Baixo", {{"D1", 1}, {"D2", 1}}, 3, {3, 5, 9, 8, 2}},
      // Three-high: the opening alternates across stands.
      {"Aberto Trio", "Em Cima", {{"T1", 3}, {"T2", 2}}, 0, {2, 5, 3, 5, 1, 2, 3, 5, 1}},
      {"Aberto Trio", "Em Baixo", {{"T1", 3}, {"T2", 2}}, 6, {2, 3, 5, 3, 1, 2, 5, 4, 1}},
      // A train whose first position is neither text starts upper.
      {"Aberto Trio", "", {{"T1", 2}}, 3, {2, 5, 4, 1}},
      // Continuous: rolling, selected, not rolling.
      {"Contínuo", "", {{"C1", 1}, {"C2", 1, false}, {"C3", 1}}, 3, {1, 3, 2}},
  };
  for (const auto& c : casos) {
    auto prj = monta_laminador_navegacao({{"T", c.tipo, c.gaiolas, c.primeiro}});
    EXPECT_EQ(imagens(faixa(*prj, 1, 1, kPic3, c.passe)), c.figuras) << c.tipo << " " << c.primeiro << " " << c.passe;
  }
}

TEST(Faixas, PaginacaoPorLargura) {
  struct Caso {
    int largura, continuo, duo;
  } casos[] = {
      {8175, 11, 5},  // simulator strip: edges 1576 .. 7876, a sixth pass would reach 9451
      {3975, 5, 2},   // technical strip
      {1260, 1, 1},   // two icons wide
      {700, 1, 1},    // between one and two icons
      {100, 1, 1},    // narrower than one icon: still one a page
      {0, 1, 1},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(icones_por_pagina_continuo(c.largura), c.continuo) << c.largura;
    EXPECT_EQ(passes_por_pagina_duo(c.largura), c.duo) << c.largura;
  }
}

TEST(Faixas, PaginasDoTremContinuo) {
  std::vector<GaiolaTeste> sete;
  for (int i = 1; i <= 7; ++i) sete.push_back({"C" + std::to_string(i), 1, i != 5});
  auto prj = monta_laminador_navegacao({{"T2", "Contínuo", sete}});
  const int quatro = 5 * kLarguraIcone;  // four icons a page
  struct Caso {
    int largura, pagina, paginas;
    std::vector<std::string> nomes;
    std::string legenda;
  } casos[] = {
      {quatro, 1, 2, {"C1", "C2", "C3", "C4"}, "T2 1/2"},
      {quatro, 2, 2, {"C5", "C6", "C7"}, "T2 2/2"},
      {quatro, 9, 2, {"C5", "C6", "C7"}, "T2 2/2"},   // beyond the last page: the last page
      {4 * kLarguraIcone, 3, 3, {"C7"}, "T2 3/3"},    // three a page
      {8 * kLarguraIcone, 1, 1, {"C1", "C2", "C3", "C4", "C5", "C6", "C7"}, ""},
  };
  for (const auto& c : casos) {
    const FaixaGaiolas f = faixa(*prj, 1, c.pagina, c.largura, 0);
    EXPECT_EQ(f.paginas, c.paginas) << c.largura;
    EXPECT_EQ(rotulos(f), c.nomes) << c.largura << " " << c.pagina;
    EXPECT_EQ(f.legenda_pagina, c.legenda);
    EXPECT_EQ(f.passes_na_pagina, static_cast<int>(c.nomes.size()));
  }
  // Names stand centred over their icons.
  EXPECT_DOUBLE_EQ(faixa(*prj, 1, 2, quatro, 0).rotulos[1].centro, 1.5);
}

TEST(Faixas, PaginasDoTremDuoMostramONomeDaGaiolaDeCadaPasse) {
  // Three stands of two passes in the simulator strip: five passes on page 1, one on page 2.
  auto prj = monta_laminador_navegacao({{"D", "Aberto Duo", {{"D1", 2}, {"D2", 2}, {"D3", 2}}, "Em Cima"}});
  const FaixaGaiolas p1 = faixa(*prj, 1, 1, kPic3, 0);
  EXPECT_EQ(p1.paginas, 2);
  EXPECT_EQ(p1.icones.size(), 11u);
  EXPECT_EQ(rotulos(p1), (std::vector<std::string>{"D1", "D1", "D2", "D2", "D3"}));
  EXPECT_EQ(imagens(p1), (std::vector<int>{4, 7, 10, 5, 9, 7, 10, 5, 9, 7, 2}));
  EXPECT_EQ(p1.legenda_pagina, "D 1/2");
  // Page 2 goes on with the opening of its pass: the sixth pass is lower.
  const FaixaGaiolas p2 = faixa(*prj, 1, 2, kPic3, 7);
  EXPECT_EQ(rotulos(p2), (std::vector<std::string>{"D3"}));
  EXPECT_EQ(imagens(p2), (std::vector<int>{3, 6, 1}));
  EXPECT_EQ(p2.icone_selecionado, 2);
  EXPECT_DOUBLE_EQ(p1.rotulos[2].centro, 5.5);  // over the pass icon, slot 6
}

TEST(Faixas, PaginasDoTremTrioSoComGaiolasInteiras) {
  std::vector<GaiolaTeste> nove;
  for (int i = 1; i <= 9; ++i) nove.push_back({"G" + std::to_string(i), 3});
  auto prj = monta_laminador_navegacao({{"T", "Aberto Trio", nove}});
  // Three stands of three passes take 3 x (3 x 1.75 + 1) icons and a twip: 18.75 icons.
  const int largura = static_cast<int>(18.75 * kLarguraIcone) + 1;
  EXPECT_EQ(paginas_trio(*prj, 1, largura), (std::vector<std::pair<int, int>>{{1, 3}, {4, 6}, {7, 9}}));
  const FaixaGaiolas f = faixa(*prj, 1, 2, largura, 0);
  EXPECT_EQ(f.primeira_gaiola_pagina, 4);
  EXPECT_EQ(f.ultima_gaiola_pagina, 6);
  EXPECT_EQ(f.icones.size(), 15u);
  EXPECT_EQ(rotulos(f), (std::vector<std::string>{"G4", "G5", "G6"}));
  EXPECT_DOUBLE_EQ(f.rotulos[0].centro, 2.5);  // on the third box of the block
  // A stand wider than the strip still gets a page of its own; an empty width a stand a page.
  EXPECT_EQ(paginas_trio(*prj, 1, 3 * kLarguraIcone).size(), 9u);
  EXPECT_EQ(paginas_trio(*prj, 1, 0).size(), 9u);
  // A stand of 4 passes has its name between its third and fourth box.
  auto quatro = monta_laminador_navegacao({{"T", "Aberto Trio", {{"Q", 4}}}});
  EXPECT_DOUBLE_EQ(faixa(*quatro, 1, 1, kPic3, 0).rotulos[0].centro, 3.0);
}

TEST(Faixas, PassesDeGaiolaQueNaoLaminaNaoSaoSelecionaveis) {
  auto prj = monta_laminador_navegacao({{"T", "Aberto Trio", {{"G1", 2}, {"G2", 2, false}, {"G3", 2}}}});
  const FaixaGaiolas f = faixa(*prj, 1, 1, kPic3, 4);  // row 4: first pass of G3
  ASSERT_EQ(f.icones.size(), 12u);
  EXPECT_FALSE(f.icones[5].linha);
  EXPECT_FALSE(f.icones[5].lamina);
  EXPECT_EQ(f.icones[9].linha, 4);
  EXPECT_EQ(f.icone_selecionado, 10);
  // The stand picked is shown selected instead.
  EstadoFaixaGaiolas e{1, 1, 2};
  const FaixaGaiolas g = monta_faixa(*prj, e, kPic3, 4);
  EXPECT_EQ(g.icone_selecionado, 6);
  EXPECT_TRUE(g.gaiola_nao_lamina);
  EXPECT_FALSE(g.icones[9].selecionado);
}

TEST(Faixas, LetrasDaPosicaoDosCilindros) {
  auto prj = monta_laminador_navegacao({{"C", "Contínuo",
                                         {{"C1", 1, true, "1"}, {"C2", 1, true, "2"}, {"C3", 1, false, "32"},
                                          {"C4", 1, true, "41"}, {"C5", 1, true, "5"}, {"C6", 1, true, ""},
                                          {"C7", 1, true, "x"}}}});
  std::vector<std::string> letras;
  for (const auto& i : faixa(*prj, 1, 1, kPic3, 0).icones) letras.push_back(i.letra);
  // C3 does not roll: its letter comes from its parked row.
  EXPECT_EQ(letras, (std::vector<std::string>{"H", "V", "C", "B", "", "", ""}));
}

TEST(Faixas, TremSemGaiolasOuDeTipoDesconhecido) {
  auto prj = monta_laminador_navegacao({{"A", "Aberto Duo", {}}, {"B", "Outro", {{"X", 1}}}, {"C", "Aberto Trio", {}}});
  for (int t : {1, 2, 3}) {
    const FaixaGaiolas f = faixa(*prj, t, 1, kPic3, 2);
    EXPECT_TRUE(f.icones.empty()) << t;
    EXPECT_EQ(f.paginas, 1) << t;
    EXPECT_EQ(f.icone_selecionado, 0);
  }
}

}  // namespace
