// Dimension lines of the edging pass in the groove, profile and template views, on the picture
// and on the sheet: what each routine draws in which order, characteristic positions and texts
// of the worked passes, the "Imprimir cotas" gate, the crown's mends, and degenerate passes.
#include "drawing/dimensions/canteador.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "calc/contorno/contorno.h"
#include "drawing/dimensions/cotas_bancada.h"
#include "rotinas_das_vistas.h"
#include "platform/vbnum.h"
#include "support/passes_canteador_quac.h"

using namespace cotas_teste;
using platform::Primitive;

namespace {

struct Rotina {
  const char* nome;
  RotinaCotas rotina;
  SaidaCotas saida;
  VistaCotas vista;
  FamiliaCotas familia;
};

const std::vector<Rotina>& rotinas() {
  using F = FamiliaCotas;
  using S = SaidaCotas;
  using V = VistaCotas;
  static const std::vector<Rotina> r = {
      {"canal tela plano", desenha_chamadas_cape, S::Tela, V::Canal, F::Canteador},
      {"canal tela côncavo", desenha_chamadas_cape_concavo, S::Tela, V::Canal, F::CanteadorConcavo},
      {"canal tela convexo", desenha_chamadas_cape_convexo, S::Tela, V::Canal, F::CanteadorConvexo},
      {"canal papel plano", desenha_cotas_canal_cape, S::Papel, V::Canal, F::Canteador},
      {"canal papel côncavo", desenha_cotas_canal_cape_concavo, S::Papel, V::Canal, F::CanteadorConcavo},
      {"canal papel convexo", desenha_cotas_canal_cape_convexo, S::Papel, V::Canal, F::CanteadorConvexo},
      {"perfil tela plano", desenha_chamadas_perfil_cape, S::Tela, V::Perfil, F::Canteador},
      {"perfil tela côncavo", desenha_chamadas_perfil_cape_concavo, S::Tela, V::Perfil, F::CanteadorConcavo},
      {"perfil tela convexo", desenha_chamadas_perfil_cape_convexo, S::Tela, V::Perfil, F::CanteadorConvexo},
      {"perfil papel plano", desenha_cotas_perfil_cape, S::Papel, V::Perfil, F::Canteador},
      {"perfil papel côncavo", desenha_cotas_perfil_cape_concavo, S::Papel, V::Perfil, F::CanteadorConcavo},
      {"perfil papel convexo", desenha_cotas_perfil_cape_convexo, S::Papel, V::Perfil, F::CanteadorConvexo},
      {"chapelona tela plano", desenha_chamadas_chapelona_cape, S::Tela, V::Chapelona, F::Canteador},
      {"chapelona tela côncavo", desenha_chamadas_chapelona_cape_concavo, S::Tela, V::Chapelona,
       F::CanteadorConcavo},
      {"chapelona tela convexo", desenha_chamadas_chapelona_cape_convexo, S::Tela, V::Chapelona,
       F::CanteadorConvexo},
      {"chapelona papel plano", desenha_cotas_chapelona_cape, S::Papel, V::Chapelona, F::Canteador},
      {"chapelona papel côncavo", desenha_cotas_chapelona_cape_concavo, S::Papel, V::Chapelona,
       F::CanteadorConcavo},
      {"chapelona papel convexo", desenha_cotas_chapelona_cape_convexo, S::Papel, V::Chapelona,
       F::CanteadorConvexo},
  };
  return r;
}

// The worked pass with its outline's fillet end at 30 mm (x29 = 36 in the drawing window) and a
// crown radius of 200 confirmed last.
std::unique_ptr<Bancada> bancada(const Rotina& r, std::vector<std::string> colunas = colunas_canteador_exemplo(),
                double altura_saida = 80) {
  auto bp = std::make_unique<Bancada>(projeto_canteador(colunas, altura_saida, 55), r.saida, r.vista);
  Bancada& b = *bp;
  b.contorno.contorno_x[28] = 30;
  b.contorno.contorno_x[29] = 36;
  b.contorno.contorno_y[29] = platform::parse_number_pt(colunas[0]).value_or(0) / 2;
  b.opcoes.fundo_abaulado = true;
  b.opcoes.ultimo_dado_abaulado = "raio";
  b.opcoes.raio_abaulado = 200;
  return bp;
}

const Rotina& rotina(const std::string& nome) { return por_nome(rotinas(), nome); }

// What each routine draws, in order, for the worked pass.
TEST(CotasCanteadorRotinas, OrdemDosElementos) {
  struct Caso {
    const char* nome;
    std::string assinatura;
  };
  // Items as the Parts order them: extension lines; heights (line, arrowheads, value); widths;
  // call-outs (leader, value, two sides); the sagitta (its line, two tails with their
  // arrowheads, value); the angle labels; the centre lines.
  const std::string ext13 = "13L ", v1 = "3L R ", altura = "5L R ", largura = "5L T ", chamada = "L R 2L ";
  const std::string flecha = "7L R ", angulos = "2T ", eixos_hv = "2L";
  const std::string alturas = v1 + altura + altura + altura, larguras = largura + largura + largura + largura;
  const std::string perfil = "9L ", perfil_medidas = altura + altura + largura + largura + largura;
  const std::string placa = "5L 1L 12L ";
  const std::string chapelona_medidas = altura + largura + altura + altura + largura + largura + largura;
  const std::vector<Caso> casos = {
      {"canal tela plano", ext13 + alturas + larguras + chamada + chamada + angulos + eixos_hv},
      {"canal tela côncavo", ext13 + alturas + larguras + chamada + chamada + flecha + chamada + angulos + eixos_hv},
      {"canal tela convexo", ext13 + alturas + larguras + chamada + flecha + chamada + angulos + eixos_hv},
      {"canal papel plano", ext13 + alturas + larguras + chamada + chamada + angulos + eixos_hv},
      {"canal papel côncavo", ext13 + alturas + larguras + chamada + chamada + flecha + chamada + angulos + eixos_hv},
      {"canal papel convexo", ext13 + alturas + larguras + chamada + flecha + chamada + angulos + eixos_hv},
      {"perfil tela plano", perfil + perfil_medidas + chamada + chamada + angulos + "1L"},
      {"perfil tela côncavo", perfil + perfil_medidas + chamada + chamada + angulos + flecha + chamada + "1L"},
      {"perfil tela convexo", perfil + perfil_medidas + angulos + chamada + flecha + chamada + "1L"},
      {"perfil papel plano", perfil + "1L " + perfil_medidas + chamada + chamada + angulos},
      {"perfil papel côncavo", perfil + "1L " + perfil_medidas + flecha + chamada + chamada + chamada + angulos},
      {"perfil papel convexo", perfil + "1L " + perfil_medidas + chamada + flecha + chamada + angulos},
      {"chapelona tela plano", placa + chapelona_medidas + chamada + chamada + angulos},
      {"chapelona tela côncavo", placa + chapelona_medidas + flecha + chamada + chamada + chamada + angulos},
      {"chapelona tela convexo", placa + chapelona_medidas + chamada + flecha + chamada + angulos},
      // The printed flat template draws the fillet's value after its arrowhead.
      {"chapelona papel plano", placa + chapelona_medidas + "3L R " + chamada + angulos},
      {"chapelona papel côncavo", placa + chapelona_medidas + flecha + chamada + chamada + chamada + angulos},
      {"chapelona papel convexo", placa + chapelona_medidas + chamada + flecha + chamada + angulos},
  };
  for (const auto& caso : casos) {
    const Rotina& r = rotina(caso.nome);
    auto bp = bancada(r);
    Bancada& b = *bp;
    r.rotina(b.c);
    EXPECT_EQ(assinatura(b.s.log()), normaliza(caso.assinatura)) << caso.nome;
  }
  // Every routine draws every item of the worked pass, finite.
  for (const auto& r : rotinas()) {
    auto bp = bancada(r);
    Bancada& b = *bp;
    r.rotina(b.c);
    EXPECT_TRUE(finitos(b.s.log())) << r.nome;
    EXPECT_GT(b.s.of_kind(Primitive::Kind::RotatedText).size(), 3u) << r.nome;
  }
}

// Positions and texts the Parts give for the worked passes.
TEST(CotasCanteadorRotinas, PosicoesETextos) {
  struct Esperado {
    std::string texto;
    double x, y;
  };
  struct Caso {
    const char* nome;
    std::vector<Esperado> textos;
    // The first extension line: from, to.
    double e1[4];
  };
  // Picture: X(v) = 500 + 5v, Y(v) = 500 - 5v; sheet: X(v) = 120 + v, Y(v) = 110 - v. The fillet's
  // call-out point is (26.3397, 5.1809), the crown meets the left corner arc at (-16.3173, 39.9867)
  // for a radius of 200 (sagitta 0.66674).
  const std::vector<Caso> casos = {
      {"canal tela plano",
       {{"R 3", 500 + 5 * 26.3397 + 14.1634 - 15, 500 - 5 * 5.1809 - 38.9137 - 15}},
       {300, 475, 192, 475}},
      {"canal papel côncavo",
       {{"R200", 120 - 16.3173 + 1.41634 - 1.5, 110 - 39.9867 - 3.89137 - 1.5},
        {"R 3", 120 + 26.3397 + 1.41634 - 1.5, 110 - 5.1809 - 3.89137 - 1.5}},
       {82, 105, 71.2, 105}},
      {"perfil papel plano",
       {{"R3", 120 + 26.3397 + 1.41634 - 1.5, 110 - 5.1809 - 3.89137 - 1.5}},
       {82, 105, 59, 105}},
      {"perfil tela côncavo",
       {{"R200", 500 - 5 * 16.3173 + 14.1634 - 15, 500 - 5 * 39.9867 - 38.9137 - 15}},
       {300, 475, 192, 475}},
  };
  for (const auto& caso : casos) {
    const Rotina& r = rotina(caso.nome);
    auto bp = bancada(r);
    Bancada& b = *bp;
    r.rotina(b.c);
    const auto& log = b.s.log();
    for (const auto& e : caso.textos) {
      const Primitive* p = texto(log, e.texto);
      ASSERT_NE(p, nullptr) << caso.nome << " " << e.texto;
      EXPECT_NEAR(p->x1, e.x, 0.01) << caso.nome << " " << e.texto;
      EXPECT_NEAR(p->y1, e.y, 0.01) << caso.nome << " " << e.texto;
    }
    const auto linhas = b.s.of_kind(Primitive::Kind::Line);
    ASSERT_FALSE(linhas.empty());
    EXPECT_NEAR(linhas[0].x1, caso.e1[0], 0.01) << caso.nome;
    EXPECT_NEAR(linhas[0].y1, caso.e1[1], 0.01) << caso.nome;
    EXPECT_NEAR(linhas[0].x2, caso.e1[2], 0.01) << caso.nome;
    EXPECT_NEAR(linhas[0].y2, caso.e1[3], 0.01) << caso.nome;
    EXPECT_EQ(linhas[0].color, platform::kBlack) << caso.nome;
  }
}

TEST(CotasCanteadorRotinas, PlacaDaChapelona) {
  // Fillet end x28 = 30: plate 2·30 + 20 = 80 wide; 40 - 5 + 20 = 55 → 63 high, base at -23.
  struct Caso {
    const char* nome;
    double borda[4];  // the plate's edge left of the groove
    double eixo[4];   // the centre line
    const char* altura;
    platform::VbColor cor;
  };
  const std::vector<Caso> casos = {
      {"chapelona tela plano", {350, 475, 300, 475}, {500, 280, 500, 635}, "63", platform::rgb(0, 0, 255)},
      {"chapelona tela convexo", {350, 475, 300, 475}, {500, 280, 500, 635}, "63", platform::rgb(0, 0, 255)},
      {"chapelona papel plano", {90, 105, 80, 105}, {120, 68, 120, 135}, "63,00", platform::kBlack},
      {"chapelona papel côncavo", {90, 105, 80, 105}, {120, 68, 120, 135}, "63,00", platform::kBlack},
  };
  for (const auto& caso : casos) {
    const Rotina& r = rotina(caso.nome);
    auto bp = bancada(r);
    Bancada& b = *bp;
    r.rotina(b.c);
    const auto l = b.s.of_kind(Primitive::Kind::Line);
    ASSERT_GE(l.size(), 6u);
    const double* e[] = {caso.borda, caso.eixo};
    for (int i = 0; i < 2; ++i) {
      const auto& p = l[i == 0 ? 0 : 5];
      EXPECT_NEAR(p.x1, e[i][0], 0.01) << caso.nome << " " << i;
      EXPECT_NEAR(p.y1, e[i][1], 0.01) << caso.nome << " " << i;
      EXPECT_NEAR(p.x2, e[i][2], 0.01) << caso.nome << " " << i;
      EXPECT_NEAR(p.y2, e[i][3], 0.01) << caso.nome << " " << i;
    }
    EXPECT_EQ(l[0].color, caso.cor) << caso.nome;
    EXPECT_EQ(l[5].style, platform::DrawStyle::DashDot) << caso.nome;
    EXPECT_EQ(textos(b.s.log()).front(), caso.altura) << caso.nome;
    EXPECT_EQ(b.s.fore_color(), platform::kBlack) << caso.nome;
  }
}

TEST(CotasCanteadorRotinas, TextosDoCanalImpressoPlano) {
  // Height 60, design gap 10, a gap stored as "12", exit height 62.
  auto bp = bancada(rotina("canal papel plano"), {"12", "10", "40", "60", "4", "5", "10", "3"}, 62);
  Bancada& b = *bp;
  b.contorno.contorno_y[29] = 6;
  desenha_cotas_canal_cape(b.c);
  const auto t = textos(b.s.log());
  const std::vector<std::string> primeiros(t.begin(), t.begin() + 4);
  EXPECT_EQ(primeiros, (std::vector<std::string>{"12", "25,00", "12,50", "62,00"}));
}

TEST(CotasCanteadorRotinas, ExemploDoCanalImpressoConvexo) {
  // Bottom radius 5, crown radius 100 typed: the widths, the fillet, the crown and the angles. The
  // crown spans the bottom width of 40: its sagitta is 100 - sqrt(100² - 20²) = 2.02.
  auto col = colunas_canteador_exemplo();
  col[4] = "5";
  auto bp = bancada(rotina("canal papel convexo"), col);
  Bancada& b = *bp;
  b.opcoes.raio_abaulado = 100;
  desenha_cotas_canal_cape_convexo(b.c);
  const auto t = textos(b.s.log());
  for (const char* e : {"50,11", "49,23", "46,17", "40,00", "R 3", "2,0", "R100", "10,0°", "5,0°"}) {
    EXPECT_NE(std::find(t.begin(), t.end(), e), t.end()) << e;
  }
  // The crown's call-out points at (8.7156, 39.6195), its leader straight below.
  const Primitive* r = texto(b.s.log(), "R100");
  ASSERT_NE(r, nullptr);
  EXPECT_NEAR(r->angle, 90, 1e-9);
  EXPECT_EQ(b.painel.largura, "49,23");
  EXPECT_EQ(b.painel.profundidade, "35,00");
  EXPECT_EQ(b.painel.raio_do_fundo, "5,0");
  EXPECT_EQ(b.painel.luz, "10");
}

// The convex crown's dimensions are those of the crown the outline draws: the value the outline
// derives from the confirmed one (and writes into the drawing window's other box) is the one shown.
TEST(CotasCanteadorRotinas, CoroaConvexaDescreveOContornoDesenhado) {
  struct Caso {
    const char* ultimo;
    double valor;
  };
  for (const Caso& k : {Caso{"raio", 100}, Caso{"raio", 60}, Caso{"flecha", 5}, Caso{"flecha", 1.5}}) {
    for (const char* nome : {"canal tela convexo", "perfil papel convexo", "chapelona tela convexo"}) {
      auto bp = bancada(rotina(nome));
      Bancada& b = *bp;
      b.opcoes.opt_concavo = false;
      b.opcoes.opt_convexo = true;
      b.opcoes.ultimo_dado_abaulado = k.ultimo;
      b.opcoes.raio_abaulado = k.valor;
      b.opcoes.flecha_abaulado = k.valor;
      double rotacao = 0, deslocamento = 0;
      ContextoContorno cc{b.contorno, b.opcoes, rotacao, deslocamento, 800, 1, true, false, nullptr};
      calcula_contorno_canal(*b.prj, cc, "Passe Canteador", 2);
      rotina(nome).rotina(b.c);
      const bool raio = std::string(k.ultimo) == "raio";
      const double flecha = raio ? *platform::parse_number_pt(b.opcoes.txt_flecha_cape) : k.valor;
      const double R = raio ? k.valor : *platform::parse_number_pt(b.opcoes.txt_raio_cape);
      EXPECT_NE(texto(b.s.log(), platform::format_mask(flecha, "###0.0")), nullptr) << nome << " " << k.valor;
      EXPECT_NE(texto(b.s.log(), "R" + platform::format_mask(R, "###")), nullptr) << nome << " " << k.valor;
    }
  }
}

TEST(CotasCanteadorRotinas, ValoresDeTrabalhoDoPasse) {
  for (const auto& r : rotinas()) {
    auto bp = bancada(r, {"10", "10", "40", "80", "4", "0", "0", "3"});
    Bancada& b = *bp;
    r.rotina(b.c);
    const PasseEmCalculo& pc = b.prj->passe_em_calculo;
    EXPECT_EQ(pc.luz_desenho, 10) << r.nome;
    EXPECT_EQ(pc.luz, 10) << r.nome;
    EXPECT_EQ(pc.largura_alargamento_livre, 55) << r.nome;
    EXPECT_NEAR(pc.angulo_flanco_canal, std::atan(0.15), 1e-15) << r.nome;
  }
}

// "Imprimir cotas" cleared: the centre lines and (templates) the plate only, the print position
// still set, the panel still filled.
TEST(CotasCanteadorRotinas, SemCotas) {
  for (const auto& r : rotinas()) {
    auto bp = bancada(r);
    Bancada& b = *bp;
    b.c.cotar = false;
    r.rotina(b.c);
    const auto& log = b.s.log();
    const std::size_t linhas = r.vista == VistaCotas::Chapelona ? 6 : r.vista == VistaCotas::Canal ? 2 : 1;
    EXPECT_EQ(log.size(), linhas) << r.nome;
    EXPECT_EQ(b.s.of_kind(Primitive::Kind::Line).size(), linhas) << r.nome;
    if (r.vista == VistaCotas::Canal && !(r.saida == SaidaCotas::Papel && r.familia == FamiliaCotas::Canteador)) {
      EXPECT_EQ(b.painel.largura, "49,23") << r.nome;
    }
  }
}

// The crown's corner centre takes the defaulted bottom angle in every view: with the bottom
// angle column 0 and the gap-side one 10°, the groove view and the profile show one sagitta.
TEST(CotasCanteadorRotinas, CoroaComAnguloPadraoEmTodasAsVistas) {
  const std::vector<std::string> col = {"10", "10", "40", "80", "4", "10", "0", "3"};
  std::vector<std::string> flechas;
  for (const char* nome : {"canal tela côncavo", "perfil tela côncavo", "chapelona tela côncavo",
                           "canal papel côncavo", "perfil papel côncavo", "chapelona papel côncavo"}) {
    auto bp = bancada(rotina(nome), col);
    Bancada& b = *bp;
    b.opcoes.raio_abaulado = 50;
    rotina(nome).rotina(b.c);
    // c = 20 + 4·tan 10°·(1 − sin 10°) − 4·cos 10° = 16.6436; f = 50·(1 − cos asin(c/54)) = 2.4426.
    EXPECT_NE(texto(b.s.log(), "2,4"), nullptr) << nome;
    EXPECT_NE(texto(b.s.log(), "R50"), nullptr) << nome;
  }
}

TEST(CotasCanteadorRotinas, CoroaSemValorEPulada) {
  struct Caso {
    const char* nome;
    const char* ultimo;
    double raio, flecha;
    const char* raio_fundo;
    bool sagitta, raio_coroa;
  };
  const std::vector<Caso> casos = {
      // Nothing confirmed and no corner radius: the crown's end has no position.
      {"canal tela côncavo", "", 0, 0, "0", true, false},
      {"perfil papel côncavo", "", 0, 0, "0", true, false},
      {"chapelona papel côncavo", "", 0, 0, "0", true, false},
      // A sagitta of 0 confirmed: no radius, so neither crown item.
      {"canal papel côncavo", "flecha", 0, 0, "4", false, false},
      {"canal tela convexo", "flecha", 0, 0, "4", false, false},
      // Nothing confirmed with a corner radius: the crown is 0 and both are drawn.
      {"perfil tela côncavo", "", 0, 0, "4", true, true},
  };
  for (const auto& c : casos) {
    auto col = colunas_canteador_exemplo();
    col[4] = c.raio_fundo;
    auto bp = bancada(rotina(c.nome), col);
    Bancada& b = *bp;
    b.opcoes.ultimo_dado_abaulado = c.ultimo;
    b.opcoes.raio_abaulado = c.raio;
    b.opcoes.flecha_abaulado = c.flecha;
    rotina(c.nome).rotina(b.c);
    EXPECT_TRUE(finitos(b.s.log())) << c.nome;
    EXPECT_EQ(texto(b.s.log(), "0,0") != nullptr, c.sagitta) << c.nome;
    EXPECT_EQ(texto(b.s.log(), "R") != nullptr, c.raio_coroa) << c.nome;
    // The fillet is always there.
    EXPECT_TRUE(texto(b.s.log(), "R 3") || texto(b.s.log(), "R3")) << c.nome;
  }
}

TEST(CotasCanteadorRotinas, ValoresDaCoroaNasChapelonas) {
  // Bottom width 60, corner radius 8, bottom angle 10°: c = 23.2872.
  const std::vector<std::string> col = {"12", "10", "60", "48", "8", "20", "10", "5"};
  struct Caso {
    const char* ultimo;
    double valor;
    const char* sagitta;
    const char* raio;
  };
  for (const Caso& k : {Caso{"raio", 100, "2,4", "R100"}, Caso{"flecha", 5, "5,0", "R49"}}) {
    for (const char* nome : {"chapelona papel côncavo", "chapelona tela côncavo"}) {
      auto bp = bancada(rotina(nome), col, 50);
      Bancada& b = *bp;
      b.contorno.contorno_y[29] = 6;
      b.opcoes.ultimo_dado_abaulado = k.ultimo;
      b.opcoes.raio_abaulado = k.valor;
      b.opcoes.flecha_abaulado = k.valor;
      rotina(nome).rotina(b.c);
      EXPECT_NE(texto(b.s.log(), k.sagitta), nullptr) << nome << " " << k.ultimo;
      EXPECT_NE(texto(b.s.log(), k.raio), nullptr) << nome << " " << k.ultimo;
    }
  }
}

TEST(CotasCanteadorRotinas, PassesDegenerados) {
  const std::vector<std::pair<const char*, std::vector<std::string>>> passes = {
      {"coluna vazia", {"10", "10", "40", "", "4", "5", "10", "3"}},
      {"não numérica", {"10", "10", "quarenta", "80", "4", "5", "10", "3"}},
      {"zeros", {"0", "0", "0", "0", "0", "0", "0", "0"}},
      {"90 graus", {"10", "10", "40", "80", "4", "90", "90", "3"}},
      {"luz acima da altura", {"100", "10", "40", "80", "4", "5", "10", "3"}},
      {"negativos", {"-10", "10", "-40", "80", "-4", "-5", "10", "-3"}},
  };
  for (const auto& r : rotinas()) {
    for (const auto& [nome, col] : passes) {
      for (double altura_saida : {0.0, 80.0}) {
        auto bp = bancada(r, col, altura_saida);
        Bancada& b = *bp;
        for (const char* ultimo : {"", "raio", "flecha"}) {
          b.opcoes.ultimo_dado_abaulado = ultimo;
          b.opcoes.flecha_abaulado = 0;
          b.s.clear_log();
          EXPECT_TRUE(despacha_cotas(tabela_cotas(), b.c, "Passe Canteador",
                                     CondicaoCotas{"", r.familia != FamiliaCotas::Canteador,
                                                   r.familia == FamiliaCotas::CanteadorConcavo,
                                                   r.familia == FamiliaCotas::CanteadorConvexo},
                                     true))
              << r.nome;
          EXPECT_TRUE(finitos(b.s.log())) << r.nome << " " << nome;
        }
      }
    }
  }
}

TEST(CotasCanteadorRotinas, EscalaUmPorUmDeslocaTudo30mm) {
  // The 1:1 and free sheets put the groove's centre at 150 mm instead of 120: every position
  // moves 30 mm to the right, nothing else changes.
  for (const auto& r : rotinas()) {
    if (r.saida != SaidaCotas::Papel) continue;
    auto automatica = bancada(r);
    auto um_por_um = bancada(r);
    um_por_um->c.geometria.escala.modo = 1;
    r.rotina(automatica->c);
    r.rotina(um_por_um->c);
    const auto& a = automatica->s.log();
    const auto& b = um_por_um->s.log();
    ASSERT_EQ(a.size(), b.size()) << r.nome;
    for (std::size_t i = 0; i < a.size(); ++i) {
      EXPECT_NEAR(b[i].x1 - a[i].x1, 30, 1e-3) << r.nome << " " << i;
      EXPECT_NEAR(b[i].y1, a[i].y1, 1e-3) << r.nome << " " << i;
      EXPECT_EQ(b[i].text, a[i].text) << r.nome << " " << i;
    }
  }
}

TEST(CotasCanteadorRotinas, TabelaDespachaCadaRotina) {
  for (const auto& r : rotinas()) {
    EXPECT_EQ(tabela_cotas()[slot_cotas(r.familia, r.vista, r.saida)], r.rotina) << r.nome;
  }
}

}  // namespace
