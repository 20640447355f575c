// Round dimensioning geometry with a side angle: the worked example and angles at 90°.
#include "calc/cotas/redondo_angulo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using cotas::EntradaRedondo;
using cotas::GeometriaRedondoAngulo;

EntradaRedondo entrada(double g, double gp, double D, double H, double graus, double rf) {
  EntradaRedondo e;
  e.g = g, e.gp = gp, e.D = D, e.H = H, e.rf = rf;
  e.angulo = graus * M_PI / 180;
  e.y27 = g / 2;
  return e;
}

// D = 20, H = 20, g = gp = 2, side angle 30°: total height 20.00, width at the roll surface 21.94,
// width on the gap centre line 23.09, depth 9.00; with g = 4 the height becomes 22.00 and the
// width on the centre line 24.25, the rest stays.
TEST(CotasRedondoAngulo, ExemploResolvido) {
  struct {
    double g;
    double altura_total, largura_superficie, largura_eixo, profundidade;
  } casos[] = {{2, 20.00, 21.94, 23.09, 9.00}, {4, 22.00, 21.94, 24.25, 9.00}};
  for (const auto& c : casos) {
    const GeometriaRedondoAngulo o = cotas::geometria_redondo_angulo(entrada(c.g, 2, 20, 20, 30, 2));
    ASSERT_TRUE(o.h && o.w && o.wc && o.profundidade) << c.g;
    EXPECT_NEAR(2 * *o.h, c.altura_total, 5e-3) << c.g;
    EXPECT_NEAR(2 * *o.w, c.largura_superficie, 5e-3) << c.g;
    EXPECT_NEAR(2 * *o.wc, c.largura_eixo, 5e-3) << c.g;
    EXPECT_NEAR(*o.profundidade, c.profundidade, 5e-3) << c.g;
    // The screen view rounds D/2 to two decimals; D = 20 rounds to itself.
    EXPECT_NEAR(*o.w_tela, *o.w, 1e-12) << c.g;
  }
}

// The fillet centre lies where the flank and the roll surface are both rf away; the bottom-radius
// tip lies on the bottom arc; the screen view's rounded radius moves w.
TEST(CotasRedondoAngulo, ConcordanciaEPontas) {
  const EntradaRedondo e = entrada(3, 3, 25.555, 0 + 25.555, 20, 4);
  const GeometriaRedondoAngulo o = cotas::geometria_redondo_angulo(e);
  ASSERT_TRUE(o.C && o.Q && o.P && o.c);
  const double a = 20 * M_PI / 180;
  EXPECT_NEAR(o.C->y, 1.5 + 4, 1e-12);
  // Distance from the centre to the right flank (through (w, g/2) at the side angle) equals rf.
  const double dist = (o.C->x - *o.w) * std::cos(a) + (o.C->y - 1.5) * std::sin(a);
  EXPECT_NEAR(dist, 4, 1e-9);
  EXPECT_NEAR(std::hypot(o.C->x - o.Q->x, o.C->y - o.Q->y), 4, 1e-12);
  EXPECT_NEAR(std::hypot(o.P->x, o.P->y - *o.c), 25.555 / 2, 1e-12);
  ASSERT_TRUE(o.R_tela);
  EXPECT_DOUBLE_EQ(*o.R_tela, 12.78);
  EXPECT_NE(*o.w_tela, *o.w);
}

// At 90° (and a hair off it) the flanks never meet the roll surface: the widths, the fillet and the
// template width are left out; the height, the depth and the bottom-radius tip stay.
TEST(CotasRedondoAngulo, AnguloDeNoventaGraus) {
  for (double graus : {90.0, 90.0 - 1e-12, -90.0, 270.0}) {
    const GeometriaRedondoAngulo o = cotas::geometria_redondo_angulo(entrada(2, 2, 20, 20, graus, 2));
    EXPECT_FALSE(o.w) << graus;
    EXPECT_FALSE(o.wc) << graus;
    EXPECT_FALSE(o.C) << graus;
    EXPECT_FALSE(o.Q) << graus;
    EXPECT_FALSE(o.W) << graus;
    EXPECT_TRUE(o.h) << graus;
    EXPECT_TRUE(o.P) << graus;
    EXPECT_TRUE(o.profundidade) << graus;
  }
}

}  // namespace
