// The drawing steps every dimension-line routine is built from: the arrowhead and leader extents of
// the output, lines in black or in the output's current colour, straight arrowheads, dimension lines
// with their heads, radius call-outs, texts and their measures, and the texts of values. Each step
// draws only while the dimensions are asked for ("Imprimir cotas" / "Cotar"), unless its name says
// otherwise, and raises at a coordinate that is not finite or a value that is missing, so the item()
// around it skips it. Positions and measures are made whether or not anything is drawn. The lengths
// and offsets are those of the output: picture units on screen, sheet mm on paper.
#pragma once

#include <cmath>
#include <optional>
#include <string>

#include "calc/cotas/valor_cota.h"
#include "drawing/dimensions/cotas_api.h"
#include "drawing/eixos_desenho.h"
#include "platform/vbnum.h"

namespace tracos {

using cotas::Ponto;
using cotas::PontoOpcional;
using cotas::v;  // the value, or the failure of the item that needs it
using cotas::Valor;

// The arrowhead and leader extents of the output.
struct Setas {
  float L;      // straight arrowhead length: 20 or 2
  float hb;     // its half base
  float c70;    // radius leader, 70°: across
  float c2_70;  // the same, long leader
  float s70;    // radius leader, 70°: up (long leader)
  float s1_70;  // the same, short leader
  float c55, s55, c85, s85;  // the two barbs of a radius call-out
  explicit Setas(const ContextoCotas& c);
};
inline Setas setas(const ContextoCotas& c) { return Setas(c); }

// --- values -------------------------------------------------------------------------------------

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

// --- lines --------------------------------------------------------------------------------------

// A line in explicit black (extension lines; the picture's black lines).
void preta(ContextoCotas& c, double x1, double y1, double x2, double y2);
// A line in the output's current colour (arrowhead legs, printed dimension lines).
void livre(ContextoCotas& c, double x1, double y1, double x2, double y2);
// Dimension line or leader: black on the picture, the output's current colour on paper.
void cota(ContextoCotas& c, double x1, double y1, double x2, double y2);
// A line in the current colour drawn whatever the dimension switch says (a template's plate), noted
// for the placing of the texts.
void sempre(ContextoCotas& c, double x1, double y1, double x2, double y2);
// The same in `cor` when given, and not noted for the placing of the texts (the single-arc
// families' plate edges).
inline void linha_sempre(ContextoCotas& c, float x1, float y1, float x2, float y2,
                         std::optional<platform::VbColor> cor = std::nullopt) {
  exige_coordenadas({x1, y1, x2, y2});
  c.superficie.line(x1, y1, x2, y2, cor);
}
// Sets the colour of the lines drawn without one (the plate outline of the templates).
void cor(ContextoCotas& c, platform::VbColor cor);

// --- arrowheads and dimension lines -------------------------------------------------------------

// Straight arrowhead on a vertical line with its tip at (xt, yt), legs in the current colour: s = +1
// points up (legs below the tip), −1 down. Legs to (xt + hb, yt + L·s), then (xt − hb, yt + L·s);
// `menos_primeiro` swaps them.
void ponta_v(ContextoCotas& c, const Setas& m, double xt, double yt, int s, bool menos_primeiro = false);
// On a horizontal line: s = +1 points left (legs to the right), −1 right. Legs to
// (xt + L·s, yt + hb), then (xt + L·s, yt − hb); `menos_primeiro` swaps them.
void ponta_h(ContextoCotas& c, const Setas& m, double xt, double yt, int s, bool menos_primeiro = false);
// The same heads named by direction: `mais_primeiro` on a horizontal line is !menos_primeiro.
inline void seta_v(ContextoCotas& c, const Setas& s, double x, double y, bool para_cima, bool menos_primeiro = false) {
  ponta_v(c, s, x, y, para_cima ? 1 : -1, menos_primeiro);
}
inline void seta_h(ContextoCotas& c, const Setas& s, double x, double y, bool para_esquerda, bool mais_primeiro) {
  ponta_h(c, s, x, y, para_esquerda ? 1 : -1, !mais_primeiro);
}
// Straight arrowheads of cotas_api's seta() with the tip at (x, y), pointing toward smaller y (up),
// larger y (down), smaller x (left) or larger x (right) on the output.
inline void seta_cima(ContextoCotas& c, float x, float y) { seta(c, x, y, 0, -1); }
inline void seta_baixo(ContextoCotas& c, float x, float y) { seta(c, x, y, 0, 1); }
inline void seta_esquerda(ContextoCotas& c, float x, float y) { seta(c, x, y, -1, 0); }
inline void seta_direita(ContextoCotas& c, float x, float y) { seta(c, x, y, 1, 0); }

// A dimension line from (x, ya) to (x, yb), or from (xa, y) to (xb, y), with a head on each end
// (sa, sb as ponta_v / ponta_h take them). Two heads that point outward and would cross (the line
// shorter than two heads; on the picture, than three) are drawn outside instead, each
// pointing in onto its end, with the line carried on past each end by two head lengths.
void cota_v(ContextoCotas& c, const Setas& m, double x, double ya, double yb, int sa, int sb,
            bool menos_primeiro = false);
void cota_h(ContextoCotas& c, const Setas& m, double y, double xa, double xb, int sa, int sb,
            bool menos_primeiro = false);
// Whether the heads of a line between the coordinates a and b, senses sa and sb, go outside.
bool pontas_por_fora(const ContextoCotas& c, const Setas& m, double a, double b, int sa, int sb);
// Whether the two heads of a dimension line from a to b (along it) cross or, on the picture, come
// within a head's length of each other.
bool setas_nao_cabem(const ContextoCotas& c, const Setas& m, double a, double b);

// A vertical dimension (cotas_api's line and heads) from (x, y1) with its head pointing down to
// (x, y2) pointing up, or a horizontal one from x1 pointing left to x2 pointing right; then its text.
template <class Texto>
void cota_vertical(ContextoCotas& c, float x, float y1, float y2, Texto&& escreve_texto) {
  linha(c, x, y1, x, y2);
  setas_cota(c, x, y1, 0, 1, x, y2, 0, -1);
  escreve_texto();
}
template <class Texto>
void cota_horizontal(ContextoCotas& c, float x1, float x2, float y, Texto&& escreve_texto) {
  linha(c, x1, y, x2, y);
  setas_cota(c, x1, y, -1, 0, x2, y, 1, 0);
  escreve_texto();
}

// --- radius call-outs ---------------------------------------------------------------------------

// Radius leader from its free end P + (sx·c70, sy·s70) to the arc point P (output coordinates);
// and the two barbs of its arrowhead, from P + (sx·c55, sy·s55) and P + (sx·c85, sy·s85) to P.
// (sx, sy) = (+1, −1) goes up and to the right, (−1, +1) down and to the left. Drawn with cota().
void guia(ContextoCotas& c, const Setas& m, double px, double py, int sx, int sy);
void farpas(ContextoCotas& c, const Setas& m, double px, double py, int sx, int sy);

// A radius call-out with cotas_api's linha() and its tip at (xt, yt): the leader from its far end
// (sx·c70, sy·s70) away (sy = -1 upward on the output) to the tip, then the label, then the 55° and
// 85° strokes from their outer ends to the tip.
template <class Rotulo>
void chamada(ContextoCotas& c, float xt, float yt, int sx, int sy, Rotulo&& rotulo) {
  const Setas s(c);
  linha(c, xt + sx * s.c70, yt + sy * s.s70, xt, yt);
  rotulo();
  linha(c, xt + sx * s.c55, yt + sy * s.s55, xt, yt);
  linha(c, xt + sx * s.c85, yt + sy * s.s85, xt, yt);
}
// The two strokes alone (some routines draw them apart from the leader).
inline void pontas_chamada(ContextoCotas& c, float xt, float yt, int sx, int sy) {
  const Setas s(c);
  linha(c, xt + sx * s.c55, yt + sy * s.s55, xt, yt);
  linha(c, xt + sx * s.c85, yt + sy * s.s85, xt, yt);
}

// Radius call-out of the edging and self-centring square families at (xp, yp): the long leader at
// 70° rising to the right (lado = +1) or falling to the left (lado = -1), the text, then the two
// arrowhead sides (or the sides before the text); black lines or lines in the current colour.
template <class Texto>
void chamada(ContextoCotas& c, const Setas& s, double xp, double yp, int lado, bool preto, Texto&& texto,
             bool texto_depois_das_pontas = false) {
  auto traco = [&](double x1, double y1) {
    if (preto) preta(c, x1, y1, xp, yp);
    else livre(c, x1, y1, xp, yp);
  };
  traco(xp + lado * s.c2_70, yp - lado * s.s1_70);
  if (!texto_depois_das_pontas) texto();
  traco(xp + lado * s.c55, yp - lado * s.s55);
  traco(xp + lado * s.c85, yp - lado * s.s85);
  if (texto_depois_das_pontas) texto();
}

// --- texts --------------------------------------------------------------------------------------

// Horizontal text with its top-left corner at (x, y): the print position is set in any case.
void escreve(ContextoCotas& c, const std::string& t, double x, double y);
// A turned text (tenths of a degree) with its reference corner at (x, y).
void girado(ContextoCotas& c, const std::string& t, int angulo, double x, double y);
// Width and height of a text in the output's current font (measured whatever `cotar` says).
double tw(const ContextoCotas& c, const std::string& t);
double th(const ContextoCotas& c, const std::string& t);
// The same in single precision, as the single-arc families add them to their float coordinates.
inline float twf(ContextoCotas& c, const std::string& t) { return static_cast<float>(c.superficie.text_width(t)); }
inline float thf(ContextoCotas& c, const std::string& t) { return static_cast<float>(c.superficie.text_height(t)); }

// Texts of values: through a mask such as "###.00", or the plain number (all significant digits,
// decimal comma). A missing value fails the item when the text is needed.
inline std::string mascara(double x, const char* m) { return platform::format_mask(x, m); }
inline std::string mascara(const Valor& x, const char* m) { return mascara(v(x), m); }
inline std::string numero_simples(double x) { return platform::plain_number(x); }
inline std::string numero_simples(const Valor& x) { return numero_simples(v(x)); }
// An angle in radians as the drawings label it: degrees through "##0.0" and "°".
std::string texto_angulo(const ContextoCotas& c, double radianos);

constexpr platform::VbColor kAzul = platform::rgb(0, 0, 255);

// --- one routine for the picture and the sheet ----------------------------------------------------

// How a routine that serves both outputs draws: the sheet takes the picture's offsets at a tenth;
// the picture centres a text on its place and writes measured values as plain numbers, the sheet
// puts a text's corner there and writes values through "###.00".
struct EstiloCotas {
  bool na_tela = true;
  static constexpr EstiloCotas tela() { return {true}; }
  static constexpr EstiloCotas papel() { return {false}; }
  // An offset of `n` picture units, in the units of the output.
  constexpr float d(float n) const { return na_tela ? n : n / 10; }
  // The value that belongs to the output.
  template <class T>
  constexpr T ou(T na_tela_, T no_papel) const {
    return na_tela ? na_tela_ : no_papel;
  }
  // A measured value as the output writes it.
  std::string numero(double x) const { return na_tela ? numero_simples(x) : mascara(x, "###.00"); }
  std::string numero(const Valor& x) const { return numero(v(x)); }
};

// The text of a vertical dimension line, read upward: on the picture centred across `x_tela` and
// ending at `meio`, on the sheet from `x_papel` and centred on `meio`.
inline void texto_v(ContextoCotas& c, const EstiloCotas& st, const std::string& t, float x_tela, float x_papel,
                    float meio) {
  if (st.na_tela) texto_girado(c, t, 900, x_tela - thf(c, t) / 2, meio + twf(c, t));
  else texto_girado(c, t, 900, x_papel, meio + twf(c, t) / 2);
}
// The x of a text read upward: centred across `x_tela` on the picture, from `x_papel` on the sheet.
inline float x_texto_v(ContextoCotas& c, const EstiloCotas& st, const std::string& t, float x_tela, float x_papel) {
  return st.na_tela ? x_tela - thf(c, t) / 2 : x_papel;
}
// The text of a horizontal dimension line from x1 to x2, its foot at `y_tela` or `y_papel`: centred
// on the picture's middle on the picture, on the line's middle on the sheet, where some routines
// move its foot down by `desce_papel` after taking its height off.
inline void texto_h(ContextoCotas& c, const EstiloCotas& st, const std::string& t, float x1, float x2, float y_tela,
                    float y_papel, float desce_papel = 0) {
  if (st.na_tela) return texto(c, t, 500 - twf(c, t) / 2, y_tela - thf(c, t));
  const float y = y_papel - thf(c, t);
  texto(c, t, (x1 + x2) / 2 - twf(c, t) / 2, desce_papel != 0 ? y + desce_papel : y);
}
// The same with the text's middle at `y_tela` on the picture.
inline void texto_h_meio(ContextoCotas& c, const EstiloCotas& st, const std::string& t, float x1, float x2,
                         float y_tela, float y_papel, float desce_papel = 0) {
  if (st.na_tela) return texto(c, t, 500 - twf(c, t) / 2, y_tela - thf(c, t) / 2);
  texto_h(c, st, t, x1, x2, y_tela, y_papel, desce_papel);
}

// Half of a value (missing stays missing).
inline Valor metade(const Valor& x) { return x ? Valor(*x / 2) : std::nullopt; }

// The places, in drawing mm, the extension lines of a groove's groove and profile views start
// from: the drawn end of the roll surface (x_superficie, y_superficie), the groove's top, half
// the theoretical width, half the width at the roll surface and half the gap.
struct MedidasCanal {
  Valor x_superficie, y_superficie, topo, meia_largura, meia_boca, meia_luz;
};
// The groove view's extension lines, left to right: both roll surfaces out from their end, the
// groove's top and bottom out from the centre to 138 left of the roll surface's end, the sides of
// the theoretical width (unless `com_largura` is false) down from 20 below the pass line to 98
// below the groove's bottom, and the sides of the width at the roll surface up from 20 above
// the gap line to `fim_boca` above the groove's top.
void extensoes_canal(ContextoCotas& c, const EstiloCotas& st, const MedidasCanal& m, float fim_boca = 68,
                     bool com_largura = true);
// The profile view's: the upper roll surface and the groove's top out to 70 left of the roll
// surface's end, and the sides of the width at the roll surface.
void extensoes_perfil(ContextoCotas& c, const EstiloCotas& st, const MedidasCanal& m, float fim_boca = 68);

// The plate of a template view, outlined by `contorno` in blue on the picture and in the sheet's
// colour on paper; the picture's lines then black again, the sheet's one unit wide.
template <class Contorno>
void placa_chapelona(ContextoCotas& c, const EstiloCotas& st, Contorno&& contorno) {
  if (st.na_tela) cor(c, kAzul);
  protege_item(std::forward<Contorno>(contorno));
  if (st.na_tela) cor(c, platform::kBlack);
  else c.superficie.set_draw_width(1);
}
// The end of a groove view: on the picture the panel beside it, filled by `painel`, and the
// centre lines; on the sheet the centre lines.
template <class Painel>
void fecha_canal(ContextoCotas& c, const EstiloCotas& st, Painel&& painel) {
  if (st.na_tela) {
    protege_item(std::forward<Painel>(painel));
    protege_item([&] { EixosHV(c.superficie, c.geometria); });
  } else {
    protege_item([&] { EixosHVPrinter(c.superficie, c.geometria); });
  }
}
// The template's centre line from the groove's top `topo` to the plate's foot `pe`, 20 beyond
// them on the picture, 2 on the sheet.
void eixo_chapelona(ContextoCotas& c, const EstiloCotas& st, float topo, float pe);
// A template's plate, in output coordinates: its sides, the groove's top, the plate's foot and
// the gap line it starts from.
struct LadosPlaca {
  float xl, xr, topo, pe, luz;
};
// The plate of a template `largura` mm wide, centred, from the groove's top `topo` to its foot
// `pe`, its gap line at `luz` (mm). Fails like an item when one of them is missing.
inline LadosPlaca lados_placa(ContextoCotas& c, const Valor& largura, const Valor& topo, const Valor& pe,
                              const Valor& luz) {
  return {X(c, -v(largura) / 2), X(c, v(largura) / 2), Y(c, topo), Y(c, pe), Y(c, luz)};
}
// The plate's outline, drawn whatever the dimension switch says: along the gap line from the
// groove's edge (±x_borda mm) out to the plate's sides, down them and along its foot.
void contorno_placa(ContextoCotas& c, const LadosPlaca& q, const Valor& x_borda);
// The template's extension lines: the roll surface (at `y_superficie` mm) out to 78 left of the
// plate, the groove's top from the centre to 128 left of it, the sides of the width at the roll
// surface (±meia_boca mm) from 20 above the gap line to 68 above the top; then, with `com_placa`,
// the plate's foot out to 128 left of it and its two sides down to 98 below it.
void extensoes_chapelona(ContextoCotas& c, const EstiloCotas& st, const LadosPlaca& q, const Valor& y_superficie,
                         const Valor& meia_boca, bool com_superficie = true, bool com_placa = true);


}  // namespace tracos
