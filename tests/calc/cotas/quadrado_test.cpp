// Square and flat-roll dimensioning geometry.
#include "calc/cotas/quadrado.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/contorno/contorno_tabela.h"
#include "calc/cotas/mesa_lisa.h"

namespace {

using cotas::EntradaQuadrado;
using cotas::GeometriaQuadrado;

// Side 20·√2 (half diagonal 20), bottom radius 2, fillet 3, gap 4.
EntradaQuadrado exemplo() {
  EntradaQuadrado e;
  e.g = 4, e.R = 2, e.r = 3, e.a = 20 * std::sqrt(2.0);
  const double xf = 18 + 3 * (std::sqrt(2.0) - 1);
  e.x26 = xf, e.x27 = 1.2 * xf, e.y27 = 2;
  return e;
}

TEST(CotasQuadrado, Geometria) {
  const GeometriaQuadrado o = cotas::geometria_quadrado(exemplo());
  const double r2 = std::sqrt(2.0);
  struct {
    const char* nome;
    cotas::Valor valor;
    double esperado;
  } casos[] = {
      {"L", o.L, 20},
      {"c", o.c, 20 - 2 * r2},
      {"H", o.H, 22 - 2 * r2},
      {"t", o.t, 5 - 3 / r2},
      {"w", o.w, 18},
      {"s", o.s, 10},
      // The fillet centre lies at w + r·(√2 − 1), r above the roll surface.
      {"C.x", o.C ? cotas::Valor(o.C->x) : std::nullopt, 18 + 3 * (r2 - 1)},
      {"C.y", o.C ? cotas::Valor(o.C->y) : std::nullopt, 5},
      {"B.x", o.B ? cotas::Valor(o.B->x) : std::nullopt, 2 * std::sin(M_PI / 9)},
      // Template: 2·19.24 + 20 = 58.49 → 63; 19.17 − 2 + 20 = 37.17 → 40.
      {"m", o.m, 20},
      {"W", o.W, 63},
      {"HT", o.HT, 40},
      {"YP", o.YP, 22 - 2 * r2 - 40},
  };
  for (const auto& c : casos) {
    ASSERT_TRUE(c.valor) << c.nome;
    EXPECT_NEAR(*c.valor, c.esperado, 1e-9) << c.nome;
  }
  // The bottom tip lies on the bottom arc, the fillet tip on the fillet.
  EXPECT_NEAR(std::hypot(o.B->x, o.B->y - *o.c), 2, 1e-12);
  EXPECT_NEAR(std::hypot(o.P->x - o.C->x, o.P->y - o.C->y), 3, 1e-12);
}

TEST(CotasQuadrado, ValoresAusentes) {
  EntradaQuadrado e = exemplo();
  e.a = std::nullopt;  // pass not calculated
  GeometriaQuadrado o = cotas::geometria_quadrado(e);
  EXPECT_FALSE(o.H);
  EXPECT_FALSE(o.C);
  EXPECT_FALSE(o.HT);
  EXPECT_TRUE(o.t);  // gap and fillet only
  e = exemplo();
  e.r = std::nullopt;  // fillet that is no number
  o = cotas::geometria_quadrado(e);
  EXPECT_FALSE(o.P);
  EXPECT_TRUE(o.B);
  EXPECT_TRUE(o.W);
}

TEST(CotasMesaLisa, LuzDoPonto22) {
  TabelaContorno t;
  t.contorno_x[22] = 30, t.contorno_y[22] = 1.25;
  const cotas::GeometriaMesaLisa m = cotas::geometria_mesa_lisa(t);
  EXPECT_EQ(*m.luz, 2.5);
  t.contorno_y[22] = std::nan("");
  EXPECT_FALSE(cotas::geometria_mesa_lisa(t).luz);
}

}  // namespace
