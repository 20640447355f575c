#include "model/navegacao/passos.h"

#include <gtest/gtest.h>

#include "model/navegacao/faixas.h"
#include "model/projeto.h"
#include "support/laminador_navegacao.h"

namespace {

// A continuous page of four stands, two two-high passes, one three-high stand of up to two passes.
constexpr int kQuatro = 5 * kLarguraIcone + 1;

// Train 1 two-high (D1 3 passes, D2 2), train 2 continuous of six with C2 and C5 not rolling,
// train 3 three-high (T1 2 passes not rolling, T2 3), train 4 continuous, nothing rolling.
// Rolled rows: 2..4 D1, 5..6 D2, 7 C1, 8 C3, 9 C4, 10 C6, 11..13 T2.
std::unique_ptr<Projeto> mill() {
  return monta_laminador_navegacao({
      {"D", "Aberto Duo", {{"D1", 3}, {"D2", 2}}},
      {"C", "Contínuo", {{"C1", 1}, {"C2", 1, false}, {"C3", 1}, {"C4", 1}, {"C5", 1, false}, {"C6", 1}}},
      {"T", "Aberto Trio", {{"T1", 2, false}, {"T2", 3}}},
      {"P", "Contínuo", {{"P1", 1, false}}},
  });
}

TEST(Passos, AvancaERecuaPorGaiolasPaginasETrens) {
  auto prj = mill();
  struct Parada {
    int passe, trem, pagina;
  };
  // Forward from the first pass: every stop a rolled pass, the strip on its train and page.
  const std::vector<Parada> ida = {{2, 1, 1},  {3, 1, 1},  {4, 1, 2},  {5, 1, 2},  {6, 1, 3}, {7, 2, 1},
                                   {8, 2, 1},  {9, 2, 1},  {10, 2, 2}, {11, 3, 2}, {12, 3, 2}, {13, 3, 2}};
  EstadoFaixaGaiolas e;
  seleciona_trem(*prj, e, kQuatro, 1, 1);
  int passe = 2;
  for (std::size_t i = 1; i < ida.size(); ++i) {
    const auto novo = passo_faixa(*prj, e, kQuatro, passe, Sentido::Proximo, false);
    ASSERT_TRUE(novo) << i;
    passe = *novo;
    EXPECT_EQ(passe, ida[i].passe);
    EXPECT_EQ(e.trem, ida[i].trem) << passe;
    EXPECT_EQ(e.pagina, ida[i].pagina) << passe;
    EXPECT_NE(monta_faixa(*prj, e, kQuatro, passe).icone_selecionado, 0) << passe;
  }
  EXPECT_EQ(passo_faixa(*prj, e, kQuatro, passe, Sentido::Proximo, false), std::nullopt);
  EXPECT_EQ(e.trem, 3);
  for (std::size_t i = ida.size() - 1; i > 0; --i) {
    const auto novo = passo_faixa(*prj, e, kQuatro, passe, Sentido::Anterior, false);
    ASSERT_TRUE(novo);
    passe = *novo;
    EXPECT_EQ(passe, ida[i - 1].passe);
    EXPECT_EQ(e.trem, ida[i - 1].trem);
    EXPECT_EQ(e.pagina, ida[i - 1].pagina);
  }
  EXPECT_EQ(passo_faixa(*prj, e, kQuatro, passe, Sentido::Anterior, false), std::nullopt);
}

TEST(Passos, PassoRepetidoSoMostraOPasseAtual) {
  auto prj = mill();
  EstadoFaixaGaiolas e{1, 1, {}};
  EXPECT_EQ(passo_faixa(*prj, e, kQuatro, 9, Sentido::Proximo, true), std::nullopt);
  EXPECT_EQ(e.trem, 2);
  EXPECT_EQ(e.pagina, 1);
}

TEST(Passos, PasseQueNenhumaGaiolaTemNaoMudaAFaixa) {
  auto prj = mill();
  EstadoFaixaGaiolas e{3, 1, {}};
  acompanha_passe(*prj, e, kQuatro, 20);
  EXPECT_EQ(e.trem, 3);
  // A step from it goes to the rolled pass beside its row.
  EXPECT_EQ(passe_vizinho(*prj, 20, Sentido::Anterior)->linha, 13);
  EXPECT_EQ(passe_vizinho(*prj, 20, Sentido::Proximo), std::nullopt);
  EXPECT_EQ(passe_vizinho(*prj, 1, Sentido::Proximo)->linha, 2);
}

TEST(Passos, SelecaoDoTrem) {
  auto prj = mill();
  struct Caso {
    int trem, origem;
    std::optional<int> passe;
    int pagina;
  } casos[] = {
      {1, 1, 2, 1}, {1, 2, 6, 3}, {2, 1, 7, 1}, {2, 2, 10, 2},
      {3, 1, 11, 2},                  // its first stand does not roll: T2, on page 2
      {4, 1, std::nullopt, 1},        // rolls nothing: the pass stays
      {4, 2, std::nullopt, 1},
  };
  for (const auto& c : casos) {
    EstadoFaixaGaiolas e;
    EXPECT_EQ(seleciona_trem(*prj, e, kQuatro, c.trem, c.origem), c.passe) << c.trem << "/" << c.origem;
    EXPECT_EQ(e.trem, c.trem);
    EXPECT_EQ(e.pagina, c.pagina) << c.trem << "/" << c.origem;
  }
}

TEST(Passos, PaginaMostradaTornaCorrenteSeuPrimeiroPasseLaminado) {
  auto prj = mill();
  struct Caso {
    int trem, pagina;
    std::optional<int> passe;
    int mostrada;
  } casos[] = {
      {2, 2, 10, 2},        // C5 does not roll: C6
      {2, 7, 10, 2},        // beyond the last page: the last page
      {2, 0, 7, 1},
      {1, 3, 6, 3},
      {4, 1, std::nullopt, 1},
  };
  for (const auto& c : casos) {
    EstadoFaixaGaiolas e{c.trem, 1, {}};
    EXPECT_EQ(mostra_pagina(*prj, e, kQuatro, c.pagina), c.passe) << c.trem << "/" << c.pagina;
    EXPECT_EQ(e.pagina, c.mostrada);
  }
}

TEST(Passos, CliqueEmGaiolaQueNaoLaminaMantemOPasseLaminado) {
  auto prj = mill();
  EstadoFaixaGaiolas e{2, 1, {}};
  // Icons of page 1: C1 C2 C3 C4.
  EXPECT_EQ(clica_icone(*prj, e, kQuatro, 7, 3), 8);
  EXPECT_EQ(clica_icone(*prj, e, kQuatro, 8, 2), std::nullopt);
  EXPECT_EQ(e.gaiola_nao_laminada, 2);
  const FaixaGaiolas f = monta_faixa(*prj, e, kQuatro, 8);
  EXPECT_EQ(f.icone_selecionado, 2);
  EXPECT_TRUE(f.gaiola_nao_lamina);
  EXPECT_EQ(clica_icone(*prj, e, kQuatro, 8, 4), 9);
  EXPECT_FALSE(e.gaiola_nao_laminada);
  EXPECT_EQ(clica_icone(*prj, e, kQuatro, 8, 9), std::nullopt);  // no such icon
  // Two-high: the entry and link icons select nothing; a pass icon its pass.
  EstadoFaixaGaiolas d{1, 2, {}};
  EXPECT_EQ(clica_icone(*prj, d, kQuatro, 2, 1), std::nullopt);
  EXPECT_EQ(clica_icone(*prj, d, kQuatro, 2, 4), 5);
  // The stand of an icon, for the stand's pop-up command.
  EXPECT_EQ(gaiola_do_icone(*prj, e, kQuatro, 2), (LocalPasse{2, 2, 1}));
  EXPECT_EQ(gaiola_do_icone(*prj, d, kQuatro, 1), std::nullopt);
}

TEST(Passos, VistasDeAnaliseEntreOSegundoEOUltimoPasseLaminado) {
  // Rows 2..12 rolled (11 passes), row 13 belongs to no rolling stand.
  auto prj = monta_laminador_navegacao({{"C", "Contínuo", {{"A", 5}, {"B", 6}, {"Z", 2, false}}}});
  struct Caso {
    int passe;
    Sentido sentido;
    std::optional<int> novo;
  } casos[] = {
      {12, Sentido::Proximo, std::nullopt}, {11, Sentido::Proximo, 12}, {2, Sentido::Anterior, std::nullopt},
      {3, Sentido::Anterior, 2},            {20, Sentido::Proximo, std::nullopt}, {1, Sentido::Proximo, 2},
  };
  for (const auto& c : casos) EXPECT_EQ(passo_vista_analise(*prj, c.passe, c.sentido), c.novo) << c.passe;
}

TEST(Passos, LegendaDoPasse) {
  auto prj = mill();
  EXPECT_EQ(legenda_passe(*prj, 4), "Passe 3 de 12");
  prj->primeiro_passe_laminador = 5;
  EXPECT_EQ(legenda_passe(*prj, 13), "Passe 16 de 16");
}

TEST(Passos, ContadorDePassesContaOsNumerosMostrados) {
  auto prj = mill();  // 12 rolled passes, rows 2..13
  struct Caso {
    int primeiro, passe_atual;
    ContadorPasses contador;
    int numero;                // the stepper set to this number
    std::optional<int> linha;  // the row that becomes current
  };
  const Caso casos[] = {
      {1, 9, {1, 12, 8}, 9, 10},           // pass 8 shows 8, not its row
      {1, 9, {1, 12, 8}, 12, 13},          // the last pass of the rolling stands
      {1, 9, {1, 12, 8}, 13, std::nullopt},  // beyond it
      {1, 9, {1, 12, 8}, 0, std::nullopt},
      {1, 1, {1, 12, 1}, 1, 2},            // the initial section shows as the first pass
      {5, 13, {5, 16, 16}, 5, 2},          // first pass number 5
      {5, 13, {5, 16, 16}, 4, std::nullopt},
      {0, 4, {0, 0, 0}, 1, std::nullopt},  // no first pass number: nothing to step
  };
  for (const Caso& c : casos) {
    prj->primeiro_passe_laminador = static_cast<std::int16_t>(c.primeiro);
    prj->passe_atual = static_cast<std::int16_t>(c.passe_atual);
    EXPECT_EQ(contador_passes(*prj), c.contador) << c.primeiro << " " << c.passe_atual;
    EXPECT_EQ(passe_do_contador(*prj, c.numero), c.linha) << c.primeiro << " " << c.numero;
  }
}

TEST(Passos, TrioDe50PassesComGaiolasQueNaoLaminam) {
  auto prj = laminador_trio_50_passes();
  std::vector<int> laminados;
  for (const auto& p : passes_laminados(*prj)) laminados.push_back(p.linha);
  ASSERT_GT(laminados.size(), 30u);
  for (int largura : {3975, 8175, 2000}) {
    EstadoFaixaGaiolas e;
    int passe = *seleciona_trem(*prj, e, largura, 1, 1);
    std::vector<int> paradas{passe};
    auto confere = [&] {
      const auto l = localiza_passe(*prj, passe);
      ASSERT_TRUE(l);
      EXPECT_TRUE(gaiola_lamina(*prj, l->trem, l->gaiola)) << passe;
      const FaixaGaiolas f = monta_faixa(*prj, e, largura, passe);
      ASSERT_NE(f.icone_selecionado, 0) << passe << " " << largura;
      EXPECT_EQ(f.icones[f.icone_selecionado - 1].gaiola, l->gaiola);
      EXPECT_FALSE(f.icones.empty());
    };
    confere();
    while (auto n = passo_faixa(*prj, e, largura, passe, Sentido::Proximo, false)) {
      passe = *n;
      paradas.push_back(passe);
      confere();
    }
    EXPECT_EQ(paradas, laminados) << largura;
    std::vector<int> volta{passe};
    while (auto n = passo_faixa(*prj, e, largura, passe, Sentido::Anterior, false)) {
      passe = *n;
      volta.push_back(passe);
      confere();
    }
    EXPECT_EQ(std::vector<int>(volta.rbegin(), volta.rend()), laminados);
    // No page of any train is empty.
    for (int t = 1; t <= prj->total_trens; ++t) {
      EstadoFaixaGaiolas p{t, 1, {}};
      const int paginas = paginas_da_faixa(*prj, t, largura);
      for (p.pagina = 1; p.pagina <= paginas; ++p.pagina)
        EXPECT_FALSE(monta_faixa(*prj, p, largura, 0).icones.empty()) << t << "/" << p.pagina;
    }
  }
}

}  // namespace

#include "support/fixture_projeto.h"

namespace {

TEST(Passos, LegendaDoPasseSobreODiagramaDoTrem) {
  auto prj = exemplo_calculado(2);
  const std::string s = legenda_dados_passe(*prj, FiguraLegenda::Trem, "");
  EXPECT_EQ(s.rfind("Passe 1/ Dimensões ", 0), 0u) << s;
  EXPECT_NE(s.find(" mm x "), std::string::npos) << s;
  EXPECT_NE(s.find("/ Redução: "), std::string::npos) << s;
  EXPECT_EQ(s.back(), '%');
  // A drawing number of blanks is none; another is shown as it stands, after "Canal ".
  EXPECT_EQ(legenda_dados_passe(*prj, FiguraLegenda::Trem, "   "), s);
  EXPECT_EQ(legenda_dados_passe(*prj, FiguraLegenda::Trem, " D-21").rfind("Passe 1/ Canal   D-21/ Dimensões ", 0), 0u);
}

}  // namespace

namespace {

TEST(Passos, LegendasDasFigurasDeUmPasse) {
  auto prj = exemplo_calculado(2);
  auto legenda = [&](int passe, FiguraLegenda f, const char* desenho = "") {
    prj->passe_atual = static_cast<std::int16_t>(passe);
    return legenda_dados_passe(*prj, f, desenho);
  };
  auto conta = [](const std::string& s, const std::string& parte) {
    int n = 0;
    for (auto i = s.find(parte); i != std::string::npos; i = s.find(parte, i + 1)) ++n;
    return n;
  };
  // The stand prefix: the stand that rolls the pass, also after the parked stand C2 and on the
  // second pass of an open stand.
  struct Caso {
    int passe;
    FiguraLegenda figura;
    const char* inicio;
  } casos[] = {
      {8, FiguraLegenda::Contato, "Gaiola C3/ Passe 7/ Dimensões "},
      {3, FiguraLegenda::AjusteLuz, "Gaiola D1/ Passe 2/ Dimensões "},
      {5, FiguraLegenda::UmPasse, "Gaiola D2/ Passe 4/ Dimensões "},
      {8, FiguraLegenda::Simulador, "Passe 7/ Dimensões "},
      {8, FiguraLegenda::Trem, "Passe 7/ Dimensões "},
  };
  for (const auto& c : casos) EXPECT_EQ(legenda(c.passe, c.figura).rfind(c.inicio, 0), 0u) << legenda(c.passe, c.figura);
  // A square pass (row 7): one dimension in the pictures of one pass, two over the train diagram.
  EXPECT_EQ(conta(legenda(7, FiguraLegenda::Simulador), " mm"), 1);
  EXPECT_EQ(conta(legenda(7, FiguraLegenda::Contato), " mm"), 1);
  EXPECT_EQ(conta(legenda(7, FiguraLegenda::Trem), " mm"), 2);
  // The drawing number: in the simulator only while the first pass number reads as a number.
  EXPECT_NE(legenda(8, FiguraLegenda::Simulador, "D-21").find("/ Canal  D-21/ "), std::string::npos);
  prj->dados_gerais[19] = "x";
  EXPECT_EQ(legenda(8, FiguraLegenda::Simulador, "D-21").find("Canal"), std::string::npos);
  EXPECT_EQ(legenda(8, FiguraLegenda::Contato, "D-21").rfind("Gaiola C3/ Passe 6/ Canal  D-21/ ", 0), 0u);
}

}  // namespace
