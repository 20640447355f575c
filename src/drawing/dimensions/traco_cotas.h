// Drawing steps of the dimension routines of the box-family and special grooves, each exactly as
// their tables give it: the end points of every stroke in the order drawn. The lengths and
// offsets are those of the output (picture units on screen, sheet mm on paper).
//
// Every step draws only while `cotar` holds, and raises CoordenadaInvalida for a coordinate that
// is not finite or a value that could not be worked out, so the item() around it skips it.
#pragma once

#include <optional>
#include <string>

#include "drawing/dimensions/cotas_api.h"

namespace traco {

// The value, or the failure of the item that needs it.
inline double v(const std::optional<double>& x) {
  if (!x) throw CoordenadaInvalida();
  return *x;
}

// The arrowhead and leader constants of the output.
struct Medidas {
  float L;     // straight arrowhead length: 20 or 2
  float hb;    // its half base
  float c70, s70, c55, s55, c85, s85;  // radius leader and its two barbs
  explicit Medidas(const ContextoCotas& c);
};

// Extension line: in black whatever the current colour.
void extensao(ContextoCotas& c, double x1, double y1, double x2, double y2);
// Dimension line or leader: black on the picture, the page's colour on paper.
void cota(ContextoCotas& c, double x1, double y1, double x2, double y2);
// An arrowhead leg from the tip: in the output's current colour.
void perna(ContextoCotas& c, double xt, double yt, double x2, double y2);
// Straight arrowhead on a vertical line with its tip at (xt, yt): s = +1 points up (legs below the
// tip), −1 down. Legs to (xt + hb, yt + L·s), then (xt − hb, yt + L·s); `menos_primeiro` swaps them.
void ponta_v(ContextoCotas& c, const Medidas& m, double xt, double yt, int s, bool menos_primeiro = false);
// On a horizontal line: s = +1 points left (legs to the right), −1 right. Legs to
// (xt + L·s, yt + hb), then (xt + L·s, yt − hb); `menos_primeiro` swaps them.
void ponta_h(ContextoCotas& c, const Medidas& m, double xt, double yt, int s, bool menos_primeiro = false);
// A dimension line from (x, ya) to (x, yb), or from (xa, y) to (xb, y), with a head on each end
// (sa, sb as ponta_v / ponta_h take them). On paper two heads that point outward and would cross
// (the line shorter than two heads) are drawn outside instead, each pointing in onto its end, with
// the line carried on past each end by two head lengths.
void cota_v(ContextoCotas& c, const Medidas& m, double x, double ya, double yb, int sa, int sb,
            bool menos_primeiro = false);
void cota_h(ContextoCotas& c, const Medidas& m, double y, double xa, double xb, int sa, int sb,
            bool menos_primeiro = false);
// Whether the heads of a line between the coordinates a and b, senses sa and sb, go outside.
bool pontas_por_fora(const ContextoCotas& c, const Medidas& m, double a, double b, int sa, int sb);
// Radius leader from its free end P + (sx·c70, sy·s70) to the arc point P (output coordinates);
// and the two barbs of its arrowhead, from P + (sx·c55, sy·s55) and P + (sx·c85, sy·s85) to P.
// (sx, sy) = (+1, −1) goes up and to the right, (−1, +1) down and to the left.
void guia(ContextoCotas& c, const Medidas& m, double px, double py, int sx, int sy);
void farpas(ContextoCotas& c, const Medidas& m, double px, double py, int sx, int sy);

// Horizontal text with its top-left corner at (x, y); turned text (tenths of a degree).
void escreve(ContextoCotas& c, const std::string& t, double x, double y);
void escreve_girado(ContextoCotas& c, const std::string& t, int angulo, double x, double y);
// Width and height of a text in the output's current font (measured whatever `cotar` says).
double tw(const ContextoCotas& c, const std::string& t);
double th(const ContextoCotas& c, const std::string& t);

// Value texts: a mask such as "###.00", or the plain number (no mask, no trailing zeros).
std::string mascara(double valor, const char* mascara);
std::string numero_simples(double valor);

// Sets the colour of the lines drawn without one (the plate outline of the templates).
void cor(ContextoCotas& c, platform::VbColor cor);
// A line in the current colour, drawn whatever `cotar` says (the template plate).
void linha_cor_atual(ContextoCotas& c, double x1, double y1, double x2, double y2);

}  // namespace traco
