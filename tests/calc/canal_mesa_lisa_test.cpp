// Flat rolls and rectangles: the common section by incoming shape, the bulge bands, the exit
// section, the bar handed on, and the silent end on bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "calc/canal.h"
#include "calc/geometria.h"
#include "model/projeto.h"
#include "support/canal_teste.h"

namespace {

constexpr int kP = 3;  // the pass under test; pass 2 is the bar coming in
const double kPi = 4 * std::atan(1.0);

// The bar leaving pass 2, as pass 3 reads it.
struct Barra {
  std::string tipo = "Caixa HV";
  double b0 = 100, H0 = 62.5, A0 = 7000;
  double R0 = 0, r0 = 0, corda = 0;  // slots 22, 49, 54
  std::string f0 = "0";              // p20 of pass 2
};

// A project whose pass 3 is a flat pass after `e`. Both temperatures are 0, so the spread step
// leaves the exit width at what the test puts in the working values.
std::unique_ptr<Projeto> projeto(const Barra& e, const std::string& tipo = "Mesa Lisa HV",
                                 const std::string& luz = "50", const std::string& fator = "1") {
  auto prj = std::make_unique<Projeto>();
  poe_barra_anterior(*prj, kP,
                     {.tipo = e.tipo, .largura = e.b0, .altura = e.H0, .area = e.A0, .raio_luz = e.R0, .raio_fundo = e.r0,
                      .corda_luz = e.corda, .flecha = e.f0});
  poe_passe_sem_temperatura(*prj, kP, tipo, "500");
  prj->dados_passe[kP][1] = luz;
  prj->dados_passe[kP][2] = fator;
  return prj;
}

// Runs the routine as the pass calculation does, with the exit width b1.
void calcula(Projeto& prj, double b1) { calcula_canal_com_largura(prj, kP, b1, calcula_canal_mesa_lisa); }

double segc(double R, double c) {  // circular segment by its chord, inside the domain
  const double t = 2 * std::asin(c / 2 / R);
  return R * R / 2 * (t - std::sin(t));
}

// The sagitta written into p20 of the pass, as a number.
double p20(const Projeto& prj) {
  std::string s = prj.dados_passe[kP][20];
  for (char& c : s)
    if (c == ',') c = '.';
  return std::stod(s);
}

// A number as the project keeps it (comma decimal).
std::string texto(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  std::string s = buf;
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

}  // namespace

// b0 = 100, b1 = 102, g = 50, H0 = 62.5: x = 0.2 gives 0.075 * 50 = 3.75, limited to half the spread.
TEST(CanalMesaLisa, FlechaLimitadaAMetadeDoAlargamento) {
  auto prj = projeto(Barra{});
  calcula(*prj, 102);
  const PasseEmCalculo& pc = prj->passe_em_calculo;
  EXPECT_EQ(prj->dados_passe[kP][20], "1");
  EXPECT_DOUBLE_EQ(pc.raio_luz, (50.0 * 50 + 4) / 8);
  EXPECT_DOUBLE_EQ(pc.luz, 50);
  EXPECT_DOUBLE_EQ(pc.altura_saida, 50);
  EXPECT_DOUBLE_EQ(pc.largura_comum, 100);  // a box bar enters whole
  EXPECT_DOUBLE_EQ(pc.area_comum_barra, 7000);
  EXPECT_DOUBLE_EQ(pc.area_comum_canal, 5000);
  EXPECT_NEAR(pc.area_saida, 50 * 100 + 2 * segc(313, 50), 1e-9);
  EXPECT_NEAR(pc.perimetro, 2 * 100 + 2 * 313 * std::asin(50.0 / 313), 1e-9);
  // "Mesa Lisa HV" hands the bar on turned.
  EXPECT_DOUBLE_EQ(pc.largura_entrada_seguinte, 50);
  EXPECT_DOUBLE_EQ(pc.altura_entrada_seguinte, 102);
  EXPECT_DOUBLE_EQ(pc.largura_com_friso, 0);
}

// The bulge factor by band of the relative height reduction (lower bound exclusive).
TEST(CanalMesaLisa, FaixasDeAcrescimo) {
  struct Caso {
    double g, fator;
  } casos[] = {{95, 0.025}, {94.99, 0.05}, {85, 0.05}, {70, 0.075}, {50, 0.1}, {49, 0.125}};
  for (const auto& c : casos) {
    Barra e;
    e.H0 = 100;
    e.A0 = 20000;
    auto prj = projeto(e, "Mesa Lisa H", texto(c.g));
    calcula(*prj, 200);
    EXPECT_NEAR(p20(*prj), c.fator * c.g, 1e-9) << "g = " << c.g;
  }
}

// The "HV" types hand the bar on turned, the "H" types as it leaves the rolls.
TEST(CanalMesaLisa, BarraPassadaAdiante) {
  struct Caso {
    const char* tipo;
    bool virada;
  } casos[] = {{"LISO", true},  {"Mesa Lisa HV", true}, {"Retângulo", true},
               {"LISH", false}, {"Mesa Lisa H", false}, {"Retângulo Horizontal", false}};
  for (const auto& c : casos) {
    auto prj = projeto(Barra{}, c.tipo);
    calcula(*prj, 110);
    const PasseEmCalculo& pc = prj->passe_em_calculo;
    EXPECT_DOUBLE_EQ(pc.largura_entrada_seguinte, c.virada ? 50 : 110) << c.tipo;
    EXPECT_DOUBLE_EQ(pc.altura_entrada_seguinte, c.virada ? 110 : 50) << c.tipo;
  }
}

// An empty or zero spread factor becomes 1.0 after every shape of the table but the last row.
TEST(CanalMesaLisa, FatorDeAlargamentoPadrao) {
  struct Caso {
    const char* tipo_anterior;
    double esperado;
  } casos[] = {{"DIAM", 1},          {"Diamante Horizontal", 1}, {"OVAL", 1},      {"Oval Horizontal", 1},
               {"Quadrado", 1},      {"REDO", 1},                {"Slit", 1},      {"Redondo Torce na Saída", 1},
               {"Oval Sueco", 1},    {"CAIH", 1},                {"CAPE", 1},      {"Retângulo", 1},
               {"Mesa Lisa H", 1},   {"OVCA", 1},                {"Oval de Raio Duplo", 1},
               {"Quadrado Auto-Centrante", 0}, {"Dogbone", 0},   {"", 0},          {"mesa lisa hv", 0}};
  Barra e;
  e.R0 = e.r0 = 40;
  auto prj = projeto(e);
  for (const char* fator : {"", "0", "abc"}) {
    for (const auto& c : casos) {
      prj->dados_equip[kP - 1][1] = c.tipo_anterior;
      prj->dados_passe[kP][2] = fator;
      calcula(*prj, 110);
      EXPECT_DOUBLE_EQ(prj->passe_em_calculo.fator_alargamento_canal, c.esperado)
          << c.tipo_anterior << " fator '" << fator << "'";
    }
  }
  prj->dados_passe[kP][2] = "1,5";
  calcula(*prj, 110);
  EXPECT_DOUBLE_EQ(prj->passe_em_calculo.fator_alargamento_canal, 1.5);
}

// The common width and bar area by the shape of the incoming bar.
TEST(CanalMesaLisa, SecaoComumPorFormaDaBarra) {
  const double g = 60;
  // Round of diameter 100: chord 80 at the roll faces; a narrower incoming width wins.
  for (double b0 : {100.0, 70.0}) {
    Barra e;
    e.tipo = "Redondo";
    e.b0 = b0;
    e.H0 = 100;
    e.A0 = kPi * 2500;
    auto prj = projeto(e, "Mesa Lisa H", "60");
    calcula(*prj, 110);
    const double w = std::min(80.0, b0);
    EXPECT_NEAR(prj->passe_em_calculo.largura_comum, w, 1e-9);
    EXPECT_NEAR(prj->passe_em_calculo.area_comum_barra, 5000 * std::asin(0.6) + g * w / 2, 1e-9);
    EXPECT_NEAR(prj->passe_em_calculo.area_comum_canal, g * w, 1e-9);
  }
  // A round cut at 80 wide: the area of the circle between the roll faces.
  {
    Barra e;
    e.tipo = "REDO";
    e.b0 = 100;
    e.H0 = 100;
    auto prj = projeto(e, "Mesa Lisa H", "60");
    calcula(*prj, 110);
    double area = 0;  // numerical integral of the chord over the height between the faces
    const int n = 200000;
    for (int i = 0; i < n; ++i) {
      const double y = -30 + 60.0 * (i + 0.5) / n;
      area += 2 * std::sqrt(2500 - y * y) * 60.0 / n;
    }
    EXPECT_NEAR(prj->passe_em_calculo.area_comum_barra, area, 1e-3);
  }
  // Turned flat bar: the rolls reach below its arcs (g <= H0 - 2 f0), or cut its arcs.
  {
    Barra e;
    e.tipo = "Mesa Lisa HV";
    e.b0 = 60;
    e.H0 = 100;
    e.A0 = 5800;
    e.R0 = 200;
    e.f0 = "4";
    auto prj = projeto(e, "Mesa Lisa H", "92");
    calcula(*prj, 120);
    EXPECT_DOUBLE_EQ(prj->passe_em_calculo.largura_comum, 60);
    EXPECT_DOUBLE_EQ(prj->passe_em_calculo.area_comum_barra, 5800);
    prj = projeto(e, "Mesa Lisa H", "96");
    calcula(*prj, 120);
    const double w = 2 * std::sqrt(200.0 * 200 - 198.0 * 198);
    EXPECT_NEAR(prj->passe_em_calculo.largura_comum, w, 1e-9);
    EXPECT_NEAR(prj->passe_em_calculo.area_comum_barra, 96 * w + 2 * segc(200, w), 1e-9);
  }
  // Flat bar as it left the rolls: its side arcs are cut at the roll faces.
  {
    Barra e;
    e.tipo = "Retângulo Horizontal";
    e.b0 = 150;
    e.H0 = 50;
    e.A0 = 7400;
    e.R0 = 80;
    e.f0 = "4";
    auto prj = projeto(e, "Mesa Lisa HV", "40");
    calcula(*prj, 160);
    const double ins = 80 - std::sqrt(6400.0 - 400);
    EXPECT_NEAR(prj->passe_em_calculo.largura_comum, 150 - 2 * ins, 1e-9);
    EXPECT_NEAR(prj->passe_em_calculo.area_comum_barra, 7400 - 2 * segc(80, 40), 1e-9);
  }
  // Oval that twists on exit: side arcs of the previous bottom radius meet the top arcs at H0 - 2 f0.
  {
    Barra e;
    e.tipo = "Oval";
    e.H0 = 120;
    e.A0 = 5500;
    e.R0 = 80;  // previous free arc: now top and bottom
    e.b0 = 100;
    e.r0 = 50;  // previous bottom radius: now the sides
    e.f0 = "10";
    auto prj = projeto(e, "Mesa Lisa H", "90");  // below q = 100: the side arcs
    calcula(*prj, 70);
    const PasseEmCalculo& pc = prj->passe_em_calculo;
    EXPECT_NEAR(pc.largura_comum, 100 - 100 + 2 * std::sqrt(50.0 * 50 - 45 * 45), 1e-9);
    EXPECT_NEAR(pc.area_comum_barra, 5500 - 2 * segc(50, 90), 1e-9);
    EXPECT_DOUBLE_EQ(pc.raio_barra_entrada, 50);
    prj = projeto(e, "Mesa Lisa H", "110");  // above q: the top and bottom arcs
    calcula(*prj, 70);
    const double w = 2 * std::sqrt(80.0 * 80 - 75.0 * 75);
    EXPECT_NEAR(prj->passe_em_calculo.largura_comum, w, 1e-9);
    EXPECT_NEAR(prj->passe_em_calculo.area_comum_barra, w * 110 + 2 * segc(80, w), 1e-9);
  }
  // Oval Horizontal: side arcs of the previous free radius, up to the previous chord at the gap.
  {
    Barra e;
    e.tipo = "Oval Horizontal";
    e.b0 = 120;
    e.H0 = 60;
    e.A0 = 5500;
    e.R0 = 40;
    e.r0 = 90;
    e.corda = 50;
    auto prj = projeto(e, "Mesa Lisa H", "45");
    calcula(*prj, 130);
    EXPECT_NEAR(prj->passe_em_calculo.largura_comum, 120 - 80 + 2 * std::sqrt(1600 - 22.5 * 22.5), 1e-9);
    EXPECT_DOUBLE_EQ(prj->passe_em_calculo.raio_barra_entrada, 40);
  }
  // Square on a face with equal corner radii: the bar's area within the common width.
  {
    Barra e;
    e.tipo = "QUAD";
    e.b0 = e.H0 = 100;
    e.r0 = e.R0 = 15;
    e.A0 = 100 * 100 - (4 - kPi) * 225;
    auto prj = projeto(e, "Mesa Lisa HV", "80");
    calcula(*prj, 110);
    const PasseEmCalculo& pc = prj->passe_em_calculo;
    // The roll faces at y = +-40 meet the corner arcs (centres at +-35).
    const double ins = 15 - std::sqrt(225.0 - 25);
    EXPECT_NEAR(pc.largura_comum, 100 - 2 * ins, 1e-9);
    double area = 0;  // height of the rounded square over |x| <= w/2
    const int n = 200000;
    const double w = pc.largura_comum;
    for (int i = 0; i < n; ++i) {
      const double x = -w / 2 + w * (i + 0.5) / n;
      const double ax = std::fabs(x);
      const double alt = ax <= 35 ? 100 : 2 * (35 + std::sqrt(225 - (ax - 35) * (ax - 35)));
      area += alt * w / n;
    }
    EXPECT_NEAR(pc.area_comum_barra, area, 1e-3);
  }
  // After a diamond, a box oval or a double-radius oval no common values are computed.
  for (const char* tipo : {"Diamante Torce na Saída", "Oval Caixa HV", "OVRD"}) {
    Barra e;
    e.tipo = tipo;
    auto prj = projeto(e);
    calcula(*prj, 102);
    EXPECT_DOUBLE_EQ(prj->passe_em_calculo.largura_comum, 0) << tipo;
    EXPECT_DOUBLE_EQ(prj->passe_em_calculo.area_comum_canal, 0) << tipo;
  }
}

// The exit area never exceeds the entry area.
TEST(CanalMesaLisa, AreaDeSaidaLimitadaAEntrada) {
  Barra e;
  e.A0 = 4000;  // less than the flat core 50 x 100
  auto prj = projeto(e);
  calcula(*prj, 102);
  EXPECT_DOUBLE_EQ(prj->passe_em_calculo.area_saida, 4000);
}

// No free spread (a spread factor of 0, the exit width equal to the entry width): the sides stay
// straight, with no division by zero.
TEST(CanalMesaLisa, SemAlargamentoLadosRetos) {
  Barra e;
  e.tipo = "Quadrado Auto-Centrante";  // the factor keeps its 0 after this shape
  auto prj = projeto(e, "Mesa Lisa H", "50", "0");
  auto& pc = prj->passe_em_calculo;
  prj->dados_equip[kP][12] = "1100";  // a real spread step, from this pass's stored common values
  auto& linha = prj->resultados_passe[kP];
  linha[6] = 100;
  linha[7] = 5000;
  linha[8] = 6000;
  pc.raio_luz = 123;
  calcula(*prj, 0);
  EXPECT_DOUBLE_EQ(pc.fator_alargamento_canal, 0);
  EXPECT_DOUBLE_EQ(pc.largura_saida, 100);
  EXPECT_EQ(prj->dados_passe[kP][20], "0");
  EXPECT_DOUBLE_EQ(pc.raio_luz, 0);
  EXPECT_DOUBLE_EQ(pc.area_saida, 50 * 100);
  EXPECT_DOUBLE_EQ(pc.perimetro, 2 * 100 + 2 * 50);
  EXPECT_DOUBLE_EQ(pc.largura_entrada_seguinte, 100);
  EXPECT_DOUBLE_EQ(pc.altura_entrada_seguinte, 50);

  // The next flat pass takes that bar's straight sides whole.
  Barra seguinte;
  seguinte.tipo = "Mesa Lisa H";
  seguinte.b0 = 100;
  seguinte.H0 = 50;
  seguinte.A0 = 5000;
  seguinte.R0 = 0;
  seguinte.f0 = "0";
  auto prj2 = projeto(seguinte, "Mesa Lisa H", "40");
  calcula(*prj2, 104);
  EXPECT_DOUBLE_EQ(prj2->passe_em_calculo.largura_comum, 100);
  EXPECT_DOUBLE_EQ(prj2->passe_em_calculo.area_comum_barra, 5000);
  EXPECT_NE(prj2->dados_passe[kP][20], "anterior");
}

// Bad input ends the routine silently where the failure occurs; nothing escapes.
TEST(CanalMesaLisa, FalhasTerminamEmSilencio) {
  struct Caso {
    const char* nome;
    Barra e;
    const char* luz;
    bool luz_lida, comum, flecha;
  };
  Barra sem_flecha;
  sem_flecha.f0 = "";
  Barra redondo;
  redondo.tipo = "Redondo";
  redondo.H0 = 50;
  Barra quadrado;
  quadrado.tipo = "Quadrado";
  quadrado.H0 = 100;
  quadrado.r0 = 0;
  quadrado.R0 = 10;
  Barra oval;
  oval.tipo = "Oval";
  oval.H0 = 100;
  oval.f0 = "10";
  oval.r0 = 10;  // side arcs smaller than half the gap
  const Caso casos[] = {
      {"p20 anterior vazio", sem_flecha, "50", false, false, false},
      {"luz não numérica", Barra{}, "x", false, false, false},
      {"luz igual à altura", Barra{}, "62,5", true, true, false},
      {"redondo com g = H0", redondo, "50", true, false, false},
      {"quadrado com raio 0", quadrado, "80", true, false, false},
      {"oval com raio menor que meia luz", oval, "50", true, false, false},
      {"luz maior que a altura", Barra{}, "70", true, false, false},
      {"luz 0", Barra{}, "0", true, false, false},
  };
  for (const auto& c : casos) {
    auto prj = projeto(c.e, "Mesa Lisa HV", c.luz);
    PasseEmCalculo& pc = prj->passe_em_calculo;
    pc.luz = -1;
    EXPECT_NO_THROW(calcula(*prj, 102)) << c.nome;
    EXPECT_EQ(pc.luz != -1, c.luz_lida) << c.nome;
    EXPECT_EQ(pc.largura_comum != 0, c.comum) << c.nome;
    EXPECT_EQ(prj->dados_passe[kP][20] != "anterior", c.flecha) << c.nome;
    EXPECT_DOUBLE_EQ(pc.area_saida, 0) << c.nome;
  }
}

// A bar from an edging pass: its ends carry the edging groove's section laid on its side.
namespace {

struct Canteador {
  double gc = 10, gdc = 10, wb = 40, tg = 20, tb = 10;  // p1, p2, p3, p6, p7 of the edging pass
  double b0 = 80, H0 = 60, A0 = 4500, R0 = 120, r0 = 8;
  double f0 = 2;
};

std::unique_ptr<Projeto> projeto_canteador(const Canteador& c) {
  Barra e;
  e.tipo = "Passe Canteador";
  e.b0 = c.b0;
  e.H0 = c.H0;
  e.A0 = c.A0;
  e.R0 = c.R0;
  e.r0 = c.r0;
  e.f0 = texto(c.f0);
  auto prj = projeto(e, "Mesa Lisa H");
  auto& col = prj->dados_passe[kP - 1];
  col[1] = texto(c.gc);
  col[2] = texto(c.gdc);
  col[3] = texto(c.wb);
  col[6] = texto(c.tg);
  col[7] = texto(c.tb);
  return prj;
}

struct Comum {
  double w, Ab;
};

Comum comum_canteador(Projeto& prj, double g) {
  prj.dados_passe[kP][1] = texto(g);
  calcula(prj, 100);
  return {prj.passe_em_calculo.largura_comum, prj.passe_em_calculo.area_comum_barra};
}

}  // namespace

// The cut cases meet without a jump at their limits L1, L2 and L3.
TEST(CanalMesaLisaAposCanteador, ContinuidadeNosLimites) {
  const Canteador c;
  const double rad = kPi / 180, tb = c.tb * rad, tg = c.tg * rad;
  const double D = (c.b0 - c.gdc) / 2;
  const double t1 = c.r0 * (1 - std::sin(tb)) * std::tan(tb);
  const double t2 = c.r0 * std::cos(tb) - t1;
  const double L1 = c.wb - 2 * t2, L2 = c.wb + 2 * t1, L3 = c.wb + 2 * std::tan(tb) * (D / 2);
  const double Wg = L3 + 2 * std::tan(tg) * (D / 2) + c.gc * std::tan(tg);
  ASSERT_LT(L3, c.H0 - 2 * c.f0);  // every case, up to the upper flank, lies below the bulge
  ASSERT_LE(c.H0, Wg);
  auto prj = projeto_canteador(c);
  for (double L : {L1, L2, L3}) {
    const Comum abaixo = comum_canteador(*prj, L - 1e-7);
    const Comum acima = comum_canteador(*prj, L + 1e-7);
    EXPECT_NEAR(abaixo.w, acima.w, 1e-5) << "L = " << L;
    EXPECT_NEAR(abaixo.Ab, acima.Ab, 1e-3) << "L = " << L;
    EXPECT_LT(comum_canteador(*prj, L + 2).w, abaixo.w) << "L = " << L;  // a deeper cut is narrower
  }
  // Below L1 the rolls touch the whole end face.
  const Comum cheio = comum_canteador(*prj, L1 - 1);
  EXPECT_DOUBLE_EQ(cheio.w, c.b0);
  EXPECT_DOUBLE_EQ(cheio.Ab, c.A0);
  // In the arc case the width comes from the bottom-radius arc.
  const double g = (L1 + L2) / 2;
  const double i = c.r0 - std::sqrt(c.r0 * c.r0 - (g - L1) * (g - L1) / 4);
  EXPECT_NEAR(comum_canteador(*prj, g).w, c.b0 - 2 * i, 1e-9);
  // Above the start of the bulge the rolls cut only the bulge.
  const double d = (c.H0 - 57) / 2;
  EXPECT_NEAR(comum_canteador(*prj, 57).w, 2 * std::sqrt(c.R0 * c.R0 - (c.R0 - d) * (c.R0 - d)), 1e-9);
}

// A bar not higher than the straight end face is in full contact; one higher than the edging
// groove's theoretical width is cut in its bulge.
TEST(CanalMesaLisaAposCanteador, AlturaDaBarraDecideOCorte) {
  Canteador baixa;
  baixa.H0 = 25;
  baixa.f0 = 0.5;
  auto prj = projeto_canteador(baixa);
  for (double g : {10.0, 24.0}) {
    const Comum r = comum_canteador(*prj, g);
    EXPECT_DOUBLE_EQ(r.w, baixa.b0) << g;
    EXPECT_DOUBLE_EQ(r.Ab, baixa.A0) << g;
  }
  Canteador alta;
  alta.H0 = 70;
  prj = projeto_canteador(alta);
  for (double g : {20.0, 65.0}) {
    const double d = (alta.H0 - g) / 2;
    const double w = 2 * std::sqrt(alta.R0 * alta.R0 - (alta.R0 - d) * (alta.R0 - d));
    const Comum r = comum_canteador(*prj, g);
    EXPECT_NEAR(r.w, w, 1e-9) << g;
    EXPECT_NEAR(r.Ab, w * g + 2 * segc(alta.R0, w), 1e-9) << g;
  }
}

// An edging groove with one flank angle given uses it for both flanks.
TEST(CanalMesaLisaAposCanteador, UmSoAnguloDeFlanco) {
  Canteador ambos;
  ambos.tg = ambos.tb = 10;
  auto prj = projeto_canteador(ambos);
  const Comum ref = comum_canteador(*prj, 47);  // the upper-flank case
  for (auto [tg, tb] : {std::pair{0.0, 10.0}, std::pair{10.0, 0.0}}) {
    Canteador c;
    c.tg = tg;
    c.tb = tb;
    auto p = projeto_canteador(c);
    const Comum r = comum_canteador(*p, 47);
    EXPECT_DOUBLE_EQ(r.w, ref.w);
    EXPECT_DOUBLE_EQ(r.Ab, ref.Ab);
  }
  // A bulge too small for the depth pressed into it: the square root of a negative ends the
  // routine silently.
  Canteador alta;
  alta.H0 = 70;
  alta.R0 = 5;
  prj = projeto_canteador(alta);
  Comum r{};
  EXPECT_NO_THROW(r = comum_canteador(*prj, 20));
  EXPECT_DOUBLE_EQ(r.w, 0);
  EXPECT_EQ(prj->dados_passe[kP][20], "anterior");
}
