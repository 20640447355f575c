/*
 * Checks the view arithmetic of a contact drawing without any window: zoom steps, drag offsets and
 * the angle slider. Each function takes the former state and returns the next one, so the tests
 * chain calls by passing a result back in. The slider state holds its position in tenths of a
 * degree next to the angle itself.
 */
#include "calc/analise/contato.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ContatoZoom, StepsGoBackTheWayTheyCameAndStayWithinTheirBounds) {
  const std::vector<double> subida = {0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.5, 2.0, 2.5};
  for (std::size_t i = 0; i + 1 < subida.size(); ++i) {
    EXPECT_DOUBLE_EQ(zoom_mais(subida[i]), subida[i + 1]) << subida[i];
    EXPECT_DOUBLE_EQ(zoom_menos(subida[i + 1]), subida[i]) << subida[i + 1];
  }
  // A long run of small steps lands on the tenths.
  double z = 0.3;
  for (int i = 0; i < 7; ++i) z = zoom_mais(z);
  // Compared exactly: a sum left just under 1 would take one more 0.1 step, and the 1.5 expected
  // next would fail.
  EXPECT_EQ(z, 1.0);
  EXPECT_EQ(zoom_mais(z), 1.5);
  EXPECT_DOUBLE_EQ(zoom_menos(0.3), 0.3);
  EXPECT_DOUBLE_EQ(zoom_mais(34), 34);
  EXPECT_DOUBLE_EQ(zoom_mais(33.8), 34);
  // A fitted zoom steps as it is.
  EXPECT_DOUBLE_EQ(zoom_mais(2.0968), 2.5968);
  EXPECT_DOUBLE_EQ(zoom_menos(0.8765), 0.7765);
  EXPECT_DOUBLE_EQ(zoom_de_entrada(2.7), 2);
  EXPECT_DOUBLE_EQ(zoom_de_entrada(0.4), 1);
}

TEST(ContatoArrasto, HorizontalAsItIsVerticalRoundedAndFarOffsetsBackToZero) {
  struct Caso {
    DeslocamentoVista antes;
    double x0, y0, x, y;
    DeslocamentoVista depois;
  };
  // Halves round to the even number, so 2.5 gives 2 and 3.5 gives 4. Each axis resets by itself:
  // 150 + 60 = 210 clears y while x keeps 150, and -190 - 15 = -205 clears x.
  const Caso casos[] = {
      {{0, 0}, 0, 0, 12.3, 3.5, {12.3, 4}},
      {{0, 0}, 0, 0, 0, 2.5, {0, 2}},
      {{0, 0}, 0, 10, 0, 6.5, {0, -4}},   // downwards: 3.5 rounds to 4, subtracted
      {{0, 0}, 0, 0, 250, 0, {0, 0}},     // beyond 200 to the right: back to 0
      {{150, 150}, 0, 0, 0, 60, {150, 0}},
      {{-190, 0}, 5, 0, -10, 0, {0, 0}},
  };
  for (const auto& c : casos) {
    const DeslocamentoVista d = arrasta_vista(c.antes, c.x0, c.y0, c.x, c.y);
    EXPECT_DOUBLE_EQ(d.x, c.depois.x) << c.x << "," << c.y;
    EXPECT_DOUBLE_EQ(d.y, c.depois.y) << c.x << "," << c.y;
  }
}

TEST(ContatoAngulo, ArrowsWidenTheSliderAndTheLeftOneGoesBelowZero) {
  EXPECT_DOUBLE_EQ(passo_angulo("10,0"), 10);
  EXPECT_DOUBLE_EQ(passo_angulo("0,5"), 0.5);
  EXPECT_DOUBLE_EQ(passo_angulo("abc"), 0.1);

  ControleAngulo c{350, 300, 30, 30};
  c = seta_angulo(c, 10, true);
  EXPECT_EQ(c, (ControleAngulo{400, 400, 40, 40}));
  c = seta_angulo(c, 10, true);
  EXPECT_EQ(c, (ControleAngulo{500, 500, 50, 50}));
  // Back below 35°: the right arrow puts the maximum back at 350.
  c = seta_angulo(ControleAngulo{350, 100, 10, 10}, 1, true);
  EXPECT_EQ(c, (ControleAngulo{350, 110, 11, 11}));

  // The position stops at 0, so here it no longer matches the angle of -0.5.
  c = seta_angulo(ControleAngulo{}, 0.5, false);
  EXPECT_EQ(c.posicao, 0);
  EXPECT_DOUBLE_EQ(c.texto, -0.5);
  EXPECT_DOUBLE_EQ(c.angulo, -0.5);
}

TEST(ContatoAngulo, TypedAngle) {
  auto c = angulo_digitado(ControleAngulo{}, "12,34");
  ASSERT_TRUE(c);
  // The angle follows the whole slider position: 12,34 becomes 123 tenths, hence 12.3.
  EXPECT_EQ(c->posicao, 123);
  EXPECT_DOUBLE_EQ(c->angulo, 12.3);
  EXPECT_EQ(c->maximo, 350);
  c = angulo_digitado(ControleAngulo{350, 100, 10, 10}, "20");
  EXPECT_EQ(c->maximo, 350);
  EXPECT_EQ(c->posicao, 200);
  c = angulo_digitado(ControleAngulo{}, "40");
  EXPECT_EQ(c->maximo, 400);
  EXPECT_EQ(c->posicao, 400);
  EXPECT_FALSE(angulo_digitado(ControleAngulo{}, ""));
  EXPECT_FALSE(angulo_digitado(ControleAngulo{}, "doze"));
}

}  // namespace
