/*
 * Pins the numbers the drawings rely on: positions in a 1000-unit screen picture, millimetres on
 * the printed sheet, arrowhead offsets, template heights and font sizes. The tests run tables of
 * inputs and expected outputs through free functions and share no state, so their order does not
 * matter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calc/desenho/chapelona.h"
#include "calc/desenho/coordenadas.h"
#include "calc/desenho/fontes.h"
#include "calc/desenho/setas.h"

namespace {

// Index 1 holds the left and top edges and index 2 the right and bottom ones, so y[1] is greater
// than y[2].
JanelaTela janela(double X, double Y) {
  JanelaTela j;
  j.x[1] = -X, j.x[2] = X, j.y[1] = Y, j.y[2] = -Y;
  return j;
}

TEST(CoordenadasDesenho, PictureUnitsOfASymmetricWindow) {
  const JanelaTela j = janela(40, 25);
  struct Caso { float v; double tela; };
  for (const Caso& c : {Caso{-40, 0}, Caso{0, 500}, Caso{40, 1000}, Caso{20, 750}})
    EXPECT_NEAR(calcula_x_tela(j, c.v), c.tela, 1e-3) << "x " << c.v;
  // Picture y grows downwards from the top edge: (25 - 20) / 50 * 1000 = 100.
  for (const Caso& c : {Caso{25, 0}, Caso{0, 500}, Caso{-25, 1000}, Caso{20, 100}})
    EXPECT_NEAR(calcula_y_tela(j, c.v), c.tela, 1e-3) << "y " << c.v;
  EXPECT_NEAR(calcula_fator_x_tela(j, 1000), 80, 1e-9);
  EXPECT_NEAR(calcula_fator_y_tela(j, 1000), 50, 1e-9);
  EXPECT_NEAR(calcula_fator_x_tela(j, 40), 3.2, 1e-9);
}

TEST(CoordenadasDesenho, SheetMillimetresInEveryPrintMode) {
  struct Caso { int modo; float s, x, y, xf, yf; };
  // The expected points follow origin + x * s / 2 and 110 - y * s / 2, with the x origin at 120 in
  // mode 0 and 150 in modes 1 and 2. Mode 0 with s 10 and point (10, -4) gives 120 + 50 = 170 and
  // 110 + 20 = 130.
  for (const Caso& c : {Caso{0, 2, 0, 0, 120, 110}, Caso{1, 2, 0, 0, 150, 110}, Caso{2, 0.7f, 0, 0, 150, 110},
                        Caso{1, 2, 10, 10, 160, 100}, Caso{0, 10, 10, -4, 170, 130},
                        Caso{2, 20, -2, 1, 130, 100}}) {
    EXPECT_FLOAT_EQ(calcula_x_impressora(c.modo, c.x, c.s), c.xf) << c.modo << " " << c.x;
    EXPECT_FLOAT_EQ(calcula_y_impressora(c.y, c.s), c.yf) << c.modo << " " << c.y;
  }
}

TEST(SetasDesenho, ArrowConstantsOnScreenAndPaper) {
  const double pi = 4 * std::atan(1.0);
  struct Caso { float (*f)(double); double valor; const char* nome; };
  // Paper offsets are a tenth of the screen ones, and the seta2 variants must match the plain
  // ones.
  const Caso casos[] = {
      {calcula_seta_cos70_tela, 14.163412, "cos70_tela"},       {calcula_seta2_cos70_tela, 14.163412, "2cos70_tela"},
      {calcula_seta_sen70_tela, 38.913654, "sen70_tela"},       {calcula_seta2_sen70_tela, 38.913654, "2sen70_tela"},
      {calcula_seta_cos55_tela, 11.876201, "cos55_tela"},       {calcula_seta_sen55_tela, 16.960972, "sen55_tela"},
      {calcula_seta_cos85_tela, 1.804605, "cos85_tela"},        {calcula_seta_sen85_tela, 20.626734, "sen85_tela"},
      {calcula_meia_base_seta_tela, 11.547006, "meia_tela"},
      {calcula_seta_cos70_impressora, 1.416341, "cos70_imp"},   {calcula_seta2_cos70_impressora, 1.416341, "2cos70_imp"},
      {calcula_seta_sen70_impressora, 3.891366, "sen70_imp"},   {calcula_seta2_sen70_impressora, 3.891366, "2sen70_imp"},
      {calcula_seta_cos55_impressora, 1.187620, "cos55_imp"},   {calcula_seta_sen55_impressora, 1.696097, "sen55_imp"},
      {calcula_seta_cos85_impressora, 0.180461, "cos85_imp"},   {calcula_seta_sen85_impressora, 2.062673, "sen85_imp"},
      {calcula_meia_base_seta_impressora, 1.154701, "meia_imp"},
  };
  for (const Caso& c : casos) EXPECT_NEAR(c.f(pi), c.valor, 2e-6) << c.nome;
  EXPECT_FLOAT_EQ(converte_radianos_graus(static_cast<float>(pi / 2), pi), 90.0f);
  EXPECT_FLOAT_EQ(converte_radianos_graus(0, pi), 0.0f);
}

TEST(Chapelona, StandardTemplateHeights) {
  struct Caso { float h, esperado; };
  // A height goes up to the next standard one and an exact match stays; 25 is the floor, even for
  // negative input.
  for (const Caso& c : {Caso{-3, 25}, Caso{0, 25}, Caso{25, 25}, Caso{25.01f, 40}, Caso{40, 40}, Caso{40.01f, 50},
                        Caso{63, 63}, Caso{999, 1000}, Caso{1000, 1000}, Caso{1200, 1200}}) {
    EXPECT_FLOAT_EQ(arredonda_altura_chapelona(c.h), c.esperado) << c.h;
  }
  // The template view of a pass not calculated (height 0) is 35 mm high.
  EXPECT_FLOAT_EQ(pega_altura_chapelona(0), 35);
}

TEST(FontesTela, RequestedSizesSnapToTheOldPictureFontSizes) {
  struct Caso { double pedido, obtido; };
  // The nearest size wins, so 8.9 stays below the midpoint 9 between 8.25 and 9.75. NaN must still
  // end in a real size, the smallest.
  for (const Caso& c : {Caso{2, 8.25}, Caso{0, 8.25}, Caso{8.25, 8.25}, Caso{8.9, 8.25}, Caso{10, 9.75}, Caso{12, 12},
                        Caso{13, 13.5}, Caso{16, 18}, Caso{24, 24}, Caso{40, 24}, Caso{NAN, 8.25}}) {
    EXPECT_DOUBLE_EQ(tamanho_fonte_tela(c.pedido), c.obtido) << c.pedido;
  }
}

}  // namespace
