// The contour point table of the groove types against worked values, the gap shift, the crowned
// bottoms and the working values left for the dimension lines.
#include "calc/contorno/contorno.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "calc/contorno/contorno_test.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kGrau = kPi / 180;

struct PontoEsperado {
  int k;
  double x, y, r;  // r < 0: not checked
};

void confere_pontos(const AmbienteContorno& a, std::initializer_list<PontoEsperado> pontos, double tol) {
  for (const auto& p : pontos) {
    SCOPED_TRACE(testing::Message() << "ponto " << p.k);
    EXPECT_NEAR(a.x(p.k), p.x, tol);
    EXPECT_NEAR(a.y(p.k), p.y, tol);
    if (p.r >= 0) {
      EXPECT_NEAR(a.r(p.k), p.r, tol);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Worked values

TEST(ContornoTipos, QuadradoAutoCentrantePelaConcavidade) {
  AmbienteContorno a;
  passe_quac(a);
  calcula_contorno_canal(a.prj, a.c, "Quadrado Auto-Centrante", 2);
  const PasseEmCalculo& pc = a.prj.passe_em_calculo;
  EXPECT_NEAR(pc.raio_lado, 52.25, 1e-9);
  EXPECT_NEAR(pc.flecha_luz, 2, 1e-12);  // the concavity, read by the dimension lines
  EXPECT_NEAR(a.r(24), 52.25, 1e-9);
  EXPECT_NEAR(std::atan2(a.x(23), a.y(23) - a.y(22)) / kGrau, 60.2, 0.05);  // β
  EXPECT_NEAR(a.y(21), 26.21, 0.005);
  EXPECT_NEAR(a.x(26), 21.21, 0.005);
  EXPECT_NEAR(a.x(30), 27.53, 0.005);
  EXPECT_DOUBLE_EQ(pc.lado, 40);
  EXPECT_DOUBLE_EQ(pc.raio_fundo, 5);
  EXPECT_DOUBLE_EQ(pc.raio_concordancia, 3);

  // The side radius derived above, typed back, gives the same outline; typed with a concavity
  // that disagrees, the radius wins.
  for (const char* concavidade : {"0", "7"}) {
    AmbienteContorno b;
    passe_quac(b);
    b.coluna(2, 5, "52,25");
    b.coluna(2, 6, concavidade);
    calcula_contorno_canal(b.prj, b.c, "QUAC", 2);
    EXPECT_NEAR(b.prj.passe_em_calculo.flecha_luz, 2, 1e-9);
    for (int k = 21; k <= 31; ++k) {
      EXPECT_NEAR(b.x(k), a.x(k), 1e-9) << k;
      EXPECT_NEAR(b.y(k), a.y(k), 1e-9) << k;
    }
  }

  // A side radius past any the arithmetic holds is a straight side: it leaves the bottom arc at
  // 45°, with no concavity, and reaches the corner arc.
  AmbienteContorno plano;
  passe_quac(plano);
  plano.coluna(2, 5, "1E+308");
  calcula_contorno_canal(plano.prj, plano.c, "QUAC", 2);
  EXPECT_NEAR(plano.prj.passe_em_calculo.flecha_luz, 0, 1e-6);
  EXPECT_NEAR(std::atan2(plano.x(23), plano.y(23) - plano.y(22)) / kGrau, 45, 1e-6);
  EXPECT_NEAR(plano.x(26), a.x(26), 1e-6);
}

TEST(ContornoTipos, QuadradoAutoCentranteSemRaioNemConcavidadeDeixaATabelaVazia) {
  AmbienteContorno a;
  passe_quac(a);
  a.coluna(2, 6, "0");
  a.tabela.contorno_x[21] = -5;  // left by an earlier layout
  calcula_contorno_canal(a.prj, a.c, "Quadrado Auto-Centrante", 2);
  EXPECT_DOUBLE_EQ(a.x(21), 0);  // nothing laid out: the table is empty
}

TEST(ContornoTipos, Slit) {
  AmbienteContorno a;
  passe_slit(a);
  calcula_contorno_canal(a.prj, a.c, "Slit", 2);
  confere_pontos(a,
                 {{21, 0, 1, -1},
                  {22, 0.5, 1, -1},
                  {23, 2.809, 5, -1},
                  {24, 11.470, 0, 10},
                  {25, 20.867, 3.420, -1},
                  {26, 21.206, 2.487, -1},
                  {27, 22.616, 3, 1.5},
                  {28, 22.616, 1.5, -1}},
                 0.0015);
  EXPECT_DOUBLE_EQ(a.x(29), 500);
  // The bar reaches the side flank (w = 43 > 2·x25): eight points, the bulge starting at h.
  EXPECT_NEAR(a.x(6), 21.5, 1e-9);
  EXPECT_NEAR(a.y(6), 1.936, 0.0005);
  EXPECT_NEAR(a.x(7), 21, 1e-9);
  EXPECT_NEAR(a.r(7), 2, 1e-9);
  EXPECT_NEAR(a.x(8), 23, 1e-9);
  const PasseEmCalculo& pc = a.prj.passe_em_calculo;
  EXPECT_DOUBLE_EQ(pc.diametro_slit, 20);
  EXPECT_DOUBLE_EQ(pc.largura_centro, 1);
  EXPECT_NEAR(pc.angulo_centro_canal, 30 * kGrau, 1e-12);
  EXPECT_NEAR(pc.angulo_flanco_canal, 20 * kGrau, 1e-12);
  EXPECT_DOUBLE_EQ(pc.luz_desenho, 3);
}

TEST(ContornoTipos, SlitAngulosETopoDaCristaPadrao) {
  struct Caso {
    const char* ac;
    const char* as;
    const char* wc;
    double alfa_canal, beta_canal, largura_topo;
  };
  const Caso casos[] = {
      {"16", "20", "1", 30, 20, 1},      // 16° or less is drawn as 60°
      {"16,2", "20", "1", 8.1, 20, 1},   // above 16° as typed
      {"0", "8", "1", 30, 30, 1},        // side 8° or less: 30°
      {"60", "0", "0", 30, 30, 0.8},     // no tip width: 0,8
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(testing::Message() << k.ac << " " << k.as << " " << k.wc);
    AmbienteContorno a;
    passe_slit(a);
    a.coluna(2, 5, k.ac);
    a.coluna(2, 6, k.as);
    a.coluna(2, 4, k.wc);
    calcula_contorno_canal(a.prj, a.c, "SLIT", 2);
    EXPECT_NEAR(a.prj.passe_em_calculo.angulo_centro_canal, k.alfa_canal * kGrau, 1e-12);
    EXPECT_NEAR(a.prj.passe_em_calculo.angulo_flanco_canal, k.beta_canal * kGrau, 1e-12);
    EXPECT_NEAR(a.x(22), k.largura_topo / 2, 1e-12);
  }
  // The bar keeps the tip width as typed: with none, its web ends on the centre line.
  AmbienteContorno a;
  passe_slit(a);
  a.coluna(2, 4, "0");
  calcula_contorno_canal(a.prj, a.c, "SLIT", 2);
  EXPECT_DOUBLE_EQ(a.x(2), 0);
}

TEST(ContornoTipos, Dogbone) {
  AmbienteContorno a;
  passe_dogbone(a);
  calcula_contorno_canal(a.prj, a.c, "Dogbone", 2);
  confere_pontos(a,
                 {{21, 0, 9.691, -1},
                  {22, 0, 17.691, 8},
                  {23, 4, 10.762, -1},
                  {24, 18.840, 19.330, -1},
                  {25, 21.340, 15, 5},
                  {26, 21.340, 20, -1},
                  {27, 51.439, 20, -1},
                  {28, 51.439, 14, 6},
                  {29, 57.348, 15.042, -1},
                  {30, 58.681, 7.479, -1},
                  {31, 61.636, 8, 3},
                  {32, 61.636, 5, -1}},
                 0.0015);
  EXPECT_DOUBLE_EQ(a.x(34), a.x(33));
  EXPECT_DOUBLE_EQ(a.y(34), a.y(33));
  EXPECT_NEAR(a.prj.passe_em_calculo.angulo_centro_canal, 60 * kGrau, 1e-12);
  EXPECT_NEAR(a.prj.passe_em_calculo.angulo_flanco_canal, 10 * kGrau, 1e-12);
}

TEST(ContornoTipos, DogboneAnguloPelaAlturaNoCentro) {
  struct Caso {
    const char* hc;
    const char* ac;
    const char* as;
    double alfa, beta;
  };
  const Caso casos[] = {
      {"10", "60", "10", 13.342, 10},  // the ridge height decides the inner angle
      {"0", "0", "0", 45, 25},         // defaults
      {"abc", "30", "10", 30, 10},     // a ridge height that is no number leaves it to column 5
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.hc);
    AmbienteContorno a;
    passe_dogbone(a);
    a.coluna(2, 10, k.hc);
    a.coluna(2, 5, k.ac);
    a.coluna(2, 6, k.as);
    calcula_contorno_canal(a.prj, a.c, "DOGB", 2);
    EXPECT_NEAR(a.prj.passe_em_calculo.angulo_centro_canal / kGrau, k.alfa, 0.0005);
    EXPECT_NEAR(a.prj.passe_em_calculo.angulo_flanco_canal / kGrau, k.beta, 1e-9);
  }
  // Ridge height R1 + R2: the inner angle is 0 and the ridge centre cannot be placed; the x of
  // the points are written, no y.
  AmbienteContorno a;
  passe_dogbone(a);
  a.coluna(2, 10, "13");
  a.tabela.contorno_y.fill(-1);  // left by an earlier layout
  calcula_contorno_canal(a.prj, a.c, "DOGB", 2);
  EXPECT_NEAR(a.x(23), 8, 1e-12);
  EXPECT_DOUBLE_EQ(a.y(23), 0);
  EXPECT_DOUBLE_EQ(a.y(33), 0);
}

// ---------------------------------------------------------------------------------------------
// Crowned box bottom: radius and sagitta converted into each other.

// A "Caixa HV" pass whose bottom corner arc centre lies at Xc = 20 with R = 5 (side angle 0: a
// taper of 15 %).
void caixa_xc_20(AmbienteContorno& a) {
  passe_caixa(a);
  const double t = 0.15, s = std::sin(std::atan(t)), c = std::cos(std::atan(t));
  const double H = 50, R = 5;
  a.slot(2, 16, 2 * (20 + H * t / 2 - R * t * (1 - s) + R * c));
  a.opcoes.fundo_abaulado = true;
}

TEST(ContornoTipos, FundoAbauladoDaCaixa) {
  struct Caso {
    const char* dado;
    double valor;
    const char* flecha;  // text written into the sagitta box ("" none)
    const char* raio;    // text written into the radius box ("" none)
  };
  const Caso casos[] = {
      {"raio", 100, "1,83", ""},
      {"flecha", 1.83, "", "105,20"},
      {"raio", 300, ",65", ""},   // below 1: no digit before the decimal sign
      {"raio", 15, ",00", ""},    // Xc/(Rb + R) = 1: no angle, sagitta 0
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(testing::Message() << k.dado << " " << k.valor);
    AmbienteContorno a;
    caixa_xc_20(a);
    a.opcoes.ultimo_dado_abaulado = k.dado;
    (std::string(k.dado) == "raio" ? a.opcoes.raio_abaulado : a.opcoes.flecha_abaulado) = k.valor;
    calcula_contorno_canal(a.prj, a.c, "Caixa HV", 2);
    EXPECT_EQ(a.opcoes.txt_flecha_caixa, k.flecha);
    EXPECT_EQ(a.opcoes.txt_raio_caixa, k.raio);
    EXPECT_NEAR(a.x(14), 20, 1e-9);
  }
  // Switched on with no value confirmed: a crown of radius and sagitta 0.
  AmbienteContorno a;
  caixa_xc_20(a);
  calcula_contorno_canal(a.prj, a.c, "Caixa HV", 2);
  confere_pontos(a, {{11, -1, 25, -1}, {12, -1, 25, 0}, {13, 0, 25, -1}, {20, 20, 25, -1}}, 1e-9);
  EXPECT_EQ(a.opcoes.txt_flecha_caixa, "");
  EXPECT_EQ(a.opcoes.txt_raio_caixa, "");
  EXPECT_NEAR(a.x(21), 1.2 * a.x(18), 1e-9);  // the crowned roll surface ends a fifth beyond the fillet
}

TEST(ContornoTipos, FundoAbauladoDoCanteador) {
  // Bottom 40 with corner radius 5 and a lower flank of 5°: the straight bottom ends 15,418 from
  // the centre line.
  struct Caso {
    bool concavo, convexo;
    const char* dado;
    double valor;
    const char* flecha;
    const char* raio;
  };
  const Caso casos[] = {
      {true, false, "raio", 100, "1,08", ""},
      {true, false, "flecha", 1.08, "", "105,60"},  // not the radius the sagitta came from
      {false, true, "raio", 100, "2,02", ""},
      {false, true, "flecha", 2, "", "101,00"},
      {true, false, "", 0, "", ""},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(testing::Message() << k.concavo << " " << k.dado << " " << k.valor);
    AmbienteContorno a;
    passe_canteador(a);
    a.opcoes.fundo_abaulado = true;
    a.opcoes.opt_concavo = k.concavo;
    a.opcoes.opt_convexo = k.convexo;
    a.opcoes.ultimo_dado_abaulado = k.dado;
    (std::string(k.dado) == "raio" ? a.opcoes.raio_abaulado : a.opcoes.flecha_abaulado) = k.valor;
    calcula_contorno_canal(a.prj, a.c, "Passe Canteador", 2);
    EXPECT_EQ(a.opcoes.txt_flecha_cape, k.flecha);
    EXPECT_EQ(a.opcoes.txt_raio_cape, k.raio);
    // The straight-bottom points stay for the flank and fillet.
    EXPECT_NEAR(a.x(23), 15.418, 0.0005);
    EXPECT_NEAR(a.y(28), 5, 1e-12);
    // The crown changes the bottom only: its flank break, upper flank and fillet are those of the
    // straight bottom (points 25 to 28), numbered from 15 on the concave bottom, from 14 on the
    // convex one.
    if (k.concavo || k.convexo) {
      const int primeiro = k.concavo ? 15 : 14;
      for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(a.x(primeiro + i), a.x(25 + i)) << primeiro + i;
        EXPECT_DOUBLE_EQ(a.y(primeiro + i), a.y(25 + i)) << primeiro + i;
      }
      EXPECT_DOUBLE_EQ(a.r(primeiro + 2), a.r(27));
    }
  }
  // Concave, radius 100: the crown's apex lies its sagitta nearer the pass axis than the bottom,
  // its centre a radius above; the roll surface ends a fifth beyond the fillet.
  AmbienteContorno a;
  passe_canteador(a);
  a.opcoes.fundo_abaulado = true;
  a.opcoes.ultimo_dado_abaulado = "raio";
  a.opcoes.raio_abaulado = 100;
  calcula_contorno_canal(a.prj, a.c, "CAPE", 2);
  EXPECT_NEAR(a.y(21), 30 - 1.08399, 0.00005);
  EXPECT_NEAR(a.y(19), a.y(21) + 100, 1e-9);
  EXPECT_DOUBLE_EQ(a.r(19), 100);
  EXPECT_NEAR(a.x(20), 1.2 * a.x(18), 1e-12);
  EXPECT_DOUBLE_EQ(a.x(29), 500);  // the straight-bottom roll surface still runs out of the picture
}

TEST(ContornoTipos, AnguloDosFlancosDaCaixa) {
  struct Caso {
    const char* tipo;
    const char* angulo;
    double flanco;  // degrees from the vertical
  };
  const Caso casos[] = {
      {"Oval Sueco", "0", 45},
      {"Caixa HV", "0", 8.5308},
      {"CAIH", "0", 8.5308},
      {"Oval Sueco", "10", 10},
      {"Caixa H", "10", 10},
      {"Caixa HV", "x", 8.5308},  // not a number: the default of the type
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(testing::Message() << k.tipo << " " << k.angulo);
    AmbienteContorno a;
    passe_caixa(a, k.angulo, "5", k.tipo);
    calcula_contorno_canal(a.prj, a.c, k.tipo, 2);
    // The flank from point 24 to point 25 runs at the flank angle from the vertical.
    const double angulo = std::atan2(a.x(25) - a.x(24), a.y(24) - a.y(25)) / kGrau;
    EXPECT_NEAR(angulo, k.flanco, 0.0005);
    EXPECT_NEAR(a.prj.passe_em_calculo.angulo_flanco_canal / kGrau, 90 - k.flanco, 0.0005);
  }
}

TEST(ContornoTipos, ContatoDaBarraNaCaixa) {
  // Nominal 60 x 50, R 5, taper 15 %: flat bottom 43,888 long, tangent points 53,777 apart.
  struct Caso {
    double b, m;
    int ultimo;  // the bar's widest point
  };
  const Caso casos[] = {{40, 2, 3}, {47.888, 2, 3}, {48, 2, 5}, {57.777, 2, 5}, {60, 2, 6}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.b);
    AmbienteContorno a;
    passe_caixa(a);
    a.slot(2, 20, k.b);
    a.coluna(2, 20, num(k.m));
    a.tabela.contorno_x.fill(-1);  // left by an earlier layout
    calcula_contorno_canal(a.prj, a.c, "Caixa HV", 2);
    EXPECT_NEAR(a.x(k.ultimo), k.b / 2, 1e-9);
    EXPECT_NEAR(a.y(k.ultimo), 0, 1e-12);
    EXPECT_DOUBLE_EQ(a.x(k.ultimo + 2), 0);  // not laid out: empty
  }
  AmbienteContorno a;
  passe_caixa(a);
  calcula_contorno_canal(a.prj, a.c, "Caixa HV", 2);
  EXPECT_NEAR(a.prj.passe_em_calculo.largura_fundo_plano, 43.888, 0.0005);
  EXPECT_NEAR(a.prj.passe_em_calculo.corda_fundo, 53.777, 0.0005);
}

TEST(ContornoTipos, BarraDeMesaLisaERetangulo) {
  {
    AmbienteContorno a;
    passe_liso(a);
    a.slot(2, 22, 10);  // the side radius exactly half the gap
    calcula_contorno_canal(a.prj, a.c, "Mesa Lisa HV", 2);
    confere_pontos(a, {{1, 0, 10, -1}, {2, 15, 10, -1}, {3, 15, 0, 10}, {4, 25, -1, -1}}, 1e-12);
  }
  {
    AmbienteContorno a;
    passe_liso(a);
    calcula_contorno_canal(a.prj, a.c, "Mesa Lisa HV", 2);
    EXPECT_NEAR(a.x(2), 25 - 15 + std::sqrt(15.0 * 15 - 10 * 10), 1e-12);  // the bulge meets the roll
  }
  {
    AmbienteContorno a;
    a.passe(1, "Retângulo", {"0", "0", "60", "40", "0"});
    calcula_contorno_canal(a.prj, a.c, "Retângulo", 1);
    confere_pontos(a, {{2, 30, 20, -1}, {3, 30, 20, -1}, {5, 30, 20, 0}}, 1e-12);
  }
  {
    // Radius beyond half the height: each narrow side is one arc of that radius through the
    // widest point on the pass line, as the section is calculated.
    AmbienteContorno a;
    a.passe(1, "Retângulo", {"0", "0", "220", "130", "100"});
    calcula_contorno_canal(a.prj, a.c, "Retângulo", 1);
    const double f = 100 - std::sqrt(100.0 * 100 - 65 * 65);  // 24.0066
    confere_pontos(a, {{1, 110, 0, -1}, {2, 110, 0, -1}, {3, 110 - f, 65, -1}, {4, 0, 65, -1}, {5, 10, 0, 100}},
                   1e-12);
    EXPECT_NEAR(std::hypot(a.x(3) - a.x(5), a.y(3) - a.y(5)), 100, 1e-12);
    EXPECT_NEAR(std::hypot(a.x(2) - a.x(5), a.y(2) - a.y(5)), 100, 1e-12);
    EXPECT_NEAR(f, 24.0066, 5e-5);
  }
}

TEST(ContornoTipos, RedondoSemAnguloLateral) {
  AmbienteContorno a;
  passe_redondo(a);
  a.coluna(2, 4, "0");  // height 0: as high as the diameter
  a.prj.passe_em_calculo.angulo_flanco_canal = 0.25;  // left by another pass
  calcula_contorno_canal(a.prj, a.c, "Redondo", 2);
  // Circle centre on the pass axis; the fillet (radius 2) touches it from outside.
  const double x25 = std::sqrt(12.0 * 12 - 3.0 * 3);
  confere_pontos(a,
                 {{21, 0, 0, 10}, {22, 0, 10, -1}, {24, x25, 3, 2}, {25, x25, 1, -1},
                  {23, x25 * 10 / 12, 3 - 2 * 3.0 / 12, -1}},
                 1e-12);
  EXPECT_DOUBLE_EQ(a.prj.passe_em_calculo.angulo_flanco_canal, 0);  // the pass's own: none
  EXPECT_DOUBLE_EQ(a.x(40), 1);
}

// ---------------------------------------------------------------------------------------------
// The gap shift: a gap 2 mm wider than the design gap moves every point of the groove 1 mm
// further from the pass line and none sideways.

struct CasoFolga {
  const char* nome;
  std::function<void(AmbienteContorno&, double, double)> monta;
  const char* tipo;
  int primeiro, ultimo;
};

TEST(ContornoTipos, FolgaMaiorAfastaOCanal) {
  const std::vector<CasoFolga> casos = {
      {"quadrado", [](auto& a, double g, double g0) { passe_quadrado(a, g, g0); }, "Quadrado", 21, 27},
      {"diamante", [](auto& a, double g, double g0) { passe_diamante(a, g, g0); }, "DIAM", 21, 27},
      {"auto-centrante", [](auto& a, double g, double g0) { passe_quac(a, g, g0); }, "QUAC", 21, 31},
      {"slit", [](auto& a, double g, double g0) { passe_slit(a, g, g0); }, "SLIT", 21, 29},
      {"dogbone", [](auto& a, double g, double g0) { passe_dogbone(a, g, g0); }, "DOGB", 21, 34},
      {"canteador", [](auto& a, double g, double g0) { passe_canteador(a, g, g0); }, "CAPE", 21, 29},
      {"redondo", [](auto& a, double g, double g0) { passe_redondo(a, "0", g, g0); }, "REDO", 21, 27},
      {"redondo com ângulo", [](auto& a, double g, double g0) { passe_redondo(a, "30", g, g0); }, "REDO", 21, 27},
      {"mesa lisa", [](auto& a, double g, double) { passe_liso(a, g); }, "LISO", 21, 22},
      {"oval caixa", [](auto& a, double g, double) { passe_oval_caixa(a, g); }, "OVCA", 21, 29},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nome);
    AmbienteContorno a, b;
    k.monta(a, 6, 6);
    k.monta(b, 8, 6);
    calcula_contorno_canal(a.prj, a.c, k.tipo, 2);
    calcula_contorno_canal(b.prj, b.c, k.tipo, 2);
    int conferidos = 0;
    for (int p = k.primeiro; p <= k.ultimo; ++p) {
      if (a.x(p) == 0 && a.y(p) == 0 && a.r(p) == 0) continue;  // not part of this layout
      ++conferidos;
      EXPECT_NEAR(b.x(p), a.x(p), 1e-9) << "ponto " << p;
      EXPECT_NEAR(b.y(p) - a.y(p), 1, 1e-9) << "ponto " << p;
    }
    EXPECT_GE(conferidos, k.ultimo - k.primeiro);  // the whole groove was laid out
  }
}

TEST(ContornoTipos, FolgaMaiorSobeOTopoDaBarra) {
  // The top of the bar is the groove bottom at the actual gap.
  AmbienteContorno a, b;
  passe_oval(a, 4, 4);
  passe_oval(b, 6, 4);
  calcula_contorno_canal(a.prj, a.c, "Oval", 2);
  calcula_contorno_canal(b.prj, b.c, "Oval", 2);
  EXPECT_NEAR(a.y(2), 12.5, 1e-12);
  EXPECT_NEAR(b.y(2), 13.5, 1e-12);

  AmbienteContorno c, d;
  passe_caixa(c);
  passe_caixa(d);
  d.coluna(2, 1, "12");
  calcula_contorno_canal(c.prj, c.c, "Caixa HV", 2);
  calcula_contorno_canal(d.prj, d.c, "Caixa HV", 2);
  EXPECT_NEAR(c.y(1), 25, 1e-12);
  EXPECT_NEAR(d.y(1), 26, 1e-12);
}

TEST(ContornoTipos, AlturaDoOvalCaixaSegueAFolga) {
  AmbienteContorno a;
  passe_oval_caixa(a, 6);
  a.coluna(2, 6, "999");  // the typed height is not used
  calcula_contorno_canal(a.prj, a.c, "Oval Caixa HV", 2);
  EXPECT_DOUBLE_EQ(a.prj.passe_em_calculo.altura_oval_caixa, 46);
  EXPECT_DOUBLE_EQ(a.y(22), 23);
  EXPECT_DOUBLE_EQ(a.prj.passe_em_calculo.largura_saida, 40);  // the free-spread width
  EXPECT_EQ(a.tabela.caso_concordancia, 0);
}

TEST(ContornoTipos, DiamantesIguaisEFimDaSuperficieNoDesenho) {
  AmbienteContorno a, b;
  passe_diamante(a, 4, 4, "Diamante Torce na Saída");
  passe_diamante(b, 4, 4, "Diamante Horizontal");
  a.c.desenho_canal = b.c.desenho_canal = true;
  calcula_contorno_canal(a.prj, a.c, "Diamante Torce na Saída", 2);
  calcula_contorno_canal(b.prj, b.c, "Diamante Horizontal", 2);
  for (int k = 0; k <= 46; ++k) {
    EXPECT_DOUBLE_EQ(a.x(k), b.x(k)) << k;
    EXPECT_DOUBLE_EQ(a.y(k), b.y(k)) << k;
  }
  EXPECT_NEAR(a.x(27), 1.2 * a.x(25), 1e-12);
  EXPECT_NEAR(a.prj.passe_em_calculo.angulo_flanco_canal, std::atan(40.0 / 60), 1e-12);
  EXPECT_DOUBLE_EQ(a.deslocamento, 400);  // the roll diameter for the plotters
}

TEST(ContornoTipos, CasoDeConcordanciaDaSecaoInicial) {
  // The square initial section never has a fillet case, however wide its spread.
  AmbienteContorno a;
  passe_quadrado(a);
  a.prj.dados_equip[1][1] = "Quadrado";
  a.prj.dados_passe[1] = a.prj.dados_passe[2];
  a.prj.resultados_passe[1] = a.prj.resultados_passe[2];
  a.slot(1, 4, 50);  // wider than the theoretical 40
  calcula_contorno_canal(a.prj, a.c, "Quadrado", 1);
  EXPECT_EQ(a.tabela.caso_concordancia, 0);
  EXPECT_FALSE(a.tabela.concordancia_ativa);
  a.slot(2, 4, 50);
  calcula_contorno_canal(a.prj, a.c, "Quadrado", 2);
  EXPECT_EQ(a.tabela.caso_concordancia, 1);
  EXPECT_TRUE(a.tabela.concordancia_ativa);
}

// Column 5 holds, by type, an angle or a radius that may be left blank (the inner angle of the
// dog-bone, the ridge angle of the slit, the side radius of the self-centring square, the side
// angle of the round): blank counts as 0, so the layout and the exit bar with its corner at the
// roll gap come out as with a 0 typed.
TEST(ContornoTipos, ColunaCincoEmBrancoContaZero) {
  struct Caso {
    const char* nome;
    std::function<void(AmbienteContorno&)> monta;
    const char* tipo;
  };
  const std::vector<Caso> casos = {
      {"dogbone", [](auto& a) { passe_dogbone(a); }, "Dogbone"},
      {"slit", [](auto& a) { passe_slit(a); }, "Slit"},
      {"auto-centrante", [](auto& a) { passe_quac(a); }, "Quadrado Auto-Centrante"},
      {"redondo", [](auto& a) { passe_redondo(a); }, "Redondo"},
  };
  for (const auto& k : casos) {
    for (double largura_livre : {0.0, 1.0}) {  // no fillet case; the bar spread into the gap
      SCOPED_TRACE(testing::Message() << k.nome << (largura_livre > 0 ? " na luz" : ""));
      AmbienteContorno zero, branco;
      for (AmbienteContorno* a : {&zero, &branco}) {
        k.monta(*a);
        if (largura_livre > 0) a->slot(2, 4, a->prj.resultados_passe[2][16] + largura_livre);
        a->tabela.contorno_x.fill(-7);
        a->tabela.contorno_y.fill(-7);
      }
      zero.coluna(2, 5, "0");
      branco.coluna(2, 5, "");
      desenha_barra_saida(zero.prj, zero.c, k.tipo, 2);
      desenha_barra_saida(branco.prj, branco.c, k.tipo, 2);
      EXPECT_EQ(branco.tabela.caso_concordancia, zero.tabela.caso_concordancia);
      for (int p = 1; p <= 46; ++p) {
        EXPECT_DOUBLE_EQ(branco.x(p), zero.x(p)) << "ponto " << p;
        EXPECT_DOUBLE_EQ(branco.y(p), zero.y(p)) << "ponto " << p;
      }
      EXPECT_EQ(branco.segmentos(), zero.segmentos());
      EXPECT_FALSE(zero.segmentos().empty());
    }
  }
}

}  // namespace
