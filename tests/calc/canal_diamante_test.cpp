// Diamond groove filling: the groove at the gap, the incoming bar by its type, the exit section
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

std::string t(double v) { return platform::plain_number(v, ','); }

// Columns of a diamond: gap, design gap, major and minor diagonal, bottom radius, fillet, spread.
std::vector<std::string> diamante(double s, double s0, double D, double d, double R, const std::string& fator = "1") {
  return {t(s), t(s0), t(D), t(d), t(R), "3", fator};
}

// A 40 mm square with corners of radius 5, standing on its corner as a square pass leaves it.
struct QuadradoCanto {
  double a = 40, rv = 5;
  double diagonal = a * std::sqrt(2.0) - 2 * rv * (std::sqrt(2.0) - 1);
  double area = a * a - (4 - kPi) * rv * rv;
  double flecha = rv * (1 - std::sin(kPi / 4));
  Barra barra() const { return {"QUAD", diagonal, diagonal, area, rv, rv, t(flecha)}; }
  // Half-height of the bar at x: corner arcs at top, bottom and sides, straight flanks between.
  double perfil(double x) const {
    x = std::fabs(x);
    const double c = diagonal / 2 - rv;  // distance of a corner arc's centre from the middle
    const double xa = rv * std::sin(kPi / 4);
    if (x <= xa) return c + std::sqrt(rv * rv - x * x);
    if (x >= c + xa) return std::sqrt(std::max(0.0, rv * rv - (x - c) * (x - c)));
    return (diagonal / 2 - rv + rv * std::sqrt(2.0)) - x;  // 45 degree flank
  }
};

// The diamond groove at the gap: the sharp rhombus with its upper and lower corners rounded.
struct GrooveDiamante {
  double s, s0, D, d, R;
  double alfa() const { return std::atan(D / d); }
  double Bt() const { return (d + s - s0) * std::tan(alfa()); }
  double H1() const { return s + d - 2 * R * (1 / std::sin(alfa()) - 1) - s0; }
  double cR() const { return 2 * R * std::cos(alfa()); }
  double perfil(double x) const {
    x = std::fabs(x);
    if (x <= cR() / 2) return H1() / 2 - R + std::sqrt(R * R - x * x);
    return (Bt() / 2 - x) / std::tan(alfa());
  }
};
void PrintTo(const GrooveDiamante& c, std::ostream* os) { *os << "s " << c.s << " s0 " << c.s0 << " D " << c.D << " d " << c.d << " R " << c.R; }

}  // namespace

class DiamondGrooveAtGap : public testing::TestWithParam<GrooveDiamante> {};

TEST_P(DiamondGrooveAtGap, RhombusThroughTheDiagonalsWithRoundedBottoms) {
  const GrooveDiamante g = GetParam();
  const QuadradoCanto q;
  Barra b = q.barra();
  b.altura = 80;
  auto prj = projeto_com(b, "DIAM", diamante(g.s, g.s0, g.D, g.d, g.R));
  prj->passe_em_calculo.largura_saida = 50;
  calcula_canal_diamante(*prj, 3);
  const PasseEmCalculo& pc = prj->passe_em_calculo;
  // The flanks run from the ends of the major diagonal to those of the minor one at the design
  // gap; the set gap moves them apart.
  EXPECT_NEAR(pc.angulo_flanco_canal, std::atan(g.D / g.d), 1e-15);
  EXPECT_NEAR(pc.largura_canal_teorico, g.D * (g.d + g.s - g.s0) / g.d, 1e-9);
  EXPECT_NEAR(pc.largura_canal, g.D * (g.d - g.s0) / g.d, 1e-9);
  // A bottom arc tangent to both flanks lies R (1/sin(alfa) - 1) below the sharp corner.
  const double R = g.R == 0 ? 0.001 : g.R;
  EXPECT_NEAR(pc.altura_saida, g.d + g.s - g.s0 - 2 * R * (std::hypot(g.D, g.d) / g.D - 1), 1e-9);
  EXPECT_NEAR(pc.corda_fundo, 2 * R * g.d / std::hypot(g.D, g.d), 1e-9);
  EXPECT_EQ(pc.raio_fundo, R);
  EXPECT_EQ(pc.luz, g.s);
  if (g.s == g.s0) {
    EXPECT_NEAR(pc.largura_canal_teorico, g.D, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(Diamond, DiamondGrooveAtGap,
                         testing::Values(GrooveDiamante{4, 4, 60, 40, 6}, GrooveDiamante{6, 4, 60, 40, 6},
                                         GrooveDiamante{3, 4, 60, 40, 6}, GrooveDiamante{12, 12, 150, 95, 10},
                                         GrooveDiamante{4, 4, 60, 40, 0}));

TEST(DiamondEntry, SquareOnItsCornerIsCutWhereTheFlanksCross) {
  const QuadradoCanto q;
  const GrooveDiamante g{4, 4, 60, 40, 6};
  auto prj = projeto_com(q.barra(), "DIAM", diamante(4, 4, 60, 40, 6));
  prj->passe_em_calculo.largura_saida = 55;
  calcula_canal_diamante(*prj, 3);
  const PasseEmCalculo& pc = prj->passe_em_calculo;
  EXPECT_NEAR(pc.lado, std::sqrt((g.H1() / 2) * (g.H1() / 2) + 55.0 * 55.0 / 4), 1e-9);  // the exit rhombus
  EXPECT_EQ(pc.fator_alargamento_canal, 1.0);
  // The bar's 45-degree flank and the groove's flank cross at +-lc/2.
  const double W = q.diagonal - 2 * q.rv + 2 * q.rv * std::sqrt(2.0);  // sharp width of the bar
  const double y = (W / 2 - g.Bt() / 2) / (1 - std::tan(g.alfa()));
  const double lc = std::min(2 * (W / 2 - y), q.diagonal);
  EXPECT_NEAR(pc.largura_comum, lc, 1e-9);
  EXPECT_NEAR(pc.area_comum_barra, integra([&](double x) { return 2 * q.perfil(x); }, -lc / 2, lc / 2, 400000), 1e-3);
  EXPECT_NEAR(pc.area_comum_canal, integra([&](double x) { return 2 * g.perfil(x); }, -lc / 2, lc / 2, 400000), 1e-3);
}

struct CasoSaidaDiamante {
  const char* nome;
  GrooveDiamante g;
  double b0, b1;
};
void PrintTo(const CasoSaidaDiamante& c, std::ostream* os) { *os << c.nome; }

class DiamondExit : public testing::TestWithParam<CasoSaidaDiamante> {};

TEST_P(DiamondExit, ExitSectionIsTheOutlineOfBottomsFlanksAndFreeSides) {
  const CasoSaidaDiamante& c = GetParam();
  const GrooveDiamante& g = c.g;
  // An incoming Swedish oval: no common section, the shape comes from the exit width alone.
  Barra b{"SUEC", c.b0, 80, 5000, 10, 10, "1"};
  auto prj = projeto_com(b, "DIAH", diamante(g.s, g.s0, g.D, g.d, g.R));
  prj->passe_em_calculo.largura_saida = c.b1;
  calcula_canal_diamante(*prj, 3);
  const PasseEmCalculo& pc = prj->passe_em_calculo;
  const double f = platform::parse_number_pt(prj->dados_passe[3][20]).value();
  const double rho = pc.raio_luz, xc = c.b1 / 2 - rho, xt = c.b1 / 2 - f;
  auto meia_altura = [&](double x) { return x <= xt ? g.perfil(x) : arco(rho, xc, 0, x); };
  EXPECT_NEAR(g.perfil(xt), arco(rho, xc, 0, xt), 1e-9);  // the free side starts on the groove
  EXPECT_NEAR(pc.corda_luz, 2 * g.perfil(xt), 1e-9);
  EXPECT_NEAR(pc.area_saida, 4 * integra(meia_altura, 0, c.b1 / 2, 400000), 2e-3);
  EXPECT_NEAR(pc.perimetro, 4 * comprimento(meia_altura, 0, c.b1 / 2), 2e-3);
  // A horizontal diamond hands the bar on as it lies.
  EXPECT_EQ(pc.largura_entrada_seguinte, c.b1);
  EXPECT_NEAR(pc.altura_entrada_seguinte, g.H1(), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Diamond, DiamondExit,
    testing::Values(
        // The bar touches only the rounded bottoms.
        CasoSaidaDiamante{"OnTheBottoms", {4, 4, 60, 40, 20}, 16, 20},
        // The free side tangent to both flanks.
        CasoSaidaDiamante{"OnTheFlanks", {4, 4, 60, 40, 6}, 50, 55},
        // The groove filled to its theoretical width: the free side spans the gap.
        CasoSaidaDiamante{"FullGroove", {6, 4, 60, 40, 6}, 50, 63}),
    [](const testing::TestParamInfo<CasoSaidaDiamante>& i) { return std::string(i.param.nome); });

TEST(DiamondExit, FullGrooveBulgeIsHalfTheGapTimesTheFlankSlope) {
  const GrooveDiamante g{6, 4, 60, 40, 6};
  Barra b{"SUEC", 50, 80, 5000, 10, 10, "1"};
  auto prj = projeto_com(b, "DIAM", diamante(6, 4, 60, 40, 6));
  prj->passe_em_calculo.largura_saida = g.Bt();
  calcula_canal_diamante(*prj, 3);
  EXPECT_NEAR(platform::parse_number_pt(prj->dados_passe[3][20]).value(), 6 * 1.5 / 2, 1e-9);
  EXPECT_NEAR(prj->passe_em_calculo.corda_luz, 6, 1e-9);
  // A diamond that twists on exit hands width and height exchanged.
  EXPECT_NEAR(prj->passe_em_calculo.largura_entrada_seguinte, g.H1(), 1e-12);
  EXPECT_NEAR(prj->passe_em_calculo.altura_entrada_seguinte, g.Bt(), 1e-12);
}

TEST(DiamondExit, ExitAreaIsCutToTheEntryArea) {
  Barra b{"SUEC", 50, 80, 1000, 10, 10, "1"};
  auto prj = projeto_com(b, "DIAM", diamante(4, 4, 60, 40, 6));
  prj->passe_em_calculo.largura_saida = 55;
  calcula_canal_diamante(*prj, 3);
  EXPECT_EQ(prj->passe_em_calculo.area_saida, 1000);
}

struct CasoEntradaDiamante {
  const char* tipo_anterior;
  double raio_anterior;  // slot 49 of the previous pass
  bool preenche;         // the groove, taller than the bar, is filled all the same
};
void PrintTo(const CasoEntradaDiamante& c, std::ostream* os) { *os << c.tipo_anterior << " r0 " << c.raio_anterior; }

class DiamondEntryCheck : public testing::TestWithParam<CasoEntradaDiamante> {};

TEST_P(DiamondEntryCheck, GrooveTallerThanTheBarIsFilledOnlyAfterAWideEnoughRoundOrHorizontalOval) {
  const CasoEntradaDiamante c = GetParam();
  const std::string tipo = c.tipo_anterior[0] == '#' ? nome(std::stoi(c.tipo_anterior + 1)) : c.tipo_anterior;
  if (tipo.empty()) GTEST_SKIP() << "string table without the groove type names";
  // Groove height 37.6 at the gap; the bar is 36 high.
  Barra b{tipo, 46, 36, 1450, 12, c.raio_anterior, "2"};
  auto prj = projeto_com(b, "DIAM", diamante(4, 4, 60, 40, 6, ""));
  prj->passe_em_calculo.largura_saida = 55;
  calcula_canal_diamante(*prj, 3);
  const PasseEmCalculo& pc = prj->passe_em_calculo;
  EXPECT_GT(pc.altura_saida, 36);
  EXPECT_EQ(pc.fator_alargamento_canal > 0, c.preenche);
  EXPECT_EQ(pc.area_comum_canal > 0, c.preenche);
}

INSTANTIATE_TEST_SUITE_P(Diamond, DiamondEntryCheck,
                         testing::Values(CasoEntradaDiamante{"QUAD", 23, false}, CasoEntradaDiamante{"REDO", 23, true},
                                         CasoEntradaDiamante{"REDO", 5, false}, CasoEntradaDiamante{"#364", 6, true},
                                         CasoEntradaDiamante{"#357", 40, true}, CasoEntradaDiamante{"OVAL", 40, false}));

TEST(DiamondEntry, BoxBarBecomesTheDiagonalOfTheSquareOfEqualArea) {
  const double A0 = 1800, rv = 8;
  Barra b{"CAIX", 44, 42, A0, 30, rv, "1,5"};
  auto prj = projeto_com(b, "DIAM", diamante(4, 4, 60, 40, 6));
  prj->passe_em_calculo.largura_saida = 55;
  calcula_canal_diamante(*prj, 3);
  const PasseEmCalculo& pc = prj->passe_em_calculo;
  // A square of side a with corners of radius rv has the area A0; standing on its corner it is
  // a sqrt(2) - 2 rv (sqrt(2) - 1) wide and high.
  const double a = std::sqrt(A0 + (4 - kPi) * rv * rv);
  const double b0 = a * std::sqrt(2.0) - 2 * rv * (std::sqrt(2.0) - 1);
  EXPECT_NEAR(pc.largura_entrada, b0, 1e-9);
  EXPECT_NEAR(prj->resultados_passe[2][50], b0, 1e-9);
  EXPECT_LE(pc.largura_comum, b0);
  EXPECT_GT(pc.area_comum_barra, 0);
}

TEST(DiamondEntry, TurnedOvalTakesTheChordItsPassLeft) {
  // The oval pass records the chord of its free side in slot 54; a diamond after it reads it.
  Barra b{"OVAL", 40, 60, 1700, 14, 45, "3,2"};
  b.corda_luz = 17;
  auto prj = projeto_com(b, "DIAM", diamante(4, 4, 60, 40, 6));
  prj->passe_em_calculo.largura_saida = 55;
  calcula_canal_diamante(*prj, 3);
  EXPECT_EQ(prj->passe_em_calculo.auxiliar_canal_1, 17);
  EXPECT_EQ(prj->passe_em_calculo.raio_barra_entrada, 45);
  EXPECT_EQ(prj->passe_em_calculo.fator_alargamento_canal, 1.0);
}

struct CasoDegeneradoDiamante {
  const char* nome;
  Barra barra;
  std::vector<std::string> colunas;
  double largura_saida;
  const char* coluna20;  // column 20 afterwards ("velho": untouched)
};
void PrintTo(const CasoDegeneradoDiamante& c, std::ostream* os) { *os << c.nome; }

class DiamondDegenerate : public testing::TestWithParam<CasoDegeneradoDiamante> {};

TEST_P(DiamondDegenerate, EndsQuietly) {
  const CasoDegeneradoDiamante& c = GetParam();
  auto prj = projeto_com(c.barra, "DIAM", c.colunas);
  prj->dados_passe[3][20] = "velho";
  prj->passe_em_calculo.angulo_flanco_canal = 0.25;  // left by an earlier pass
  prj->passe_em_calculo.largura_saida = c.largura_saida;
  EXPECT_NO_THROW(calcula_canal(*prj, 3));
  EXPECT_EQ(prj->dados_passe[3][20], c.coluna20);
}

INSTANTIATE_TEST_SUITE_P(
    Diamond, DiamondDegenerate,
    testing::Values(
        CasoDegeneradoDiamante{"MajorDiagonalZero", QuadradoCanto().barra(), diamante(4, 4, 0, 40, 6), 55, "velho"},
        CasoDegeneradoDiamante{"MinorDiagonalZero", QuadradoCanto().barra(), diamante(4, 4, 60, 0, 6), 55, "velho"},
        CasoDegeneradoDiamante{"GapNotANumber", QuadradoCanto().barra(), {"quatro", "4", "60", "40", "6", "3", "1"}, 55,
                               "velho"},
        CasoDegeneradoDiamante{"PreviousSideMeasureNotANumber", {"QUAD", 52, 52, 1578, 5, 5, "n/d"},
                               diamante(4, 4, 60, 40, 6), 55, "velho"},
        // A square bar in a groove whose flanks are at 45 degrees too: the flanks never cross.
        CasoDegeneradoDiamante{"FlanksParallelToTheBar", QuadradoCanto().barra(), diamante(4, 4, 40, 40, 6), 45, "velho"},
        // No spread over the bottoms: the free side has no radius.
        CasoDegeneradoDiamante{"NoSpreadOnTheBottoms", {"SUEC", 16, 80, 5000, 10, 10, "1"}, diamante(4, 4, 60, 40, 20), 16,
                               "velho"},
        // An incoming oval whose side cap never meets the flank.
        CasoDegeneradoDiamante{"OvalCapMissingTheFlank", {"OVAL", 40, 60, 1700, 14, 2, "0"}, diamante(4, 4, 60, 40, 6), 55,
                               "velho"},
        // An exit width beyond the theoretical width, left by an earlier calculation.
        CasoDegeneradoDiamante{"ExitWiderThanTheGroove", {"SUEC", 50, 80, 5000, 10, 10, "1"}, diamante(4, 4, 60, 40, 6), 70,
                               "0"}),
    [](const testing::TestParamInfo<CasoDegeneradoDiamante>& i) { return std::string(i.param.nome); });

TEST(DiamondDegenerate, ZeroDiagonalLeavesTheFlankAngleOfTheEarlierPass) {
  auto prj = projeto_com(QuadradoCanto().barra(), "DIAM", diamante(4, 4, 60, 0, 6));
  prj->passe_em_calculo.angulo_flanco_canal = 0.25;
  calcula_canal_diamante(*prj, 3);
  EXPECT_EQ(prj->passe_em_calculo.angulo_flanco_canal, 0.25);
  EXPECT_EQ(prj->passe_em_calculo.largura_comum, 0);
}

TEST(DiamondDegenerate, ExitWiderThanTheGrooveStillHandsTheBarOn) {
  Barra b{"SUEC", 50, 80, 5000, 10, 10, "1"};
  auto prj = projeto_com(b, "DIAH", diamante(4, 4, 60, 40, 6));
  prj->passe_em_calculo.largura_saida = 70;
  calcula_canal_diamante(*prj, 3);
  const PasseEmCalculo& pc = prj->passe_em_calculo;
  EXPECT_EQ(prj->dados_passe[3][20], "0");
  EXPECT_EQ(pc.area_saida, 0);  // left to the pass's stored section
  EXPECT_EQ(pc.largura_entrada_seguinte, 70);
  EXPECT_GT(pc.altura_entrada_seguinte, 0);
}
