// Oval dimensioning geometry: the worked example, the template plate, and heights and gaps that
// leave values undefined.
#include "calc/cotas/oval.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using cotas::EntradaOval;
using cotas::GeometriaOval;

// w = 60, h = 20, g = 4, rc = 3, Rb = 50; the outline puts the groove edge at 28 and x26 at 33.6.
EntradaOval exemplo() {
  EntradaOval e;
  e.texto_luz = "4";
  e.g = 4, e.rc = 3, e.w = 60, e.h = 20, e.Rb = 50;
  e.x25 = 28, e.x26 = 33.6, e.y26 = 2;
  return e;
}

cotas::Valor x(const cotas::PontoOpcional& p) { return p ? cotas::Valor(p->x) : std::nullopt; }
cotas::Valor y(const cotas::PontoOpcional& p) { return p ? cotas::Valor(p->y) : std::nullopt; }

TEST(CotasOval, ExemploResolvido) {
  const GeometriaOval o = cotas::geometria_oval(exemplo());
  struct {
    const char* nome;
    cotas::Valor valor;
    double esperado;
  } casos[] = {
      {"R", o.R, 50},         {"b", o.b, 54.2586},  {"d", o.d, 8},
      {"C.x", x(o.C), 28},    {"C.y", y(o.C), 5},
      // On the 1:1 sheet P lies at (167.10, 103.02) and Q at (176.97, 107.82): X = 150 + x,
      // Y = 110 - y.
      {"P.x", x(o.P), 17.10}, {"P.y", y(o.P), 6.98}, {"F.x", x(o.F), 26.97}, {"F.y", y(o.F), 2.18},
      // Template: Wt from 2·28 + 20 = 76, Ht from 10 - 2 + 20 = 28.
      {"f", o.f, 20},         {"Wt", o.Wt, 80},     {"Ht", o.Ht, 40},     {"yB", o.yB, -30},
      {"yT", o.yT, 10},       {"yG", o.yG, 2},
  };
  for (const auto& c : casos) {
    ASSERT_TRUE(c.valor) << c.nome;
    EXPECT_NEAR(*c.valor, c.esperado, 6e-3) << c.nome;
  }
}

// A zero fillet radius puts the call-out tip on the roll-surface line at the groove edge.
TEST(CotasOval, ConcordanciaZero) {
  EntradaOval e = exemplo();
  e.rc = 0;
  const GeometriaOval o = cotas::geometria_oval(e);
  ASSERT_TRUE(o.F);
  EXPECT_NEAR(o.F->y, 2, 1e-12);
  EXPECT_NEAR(o.F->x, std::sqrt(50.0 * 50 - 42.0 * 42), 1e-9);
}

TEST(CotasOval, ValoresIndefinidos) {
  struct Caso {
    const char* nome;
    double h, g;
    bool R, b, C;
  } casos[] = {
      {"altura 0 (passe sem cálculo)", 0, 4, false, false, false},
      {"luz acima da altura", 20, 24, true, false, false},
      {"luz igual à altura", 20, 20, true, true, true},
  };
  for (const auto& c : casos) {
    EntradaOval e = exemplo();
    e.h = c.h, e.g = c.g;
    const GeometriaOval o = cotas::geometria_oval(e);
    EXPECT_EQ(bool(o.R), c.R) << c.nome;
    EXPECT_EQ(bool(o.P), c.R) << c.nome;
    EXPECT_EQ(bool(o.b), c.b) << c.nome;
    EXPECT_EQ(bool(o.Wt), c.b) << c.nome;  // the allowance is chosen from b
    EXPECT_EQ(bool(o.C), c.C) << c.nome;
    EXPECT_EQ(bool(o.F), c.C) << c.nome;
    EXPECT_TRUE(o.d) << c.nome;  // the depth needs no root
  }
  // A fillet that cannot reach the arc.
  EntradaOval e = exemplo();
  e.g = 300;
  EXPECT_FALSE(cotas::geometria_oval(e).C);
}

}  // namespace
