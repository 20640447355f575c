/*
 * Pins down the numeric edges of the geometry helpers: inverse sine and cosine, circular segment
 * area, the arc between two inclined lines and the stepped limit on the spread. The segment area
 * rests on the two inverse functions, so their behaviour outside −1..1 decides which segments fail
 * and which still give a number. Results come back as return values, through the flecha reference
 * or in a PasseEmCalculo, and input without a result raises ErroCalculo.
 */
#include "calc/geometria.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kPi = 4 * std::atan(1.0);

struct CasoAngulo {
  double x;
  double esperado;
};

// Beyond ±1 the result stays finite and matches atan(x / sqrt(|1 − x²|)): for 2 that is atan(2 /
// √3) = 0.857072. At exactly ±1 the root is zero, which the next test expects to fail.
TEST(GeometriaArcoSeno, ValoresDentroEForaDoDominio) {
  for (const CasoAngulo& c : {CasoAngulo{0.5, 0.523599}, CasoAngulo{-0.5, -0.523599}, CasoAngulo{0, 0},
                              CasoAngulo{2, 0.857072}, CasoAngulo{-2, -0.857072}}) {
    EXPECT_NEAR(arco_seno(c.x), c.esperado, 1e-6) << c.x;
  }
}

TEST(GeometriaArcoSeno, UmEMenosUmFalham) {
  EXPECT_THROW(arco_seno(1), ErroCalculo);
  EXPECT_THROW(arco_seno(-1), ErroCalculo);
}

// Unlike the inverse sine, arguments above 1 give an angle of 0.
TEST(GeometriaArcoCosseno, ValoresDentroEForaDoDominio) {
  EXPECT_EQ(arco_cosseno(1), 0.0);  // exactly
  for (const CasoAngulo& c : {CasoAngulo{0.5, 1.047198}, CasoAngulo{0, kPi / 2}, CasoAngulo{-0.5, 2.094395},
                              CasoAngulo{1.2, 0}, CasoAngulo{50, 0}}) {
    EXPECT_NEAR(arco_cosseno(c.x), c.esperado, 1e-6) << c.x;
  }
}

TEST(GeometriaArcoCosseno, MenosUmEAbaixoFalham) {
  EXPECT_THROW(arco_cosseno(-1), ErroCalculo);
  EXPECT_THROW(arco_cosseno(-1.5), ErroCalculo);
  EXPECT_THROW(arco_cosseno(std::nan("")), ErroCalculo);
}

// A positive sagitta sets the angle and the chord is ignored; a sagitta of 0 switches to the
// chord. The area is r²/2·(t − sin t): for r = 10 and chord 10, t = 1.0472 and 50·(1.0472 −
// 0.8660) = 9.0586.
TEST(GeometriaSegmentoCircular, PorFlechaOuPorCorda) {
  struct Caso {
    double r, h, c, area;
  };
  for (const Caso& c : {
           Caso{10, 0, 10, 9.0586},           // by the chord: t = 2·asin(0.5)
           Caso{10, 10, 0, 50 * kPi},         // half circle by its sagitta
           Caso{10, -1, 123, 0},              // negative sagitta: no segment
           Caso{10, 2.928932, 0, 28.5398},    // quarter-circle corner: r²(π/4 − 1/2)
       }) {
    EXPECT_NEAR(area_segmento_circular(c.r, c.h, c.c), c.area, 1e-3) << c.r << " " << c.h << " " << c.c;
  }
}

TEST(GeometriaSegmentoCircular, ForaDoDominio) {
  // The sagitta enters as the cosine 1 − h/r, here 1 − 20/10 = −1, which arco_cosseno rejects.
  EXPECT_THROW(area_segmento_circular(10, 20, 0), ErroCalculo);  // full circle
  EXPECT_THROW(area_segmento_circular(10, 25, 0), ErroCalculo);  // beyond it
  EXPECT_THROW(area_segmento_circular(10, 0, 20), ErroCalculo);  // chord = diameter
  EXPECT_THROW(area_segmento_circular(0, 0, 5), ErroCalculo);    // no radius
  // A chord longer than the diameter gives the finite, non-geometric angle of arco_seno.
  const double t = 2 * arco_seno(1.5);
  EXPECT_NEAR(area_segmento_circular(10, 0, 30), 50 * (t - std::sin(t)), 1e-9);
}

TEST(GeometriaRelacaoRaioAngulo, FlechaERaioDaLuz) {
  PasseEmCalculo pc;
  double flecha = 0;
  // Half the difference of the first two lengths is d = 5. The radius is d / (1/cos 30° − 1) =
  // 32.3205 and the sagitta is radius·(1 − cos 30°) = 4.3301.
  relacao_raio_angulo(pc, 20, 10, 30 * kPi / 180, flecha);
  EXPECT_NEAR(flecha, 4.330127, 1e-6);
  EXPECT_NEAR(pc.raio_luz, 32.320508, 1e-6);

  // 45°: the arc tangent to two lines at a right angle, apex d inside their intersection.
  relacao_raio_angulo(pc, 30, 20, kPi / 4, flecha);
  EXPECT_NEAR(pc.raio_luz, 5 / (std::sqrt(2.0) - 1), 1e-9);
}

TEST(GeometriaRelacaoRaioAngulo, AnguloZeroFalhaSemAlterarNada) {
  PasseEmCalculo pc;
  // Known values in both outputs show that the failure comes before either is written; at angle 0
  // the divisor 1/cos − 1 is zero.
  pc.raio_luz = 7;
  double flecha = 3;
  EXPECT_THROW(relacao_raio_angulo(pc, 20, 10, 0, flecha), ErroCalculo);
  EXPECT_EQ(flecha, 3);
  EXPECT_EQ(pc.raio_luz, 7);
}

TEST(GeometriaFaixasAcrescimo, LimitesDasFaixas) {
  PasseEmCalculo pc;
  pc.altura_saida = 40;
  pc.largura_saida = 1000;
  // Widths of 1000 and 0 keep the width limit far away, so the steps show alone.
  pc.largura_entrada = 0;
  struct Caso {
    double x, flecha;
  };
  // Each step includes its upper end: 0.05 still gives 1 and 0.0500001 gives 2. The values 1 to 5
  // are 2.5 % to 12.5 % of the exit height 40.
  for (const Caso& c : {Caso{0.0000001, 1.0}, Caso{0.05, 1.0}, Caso{0.0500001, 2.0}, Caso{0.15, 2.0},
                        Caso{0.2, 3.0}, Caso{0.3, 3.0}, Caso{0.31, 4.0}, Caso{0.5, 4.0}, Caso{0.6, 5.0},
                        Caso{3, 5.0}}) {
    EXPECT_NEAR(limita_acrescimo_por_faixa(pc, c.x), c.flecha, 1e-12) << c.x;
  }
}

TEST(GeometriaFaixasAcrescimo, LimitadaPelaLarguraDeEntrada) {
  PasseEmCalculo pc;
  pc.altura_saida = 40;
  pc.largura_saida = 60;
  pc.largura_entrada = 58;
  // A ratio of 0.6 alone would give 5; half the width difference, (60 − 58) / 2 = 1, is smaller
  // and wins.
  EXPECT_NEAR(limita_acrescimo_por_faixa(pc, 0.6), 1.0, 1e-12);
}

TEST(GeometriaFaixasAcrescimo, SemReducaoNaoHaFaixa) {
  PasseEmCalculo pc;
  pc.altura_saida = 40;
  EXPECT_THROW(limita_acrescimo_por_faixa(pc, 0), ErroCalculo);
  EXPECT_THROW(limita_acrescimo_por_faixa(pc, -0.2), ErroCalculo);
}

}  // namespace
