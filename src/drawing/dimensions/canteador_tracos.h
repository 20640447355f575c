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

// Straight arrowhead on a vertical line with its tip at (x, y): its base one arrowhead length
// below the tip when it points up, above when it points down; the corner at +half base first
// unless `menos_primeiro`.
void seta_v(ContextoCotas& c, const Setas& s, double x, double y, bool para_cima, bool menos_primeiro = false);
// The same on a horizontal line; `mais_primeiro` puts the corner at +half base (output y) first.
void seta_h(ContextoCotas& c, const Setas& s, double x, double y, bool para_esquerda, bool mais_primeiro);

// Radius call-out at (xp, yp): the leader at 70° rising to the right (lado = +1) or falling to
// the left (lado = -1), the text, then the two arrowhead sides (or the sides before the text);
// black lines or lines in the output's current colour.
template <class Texto>
void chamada(ContextoCotas& c, const Setas& s, double xp, double yp, int lado, bool preto, Texto&& texto,
             bool texto_depois_das_pontas = false) {
  auto traco = [&](double x1, double y1) {
    if (preto) preta(c, x1, y1, xp, yp);
    else livre(c, x1, y1, xp, yp);
  };
  traco(xp + lado * s.c2_70, yp - lado * s.s70);
  if (!texto_depois_das_pontas) texto();
  traco(xp + lado * s.c55, yp - lado * s.s55);
  traco(xp + lado * s.c85, yp - lado * s.s85);
  if (texto_depois_das_pontas) texto();
}

// Texts of values: the plain number (regional decimal comma) and a masked one.
std::string plano(double v);
std::string mascara(double v, const char* mask);
// An angle in radians as the drawings label it: degrees through "##0.0" and "°".
std::string texto_angulo(const ContextoCotas& c, double radianos);

}  // namespace cotas_tracos
