// Helpers shared by the dimension-line routines of the single-arc groove families (diamond, oval,
// round, round with side angle, square, flat rolls): output coordinates of geometry values that may
// be missing, arrowheads by direction, the radius call-out in its drawing order, text measures and
// the items drawn whatever "Imprimir cotas" / "Cotar" says.
//
// A missing value (cotas::Valor empty) raises inside an item, so item() skips just that item.
#pragma once

#include <cmath>
#include <optional>
#include <string>

#include "calc/cotas/valor_cota.h"
#include "drawing/dimensions/cotas_api.h"
#include "platform/vbnum.h"

namespace cotas_arco {

using cotas::Ponto;
using cotas::PontoOpcional;
using cotas::v;
using cotas::Valor;

// The arrowhead and leader extents of the output: picture units on screen, sheet mm on paper.
struct Setas {
  float hb, c70, s70, c55, s55, c85, s85;
};
inline Setas setas(const ContextoCotas& c) {
  const double pi = c.pi();
  if (c.tela())
    return {calcula_meia_base_seta_tela(pi), calcula_seta_cos70_tela(pi), calcula_seta2_sen70_tela(pi),
            calcula_seta_cos55_tela(pi),     calcula_seta_sen55_tela(pi), calcula_seta_cos85_tela(pi),
            calcula_seta_sen85_tela(pi)};
  return {calcula_meia_base_seta_impressora(pi), calcula_seta_cos70_impressora(pi),
          calcula_seta2_sen70_impressora(pi),    calcula_seta_cos55_impressora(pi),
          calcula_seta_sen55_impressora(pi),     calcula_seta_cos85_impressora(pi),
          calcula_seta_sen85_impressora(pi)};
}

inline const Ponto& p(const PontoOpcional& q) {
  if (!q) throw cotas::SemValor{};
  return *q;
}

// Output coordinates of drawing millimetres. A point a million output units away (a flank at a
// hair under 90°, a gap of kilometres) is no drawing: the item fails like one with a missing value.
inline float no_desenho(double p) {
  if (!(std::abs(p) <= 1e6)) throw cotas::SemValor{};
  return static_cast<float>(p);
}
inline float X(const ContextoCotas& c, double mm) { return no_desenho(c.x(static_cast<float>(mm))); }
inline float Y(const ContextoCotas& c, double mm) { return no_desenho(c.y(static_cast<float>(mm))); }
inline float X(const ContextoCotas& c, const Valor& mm) { return X(c, v(mm)); }
inline float Y(const ContextoCotas& c, const Valor& mm) { return Y(c, v(mm)); }

// Straight arrowheads with the tip at (x, y), pointing toward smaller y (up), larger y (down),
// smaller x (left) or larger x (right) on the output.
inline void seta_cima(ContextoCotas& c, float x, float y) { seta(c, x, y, 0, -1); }
inline void seta_baixo(ContextoCotas& c, float x, float y) { seta(c, x, y, 0, 1); }
inline void seta_esquerda(ContextoCotas& c, float x, float y) { seta(c, x, y, -1, 0); }
inline void seta_direita(ContextoCotas& c, float x, float y) { seta(c, x, y, 1, 0); }

// Width and height of a text in the output's current font (output units).
inline float tw(ContextoCotas& c, const std::string& t) { return static_cast<float>(c.superficie.text_width(t)); }
inline float th(ContextoCotas& c, const std::string& t) { return static_cast<float>(c.superficie.text_height(t)); }

// A radius call-out with its tip at (xt, yt): the leader from its far end (sx·c70, sy·s70) away
// (sy = -1 upward on the output) to the tip, then the label, then the 55° and 85° strokes from
// their outer ends to the tip.
template <class Rotulo>
void chamada(ContextoCotas& c, float xt, float yt, int sx, int sy, Rotulo&& rotulo) {
  const Setas s = setas(c);
  linha(c, xt + sx * s.c70, yt + sy * s.s70, xt, yt);
  rotulo();
  linha(c, xt + sx * s.c55, yt + sy * s.s55, xt, yt);
  linha(c, xt + sx * s.c85, yt + sy * s.s85, xt, yt);
}
// The two strokes alone (some routines draw them apart from the leader).
inline void pontas_chamada(ContextoCotas& c, float xt, float yt, int sx, int sy) {
  const Setas s = setas(c);
  linha(c, xt + sx * s.c55, yt + sy * s.s55, xt, yt);
  linha(c, xt + sx * s.c85, yt + sy * s.s85, xt, yt);
}

// A line drawn whatever the dimension switch says (template plate edges): in `cor` when given,
// else in the output's current colour.
inline void linha_sempre(ContextoCotas& c, float x1, float y1, float x2, float y2,
                         std::optional<platform::VbColor> cor = std::nullopt) {
  exige_coordenadas({x1, y1, x2, y2});
  c.superficie.line(x1, y1, x2, y2, cor);
}

// Texts of numbers: through a mask, in the general form (all significant digits), or "" when the
// value is missing (the item then fails when the text is needed).
inline std::string mascara(double x, const char* m) { return platform::format_mask(x, m); }
inline std::string mascara(const Valor& x, const char* m) { return mascara(v(x), m); }
inline std::string geral(double x) { return platform::plain_number(x); }
inline std::string geral(const Valor& x) { return geral(v(x)); }

constexpr platform::VbColor kAzul = platform::rgb(0, 0, 255);

}  // namespace cotas_arco
