// Coordinates of the groove drawing: drawing millimetres (origin at the crossing of the centre
// lines, y upward) to the picture units of the drawing window (0..1000 both ways, y downward) and
// to sheet millimetres of the printed groove sheet (y downward).
#pragma once

#include <array>

// The part of the drawing plane the drawing window's picture shows, as its view set-up recorded
// it: x[1] left, x[2] right, y[1] top, y[2] bottom (drawing mm; index 0 unused).
struct JanelaTela {
  std::array<double, 3> x{};
  std::array<double, 3> y{};
};

// The print scale of the sheet being printed.
struct EscalaImpressao {
  int modo = 0;       // 0 automatic, 1 scale 1:1, 2 free scale
  float fator = 2;    // fator_escala_impressao: twice the sheet mm per drawing mm
};

// Picture x and y of a drawing point (the ratio 1000 / extent is rounded to single precision
// first, as the picture's conversions always did).
double calcula_x_tela(const JanelaTela& j, float x);
double calcula_y_tela(const JanelaTela& j, float y);
// A length in picture units as drawing mm, along x and along y.
double calcula_fator_x_tela(const JanelaTela& j, float a);
double calcula_fator_y_tela(const JanelaTela& j, float a);

// Sheet x of the drawing origin: 120 mm on the automatic sheet, 150 mm on the 1:1 and free sheets.
float centro_folha_x(int modo_escala_impressao);
// Sheet y of the drawing origin, in every mode.
constexpr float kCentroFolhaY = 110.0f;

// Sheet mm of a drawing coordinate at the scale factor s (single-precision arithmetic).
float calcula_x_impressora(int modo_escala_impressao, float x, float s);
float calcula_y_impressora(float y, float s);
inline float calcula_x_impressora(const EscalaImpressao& e, float x) { return calcula_x_impressora(e.modo, x, e.fator); }
inline float calcula_y_impressora(const EscalaImpressao& e, float y) { return calcula_y_impressora(y, e.fator); }
