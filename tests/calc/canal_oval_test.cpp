// Oval groove filling: the groove at the gap, the incoming bar by its type, the exit section
// against the outline integrated numerically, and inputs that must end the filling quietly.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "calc/canal.h"
#include "calc/canal_oval_comum_teste.h"
#include "model/projeto.h"
#include "platform/vbnum.h"

using namespace teste_canal;

namespace {

// A 40 x 40 square into an oval 60 wide and 24 high at a 4 mm design gap.
Barra quadrado40() { return {"QUAD", 40, 40, 1600, 0, 0, "0"}; }
const std::vector<std::string> kOval60x24 = {"4", "4", "60", "24", "3", "1"};

double raio_oval(double B, double h) { return (B * B + h * h) / (4 * h); }

}  // namespace

struct CasoGapOval {
  double B, h, s0, s;
};
void PrintTo(const CasoGapOval& c, std::ostream* os) { *os << "B " << c.B << " h " << c.h << " s0 " << c.s0 << " s " << c.s; }

class OvalGrooveAtGap : public testing::TestWithParam<CasoGapOval> {};

TEST_P(OvalGrooveAtGap, ArcsOfOneRadiusCloseTheOvalAtTheGap) {
  const CasoGapOval c = GetParam();
  auto prj = projeto_com(quadrado40(), "OVAL",
                         {platform::plain_number(c.s), platform::plain_number(c.s0), platform::plain_number(c.B),
                          platform::plain_number(c.h), "3", "1"});
  prj->passe_em_calculo.largura_saida = 30;
  calcula_canal_oval(*prj, 3);
  const PasseEmCalculo& pc = prj->passe_em_calculo;
  const double R = raio_oval(c.B, c.h);
  EXPECT_NEAR(pc.raio_fundo, R, 1e-9);
  EXPECT_NEAR(pc.altura_saida, c.h + (c.s - c.s0), 1e-9);
  // The two arcs, centred H1/2 - R from the pass axis, meet the pass axis at +-Wt/2.
  const double yc = pc.altura_saida / 2 - R;
  EXPECT_NEAR(pc.largura_canal_teorico, 2 * std::sqrt(R * R - yc * yc), 1e-9);
  // At the roll surface (s0/2 from the axis at the design gap) the groove is Ws wide.
  const double ycp = c.h / 2 - R;
  EXPECT_NEAR(pc.largura_canal, 2 * std::sqrt(R * R - (c.s0 / 2 - ycp) * (c.s0 / 2 - ycp)), 1e-9);
  if (c.s == c.s0) {
    EXPECT_NEAR(pc.altura_saida, c.h, 1e-12);
    EXPECT_NEAR(pc.largura_canal_teorico, c.B, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(Oval, OvalGrooveAtGap,
                         testing::Values(CasoGapOval{60, 24, 4, 4}, CasoGapOval{60, 24, 4, 6}, CasoGapOval{60, 24, 4, 2},
                                         CasoGapOval{105, 50, 10, 10}, CasoGapOval{110, 48, 10, 13.5}));

// Square, box, edging and flat bars count whole: common width b0, common bar area A0; the common
// groove area is the groove's section within the bar's width.
class OvalWholeBar : public testing::TestWithParam<const char*> {};

TEST_P(OvalWholeBar, CountsTheWholeBarAndTheGrooveWithinItsWidth) {
  Barra b = quadrado40();
  b.tipo = GetParam();
  auto prj = projeto_com(b, "OVAL", kOval60x24);
  prj->passe_em_calculo.largura_saida = 50;
  calcula_canal_oval(*prj, 3);
  const PasseEmCalculo& pc = prj->passe_em_calculo;
  EXPECT_EQ(pc.largura_comum, 40);
  EXPECT_EQ(pc.area_comum_barra, 1600);
  EXPECT_EQ(pc.fator_alargamento_canal, 1.0);
  const double R = raio_oval(60, 24), yc = 12 - R;
  const double Ag = integra([&](double x) { return 2 * arco(R, 0, yc, x); }, -20, 20);
  EXPECT_NEAR(pc.area_comum_canal, Ag, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Oval, OvalWholeBar, testing::Values("QUAD", "CAIX", "CAIH", "CAPE", "LISO", "LISH"));

TEST(OvalExit, TangentFreeSideGivesTheAreaAndPerimeterOfTheOutline) {
  auto prj = projeto_com(quadrado40(), "OVAL", kOval60x24);
  prj->passe_em_calculo.largura_saida = 50;
  calcula_canal_oval(*prj, 3);
  const PasseEmCalculo& pc = prj->passe_em_calculo;
  const double R = raio_oval(60, 24), H1 = 24, b1 = 50, yc = H1 / 2 - R;
  const double f = platform::leading_number(prj->dados_passe[3][20]);
  const double rho = pc.raio_luz;
  ASSERT_GT(f, 0);
  ASSERT_LT(f, (b1 - 40) / 2);  // neither held by the common width nor by the roll surface
  // Free side: an arc centred on the pass axis through the bar's edge, tangent to the groove arc
  // where the contact ends (x = b1/2 - f).
  const double xt = b1 / 2 - f, xc = b1 / 2 - rho;
  EXPECT_NEAR(arco(R, 0, yc, xt), arco(rho, xc, 0, xt), 1e-9);
  EXPECT_NEAR(-xt / std::sqrt(R * R - xt * xt), -(xt - xc) / std::sqrt(rho * rho - (xt - xc) * (xt - xc)), 1e-6);
  auto meia_altura = [&](double x) { return x <= xt ? arco(R, 0, yc, x) : arco(rho, xc, 0, x); };
  EXPECT_NEAR(pc.area_saida, 4 * integra(meia_altura, 0, b1 / 2, 200000), 1e-3);
  EXPECT_NEAR(pc.perimetro, 4 * comprimento(meia_altura, 0, b1 / 2), 1e-3);
  EXPECT_NEAR(pc.corda_luz, 2 * arco(rho, xc, 0, xt), 1e-9);
  // An "Oval" bar is turned for the next pass.
  EXPECT_EQ(pc.largura_entrada_seguinte, H1);
  EXPECT_EQ(pc.altura_entrada_seguinte, b1);
}

TEST(OvalExit, FreeSideReachingTheRollSurfacesSpansTheGap) {
  auto prj = projeto_com(quadrado40(), "OVAL", {"6", "4", "60", "24", "3", "1"});
  const double R = raio_oval(60, 24);
  const double Ws = std::sqrt(4 * R * 20 - 400);
  const double H1 = 26, Wt = std::sqrt(4 * R * H1 - H1 * H1);
  const double b1 = Wt - 0.2;
  prj->passe_em_calculo.largura_saida = b1;
  calcula_canal_oval(*prj, 3);
  const PasseEmCalculo& pc = prj->passe_em_calculo;
  EXPECT_NEAR(platform::leading_number(prj->dados_passe[3][20]), (b1 - Ws) / 2, 1e-9);
  EXPECT_NEAR(pc.corda_luz, 6, 1e-9);  // the chord of the free side is the gap
  EXPECT_GT(pc.area_saida, 0);
  EXPECT_LE(pc.area_saida, 1600);
}

TEST(OvalExit, ExitAreaIsCutToTheEntryArea) {
  Barra b = quadrado40();
  b.area = 900;  // less than the section the groove gives
  auto prj = projeto_com(b, "OVAL", kOval60x24);
  prj->passe_em_calculo.largura_saida = 50;
  calcula_canal_oval(*prj, 3);
  EXPECT_EQ(prj->passe_em_calculo.area_saida, 900);
}

TEST(OvalEntry, GrooveTallerThanTheBarStopsAfterTheGroove) {
  Barra b = quadrado40();
  b.altura = 20;  // H1 = 24
  auto prj = projeto_com(b, "OVAL", {"4", "4", "60", "24", "3", ""});
  prj->dados_passe[3][20] = "7";
  calcula_canal_oval(*prj, 3);
  const PasseEmCalculo& pc = prj->passe_em_calculo;
  EXPECT_EQ(pc.altura_saida, 24);
  EXPECT_NEAR(pc.largura_canal_teorico, 60, 1e-9);
  EXPECT_EQ(pc.largura_comum, 0);
  EXPECT_EQ(pc.area_comum_canal, 0);
  EXPECT_EQ(pc.area_saida, 0);
  EXPECT_EQ(pc.fator_alargamento_canal, 0);  // no default before the incoming bar is looked at
  EXPECT_EQ(prj->dados_passe[3][20], "7");
}

TEST(OvalEntry, IncomingRoundIsCutWhereTheGrooveArcCrossesIt) {
  // A round of diameter 40 (no flanks) into the 60 x 24 oval.
  const double r = 20, A0 = kPi * r * r;
  Barra b{"REDO", 40, 40, A0, 20, 20, "0"};
  b.colunas = {"4", "4", "40", "0", "", "3", "1"};
  auto prj = projeto_com(b, "OVAL", kOval60x24);
  prj->passe_em_calculo.largura_saida = 45;
  calcula_canal_oval(*prj, 3);
  const PasseEmCalculo& pc = prj->passe_em_calculo;
  // Crossing of x^2 + y^2 = r^2 with x^2 + (y - yc)^2 = R^2.
  const double R = raio_oval(60, 24), yc = 12 - R;
  const double y = (r * r - R * R + yc * yc) / (2 * yc);
  const double Bc = 2 * std::sqrt(r * r - y * y);
  EXPECT_NEAR(pc.largura_comum, Bc, 1e-9);
  EXPECT_NEAR(pc.area_comum_barra, integra([&](double x) { return 2 * arco(r, 0, 0, x); }, -Bc / 2, Bc / 2), 1e-6);
  EXPECT_EQ(pc.auxiliar_canal_2, 40);
  EXPECT_EQ(pc.fator_alargamento_canal, 1.0);
}

TEST(OvalEntry, SlitBarIsARoundOfItsWidth) {
  Barra b{"SLIT", 30, 30, 700, 0, 0, "0"};
  auto prj = projeto_com(b, "OVAL", kOval60x24);
  prj->passe_em_calculo.largura_saida = 40;
  calcula_canal_oval(*prj, 3);
  const PasseEmCalculo& pc = prj->passe_em_calculo;
  const double r = 15, R = raio_oval(60, 24), yc = 12 - R;
  const double y = (r * r - R * R + yc * yc) / (2 * yc);
  const double Bc = std::min(30.0, 2 * std::sqrt(r * r - y * y));
  EXPECT_NEAR(pc.largura_comum, Bc, 1e-9);
  EXPECT_LE(pc.largura_comum, 30);
  EXPECT_NEAR(pc.area_comum_barra, integra([&](double x) { return 2 * arco(r, 0, 0, x); }, -Bc / 2, Bc / 2), 1e-6);
  EXPECT_EQ(pc.raio_barra_entrada, 15);
}

TEST(OvalEntry, SwedishOvalEntersTurned) {
  Barra b{"SUEC", 50, 30, 1300, 0, 0, "0"};
  auto prj = projeto_com(b, "OVAL", kOval60x24);
  prj->passe_em_calculo.largura_saida = 40;
  calcula_canal_oval(*prj, 3);
  EXPECT_EQ(prj->passe_em_calculo.largura_entrada, 30);
  EXPECT_EQ(prj->passe_em_calculo.largura_comum, 30);
  EXPECT_EQ(prj->passe_em_calculo.area_comum_barra, 1300);
}

struct CasoFatorOval {
  const char* tipo_anterior;
  const char* coluna6;
  double esperado;
};
void PrintTo(const CasoFatorOval& c, std::ostream* os) { *os << "'" << c.tipo_anterior << "' '" << c.coluna6 << "'"; }

class OvalSpreadFactor : public testing::TestWithParam<CasoFatorOval> {};

TEST_P(OvalSpreadFactor, DefaultsToOneOnlyAfterTheListedTypes) {
  const CasoFatorOval c = GetParam();
  Barra b = quadrado40();
  b.tipo = c.tipo_anterior;
  auto prj = projeto_com(b, "OVAL", {"4", "4", "60", "24", "3", c.coluna6});
  prj->passe_em_calculo.largura_saida = 50;
  calcula_canal_oval(*prj, 3);
  EXPECT_EQ(prj->passe_em_calculo.fator_alargamento_canal, c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Oval, OvalSpreadFactor,
                         testing::Values(CasoFatorOval{"QUAD", "", 1.0}, CasoFatorOval{"DIAM", "0", 1.0},
                                         CasoFatorOval{"OVCA", "x", 1.0}, CasoFatorOval{"OVRD", "0", 1.0},
                                         CasoFatorOval{"QUAC", "", 0.0}, CasoFatorOval{"DOGB", "0", 0.0},
                                         CasoFatorOval{"", "", 0.0}, CasoFatorOval{"QUAD", "0,9", 0.9}));

TEST(OvalNextPass, HorizontalOvalHandsTheBarOnAsItLies) {
  if (nome(357).empty()) GTEST_SKIP() << "string table without the groove type names";
  auto prj = projeto_com(quadrado40(), nome(357), kOval60x24);
  prj->passe_em_calculo.largura_saida = 50;
  calcula_canal_oval(*prj, 3);
  EXPECT_EQ(prj->passe_em_calculo.largura_entrada_seguinte, 50);
  EXPECT_EQ(prj->passe_em_calculo.altura_entrada_seguinte, 24);
}

TEST(OvalNextPass, SideMeasureIsReadBackByTheNextOval) {
  // Pass 3 leaves its free side in column 20 and its free-side chord in slot 54; pass 4, an oval
  // turned by 90 degrees, takes them up.
  auto prj = projeto_com(quadrado40(), "OVAL", kOval60x24);
  prj->passe_em_calculo.largura_saida = 50;
  calcula_canal_oval(*prj, 3);
  const PasseEmCalculo pc3 = prj->passe_em_calculo;
  const double f3 = platform::leading_number(prj->dados_passe[3][20]);
  EXPECT_EQ(platform::parse_number_pt(prj->dados_passe[3][20]).value_or(-1), f3);
  auto& linha3 = prj->resultados_passe[3];
  linha3[2] = pc3.largura_entrada_seguinte;
  linha3[50] = pc3.altura_entrada_seguinte;
  linha3[3] = pc3.area_saida;
  linha3[22] = pc3.raio_luz;
  linha3[49] = pc3.raio_fundo;
  linha3[54] = pc3.corda_luz;
  prj->dados_equip[3][1] = "OVAL";
  prj->dados_equip[4][1] = "OVAL";
  const std::vector<std::string> col4 = {"4", "4", "40", "22", "3", "1"};
  for (size_t i = 0; i < col4.size(); ++i) prj->dados_passe[4][i + 1] = col4[i];
  prj->passe_em_calculo = PasseEmCalculo{};
  prj->passe_em_calculo.largura_saida = 30;
  calcula_canal_oval(*prj, 4);
  const PasseEmCalculo& pc = prj->passe_em_calculo;
  // The turned bar: its sides are the former groove arcs, its faces the former free sides.
  EXPECT_EQ(pc.raio_barra_entrada, pc3.raio_fundo);
  EXPECT_EQ(pc.auxiliar_canal_1, pc3.corda_luz);
  EXPECT_GT(pc.largura_comum, 0);
  EXPECT_GT(pc.area_comum_barra, 0);
  EXPECT_LE(pc.area_comum_barra, pc3.area_saida);
}

// Inputs that end the filling without a message: never an exception, the pass goes on with what
// was set before the failing step.
struct CasoDegeneradoOval {
  const char* nome;
  Barra barra;
  std::vector<std::string> colunas;
  double largura_saida;
  bool escreve_coluna_20;  // the filling got as far as the bar's side measure
  bool calcula_area;
};
void PrintTo(const CasoDegeneradoOval& c, std::ostream* os) { *os << c.nome; }

class OvalDegenerate : public testing::TestWithParam<CasoDegeneradoOval> {};

TEST_P(OvalDegenerate, EndsQuietly) {
  const CasoDegeneradoOval& c = GetParam();
  auto prj = projeto_com(c.barra, "OVAL", c.colunas);
  prj->dados_passe[3][20] = "velho";
  prj->passe_em_calculo.largura_saida = c.largura_saida;
  EXPECT_NO_THROW(calcula_canal(*prj, 3));
  EXPECT_NO_THROW(calcula_canal_oval(*prj, 3));
  const std::string p20 = prj->dados_passe[3][20];
  if (c.escreve_coluna_20)
    EXPECT_TRUE(platform::parse_number_pt(p20).has_value()) << p20;
  else
    EXPECT_EQ(p20, "velho");
  EXPECT_EQ(prj->passe_em_calculo.area_saida > 0, c.calcula_area);
}

INSTANTIATE_TEST_SUITE_P(
    Oval, OvalDegenerate,
    testing::Values(
        CasoDegeneradoOval{"HeightZero", quadrado40(), {"4", "4", "60", "0", "3", "1"}, 50, false, false},
        CasoDegeneradoOval{"WidthZero", quadrado40(), {"4", "4", "0", "24", "3", "1"}, 50, false, false},
        CasoDegeneradoOval{"GapNotANumber", quadrado40(), {"abc", "4", "60", "24", "3", "1"}, 50, false, false},
        CasoDegeneradoOval{"DesignGapNotANumber", quadrado40(), {"4", "4;", "60", "24", "3", "1"}, 50, false, false},
        // b1 = 2R: the tangent side arc divides by zero.
        CasoDegeneradoOval{"ExitWidthTwiceTheRadius", {"QUAD", 20, 30, 400, 0, 0, "0"},
                           {"4", "4", "24", "24", "3", "1"}, 24, false, false},
        // A square wider than the groove arc's diameter: root of a negative.
        CasoDegeneradoOval{"BarWiderThanTheArc", {"QUAD", 100, 40, 4000, 0, 0, "0"},
                           {"4", "4", "60", "24", "3", "1"}, 50, false, false},
        // No spread beyond the common width (b1 = Bc): the free side has no radius.
        CasoDegeneradoOval{"NoSpread", quadrado40(), {"4", "4", "60", "24", "3", "1"}, 40, false, false},
        // An exit width beyond the theoretical width left by an earlier calculation.
        CasoDegeneradoOval{"ExitWiderThanTheGroove", quadrado40(), {"4", "4", "60", "24", "3", "1"}, 70, true, false},
        // A round whose faces do not reach the groove arc.
        CasoDegeneradoOval{"RoundNotReachingTheArc", {"REDO", 10, 40, 300, 5, 5, "0"},
                           {"4", "4", "60", "24", "3", "1"}, 30, false, false}),
    [](const testing::TestParamInfo<CasoDegeneradoOval>& i) { return std::string(i.param.nome); });
