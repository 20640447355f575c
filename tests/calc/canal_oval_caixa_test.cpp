// Box-oval groove filling and the spread-factor check of the double-radius oval.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "calc/canal.h"
#include "calc/canal_oval_comum_teste.h"
#include "calc/erro_calculo.h"
#include "model/projeto.h"
#include "platform/vbnum.h"

using namespace teste_canal;

namespace {

// A box-oval groove whose parts join: gap 5, depth 20 (height 45), bottom radius 60, side radius
// 15 with centres 60 apart, flanks at 40 degrees to the vertical reaching the roll surface, fillet 3.
struct CaixaOval {
  // The literals are independent; everything below derives from them in declaration order, which
  // is also the order the initialisers run in, so a field may use only those above it. x is
  // measured from the groove's centre line and y from the pass line, for one quarter of the
  // symmetric section.
  double g = 5, D = 20, Rb = 60, Rl = 15, Br = 60, Dw = 5, rf = 3;
  double beta = 40 * kPi / 180;
  double H = g + 2 * D;
  // The side arc touches the bottom arc from inside, so their centres lie Rb - Rl = 45 apart, with
  // a horizontal offset of Br / 2 = 30. That gives sin(alfa) = 2/3 and puts the joint at x1 = 60 *
  // 2/3 = 40, y1 = 7.22.
  double alfa = std::asin((Br / 2) / (Rb - Rl));
  double x1 = Rb * std::sin(alfa);
  double y1 = H / 2 - Rb * (1 - std::cos(alfa));
  // The centre of the side arc falls below the pass line here (7.22 - 11.18 = -3.96); the joint
  // with the flank is still above it, at x2 = 41.49, y2 = 5.68.
  double yc = y1 - Rl * std::cos(alfa);
  double x2 = Br / 2 + Rl * std::cos(beta);
  double y2 = yc + Rl * std::sin(beta);
  // With these numbers Bc = 88.32. The fillet then replaces the corner between flank and roll
  // surface, from x3 = 43.26 outwards.
  double Bc = 2 * (x2 + (y2 - g / 2) * std::tan(beta));  // the flank carried to the roll surface
  double Bf = Bc - 2 * Dw * std::tan(beta);
  double x3 = Bc / 2 - rf * (1 - std::sin(beta)) * std::tan(beta);
  double y3 = g / 2 + rf * (1 - std::sin(beta));

  // Texts for columns 1 to 12 in order, with a decimal comma. beta is not among them: the flank
  // slope is carried by Bc, Bf and Dw, since (Bc - Bf) / (2 Dw) = tan(beta).
  std::vector<std::string> colunas(const std::string& fator = "1") const {
    auto t = [](double v) { return platform::plain_number(v, ','); };
    return {t(g), t(g), t(Bc), t(Bf), t(Br), "45", t(D), t(Dw), t(Rb), t(Rl), t(rf), fator};
  }
  // Half-height of the groove at x, part by part.
  double perfil(double x) const {
    // The joints must satisfy x1 <= x2 <= x3 for this chain of cases to pick the right part; here
    // they are 40, 41.49 and 43.26.
    if (x <= x1) return H / 2 - Rb + std::sqrt(Rb * Rb - x * x);
    if (x <= x2) return arco(Rl, Br / 2, yc, x);
    if (x <= x3) return y2 - (x - x2) / std::tan(beta);
    // The fillet is the lower side of a circle centred rf above the roll surface, so the profile
    // comes down to g / 2 at xf = 45.56. The clamp on d keeps rounding, or an x past the circle,
    // from taking the root of a negative number.
    const double xf = x3 + rf * std::cos(beta), d = rf * rf - (x - xf) * (x - xf);
    return g / 2 + rf - std::sqrt(d > 0 ? d : 0);
  }
};

// Sharp-cornered bar: the area is the full side squared, with no radii and no sagitta.
Barra quadrado(double lado) { return {"QUAD", lado, lado, lado * lado, 0, 0, "0"}; }

}  // namespace

// The bar's half width, 20, is below x1 = 40, so only the bottom arc counts: 4 times the integral
// of sqrt(3600 - x²) - 37.5 from 0 to 20 is 1709.6. At the bar's edge the groove is 2 * 19.07 =
// 38.14 high, less than the bar's 40, so the corners are in contact.
TEST(BoxOvalGroove, WorkedCommonAreaOnTheBottomArc) {
  // Gap 5, depth 20, bottom radius 60, side radius 15, side centres 60 apart, bar 40 wide.
  const CaixaOval co;
  ASSERT_NEAR(co.x1, 40, 1e-9);
  auto prj = projeto_com(quadrado(40), "OVCA", co.colunas());
  prj->passe_em_calculo.largura_saida = 50;
  calcula_canal_oval_caixa(*prj, 3);
  const PasseEmCalculo& pc = prj->passe_em_calculo;
  EXPECT_NEAR(pc.area_comum_canal, 1709.6, 0.05);
  EXPECT_NEAR(co.perfil(20), 19.0685, 1e-4);
  EXPECT_EQ(pc.altura_oval_caixa, 45);
  EXPECT_EQ(pc.altura_saida, 45);
  EXPECT_EQ(pc.largura_comum, 40);
  EXPECT_EQ(pc.area_comum_barra, 1600);
  EXPECT_EQ(pc.luz, 5);
}

class BoxOvalCommonArea : public testing::TestWithParam<double> {};

TEST_P(BoxOvalCommonArea, IsTheGrooveSectionWithinTheBarWidth) {
  const CaixaOval co;
  const double b0 = GetParam();
  auto prj = projeto_com(quadrado(b0), "OVCA", co.colunas());
  // The exit width must exceed the entry width, because with no spread the routine raises an error
  // instead of giving a section.
  prj->passe_em_calculo.largura_saida = b0 + 2;
  calcula_canal_oval_caixa(*prj, 3);
  // perfil gives a half height over half the width, hence the factor 4.
  const double esperado = 4 * integra([&](double x) { return co.perfil(x); }, 0, b0 / 2, 400000);
  EXPECT_NEAR(prj->passe_em_calculo.area_comum_canal, esperado, 1e-3 * esperado);
}

// Bottom arc, side arc, flank and fillet.
INSTANTIATE_TEST_SUITE_P(BoxOval, BoxOvalCommonArea, testing::Values(40.0, 81.0, 85.0, 89.0));

struct CasoSaidaFundo {
  double b0, b1;
  bool tangente;  // the free side touches the bottom arc; else it starts at the incoming bar's edge
};
// GoogleTest finds this overload through the argument's type, so it must stay in the same
// namespace as the struct; it makes failure messages show the widths instead of raw bytes.
void PrintTo(const CasoSaidaFundo& c, std::ostream* os) { *os << "b0 " << c.b0 << " b1 " << c.b1; }

class BoxOvalBottomZone : public testing::TestWithParam<CasoSaidaFundo> {};

TEST_P(BoxOvalBottomZone, ExitSectionIsTheOutlineOfBottomArcAndFreeSide) {
  const CaixaOval co;
  const auto [b0, b1, tangente] = GetParam();
  Barra b = quadrado(b0);
  // Well above the 60 x 45 box around the larger exit section, so limiting the exit area to the
  // entry area cannot hide the outline's own area.
  b.area = 5000;
  auto prj = projeto_com(b, "OVCA", co.colunas());
  prj->passe_em_calculo.largura_saida = b1;
  calcula_canal_oval_caixa(*prj, 3);
  const PasseEmCalculo& pc = prj->passe_em_calculo;
  // The free side is an arc centred on the pass line through the bar's edge. Where it touches the
  // bottom arc from inside, the contact ends on the line through the two centres.
  const double rho = pc.raio_luz, xc = b1 / 2 - rho, yb = co.H / 2 - co.Rb;
  // For b0 20, b1 60 the tangent arc has rho = 21.56 and xc = 8.44, so contact ends at xt = 13.17,
  // outside the bar's edge at 10. For b0 40, b1 50 a tangent arc would touch at 4.13, inside the
  // edge at 20, so the free side starts at the edge instead.
  const double xt = tangente ? co.Rb * xc / std::hypot(xc, yb) : b0 / 2;
  EXPECT_NEAR(co.perfil(xt), arco(rho, xc, 0, xt), 1e-9);
  auto meia_altura = [&](double x) { return x <= xt ? co.perfil(x) : arco(rho, xc, 0, x); };
  EXPECT_NEAR(pc.area_saida, 4 * integra(meia_altura, 0, b1 / 2, 400000), 2e-3);
  EXPECT_NEAR(pc.perimetro, 4 * comprimento(meia_altura, 0, b1 / 2), 2e-3);
  // Turned for the next pass.
  EXPECT_EQ(pc.largura_entrada_seguinte, 45);
  EXPECT_EQ(pc.altura_entrada_seguinte, b1);
}

INSTANTIATE_TEST_SUITE_P(BoxOval, BoxOvalBottomZone,
                         testing::Values(CasoSaidaFundo{20, 60, true}, CasoSaidaFundo{40, 50, false}));

TEST(BoxOvalExit, EveryZoneGivesASectionNoLargerThanTheIncomingOne) {
  const CaixaOval co;
  // Half widths 35 and 40 reach the bottom arc and its end, 40.75 the side arc, 42.5 the flank,
  // and 44 and 45 the fillet; the last is already past Bc / 2 = 44.16.
  for (double b1 : {70.0, 2 * co.x1, 81.5, 85.0, 88.0, 90.0}) {
    SCOPED_TRACE(b1);
    auto prj = projeto_com(quadrado(60), "OVCA", co.colunas());
    prj->passe_em_calculo.largura_saida = b1;
    ASSERT_NO_THROW(calcula_canal_oval_caixa(*prj, 3));
    const PasseEmCalculo& pc = prj->passe_em_calculo;
    EXPECT_GT(pc.area_saida, 0);
    EXPECT_LE(pc.area_saida, 3600);
    EXPECT_GT(pc.perimetro, 0);
    EXPECT_GT(pc.raio_luz, 0);
  }
}

// The pass line lies g / 2 below the roll surface, so the limit is wider than Bc by g tan(beta):
// 88.32 + 4.20 = 92.52. The stale 999 proves that the call writes the value itself.
TEST(BoxOvalExit, OverfillLimitIsTheFlankCarriedToThePassLine) {
  const CaixaOval co;
  auto prj = projeto_com(quadrado(40), "OVCA", co.colunas());
  prj->passe_em_calculo.largura_canal_teorico = 999;  // left by an earlier pass
  prj->passe_em_calculo.largura_saida = 50;
  calcula_canal_oval_caixa(*prj, 3);
  // The flank through (x2, y2) at beta to the vertical meets the pass line at x2 + y2 tan(beta).
  EXPECT_NEAR(prj->passe_em_calculo.largura_canal_teorico, 2 * (co.x2 + co.y2 * std::tan(co.beta)), 1e-9);
}

TEST(BoxOvalNextPass, DisplayNameAndCodeBothTurnTheBar) {
  const CaixaOval co;
  for (const std::string& tipo : {std::string("OVCA"), nome(355)}) {
    // The display name comes from the string table; without it only the code is tried.
    if (tipo.empty()) continue;
    auto prj = projeto_com(quadrado(40), tipo, co.colunas());
    prj->passe_em_calculo.largura_saida = 50;
    // Goes through the general entry point, so the type text itself has to select the box-oval
    // routine.
    calcula_canal(*prj, 3);
    EXPECT_EQ(prj->passe_em_calculo.largura_entrada_seguinte, 45) << tipo;
    EXPECT_EQ(prj->passe_em_calculo.altura_entrada_seguinte, 50) << tipo;
  }
}

struct CasoFatorCaixa {
  const char* tipo_anterior;
  const char* coluna12;
  double esperado;
};
void PrintTo(const CasoFatorCaixa& c, std::ostream* os) { *os << c.tipo_anterior << " '" << c.coluna12 << "'"; }

class BoxOvalSpreadFactor : public testing::TestWithParam<CasoFatorCaixa> {};

TEST_P(BoxOvalSpreadFactor, IsColumnTwelveOrOne) {
  const CaixaOval co;
  const CasoFatorCaixa c = GetParam();
  Barra b = quadrado(40);
  b.tipo = c.tipo_anterior;
  auto prj = projeto_com(b, "OVCA", co.colunas(c.coluna12));
  prj->passe_em_calculo.largura_saida = 50;
  calcula_canal_oval_caixa(*prj, 3);
  EXPECT_EQ(prj->passe_em_calculo.fator_alargamento_canal, c.esperado);
}

// Blank or unreadable text gives 1 even after QUAC and DOGB. A written 0 depends on the previous
// type: it becomes 1 after DIAM and OVAL but stays 0 after QUAD.
INSTANTIATE_TEST_SUITE_P(BoxOval, BoxOvalSpreadFactor,
                         testing::Values(CasoFatorCaixa{"QUAC", "", 1.0}, CasoFatorCaixa{"DOGB", "x", 1.0},
                                         CasoFatorCaixa{"QUAD", "0,8", 0.8}, CasoFatorCaixa{"DIAM", "0", 1.0},
                                         CasoFatorCaixa{"OVAL", "0", 1.0}, CasoFatorCaixa{"QUAD", "0", 0.0}));

// The two radii differ (25 and 70), so the test shows which one is taken as the bar's; the chord
// at the gap, 18, is passed on as well.
TEST(BoxOvalEntry, TurnedOvalGivesItsGrooveRadiusAsTheBarRadius) {
  const CaixaOval co;
  Barra b{"OVAL", 40, 60, 1900, 25, 70, "3"};
  b.corda_luz = 18;
  auto prj = projeto_com(b, "OVCA", co.colunas());
  prj->passe_em_calculo.largura_saida = 50;
  calcula_canal_oval_caixa(*prj, 3);
  EXPECT_EQ(prj->passe_em_calculo.raio_barra_entrada, 70);
  EXPECT_EQ(prj->passe_em_calculo.auxiliar_canal_1, 18);
}

// The box-oval filling has no failure handling of its own: a failure ends the pass.
struct CasoFalhaCaixa {
  const char* nome;
  int coluna;         // column changed (0: none)
  const char* texto;  // its text
  const char* tipo_anterior;
  double largura_saida;
};
void PrintTo(const CasoFalhaCaixa& c, std::ostream* os) { *os << c.nome; }

class BoxOvalFailure : public testing::TestWithParam<CasoFalhaCaixa> {};

TEST_P(BoxOvalFailure, RaisesACalculationError) {
  const CaixaOval co;
  const CasoFalhaCaixa& c = GetParam();
  Barra b = quadrado(40);
  b.tipo = c.tipo_anterior;
  auto prj = projeto_com(b, "OVCA", co.colunas());
  if (c.coluna) prj->dados_passe[3][c.coluna] = c.texto;
  prj->passe_em_calculo.largura_saida = c.largura_saida;
  // Unlike the flat-roll routine, which ends silently on bad input, this one lets the error reach
  // its caller.
  EXPECT_THROW(calcula_canal_oval_caixa(*prj, 3), ErroCalculo);
}

// Side radius 60 makes Rb - Rl zero, the divisor in alfa, and flank depth 0 removes the divisor of
// the flank slope. A number followed by a unit does not count as a number. The lambda turns nome
// into the test's name, so each must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    BoxOval, BoxOvalFailure,
    testing::Values(CasoFalhaCaixa{"GapNotANumber", 1, "cinco", "QUAD", 50},
                    CasoFalhaCaixa{"DesignGapNotANumber", 2, "5 mm", "QUAD", 50},
                    CasoFalhaCaixa{"WidthNotANumber", 3, "?", "QUAD", 50},
                    CasoFalhaCaixa{"SideRadiusEqualsBottomRadius", 10, "60", "QUAD", 50},
                    CasoFalhaCaixa{"NoFlankDepth", 8, "0", "QUAD", 50},
                    // A square after which the spread factor stays 0: b1 = b0, no bulge to divide by.
                    CasoFalhaCaixa{"NoSpreadAfterASquare", 12, "0", "QUAD", 40},
                    CasoFalhaCaixa{"DepthNotANumber", 7, "20 mm", "QUAD", 50}),
    [](const testing::TestParamInfo<CasoFalhaCaixa>& i) { return std::string(i.param.nome); });

struct CasoRaioDuplo {
  const char* tipo_anterior;
  double esperado;
};
void PrintTo(const CasoRaioDuplo& c, std::ostream* os) { *os << "'" << c.tipo_anterior << "'"; }

class DoubleRadiusOval : public testing::TestWithParam<CasoRaioDuplo> {};

// Only two columns are filled, so no spread factor is given: it becomes 1 after a listed type and
// stays 0 otherwise, including after an empty type. The exit width and common width checks show
// that nothing else is calculated for this groove.
TEST_P(DoubleRadiusOval, DefaultsTheSpreadFactorAfterTheListedTypesOnly) {
  const CasoRaioDuplo c = GetParam();
  auto prj = projeto_com(quadrado(40), "OVRD", {"4", "4"});
  // Replaces just the type of the incoming bar; its dimensions stay those of the square in every
  // case.
  prj->dados_equip[2][1] = c.tipo_anterior;
  prj->passe_em_calculo.largura_saida = 33;
  calcula_canal(*prj, 3);
  EXPECT_EQ(prj->passe_em_calculo.fator_alargamento_canal, c.esperado);
  EXPECT_EQ(prj->passe_em_calculo.largura_saida, 33);  // no geometry
  EXPECT_EQ(prj->passe_em_calculo.largura_comum, 0);
}

INSTANTIATE_TEST_SUITE_P(BoxOval, DoubleRadiusOval,
                         testing::Values(CasoRaioDuplo{"QUAD", 1.0}, CasoRaioDuplo{"DIAH", 1.0}, CasoRaioDuplo{"OVAL", 1.0},
                                         CasoRaioDuplo{"LISH", 1.0}, CasoRaioDuplo{"OVRD", 1.0}, CasoRaioDuplo{"DOGB", 0.0},
                                         CasoRaioDuplo{"SLIT", 0.0}, CasoRaioDuplo{"QUAC", 0.0}, CasoRaioDuplo{"", 0.0}));

TEST(DoubleRadiusOval, ListedDisplayNamesCountAsTheirCodes) {
  if (nome(354).empty()) GTEST_SKIP() << "string table without the groove type names";
  for (int n : {358, 353, 372, 364, 354, 360, 361, 369, 362, 363, 366, 367, 355, 356}) {
    auto prj = projeto_com(quadrado(40), "OVRD", {"4", "4"});
    prj->dados_equip[2][1] = nome(n);
    // Calls the factor check directly, so the result depends on the previous type's name alone and
    // not on how the groove type is dispatched.
    verifica_fator_alargamento(*prj, 3);
    EXPECT_EQ(prj->passe_em_calculo.fator_alargamento_canal, 1.0) << nome(n);
  }
  // The counterpart of the loop above: names after which the missing factor must stay 0.
  for (int n : {357, 365, 368, 370, 371}) {
    auto prj = projeto_com(quadrado(40), "OVRD", {"4", "4"});
    prj->dados_equip[2][1] = nome(n);
    verifica_fator_alargamento(*prj, 3);
    EXPECT_EQ(prj->passe_em_calculo.fator_alargamento_canal, 0.0) << nome(n);
  }
}
