// Diamond dimensioning geometry: the worked example, the template size series, the flank-angle gate
// and the reading of the pass.
#include "calc/cotas/diamante.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "calc/contorno/contorno_tabela.h"
#include "model/projeto.h"

namespace {

using cotas::EntradaDiamante;
using cotas::GeometriaDiamante;

// D = 60, d = 40, s0 = 4, s = 6, R = 5, rf = 3, B = 63, y27 = 3, x26 the fillet centre's x.
EntradaDiamante exemplo() {
  EntradaDiamante e;
  e.texto_luz = "6";
  e.s = 6, e.s0 = 4, e.D = 60, e.d = 40, e.R = 5, e.rf = 3, e.B = 63;
  e.x26 = 27.9083, e.x27 = 1.2 * 27.9083, e.y27 = 3;
  return e;
}

TEST(CotasDiamante, ExemploResolvido) {
  const GeometriaDiamante g = cotas::geometria_diamante(exemplo());
  const double graus = 180 / M_PI;
  struct Caso {
    const char* nome;
    cotas::Valor valor;
    double esperado;
  } casos[] = {
      {"a", g.a ? cotas::Valor(*g.a * graus) : std::nullopt, 33.690},
      {"phi", g.phi, 56.310},
      {"yc", g.yc, 14.9907},
      {"yb", g.yb, 19.9907},
      {"t", g.t, 16.9907},
      {"H", g.H, 39.9815},
      {"bs", g.bs, 27.0},
      {"bs0", g.bs0, 28.5},
      {"T1.x", g.T1 ? cotas::Valor(g.T1->x) : std::nullopt, 2.7735},
      {"T1.y", g.T1 ? cotas::Valor(g.T1->y) : std::nullopt, 19.1510},
      {"y24", g.y24, 3.5038},
      {"x24", g.x24, 26.2442},
      {"Cf.x", g.Cf ? cotas::Valor(g.Cf->x) : std::nullopt, 27.9083},
      {"Cf.y", g.Cf ? cotas::Valor(g.Cf->y) : std::nullopt, 6.0},
      {"Pf.x", g.Pf ? cotas::Valor(g.Pf->x) : std::nullopt, 26.8823},
      {"Pf.y", g.Pf ? cotas::Valor(g.Pf->y) : std::nullopt, 3.1809},
      {"Pb.x", g.Pb ? cotas::Valor(g.Pb->x) : std::nullopt, 1.7101},
      {"Pb.y", g.Pb ? cotas::Valor(g.Pb->y) : std::nullopt, 19.6892},
      // The template of the same pass: Wt = 80 (from 75.82), Ht = 40 (from 36.99).
      {"Wt", g.Wt, 80},
      {"Ht", g.Ht, 40},
      {"yL", g.yL, -20.0093},
  };
  for (const auto& c : casos) {
    ASSERT_TRUE(c.valor) << c.nome;
    EXPECT_NEAR(*c.valor, c.esperado, 6e-4) << c.nome;
  }
  EXPECT_TRUE(g.angulo_valido());
}

// The profile's example: s = s0 = 4, D = 50, d = 35, R = 4, rf = 3, B = 50; and the same with s = 6,
// where the depth stays, the width at the roll surface narrows, and bs0 (the angle label) stays.
TEST(CotasDiamante, ExemploDoPerfil) {
  struct {
    double s;
    double a_graus, phi, yb, t, largura, bs0;
  } casos[] = {{4, 34.992, 55.008, 16.617, 14.617, 44.286, 22.143}, {6, 34.992, 55.008, 17.617, 14.617, 41.43, 22.143}};
  for (const auto& c : casos) {
    EntradaDiamante e;
    e.s = c.s, e.s0 = 4, e.D = 50, e.d = 35, e.R = 4, e.rf = 3, e.B = 50, e.y27 = c.s / 2;
    const GeometriaDiamante g = cotas::geometria_diamante(e);
    ASSERT_TRUE(g.a && g.phi && g.yb && g.t && g.bs && g.bs0) << c.s;
    EXPECT_NEAR(*g.a * 180 / M_PI, c.a_graus, 1e-3) << c.s;
    EXPECT_NEAR(*g.phi, c.phi, 1e-3) << c.s;
    EXPECT_NEAR(*g.yb, c.yb, 1e-3) << c.s;
    EXPECT_NEAR(*g.t, c.t, 1e-3) << c.s;
    EXPECT_NEAR(2 * *g.bs, c.largura, 5e-3) << c.s;
    EXPECT_NEAR(*g.bs0, c.bs0, 1e-3) << c.s;
  }
}

// The plate's side allowance doubles from a half width of exactly 100 on.
TEST(CotasDiamante, FolgaDaChapelona) {
  EXPECT_EQ(cotas::folga_chapelona(99.999), 20);
  EXPECT_EQ(cotas::folga_chapelona(100), 40);
}

// A zero or missing diagonal closes the gate of all six routines; every quantity that needs the
// angle is missing, never a NaN; what needs no angle (the bottom-radius tip) needs yc and is missing
// too, while the angle label's phi stays defined where the minor diagonal is 0.
TEST(CotasDiamante, DiagonaisDegeneradas) {
  struct Caso {
    const char* nome;
    cotas::Valor D, d;
    bool phi_existe;
  } casos[] = {
      {"D = 0", 0.0, 40.0, true},
      {"d = 0", 60.0, 0.0, true},
      {"ambas 0", 0.0, 0.0, true},
      {"D negativa", -60.0, 40.0, true},
      {"D vazia", std::nullopt, 40.0, false},
  };
  for (const auto& c : casos) {
    EntradaDiamante e = exemplo();
    e.D = c.D, e.d = c.d;
    const GeometriaDiamante g = cotas::geometria_diamante(e);
    EXPECT_FALSE(g.angulo_valido()) << c.nome;
    EXPECT_EQ(bool(g.phi), c.phi_existe) << c.nome;
    for (const cotas::Valor& x : {g.yc, g.yb, g.t, g.H, g.bs, g.bs0, g.x24, g.Wt, g.Ht, g.yL})
      EXPECT_FALSE(x) << c.nome;
    EXPECT_FALSE(g.Pf) << c.nome;
    EXPECT_FALSE(g.Pb) << c.nome;
  }
}

// A missing bottom radius drops what hangs on it and keeps the rest.
TEST(CotasDiamante, ValorAusenteSoDerrubaOQueDependeDele) {
  EntradaDiamante e = exemplo();
  e.R = std::nullopt;
  GeometriaDiamante g = cotas::geometria_diamante(e);
  EXPECT_TRUE(g.angulo_valido());
  EXPECT_FALSE(g.yb);
  EXPECT_FALSE(g.Pb);
  EXPECT_FALSE(g.Ht);
  ASSERT_TRUE(g.bs);
  EXPECT_NEAR(*g.bs, 27.0, 1e-9);

  e = exemplo();
  e.B = std::nullopt;
  g = cotas::geometria_diamante(e);
  EXPECT_FALSE(g.bs);
  EXPECT_FALSE(g.Wt);  // the allowance is chosen from bs
  ASSERT_TRUE(g.Pf);   // the fillet does not need the width
  EXPECT_NEAR(g.Pf->x, 26.8823, 6e-4);
}

TEST(CotasDiamante, LeituraDoPasse) {
  auto prj = std::make_unique<Projeto>();
  TabelaContorno t;
  const int p = 3;
  auto& c = prj->dados_passe[p];
  c[1] = "6", c[2] = "4", c[3] = "60", c[4] = "40", c[5] = "5", c[6] = "";
  prj->resultados_passe[p][16] = 63;
  t.contorno_x[26] = 27.9, t.contorno_x[27] = 33.5, t.contorno_y[27] = 3;
  EntradaDiamante e = cotas::le_entrada_diamante(*prj, p, t);
  EXPECT_EQ(e.texto_luz, "6");
  ASSERT_TRUE(e.rf);
  EXPECT_EQ(*e.rf, 0);  // an empty fillet reads 0, as the outline reads it
  EXPECT_EQ(*e.B, 63);
  EXPECT_EQ(*e.x26, 27.9);

  c[6] = "x";
  c[3] = "6,0,0";
  e = cotas::le_entrada_diamante(*prj, p, t);
  EXPECT_FALSE(e.rf);
  EXPECT_FALSE(e.D);

  // Working values: the gap always, the flank angle only when it exists.
  prj->passe_em_calculo.angulo_flanco_canal = 9;
  cotas::grava_trabalho_diamante(*prj, e, cotas::geometria_diamante(e));
  EXPECT_EQ(prj->passe_em_calculo.luz, 6);
  EXPECT_EQ(prj->passe_em_calculo.angulo_flanco_canal, 9);
  c[3] = "60";
  e = cotas::le_entrada_diamante(*prj, p, t);
  cotas::grava_trabalho_diamante(*prj, e, cotas::geometria_diamante(e));
  EXPECT_NEAR(prj->passe_em_calculo.angulo_flanco_canal, std::atan(40.0 / 60.0), 1e-12);

  // A pass outside the table reads nothing.
  e = cotas::le_entrada_diamante(*prj, 99, t);
  EXPECT_FALSE(e.s);
  EXPECT_EQ(e.texto_luz, "");
}

}  // namespace
