// Edging pass: the groove at the actual gap, the common section of a bar from flat rolls, the exit
// section by where the exit width falls, the bar handed on turned, and failures that end the pass.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "calc/canal.h"
#include "calc/erro_calculo.h"
#include "model/projeto.h"
#include "support/canal_teste.h"

namespace {

constexpr int kP = 3;
const double kPi = 4 * std::atan(1.0);

std::string texto(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  std::string s = buf;
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

// The edging groove of pass 3: gap 10, design gap 10, bottom width 40, height 110, corner radius
// 5, flank angles 20 degrees near the gap and 10 near the bottom.
struct Canal {
  double g = 10, gp = 10, wb = 40, p4 = 110, r = 5, al = 20, af = 10;
};

// The bar from a "Mesa Lisa HV" pass, handed on turned: thickness b_e, height H, bulged faces.
struct Barra {
  std::string tipo = "Mesa Lisa HV";
  double be = 20, H = 120, A0 = 1e6, rho = 300;
  std::string s = "1";
};

std::unique_ptr<Projeto> projeto(const Barra& e, const Canal& c = {}, const std::string& fator = "1") {
  auto prj = std::make_unique<Projeto>();
  poe_barra_anterior(*prj, kP,
                     {.tipo = e.tipo, .largura = e.be, .altura = e.H, .area = e.A0, .raio_luz = e.rho, .flecha = e.s});
  poe_passe_sem_temperatura(*prj, kP, "Passe Canteador", "500");
  auto& col = prj->dados_passe[kP];
  col[1] = texto(c.g);
  col[2] = texto(c.gp);
  col[3] = texto(c.wb);
  col[4] = texto(c.p4);
  col[5] = texto(c.r);
  col[6] = texto(c.al);
  col[7] = texto(c.af);
  col[9] = fator;
  return prj;
}

void calcula(Projeto& prj, double b1) { calcula_canal_com_largura(prj, kP, b1, calcula_canal_canteador); }

// Height of the pass (both rolls) at the distance x from the centre line, from the groove outline:
// flat bottom, corner radius, lower flank, upper flank, and the upper flank carried across the gap.
struct Perfil {
  double h, d, g, r, k, Wf, Wt, Wm, W, af, al;
  explicit Perfil(const PasseEmCalculo& pc, const Canal& c)
      : h(pc.altura_saida), d((c.p4 - c.gp) / 2), g(c.g), r(c.r), k(c.r - c.r * std::sin(c.af * kPi / 180)),
        Wf(pc.largura_fundo_plano), Wt(pc.corda_fundo), Wm(pc.medida_contorno_52), W(pc.largura_canal),
        af(c.af * kPi / 180), al(c.al * kPi / 180) {}
  double altura(double x) const {
    x = std::fabs(x);
    if (x <= Wf / 2) return h;
    if (x <= Wt / 2) return 2 * (h / 2 - r + std::sqrt(r * r - (x - Wf / 2) * (x - Wf / 2)));
    if (x <= Wm / 2) return 2 * (h / 2 - k - (x - Wt / 2) / std::tan(af));
    if (x <= W / 2) return 2 * (h / 2 - d / 2 - (x - Wm / 2) / std::tan(al));
    return std::max(0.0, 2 * (g / 2 - (x - W / 2) / std::tan(al)));
  }
  // Area of the pass section between the verticals at +-w/2.
  double area(double w) const {
    const int n = 100000;
    double a = 0;
    for (int i = 0; i < n; ++i) a += altura(-w / 2 + w * (i + 0.5) / n) * w / n;
    return a;
  }
};

}  // namespace

// The groove at the actual gap, from its columns.
TEST(CanalCanteador, GeometriaDoCanal) {
  auto prj = projeto(Barra{});
  calcula(*prj, 22);
  const PasseEmCalculo& pc = prj->passe_em_calculo;
  const double af = 10 * kPi / 180, al = 20 * kPi / 180;
  const double ef = 5 * (1 - std::sin(af)) * std::tan(af);
  EXPECT_DOUBLE_EQ(pc.altura_saida, 110);
  EXPECT_DOUBLE_EQ(pc.luz, 10);
  EXPECT_DOUBLE_EQ(pc.raio_fundo, 5);
  EXPECT_NEAR(pc.medida_contorno_52, 40 + 50 * std::tan(af), 1e-12);
  EXPECT_NEAR(pc.largura_canal, 40 + 50 * std::tan(af) + 50 * std::tan(al), 1e-12);
  EXPECT_NEAR(pc.corda_fundo, 40 + 2 * ef, 1e-12);
  EXPECT_NEAR(pc.largura_fundo_plano, 40 - 2 * (5 * std::cos(af) - ef), 1e-12);
  EXPECT_NEAR((pc.corda_fundo - pc.largura_fundo_plano) / 2, 5 * std::cos(af), 1e-12);
  EXPECT_NEAR(pc.largura_canal_teorico, pc.largura_canal + 10 * std::tan(al), 1e-12);
}

// The common groove area is the pass section within the common width, in every width zone.
TEST(CanalCanteador, AreaComumDoCanalPorZona) {
  const Canal c;
  for (double be : {20.0, 36.0, 45.0, 60.0}) {  // flat bottom, corner radius, lower and upper flank
    Barra e;
    e.be = be;
    auto prj = projeto(e, c);
    calcula(*prj, be + 2);
    const PasseEmCalculo& pc = prj->passe_em_calculo;
    EXPECT_DOUBLE_EQ(pc.largura_comum, be);  // the groove bottoms press into the bar's core
    EXPECT_NEAR(pc.area_comum_canal, Perfil(pc, c).area(be), 1e-3 * be) << "b_e = " << be;
  }
}

// The exit section in each case: the bar fills the pass up to its contact width and bulges beyond
// it with two arcs of sagitta s; the side's free height is the pass height at the contact width.
TEST(CanalCanteador, SecaoDeSaidaPorCaso) {
  const Canal c;
  struct Caso {
    const char* nome;
    double be, b1;
    double contato;  // contact width: the bar's own width, or the zone's inner limit
  };
  auto prj0 = projeto(Barra{}, c);
  calcula(*prj0, 22);
  const PasseEmCalculo& g0 = prj0->passe_em_calculo;
  const double Wt = g0.corda_fundo, Wm = g0.medida_contorno_52, W = g0.largura_canal;
  const Caso casos[] = {
      {"1: fundo plano", 20, 22, 20},
      {"2: raio de canto, barra estreita", 20, 36, 20},
      {"2: raio de canto, barra larga", 34, 38, 34},
      {"3: flanco inferior, barra estreita", 30, 45, Wt},
      {"3: flanco inferior, barra larga", 43, 46, 43},
      {"4: flanco superior, barra estreita", 40, 55, Wm},
      {"4: flanco superior, barra larga", 50, 58, 50},
      {"5: na luz", 40, 69, W},
  };
  for (const auto& k : casos) {
    Barra e;
    e.be = k.be;
    auto prj = projeto(e, c);
    calcula(*prj, k.b1);
    const PasseEmCalculo& pc = prj->passe_em_calculo;
    const Perfil perfil(pc, c);
    const double s = numero(prj->dados_passe[kP][20]);
    const double rho = pc.raio_luz;
    EXPECT_NEAR(s, (k.b1 - k.contato) / 2, 1e-12) << k.nome;
    EXPECT_NEAR(pc.alargamento_por_lado, s, 1e-12) << k.nome;
    const double corda = 2 * std::sqrt(rho * rho - (rho - s) * (rho - s));
    EXPECT_NEAR(corda, perfil.altura(k.contato / 2), 1e-6) << k.nome;
    EXPECT_NEAR(pc.area_saida - 2 * seg_sagita(rho, s), perfil.area(k.contato), 2e-3 * k.contato) << k.nome;
    // Turned by 90 degrees for the next pass.
    EXPECT_DOUBLE_EQ(pc.largura_entrada_seguinte, 110) << k.nome;
    EXPECT_DOUBLE_EQ(pc.altura_entrada_seguinte, k.b1) << k.nome;
  }
}

// Case 1 with b1 = b_e + 2: s = 1, rho = (h^2 + 4)/8, A1 = h b_e + 2 seg_c(rho, h).
TEST(CanalCanteador, Caso1ComDoisMilimetrosDeAlargamento) {
  auto prj = projeto(Barra{});
  calcula(*prj, 22);
  const PasseEmCalculo& pc = prj->passe_em_calculo;
  const double rho = (110.0 * 110 + 4) / 8;
  const double t = 2 * std::asin(55 / rho);
  EXPECT_EQ(prj->dados_passe[kP][20], "1");
  EXPECT_DOUBLE_EQ(pc.raio_luz, rho);
  EXPECT_NEAR(pc.area_saida, 110 * 20 + rho * rho * (t - std::sin(t)), 1e-9);
  EXPECT_NEAR(pc.perimetro, 2 * 20 + 2 * (2 * std::asin(55 / rho) * rho), 1e-9);
}

// A bulge whose half-angle exceeds the flank angle becomes the arc that touches the flank line;
// `alargamento_por_lado` keeps the first sagitta.
TEST(CanalCanteador, LimitePeloFlanco) {
  Barra e;
  e.be = 40;
  auto prj = projeto(e);
  calcula(*prj, 64);
  const PasseEmCalculo& pc = prj->passe_em_calculo;
  const double al = 20 * kPi / 180;
  const double s0 = (64 - pc.medida_contorno_52) / 2;
  const double s = (pc.largura_canal_teorico - 64) / 2 * std::cos(al);
  EXPECT_NEAR(pc.alargamento_por_lado, s0, 1e-12);
  EXPECT_NEAR(numero(prj->dados_passe[kP][20]), s, 1e-12);
  EXPECT_NEAR(pc.raio_luz, s / (1 - std::cos(al)), 1e-9);
  EXPECT_LT(s, s0);
}

// An exit width at the theoretical width falls in case 5 with s = (B - W)/2.
TEST(CanalCanteador, BarraSobrecheiaNaLuz) {
  Barra e;
  e.be = 40;
  auto prj = projeto(e);
  calcula(*prj, 0);
  const double B = prj->passe_em_calculo.largura_canal_teorico;
  calcula(*prj, B);
  const PasseEmCalculo& pc = prj->passe_em_calculo;
  EXPECT_NEAR(numero(prj->dados_passe[kP][20]), (B - pc.largura_canal) / 2, 1e-12);
  EXPECT_NEAR(2 * std::sqrt(pc.raio_luz * pc.raio_luz - std::pow(pc.raio_luz - pc.alargamento_por_lado, 2)), 10,
              1e-9);
}

// The exit area is cut to the incoming area.
TEST(CanalCanteador, AreaDeSaidaLimitadaAEntrada) {
  Barra e;
  e.A0 = 1000;
  auto prj = projeto(e);
  calcula(*prj, 22);
  EXPECT_DOUBLE_EQ(prj->passe_em_calculo.area_saida, 1000);
}

// The common width of a bar from flat rolls, by where its thickness lies against the groove bottom.
TEST(CanalCanteador, BarraDeMesaLisa) {
  // Narrower than the flat bottom, the groove bottoms touching only the bulged faces: the chord of
  // the face at the depth (H - h)/2 below its apex.
  {
    Barra e;
    e.be = 20;
    e.s = "6";
    e.rho = 40;
    auto prj = projeto(e);
    calcula(*prj, 22);
    const double v = (120 - 110) / 2.0;
    EXPECT_NEAR(prj->passe_em_calculo.largura_comum, 2 * std::sqrt(40 * 40 - (40 - v) * (40 - v)), 1e-9);
  }
  // Between the flat bottom and the mid-depth width, the face pressed wider than the flat bottom
  // meets the corner radii: the common width ends where the two circles cross.
  {
    const double rho = 28, r = 5;
    Barra e;
    e.be = 40;
    e.s = "8,4";
    e.rho = rho;
    auto prj = projeto(e);
    calcula(*prj, 42);
    const PasseEmCalculo& pc = prj->passe_em_calculo;
    const double Wf = pc.largura_fundo_plano;
    const double X = (pc.largura_comum - Wf) / 2;
    ASSERT_GT(X, 0);
    ASSERT_LT(X, r);
    // The edge of the common width lies on the corner radius (centre Wf/2 from the axis, r below
    // the bottom) and on the face (centre rho below its apex at H/2).
    const double x = Wf / 2 + X;
    const double y_canto = 55 - r + std::sqrt(r * r - X * X);
    const double y_face = 60 - rho + std::sqrt(rho * rho - x * x);
    EXPECT_NEAR(y_canto, y_face, 1e-9);
    EXPECT_GT(pc.area_comum_barra, 0);
    // A face flatter than that passes over the whole corner radii (their circles lie inside its
    // circle): the groove cuts the bar out to its edge, which lies short of the flanks.
    e.rho = 40;
    e.s = "6";
    prj = projeto(e);
    calcula(*prj, 42);
    EXPECT_DOUBLE_EQ(prj->passe_em_calculo.largura_comum, 40);
    EXPECT_GT(prj->passe_em_calculo.area_saida, 0);
    // A bar whose edge lies on the lower flanks, its face passing over the corner radii: the flank
    // falls away faster than the face, so the groove takes it out to its edge too.
    e.be = 45;
    e.rho = 35;
    prj = projeto(e);
    calcula(*prj, 47);
    ASSERT_GT(45, prj->passe_em_calculo.corda_fundo);
    EXPECT_DOUBLE_EQ(prj->passe_em_calculo.largura_comum, 45);
    EXPECT_GT(prj->passe_em_calculo.area_saida, 0);
  }
  // Wider than the mid-depth width: the whole thickness.
  {
    Barra e;
    e.be = 55;
    e.s = "6";
    e.rho = 70;
    auto prj = projeto(e);
    calcula(*prj, 57);
    EXPECT_DOUBLE_EQ(prj->passe_em_calculo.largura_comum, 55);
  }
  // After any other groove no common values are computed.
  for (const char* tipo : {"Mesa Lisa H", "Retângulo Horizontal", "Quadrado", "CAPE", "Dogbone", ""}) {
    Barra e;
    e.tipo = tipo;
    auto prj = projeto(e);
    calcula(*prj, 22);
    EXPECT_DOUBLE_EQ(prj->passe_em_calculo.largura_comum, 0) << tipo;
    EXPECT_DOUBLE_EQ(prj->passe_em_calculo.area_comum_barra, 0) << tipo;
    EXPECT_DOUBLE_EQ(prj->passe_em_calculo.area_comum_canal, 0) << tipo;
  }
}

// A bar from flat rolls across the entering heights an edger meets: wherever the groove takes the
// bar, the common width ends where the bar's face meets the groove outline, or at the bar's edge
// where the groove lies below the whole face, and the pass has an exit section. The groove and the
// bar are those of the slitting mill's edger (its flat bar 22,21 thick, faces of radius 23,6
// rising 2,78), whose faces clear the corner radii from about 59,1 mm on.
TEST(CanalCanteador, BarraDeMesaLisaEmTodaAltura) {
  const Canal canal{.g = 4, .gp = 4, .wb = 23.11, .p4 = 55.5, .r = 3, .al = 5, .af = 3};
  const double be = 22.21, rho = 23.598, s = 2.77625;
  for (double H : {55.6, 56.0, 58.0, 59.0, 59.2, 60.0, 60.99, 61.045, 61.068, 62.0, 64.0}) {
    SCOPED_TRACE(H);
    Barra e;
    e.be = be;
    e.H = H;
    e.rho = rho;
    e.s = texto(s);
    e.A0 = 1400;
    auto prj = projeto(e, canal);
    calcula(*prj, 23);
    const PasseEmCalculo& pc = prj->passe_em_calculo;
    const Perfil perfil(pc, canal);
    const double wc = pc.largura_comum;
    ASSERT_GT(wc, 0);
    ASSERT_LE(wc, be + 1e-9);
    auto face = [&](double x) { return H / 2 - rho + std::sqrt(rho * rho - x * x); };
    if (wc < be - 1e-9)
      EXPECT_NEAR(face(wc / 2), perfil.altura(wc / 2) / 2, 1e-6);
    else
      EXPECT_LT(perfil.altura(be / 2) / 2, H / 2 - s);  // the groove cuts the bar's edge
    EXPECT_GT(pc.area_comum_barra, 0);
    EXPECT_GT(pc.area_saida, 0);
  }
}

// The spread factor defaults to 1.0 after the listed grooves only.
TEST(CanalCanteador, FatorDeAlargamentoPadrao) {
  struct Caso {
    const char* tipo;
    double fator;
  } casos[] = {{"Mesa Lisa HV", 1}, {"Retângulo", 1}, {"Quadrado", 1},       {"CAIX", 1},
               {"Oval Caixa HV", 1}, {"LISH", 1},     {"Oval Horizontal", 0}, {"Slit", 0}, {"", 0}};
  for (const auto& c : casos) {
    Barra e;
    e.tipo = c.tipo;
    auto prj = projeto(e, {}, "");
    calcula(*prj, 22);
    EXPECT_DOUBLE_EQ(prj->passe_em_calculo.fator_alargamento_canal, c.fator) << c.tipo;
  }
}

// No free spread: the sides stay straight, with no division by zero.
TEST(CanalCanteador, SemAlargamentoLadosRetos) {
  auto prj = projeto(Barra{});
  prj->passe_em_calculo.raio_luz = 99;
  ASSERT_NO_THROW(calcula(*prj, 20));
  const PasseEmCalculo& pc = prj->passe_em_calculo;
  EXPECT_EQ(prj->dados_passe[kP][20], "0");
  EXPECT_DOUBLE_EQ(pc.raio_luz, 0);
  EXPECT_DOUBLE_EQ(pc.area_saida, 110 * 20);
  EXPECT_DOUBLE_EQ(pc.perimetro, 2 * 20 + 2 * 110);

  // A flat pass after it reads a bar whose faces are straight.
  Barra plana;
  plana.s = "0";
  plana.rho = 0;
  prj = projeto(plana);
  ASSERT_NO_THROW(calcula(*prj, 22));
  EXPECT_DOUBLE_EQ(prj->passe_em_calculo.area_comum_barra, 20 * 120);
}

// An exit width beyond the groove gives no exit section: the area stays 0 for the pass
// calculation's fall-back, and p20 gets a sagitta of 0 rather than an empty text.
TEST(CanalCanteador, LarguraForaDosCasos) {
  auto prj = projeto(Barra{});
  PasseEmCalculo& pc = prj->passe_em_calculo;
  pc.perimetro = 77;
  calcula(*prj, 80);
  EXPECT_EQ(prj->dados_passe[kP][20], "0");
  EXPECT_DOUBLE_EQ(pc.area_saida, 0);
  EXPECT_DOUBLE_EQ(pc.perimetro, 77);
  EXPECT_DOUBLE_EQ(pc.largura_entrada_seguinte, 110);
}

// Early ends: a pass higher than the bar, or a face that does not meet the corner radii.
TEST(CanalCanteador, FimAntecipado) {
  Barra baixa;
  baixa.H = 100;
  auto prj = projeto(baixa);
  calcula(*prj, 22);
  EXPECT_DOUBLE_EQ(prj->passe_em_calculo.altura_saida, 110);
  EXPECT_DOUBLE_EQ(prj->passe_em_calculo.largura_comum, 0);
  EXPECT_DOUBLE_EQ(prj->passe_em_calculo.fator_alargamento_canal, 1);  // read, not defaulted
  EXPECT_EQ(prj->dados_passe[kP][20], "anterior");
}

// Run-time failures end the pass: the routine lets them out for the pass calculation.
TEST(CanalCanteador, FalhasEncerramOPasse) {
  Barra sem_flecha;
  sem_flecha.s = "";
  EXPECT_THROW(calcula(*projeto(sem_flecha), 22), ErroCalculo);
  Canal sem_luz;
  auto prj = projeto(Barra{}, sem_luz);
  prj->dados_passe[kP][1] = "abc";
  EXPECT_THROW(calcula(*prj, 22), ErroCalculo);
  // The bulged face's radius smaller than half the common width.
  Barra pequena;
  pequena.be = 60;
  pequena.s = "6";
  pequena.rho = 20;
  EXPECT_THROW(calcula(*projeto(pequena), 62), ErroCalculo);
}
