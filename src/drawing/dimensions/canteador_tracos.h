// Drawing steps shared by the dimension routines of the edging pass and the self-centring square:
// lines in black or in the output's current colour, text measures, level and turned texts, each
// drawn only while the dimensions are asked for ("Imprimir cotas" / "Cotar") and refused at a
// coordinate that is not finite. Positions and measures are made whether or not anything is drawn.
#pragma once

#include <string>

#include "drawing/dimensions/cotas_api.h"

namespace cotas_tracos {

// The arrow and leader constants of the output (picture units or sheet mm).
struct Setas {
  float c70, c2_70, s70, s2_70, c55, s55, c85, s85;
  float meia_base;  // half base of a straight arrowhead
  float comprimento;  // length of a straight arrowhead (20 units, 2 mm)
};
Setas setas_de(const ContextoCotas& c);

// A line in explicit black (extension lines; the picture's black lines).
void preta(ContextoCotas& c, double x1, double y1, double x2, double y2);
// A line in the output's current drawing colour (arrowhead strokes, printed dimension lines).
void livre(ContextoCotas& c, double x1, double y1, double x2, double y2);
// The same whether or not the dimensions are asked for (the outline of a template's plate).
void sempre(ContextoCotas& c, double x1, double y1, double x2, double y2);
// The output's text height and width of a text in its current font.
double altura_texto(ContextoCotas& c, const std::string& t);
double largura_texto(ContextoCotas& c, const std::string& t);
// A level text with its top-left corner at (x, y): the print position is set in any case.
void imprime(ContextoCotas& c, const std::string& t, double x, double y);
// A turned text (tenths of a degree) with its reference corner at (x, y).
void girado(ContextoCotas& c, const std::string& t, int angulo, double x, double y);

// Texts of values: the plain number (regional decimal comma) and a masked one.
std::string plano(double v);
std::string mascara(double v, const char* mask);
// An angle in radians as the drawings label it: degrees through "##0.0" and "°".
std::string texto_angulo(const ContextoCotas& c, double radianos);

}  // namespace cotas_tracos
