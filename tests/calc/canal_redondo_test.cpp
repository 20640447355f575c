// Round groove filling: the three groove forms, the height rules, the incoming bar by its type,
// the exit section against the outline integrated numerically, and inputs that must end the
// filling quietly.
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

std::string t(double v) { return platform::plain_number(v, ','); }

// A box bar 40 wide (counted whole) into a round groove, higher than any groove here.
Barra caixa40() { return {"CAIX", 40, 70, 1560, 30, 8, "1,5"}; }

// Columns of a round: gap, design gap, diameter, height, side angle, fillet, spread factor.
std::vector<std::string> redondo(double s, double s0, double D, const std::string& h = "0", const std::string& angulo = "",
                                 const std::string& fator = "1") {
  return {t(s), t(s0), t(D), h, angulo, "3", fator};
}

}  // namespace

struct CasoRedondoSimples {
  double D, s0, s;
};
void PrintTo(const CasoRedondoSimples& c, std::ostream* os) { *os << "D " << c.D << " s0 " << c.s0 << " s " << c.s; }

class RoundPlain : public testing::TestWithParam<CasoRedondoSimples> {};

TEST_P(RoundPlain, GrooveIsTheCircleOfTheDiameterOpenedByTheGap) {
  const auto [D, s0, s] = GetParam();
  auto prj = projeto_com(caixa40(), "REDO", redondo(s, s0, D));
  prj->passe_em_calculo.largura_saida = 41;
  calcula_canal_redondo(*prj, 3);
  const PasseEmCalculo& pc = prj->passe_em_calculo;
  const double R = D / 2;
  EXPECT_NEAR(pc.corda_fundo, 2 * std::sqrt(R * R - s0 * s0 / 4), 1e-9);
  EXPECT_NEAR(pc.largura_canal, 2 * std::sqrt(R * R - s0 * s0 / 4), 1e-9);
  EXPECT_EQ(pc.largura_canal_teorico, D);
  EXPECT_NEAR(pc.altura_saida, D + (s - s0), 1e-12);
  EXPECT_EQ(pc.raio_fundo, R);
  EXPECT_EQ(pc.angulo_flanco_canal, 0);
  EXPECT_EQ(pc.diametro_redondo, D);
  EXPECT_EQ(pc.luz, s);
  // The groove within the bar's width: two arcs whose centres are (s - s0)/2 from the pass axis.
  const double V = s - s0;
  const double Ag = integra([&](double x) { return 2 * (std::sqrt(R * R - x * x) + V / 2); }, -20, 20);
  EXPECT_NEAR(pc.area_comum_canal, Ag, 1e-6);
  EXPECT_EQ(pc.largura_comum, 40);
  EXPECT_EQ(pc.area_comum_barra, 1560);
}

INSTANTIATE_TEST_SUITE_P(Round, RoundPlain,
                         testing::Values(CasoRedondoSimples{44, 4, 4}, CasoRedondoSimples{44, 4, 6},
                                         CasoRedondoSimples{44, 4, 2.5}, CasoRedondoSimples{68, 6, 6}));

TEST(RoundHeightRules, HeightWrittenAsTheDiameterGivesThePlainRoundOnEveryRun) {
  auto prj = projeto_com(caixa40(), "REDO", redondo(4, 4, 44, "44"));
  PasseEmCalculo depois[2];
  std::string coluna20[2];
  for (int run = 0; run < 2; ++run) {
    prj->passe_em_calculo = PasseEmCalculo{};
    prj->passe_em_calculo.largura_saida = 42;
    calcula_canal_redondo(*prj, 3);
    depois[run] = prj->passe_em_calculo;
    coluna20[run] = prj->dados_passe[3][20];
    EXPECT_EQ(prj->dados_passe[3][4], "0");
  }
  for (const PasseEmCalculo& pc : depois) {
    EXPECT_EQ(pc.angulo_flanco_canal, 0);
    EXPECT_EQ(pc.largura_canal_teorico, 44);
  }
  EXPECT_EQ(depois[0].corda_fundo, depois[1].corda_fundo);
  EXPECT_EQ(depois[0].area_comum_canal, depois[1].area_comum_canal);
  EXPECT_EQ(depois[0].area_saida, depois[1].area_saida);
  EXPECT_EQ(depois[0].perimetro, depois[1].perimetro);
  EXPECT_EQ(depois[0].raio_luz, depois[1].raio_luz);
  EXPECT_EQ(coluna20[0], coluna20[1]);
}

TEST(RoundHeightRules, HeightWithoutSideAngleTakesThirtyDegrees) {
  auto prj = projeto_com(caixa40(), "REDO", redondo(4, 4, 44, "40"));
  prj->passe_em_calculo.largura_saida = 42;
  calcula_canal_redondo(*prj, 3);
  const PasseEmCalculo& pc = prj->passe_em_calculo;
  EXPECT_NEAR(pc.angulo_flanco_canal, kPi / 6, 1e-12);
  EXPECT_NEAR(pc.corda_fundo, 44 * std::cos(kPi / 6), 1e-9);
  EXPECT_EQ(pc.altura_saida, 40);
  EXPECT_EQ(prj->dados_passe[3][4], "40");
}

struct CasoRedondoFlanco {
  const char* altura;  // column 4
  const char* angulo;  // column 5
  double s;            // gap (design gap 4)
  double b0;           // bar width, counted whole
};
void PrintTo(const CasoRedondoFlanco& c, std::ostream* os) { *os << "h " << c.altura << " angle '" << c.angulo << "' s " << c.s << " b0 " << c.b0; }

class RoundWithFlanks : public testing::TestWithParam<CasoRedondoFlanco> {};

TEST_P(RoundWithFlanks, FlanksAreTangentsToTheArcCarriedToThePassAxis) {
  const CasoRedondoFlanco c = GetParam();
  const double D = 44, R = 22, s0 = 4;
  Barra b = caixa40();
  b.largura = c.b0;
  b.altura = 60;
  b.area = 2500;
  auto prj = projeto_com(b, "REDO", redondo(c.s, s0, D, c.altura, c.angulo));
  prj->passe_em_calculo.largura_saida = c.b0 + 1;
  calcula_canal_redondo(*prj, 3);
  const PasseEmCalculo& pc = prj->passe_em_calculo;
  const double h = platform::parse_number_pt(c.altura).value();
  double graus = platform::parse_number_pt(c.angulo).value_or(0);
  if (graus == 0) graus = 30;  // a height of its own without a side angle
  const double alfa = graus * kPi / 180;
  EXPECT_NEAR(pc.angulo_flanco_canal, alfa, 1e-12);
  // The arc's centre lies H1/2 - R from the pass axis; the flank touches the arc at the angle
  // alfa above the horizontal through the centre and runs down to the pass axis.
  const double H1 = (h == 0 ? D : h) + (c.s - s0);
  const double yc = H1 / 2 - R;
  const double xk = R * std::cos(alfa), yk = yc + R * std::sin(alfa);
  EXPECT_NEAR(pc.corda_fundo, 2 * xk, 1e-9);
  EXPECT_NEAR(pc.largura_canal_teorico, 2 * (xk + yk * std::tan(alfa)), 1e-9);
  EXPECT_NEAR(pc.altura_saida, H1, 1e-12);
  auto meia_altura = [&](double x) {
    x = std::fabs(x);
    return x <= xk ? yc + std::sqrt(R * R - x * x) : yk - (x - xk) / std::tan(alfa);
  };
  EXPECT_NEAR(pc.area_comum_canal, integra([&](double x) { return 2 * meia_altura(x); }, -c.b0 / 2, c.b0 / 2, 400000),
              1e-3);
}

INSTANTIATE_TEST_SUITE_P(Round, RoundWithFlanks,
                         testing::Values(CasoRedondoFlanco{"0", "20", 4, 34}, CasoRedondoFlanco{"0", "20", 6, 42},
                                         CasoRedondoFlanco{"40", "", 4, 30}, CasoRedondoFlanco{"40", "", 5, 46},
                                         CasoRedondoFlanco{"48", "25", 4, 50}));

TEST(RoundExit, FreeSideOnTheArcGivesTheAreaAndPerimeterOfTheOutline) {
  for (double s : {4.0, 6.0}) {
    SCOPED_TRACE(s);
    const double D = 44, R = 22, s0 = 4, V = s - s0, b1 = 41;
    Barra b = caixa40();
    b.largura = 36;
    b.area = 2000;
    auto prj = projeto_com(b, "REDO", redondo(s, s0, D));
    prj->passe_em_calculo.largura_saida = b1;
    calcula_canal_redondo(*prj, 3);
    const PasseEmCalculo& pc = prj->passe_em_calculo;
    const double f = platform::leading_number(prj->dados_passe[3][20]);
    EXPECT_NEAR(f, (b1 - 36) / 2, 1e-12);
    const double rho = pc.raio_luz, xc = b1 / 2 - rho, xt = b1 / 2 - f;
    auto meia_altura = [&](double x) { return x <= xt ? std::sqrt(R * R - x * x) + V / 2 : arco(rho, xc, 0, x); };
    EXPECT_NEAR(pc.corda_luz, 2 * meia_altura(xt), 1e-9);
    EXPECT_NEAR(pc.area_saida, 4 * integra(meia_altura, 0, b1 / 2, 400000), 2e-3);
    EXPECT_NEAR(pc.perimetro, 4 * comprimento(meia_altura, 0, b1 / 2), 2e-3);
    EXPECT_EQ(pc.largura_entrada_seguinte, b1);
    EXPECT_EQ(pc.altura_entrada_seguinte, D + V);
  }
}

struct CasoSaidaFlanco {
  const char* altura;
  const char* angulo;
  double s;   // gap (design gap 4)
  double b1;  // exit width, beyond the arcs' chord
};
void PrintTo(const CasoSaidaFlanco& c, std::ostream* os) { *os << "h " << c.altura << " angle '" << c.angulo << "' s " << c.s << " b1 " << c.b1; }

class RoundExitOnTheFlanks : public testing::TestWithParam<CasoSaidaFlanco> {};

TEST_P(RoundExitOnTheFlanks, ExitSectionIsTheOutlineOfArcsFlanksAndFreeSide) {
  const CasoSaidaFlanco c = GetParam();
  const double D = 44, R = 22, s0 = 4;
  Barra b = caixa40();
  b.largura = 36;
  b.area = 3000;
  auto prj = projeto_com(b, "REDO", redondo(c.s, s0, D, c.altura, c.angulo));
  prj->passe_em_calculo.largura_saida = c.b1;
  calcula_canal_redondo(*prj, 3);
  const PasseEmCalculo& pc = prj->passe_em_calculo;
  const double alfa = pc.angulo_flanco_canal, Wk = pc.corda_fundo, Wt = pc.largura_canal_teorico;
  const double yc = pc.altura_saida / 2 - R;
  const double f = platform::leading_number(prj->dados_passe[3][20]);
  const double rho = pc.raio_luz, xc = c.b1 / 2 - rho, xt = c.b1 / 2 - f;
  ASSERT_GT(xt, Wk / 2);  // the bar leaves the groove on a flank
  auto meia_altura = [&](double x) {
    if (x <= Wk / 2) return yc + std::sqrt(R * R - x * x);
    if (x <= xt) return (Wt / 2 - x) / std::tan(alfa);
    return arco(rho, xc, 0, x);
  };
  EXPECT_NEAR(meia_altura(xt), arco(rho, xc, 0, xt), 1e-9);  // the free side starts on the flank
  EXPECT_NEAR(pc.corda_luz, 2 * arco(rho, xc, 0, xt), 1e-9);
  EXPECT_NEAR(pc.area_saida, 4 * integra(meia_altura, 0, c.b1 / 2, 400000), 2e-3);
  EXPECT_NEAR(pc.perimetro, 4 * comprimento(meia_altura, 0, c.b1 / 2), 2e-3);
}

// A height of its own (30 degrees), free side on the flanks and at the roll surfaces; a height
// equal to the diameter with a side angle, gap opened, free side at the roll surfaces.
INSTANTIATE_TEST_SUITE_P(Round, RoundExitOnTheFlanks,
                         testing::Values(CasoSaidaFlanco{"40", "", 4, 44}, CasoSaidaFlanco{"40", "", 5, 47},
                                         CasoSaidaFlanco{"0", "20", 6, 46.5}, CasoSaidaFlanco{"0", "20", 3, 46}));

TEST(RoundExit, ExitAreaIsCutToTheEntryArea) {
  Barra b = caixa40();
  b.largura = 36;
  b.area = 1000;
  auto prj = projeto_com(b, "REDO", redondo(4, 4, 44));
  prj->passe_em_calculo.largura_saida = 41;
  calcula_canal_redondo(*prj, 3);
  EXPECT_EQ(prj->passe_em_calculo.area_saida, 1000);
}

TEST(RoundNextPass, TwistingRoundHandsOnWidthAndHeightExchanged) {
  if (nome(365).empty()) GTEST_SKIP() << "string table without the groove type names";
  Barra b = caixa40();
  b.largura = 36;
  b.area = 2000;
  auto prj = projeto_com(b, nome(365), redondo(5, 4, 44));
  prj->passe_em_calculo.largura_saida = 41;
  calcula_canal(*prj, 3);
  EXPECT_EQ(prj->passe_em_calculo.largura_entrada_seguinte, 45);
  EXPECT_EQ(prj->passe_em_calculo.altura_entrada_seguinte, 41);
}

class RoundAfterOval : public testing::TestWithParam<double> {};

TEST_P(RoundAfterOval, CommonWidthIsWhereTheOvalArcCrossesTheGrooveArc) {
  // An oval 30 wide and 60 high standing on its long axis, arcs of radius 40, into a 44 round.
  const double s = GetParam(), s0 = 4, R = 22, b0 = 30, r0 = 40;
  Barra b{"OVAL", b0, 60, 1300, 12, r0, "2"};
  auto prj = projeto_com(b, "REDO", redondo(s, s0, 44, "0", "", ""));
  prj->passe_em_calculo.largura_saida = 33;
  calcula_canal_redondo(*prj, 3);
  const PasseEmCalculo& pc = prj->passe_em_calculo;
  EXPECT_EQ(pc.fator_alargamento_canal, 0.85);
  const double Bc = pc.largura_comum;
  ASSERT_GT(Bc, 0);
  ASSERT_LT(Bc, b0);
  // The point (Bc/2, y) lies on the oval's right arc, centred at (b0/2 - r0, 0), and on the groove
  // arc, centred at (0, (s - s0)/2).
  const double a = b0 / 2 - r0, e = (s - s0) / 2, x = Bc / 2;
  const double y = std::sqrt(r0 * r0 - (x - a) * (x - a));
  EXPECT_NEAR(x * x + (y - e) * (y - e), R * R, 1e-6);
  const double u = (b0 - Bc) / 2;
  EXPECT_NEAR(pc.area_comum_barra, 1300 - 2 * (r0 * r0 * std::acos((r0 - u) / r0) - (r0 - u) * std::sqrt(2 * r0 * u - u * u)),
              1e-6);
}

// The gap at, above and below the design gap.
INSTANTIATE_TEST_SUITE_P(Round, RoundAfterOval, testing::Values(4.0, 6.0, 3.0));

TEST(RoundEntry, TurnedDiamondSetsTheFlankAngleToFortyFiveDegrees) {
  Barra b{"DIAM", 40, 56, 1500, 20, 8, "2"};
  b.colunas = {"10", "10", "60", "45", "8", "5", "1"};
  auto prj = projeto_com(b, "REDO", redondo(4, 4, 44, "0", "20", ""));
  prj->passe_em_calculo.largura_saida = 42;
  calcula_canal_redondo(*prj, 3);
  const PasseEmCalculo& pc = prj->passe_em_calculo;
  EXPECT_NEAR(pc.angulo_flanco_canal, kPi / 4, 1e-15);
  EXPECT_EQ(pc.raio_barra_entrada, 8);
  EXPECT_NEAR(pc.auxiliar_canal_1, 2 * 8 * std::cos(std::atan(60.0 / 45)), 1e-12);
  EXPECT_EQ(pc.fator_alargamento_canal, 1.0);
  EXPECT_GT(pc.largura_comum, 0);
}

struct CasoFatorRedondo {
  const char* tipo_anterior;
  double esperado;
  bool barra_inteira;
};
void PrintTo(const CasoFatorRedondo& c, std::ostream* os) { *os << "'" << c.tipo_anterior << "'"; }

class RoundIncomingType : public testing::TestWithParam<CasoFatorRedondo> {};

TEST_P(RoundIncomingType, SpreadFactorDefaultAndWholeBar) {
  const CasoFatorRedondo c = GetParam();
  Barra b = caixa40();
  b.tipo = c.tipo_anterior;
  auto prj = projeto_com(b, "REDO", redondo(4, 4, 44, "0", "", ""));
  prj->passe_em_calculo.largura_saida = 42;
  calcula_canal_redondo(*prj, 3);
  EXPECT_EQ(prj->passe_em_calculo.fator_alargamento_canal, c.esperado);
  EXPECT_EQ(prj->passe_em_calculo.largura_comum, c.barra_inteira ? 40 : 0);
}

INSTANTIATE_TEST_SUITE_P(Round, RoundIncomingType,
                         testing::Values(CasoFatorRedondo{"DIAH", 1.0, false}, CasoFatorRedondo{"QUAD", 1.0, false},
                                         CasoFatorRedondo{"REDO", 1.0, false}, CasoFatorRedondo{"SUEC", 1.0, true},
                                         CasoFatorRedondo{"CAIX", 1.0, true}, CasoFatorRedondo{"CAIH", 1.0, false},
                                         CasoFatorRedondo{"CAPE", 1.0, true}, CasoFatorRedondo{"LISO", 1.0, true},
                                         CasoFatorRedondo{"LISH", 1.0, false}, CasoFatorRedondo{"OVCA", 1.0, true},
                                         CasoFatorRedondo{"OVRD", 1.0, false}, CasoFatorRedondo{"DOGB", 0.0, false},
                                         CasoFatorRedondo{"", 0.0, false}));

// Inputs that end the filling without a message: never an exception, the pass goes on with what
// was set before the failing step.
struct CasoDegeneradoRedondo {
  const char* nome;
  Barra barra;
  std::vector<std::string> colunas;
  double largura_saida;
  const char* coluna20;  // column 20 afterwards ("velho": untouched)
};
void PrintTo(const CasoDegeneradoRedondo& c, std::ostream* os) { *os << c.nome; }

class RoundDegenerate : public testing::TestWithParam<CasoDegeneradoRedondo> {};

TEST_P(RoundDegenerate, EndsQuietly) {
  const CasoDegeneradoRedondo& c = GetParam();
  auto prj = projeto_com(c.barra, "REDO", c.colunas);
  prj->dados_passe[3][20] = "velho";
  prj->passe_em_calculo.largura_saida = c.largura_saida;
  EXPECT_NO_THROW(calcula_canal(*prj, 3));
  EXPECT_EQ(prj->dados_passe[3][20], c.coluna20);
  EXPECT_EQ(prj->passe_em_calculo.area_saida, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Round, RoundDegenerate,
    testing::Values(
        CasoDegeneradoRedondo{"DiameterZero", caixa40(), redondo(4, 4, 0), 42, "velho"},
        CasoDegeneradoRedondo{"GapNotANumber", caixa40(), {"4 mm", "4", "44", "0", "", "3", "1"}, 42, "velho"},
        CasoDegeneradoRedondo{"SideAngleNotANumber", caixa40(), {"4", "4", "44", "0", "trinta", "3", "1"}, 42, "velho"},
        CasoDegeneradoRedondo{"GrooveTallerThanTheBar", {"CAIX", 40, 30, 1560, 30, 8, "0"}, redondo(4, 4, 44), 42, "velho"},
        // A whole bar wider than the groove's diameter: root of a negative.
        CasoDegeneradoRedondo{"BarWiderThanTheDiameter", {"CAIX", 50, 50, 2400, 30, 8, "0"}, redondo(4, 4, 44), 44, "velho"},
        // No spread beyond the common width: the free side has no radius.
        CasoDegeneradoRedondo{"NoSpread", caixa40(), redondo(4, 4, 44), 40, "velho"},
        // An exit width beyond the theoretical width, left by an earlier calculation.
        CasoDegeneradoRedondo{"ExitWiderThanTheGroove", caixa40(), redondo(4, 4, 44), 50, "0"},
        // An oval whose arc meets neither the groove arc nor the flank.
        CasoDegeneradoRedondo{"OvalMissingTheGroove", {"OVAL", 30, 60, 1300, 12, 1, "2"}, redondo(4, 4, 44), 33, "velho"}),
    [](const testing::TestParamInfo<CasoDegeneradoRedondo>& i) { return std::string(i.param.nome); });
