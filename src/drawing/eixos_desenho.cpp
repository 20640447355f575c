/*
 * Draws horizontal and vertical centre lines through the middle of a drawing, each one inside
 * traco_ponto, which sets the dash-dot style around it. The screen methods centre on the fixed
 * point 500, 500; the paper ones take x from centro_folha_x for the print mode and y from
 * kCentroFolhaY. Line ends come either from the drawing's size, converted by the coordinate
 * functions, or from the caller, whose values go to the surface unconverted.
 */
#include "drawing/eixos_desenho.h"

#include <cmath>

using platform::DrawingSurface;
using platform::DrawStyle;

namespace {

// Width and height of the drawing in picture units and in sheet mm.
double largura_tela(const GeometriaEixos& g) {
  // The size is the distance between the converted far edge and the converted 0, so a constant
  // offset in the conversion cancels out.
  return calcula_x_tela(g.janela, g.largura_desenho) - calcula_x_tela(g.janela, 0);
}
double altura_tela(const GeometriaEixos& g) {
  // The absolute value keeps the height positive whichever way y runs; a negative H would turn the
  // overshoot added by the callers inwards.
  return std::fabs(calcula_y_tela(g.janela, g.altura_desenho) - calcula_y_tela(g.janela, 0));
}
double largura_papel(const GeometriaEixos& g) {
  return calcula_x_impressora(g.escala, g.largura_desenho) - calcula_x_impressora(g.escala, 0);
}
double altura_papel(const GeometriaEixos& g) {
  return std::fabs(calcula_y_impressora(g.escala, g.altura_desenho) - calcula_y_impressora(g.escala, 0));
}

// Draws with dash-dot and then restores the style kept, or leaves it solid.
template <class F>
void traco_ponto(DrawingSurface& p, bool restaura, F&& desenha) {
  // Read before the style changes, or dash-dot itself would be put back.
  const DrawStyle antes = p.draw_style();
  p.set_draw_style(DrawStyle::DashDot);
  desenha();
  p.set_draw_style(restaura ? antes : DrawStyle::Solid);
}

void horizontal_tela(DrawingSurface& p, const GeometriaEixos& g) {
  const double W = largura_tela(g);
  // The ends lie on the drawing's edges with no overshoot: W = 600 runs from 200 to 800.
  p.line(static_cast<float>(500 - W / 2), 500, static_cast<float>(500 + W / 2), 500);
}

void horizontal_papel(DrawingSurface& p, const GeometriaEixos& g) {
  const double W = largura_papel(g), c = centro_folha_x(g.escala.modo);
  p.line(static_cast<float>(c - W / 2 - 2), kCentroFolhaY, static_cast<float>(c + W / 2 + 2), kCentroFolhaY);
}

void vertical_papel(DrawingSurface& p, const GeometriaEixos& g, float y1, float y2) {
  const float c = centro_folha_x(g.escala.modo);
  p.line(c, y1, c, y2);
}

}  // namespace

void EixosHV(DrawingSurface& p, const GeometriaEixos& g) {
  traco_ponto(p, true, [&] {
    const double H = altura_tela(g);
    horizontal_tela(p, g);
    p.line(500, static_cast<float>(500 - H / 2 - 15), 500, static_cast<float>(500 + H / 2 + 15));
  });
}

void EixosHVEspecial(DrawingSurface& p, const GeometriaEixos& g, float yinic, float yfim) {
  traco_ponto(p, true, [&] {
    horizontal_tela(p, g);
    p.line(500, yinic, 500, yfim);
  });
}

void EixosVEspecial(DrawingSurface& p, float yinic, float yfinal) {
  traco_ponto(p, true, [&] { p.line(500, yinic, 500, yfinal); });
}

void EixosVPerfil(DrawingSurface& p, const GeometriaEixos& g) {
  traco_ponto(p, true, [&] {
    const double H = altura_tela(g);
    // Stops at the centre: H = 400 gives 285 to 500, so only the half with the smaller y gets a
    // line.
    p.line(500, static_cast<float>(500 - H / 2 - 15), 500, 500);
  });
}

void EixosHVPrinter(DrawingSurface& p, const GeometriaEixos& g) {
  traco_ponto(p, false, [&] {
    const double H = altura_papel(g);
    horizontal_papel(p, g);
    vertical_papel(p, g, static_cast<float>(kCentroFolhaY - H / 2 - 2), static_cast<float>(kCentroFolhaY + H / 2 + 2));
  });
}

void EixosHVPrinterEspecial(DrawingSurface& p, const GeometriaEixos& g, float yinic, float yfim) {
  traco_ponto(p, false, [&] {
    horizontal_papel(p, g);
    vertical_papel(p, g, yinic, yfim);
  });
}

void EixosVPrinterDogbone(DrawingSurface& p, const GeometriaEixos& g, float yinic, float yfim) {
  traco_ponto(p, false, [&] { vertical_papel(p, g, yinic, yfim); });
}

// Draws the same line as EixosVPrinterDogbone; only the style left behind differs.
void EixosVChapelonaPrinter(DrawingSurface& p, const GeometriaEixos& g, float yinic, float yfinal) {
  traco_ponto(p, true, [&] { vertical_papel(p, g, yinic, yfinal); });
}

void EixosVPerfilPrinter(DrawingSurface& p, const GeometriaEixos& g, float yinic, float yfinal) {
  traco_ponto(p, true, [&] { vertical_papel(p, g, yinic, yfinal); });
}
