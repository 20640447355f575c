/*
 * Draws the dimension lines, call-outs and texts of a box groove with a flat or a crowned bottom,
 * in the groove, profile and template views, each with one routine for the screen and one for
 * paper. A routine starts by building a Caixa, which reads the laid-out outline, calculates the
 * geometry and stores working values in the project. Points in drawing millimetres are converted
 * with X and Y, and the offsets added afterwards are in units of the surface. Missing values
 * travel as NaN or end in an exception, and each piece is wrapped in its own `item`, so one that
 * cannot be placed is left out by itself. The two functions at the end enter the routines in the
 * dispatch table, which has to hold them before a dispatch can reach them.
 */
#include "drawing/dimensions/caixa.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "calc/cotas/caixa.h"
#include "calc/desenho/abaulado.h"
#include "calc/desenho/chapelona.h"
#include "drawing/dimensions/registro_cotas.h"
#include "drawing/dimensions/tracos.h"
#include "model/campos.h"
#include "model/projeto.h"

using namespace tracos;

namespace {

// Marks a missing coordinate. NaN survives arithmetic, so a missing point plus an offset of 20 is
// still recognisable as missing instead of becoming a plausible place.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
using Opt = std::optional<double>;

// Negates a value that may be missing and keeps it missing, so the left end of a width disappears
// together with its right end.
Opt neg(const Opt& v) { return v ? Opt(-*v) : std::nullopt; }

// The crown of a crowned bottom, from the one crowned-bottom calculation of the drawing: with no
// crown value confirmed yet its radius, sagitta and angle count as 0; when the confirmed value
// gives none (a sagitta of 0, an arcsine of ±1) or the crown radius and the corner radius add up
// to 0, the crown items (sagitta, crown radius and its tangent point) are left out.
struct Coroa {
  // Stays false until coroa() has found the values finite and the tangent point defined; the
  // crown's drawing functions check it before they use the rest.
  bool ok = false;
  // Crown radius, sagitta and angle; `teta` is in radians, since coroa() takes its cosine.
  double R = kNan, f = kNan, teta = kNan;
  double xT = kNan, yT = kNan;  // where the crown arc meets the left corner arc
};

// What every box routine starts from: the working values stored, the geometry, the conversions.
struct Caixa {
  ContextoCotas& c;
  Setas m;
  GeometriaCaixa g;
  // Outline points 27 and 28, read once at construction. x27 is the half opening used for the
  // template plate; -x28 is the left end from which the dimensions beside the groove are offset,
  // and y28 is the level from which the groove depth counts.
  double x27, x28, y28;
  // Needs the outline of the pass already laid out, because it copies outline points instead of
  // calculating them. Building a Caixa is not a pure read: the body writes to the project.
  explicit Caixa(ContextoCotas& cc)
      : c(cc),
        m(cc),
        g(geometria_caixa(cc.prj, cc.passe, cc.prj.dados_equip[cc.passe][col_equip::tipo_canal])),
        x27(cc.contorno.contorno_x[27]),
        x28(cc.contorno.contorno_x[28]),
        y28(cc.contorno.contorno_y[28]) {
    // The gap and the flank angle are stored only when the geometry gives them, so a missing one
    // leaves the value from before; the free-spread width is copied from the pass results without
    // a test.
    PasseEmCalculo& pc = c.prj.passe_em_calculo;
    if (g.g) pc.luz = *g.g;
    pc.largura_alargamento_livre = c.prj.resultados_passe[c.passe][slot::largura_alargamento_livre];
    if (g.angulo_flanco) pc.angulo_flanco_canal = *g.angulo_flanco;
  }
  // Converts drawing millimetres to surface units, narrowing to float on the way. A missing value
  // gives NaN; the overloads for double do the same for an infinite one.
  double X(const Opt& v) const { return v ? c.x(static_cast<float>(*v)) : kNan; }
  // Surface y grows downwards while drawing y grows upwards. Y(H2) is therefore the smallest y of
  // the groove, and Y(H2) - 110 lies above it.
  double Y(const Opt& v) const { return v ? c.y(static_cast<float>(*v)) : kNan; }
  double X(double v) const { return std::isfinite(v) ? c.x(static_cast<float>(v)) : kNan; }
  double Y(double v) const { return std::isfinite(v) ? c.y(static_cast<float>(v)) : kNan; }
  // The groove is symmetric about y = 0, with its bottoms at plus and minus half the height: H =
  // 100 puts them at 50 and -50.
  double H2() const { return g.H ? *g.H / 2 : kNan; }
  double xb() const { return medida_valor(g.x_fundo); }
  double xg() const { return medida_valor(g.x_luz); }
  static double medida_valor(const Opt& v) { return v ? *v : kNan; }

  static double v(const Opt& x) { return tracos::v(x); }

  // x_luz and x_fundo are half widths measured from the centre line, so the texts double them: 60
  // is written as 120 with two decimals.
  std::string largura_luz() const { return mascara(2 * v(g.x_luz), "###.00"); }
  std::string largura_fundo() const { return mascara(2 * v(g.x_fundo), "###.00"); }
  // The depth runs from the level y28 to the bottom: with H = 100 and y28 = 4 it is 50 - 4 = 46.
  // The screen routines write this plain form; paper and the panel take the one with two decimals.
  std::string profundidade_simples() const { return numero_simples(v(g.H) / 2 - y28); }
  std::string profundidade() const { return mascara(v(g.H) / 2 - y28, "###.00"); }
  std::string angulo() const {
    // The geometry holds the angle in radians: 0.1745 is written as 10 degrees with one decimal.
    return mascara(converte_radianos_graus(static_cast<float>(v(g.angulo_lateral)), c.pi()), "##0.0") + "°";
  }

  // Works out the crown for the current inputs. ultimo_dado_abaulado says whether the radius or
  // the sagitta was confirmed last, and that one drives the calculation; any other text means that
  // neither was.
  Coroa coroa() const {
    Coroa k;
    const OpcoesContorno& o = c.opcoes;
    const double Rf = medida_valor(g.R);
    if (o.ultimo_dado_abaulado != "raio" && o.ultimo_dado_abaulado != "flecha") {
      k.R = k.f = k.teta = 0;
    } else if (g.meia_corda_abaulado && g.R) {
      const MedidasAbaulado a =
          calcula_abaulado_concavo(*g.meia_corda_abaulado, Rf, o.ultimo_dado_abaulado, o.raio_abaulado, o.flecha_abaulado);
      // The three results are taken together or not at all, so a partial answer cannot mix a new
      // radius with a missing sagitta.
      if (a.raio && a.flecha && a.angulo) k.R = *a.raio, k.f = *a.flecha, k.teta = *a.angulo;
    }
    // R + Rf = 0 (no value confirmed and no corner radius) leaves the tangent point undefined.
    k.ok = std::isfinite(k.R) && std::isfinite(k.f) && std::isfinite(k.teta) && std::isfinite(Rf) && k.R + Rf != 0;
    // A missing corner centre leaves only the tangent point as NaN while `ok` stays true, so the
    // sagitta can still be drawn although the radius call-out has no place.
    if (k.ok && g.x_centro_canto_abaulado) {
      // The tangent point lies on the line from the crown's centre (x = 0) to the corner's centre,
      // at the share R / (R + Rf). With R = 200, Rf = 10 and the corner centre at 42 it is -200 *
      // 42 / 210 = -40. With R and the angle both 0 it falls on x = 0 at the bottom level.
      k.xT = -k.R * *g.x_centro_canto_abaulado / (k.R + Rf);
      k.yT = H2() - Rf + Rf * std::cos(k.teta);
    }
    return k;
  }

  // Radius call-outs: the fillet up and to the right (leader, text, barbs), the corner down and to
  // the left. On screen the texts stand 15 and TH + 5, TW + 45 off the leader's free end; on paper
  // 1.5 and TH + 2, TW + 2.5. The corner's barbs can be drawn apart (`farpas_canto` false).
  void concordancia() {
    // The text sits in an inner item, so if it cannot be built the leader and its barbs are still
    // drawn.
    item(c, [&] {
      const double px = X(g.x_chamada_concordancia), py = Y(g.y_chamada_concordancia);
      // +1 and -1 are directions along the surface axes: right, and up because y grows downwards.
      // The barbs need the same pair as the leader.
      guia(c, m, px, py, +1, -1);
      const double d = c.tela() ? 15 : 1.5;
      item(c, [&] { girado(c, "R" + g.texto_raio_concordancia, 650, px + m.c70 - d, py - m.s70 - d); });
      farpas(c, m, px, py, +1, -1);
    });
  }
  // Flat and crowned bottoms pass different x values for the corner point but share its y. With
  // `com_farpas` false the caller has to draw the barbs itself through farpas_canto, or the
  // call-out stays without them.
  void canto(const Opt& x, bool com_farpas = true) {
    item(c, [&] {
      const double px = X(x), py = Y(g.y_chamada_canto);
      guia(c, m, px, py, -1, +1);
      item(c, [&] {
        const std::string s = mascara(v(g.R), "###0.0");
        const double dx = c.tela() ? 5 : 2, dy = c.tela() ? 45 : 2.5;
        // The turned text runs upwards from its anchor, so its width is added to y: it starts
        // further down and ends near the leader.
        girado(c, "R" + s, 650, px - m.c70 - th(c, s) - dx, py + m.s70 + tw(c, s) + dy);
      });
      if (com_farpas) farpas(c, m, px, py, -1, +1);
    });
  }
  void farpas_canto(const Opt& x) {
    item(c, [&] { farpas(c, m, X(x), Y(g.y_chamada_canto), -1, +1); });
  }
  void raio_coroa(const Coroa& k) {
    item(c, [&] {
      // Throwing inside the item drops the whole call-out, leader and text included. The explicit
      // test matters with no crown confirmed and no corner radius: R is then a finite 0 and would
      // still give a text.
      if (!k.ok) throw CoordenadaInvalida();
      const double px = X(k.xT), py = Y(k.yT);
      guia(c, m, px, py, +1, -1);
      const double d = c.tela() ? 15 : 1.5;
      item(c, [&] { girado(c, "R" + mascara(k.R, "###.0"), 650, px + m.c70 - d, py - m.s70 - d); });
      farpas(c, m, px, py, +1, -1);
    });
  }

  // Each extension line is an item of its own, so a missing point costs that line and not its
  // neighbours.
  void ext(double x1, double y1, double x2, double y2) { item(c, [&] { preta(c, x1, y1, x2, y2); }); }
  // Dimension lines with their heads (sa, sb: +1 up or left, −1 down or right).
  void vertical(double x, double ya, double yb, int sa, int sb, bool menos = false) {
    cota_v(c, m, x, ya, yb, sa, sb, menos);
  }
  void horizontal(double y, double xa, double xb, int sa, int sb, bool menos = false) {
    cota_h(c, m, y, xa, xb, sa, sb, menos);
  }
  // A horizontal dimension with its text centred on `xc`, its top at `y_texto` less TH.
  void largura(double y, double xa, double xb, const std::function<std::string()>& texto, double xc, double pe,
               bool menos = false) {
    // The text comes as a function because building it may throw when the value is missing.
    // Calling it inside the inner item keeps the dimension line and its heads in that case.
    item(c, [&] {
      horizontal(y, xa, xb, +1, -1, menos);
      item(c, [&] {
        const std::string s = texto();
        escreve(c, s, xc - tw(c, s) / 2, pe - th(c, s));
      });
    });
  }
  // Centred on the view: the picture's middle on screen, the middle of the line on paper.
  double meio(double xa, double xb) const { return c.tela() ? 500 : (xa + xb) / 2; }

  // The plate of the template views: width from the opening 2·x27 and its margin, height from the
  // groove depth plus 20, both standard sizes.
  double Wt() const { return arredonda_altura_chapelona(static_cast<float>(2 * x27 + margem_chapelona_caixa(x27))); }
  // The height counts from half the gap: half height 50 and gap 8 give 50 - 4 + 20 = 66 before the
  // rounding to a standard size.
  double Ht() const { return arredonda_altura_chapelona(static_cast<float>(H2() - medida_valor(g.g) / 2 + 20)); }
  // Draws the plate around the groove outline, with `wt` its full width and `yf` the level of its
  // far edge. The side at half the gap is left open between -x27 and x27, where the groove outline
  // stands.
  void placa(double wt, double yf) {
    if (!c.tela()) c.superficie.set_draw_width(5);
    item(c, [&] {
      const double gg = v(g.g) / 2;
      if (c.tela()) cor(c, kAzul);
      sempre(c, X(-x27), Y(gg), X(-wt / 2), Y(gg));
      sempre(c, X(-wt / 2), Y(yf), X(-wt / 2), Y(gg));
      sempre(c, X(-wt / 2), Y(yf), X(wt / 2), Y(yf));
      sempre(c, X(wt / 2), Y(gg), X(wt / 2), Y(yf));
      sempre(c, X(wt / 2), Y(gg), X(x27), Y(gg));
    });
    // Colour and line width are reset outside the item, so the dimensions that follow are black,
    // or of width 1 on paper, even when the plate could not be drawn.
    if (c.tela()) cor(c, platform::kBlack);
    else c.superficie.set_draw_width(1);
  }
  void painel() {
    // Turns a text that cannot be built into an empty one. One missing measure then blanks its own
    // row and does not stop the panel from being filled.
    auto seguro = [](auto f) {
      try {
        return f();
      } catch (...) {
        return std::string();
      }
    };
    preenche_painel_canal(c.painel, c.prj, seguro([&] { return largura_luz(); }), seguro([&] { return profundidade(); }),
                          seguro([&] { return mascara(v(g.R), "###0.0"); }), g.texto_luz);
  }
  // Leaves the page with a font of size 8, not bold, for whatever is written next. It is called
  // after the last dimension text, so those texts keep their own font.
  void fonte_papel() {
    c.superficie.set_font_size(8);
    c.superficie.set_font_bold(false);
  }
};

}  // namespace

// --- flat bottom, groove view ---------------------------------------------------------------------

void desenha_chamadas_caix(ContextoCotas& c) {
  // Must come first: besides the geometry, it stores the gap and flank angle of this pass in the
  // project.
  Caixa k(c);
  const auto& g = k.g;
  const double XL = k.X(-k.x28), H2 = k.H2(), yl = k.y28;
  // Extension lines start 20 off the outline and end 18 beyond the dimension line they serve: 52 +
  // 18 = 70 for gap and depth, 100 + 18 = 118 for the height, and above the groove 50 + 18 = 68
  // and 110 + 18 = 128. Moving a dimension line means moving its extension lines as well.
  k.ext(XL - 20, k.Y(yl), XL - 70, k.Y(yl));
  k.ext(XL - 20, k.Y(-yl), XL - 70, k.Y(-yl));
  k.ext(k.X(-k.xb()) - 20, k.Y(H2), XL - 118, k.Y(H2));
  k.ext(k.X(-k.xb()) - 20, k.Y(-H2), XL - 118, k.Y(-H2));
  k.ext(k.X(-k.xg()), k.Y(metade(g.gp)) - 20, k.X(-k.xg()), k.Y(H2) - 128);
  k.ext(k.X(k.xg()), k.Y(metade(g.g)) - 20, k.X(k.xg()), k.Y(H2) - 128);
  // W is taken at the middle level y = 0 and dimensioned below the groove, so these two lines run
  // down from the centre line past the lower bottom.
  k.ext(k.X(neg(metade(g.W))), k.Y(0.0) + 20, k.X(neg(metade(g.W))), k.Y(-H2) + 98);
  k.ext(k.X(metade(g.W)), k.Y(0.0) + 20, k.X(metade(g.W)), k.Y(-H2) + 98);
  k.ext(k.X(-k.xb()), k.Y(H2) - 20, k.X(-k.xb()), k.Y(H2) - 68);
  k.ext(k.X(k.xb()), k.Y(H2) - 20, k.X(k.xb()), k.Y(H2) - 68);
  item(c, [&] {  // D1 height of the pass
    k.vertical(XL - 100, k.Y(-H2), k.Y(H2), -1, +1);
    item(c, [&] {
      const std::string s = numero_simples(Caixa::v(g.H));
      girado(c, s, 900, XL - 110 - th(c, s) / 2, (k.Y(H2) + k.Y(-H2)) / 2 + tw(c, s));
    });
  });
  // 500 is the middle of the picture, so the width texts on screen are centred on the view and not
  // on their own line. The wider dimension lies further out, at 110 against 50, which keeps the
  // lines from crossing.
  k.largura(k.Y(H2) - 110, k.X(-k.xg()), k.X(k.xg()), [&] { return k.largura_luz(); }, 500, k.Y(H2) - 110);
  k.largura(k.Y(H2) - 50, k.X(-k.xb()), k.X(k.xb()), [&] { return k.largura_fundo(); }, 500, k.Y(H2) - 52);
  k.largura(k.Y(-H2) + 80, k.X(neg(metade(g.W))), k.X(metade(g.W)), [&] { return mascara(Caixa::v(g.W), "###.00"); },
            500, k.Y(-H2) + 80);
  item(c, [&] {  // D5 the gap, from below
    const double x = XL - 52, y = k.Y(-yl);
    cota(c, x, y, x, y + 50);
    ponta_v(c, k.m, x, y, +1);
    item(c, [&] { girado(c, g.texto_luz, 900, XL - 62 - th(c, g.texto_luz) / 2, y + 50 + tw(c, g.texto_luz)); });
  });
  item(c, [&] {  // D6 groove depth: line, head at the roll surface, text, head at the bottom
    const double x = XL - 52;
    cota(c, x, k.Y(yl), x, k.Y(H2));
    ponta_v(c, k.m, x, k.Y(yl), -1);
    item(c, [&] {
      const std::string s = k.profundidade_simples();
      girado(c, s, 900, XL - 62 - th(c, s) / 2, (k.Y(H2) + k.Y(yl)) / 2 + tw(c, s));
    });
    ponta_v(c, k.m, x, k.Y(H2), +1);
  });
  k.concordancia();
  k.canto(g.x_chamada_canto);
  item(c, [&] {  // D9 side angle
    const std::string s = k.angulo();
    escreve(c, s, k.X(-k.xg()) - 8 - tw(c, s), k.Y(H2) + 10);
  });
  // Fills the description panel as a side effect of the drawing. painel_do_passe in DesenhoDoCanal
  // relies on this: it runs the groove view's routine on a scratch picture just to get these
  // texts.
  k.painel();
  eixos_hv(c);
}

// The paper counterpart of desenha_chamadas_caix, with offsets in millimetres. Extension lines
// start 2 off the outline and end 1.8 beyond their dimension line: 5.2 + 1.8 = 7, 11.2 + 1.8 = 13,
// 11 + 1.8 = 12.8. A changed offset has to be changed in both places.
void desenha_cotas_canal_caix(ContextoCotas& c) {
  Caixa k(c);
  const auto& g = k.g;
  const double XL = k.X(-k.x28), H2 = k.H2(), yl = k.y28;
  k.ext(XL - 2, k.Y(yl), XL - 7, k.Y(yl));
  k.ext(XL - 2, k.Y(-yl), XL - 7, k.Y(-yl));
  k.ext(k.X(-k.xb()) - 2, k.Y(H2), XL - 13, k.Y(H2));
  k.ext(k.X(-k.xb()) - 2, k.Y(-H2), XL - 13, k.Y(-H2));
  k.ext(k.X(-k.xg()), k.Y(metade(g.gp)) - 2, k.X(-k.xg()), k.Y(H2) - 12.8);
  k.ext(k.X(k.xg()), k.Y(metade(g.g)) - 2, k.X(k.xg()), k.Y(H2) - 12.8);
  k.ext(k.X(neg(metade(g.W))), k.Y(0.0) + 2, k.X(neg(metade(g.W))), k.Y(-H2) + 9.8);
  k.ext(k.X(metade(g.W)), k.Y(0.0) + 2, k.X(metade(g.W)), k.Y(-H2) + 9.8);
  k.ext(k.X(-k.xb()), k.Y(H2) - 2, k.X(-k.xb()), k.Y(H2) - 6.8);
  k.ext(k.X(k.xb()), k.Y(H2) - 2, k.X(k.xb()), k.Y(H2) - 6.8);
  item(c, [&] {  // 1 groove height
    k.vertical(XL - 11.2, k.Y(-H2), k.Y(H2), -1, +1);
    item(c, [&] {
      const std::string s = mascara(Caixa::v(g.H), "###.00");
      // The text runs upwards from its anchor, so half its width added to the middle of the line
      // centres it there.
      girado(c, s, 900, XL - 14.8, (k.Y(H2) + k.Y(-H2)) / 2 + tw(c, s) / 2);
    });
  });
  const double xl = k.X(-k.xg()), xr = k.X(k.xg());
  // On paper a width text is centred on its own line. Its foot is at 12.8 - 1.5 = 11.3 above the
  // bottom level, 0.3 clear of the line at 11.
  k.largura(k.Y(H2) - 11, xl, xr, [&] { return k.largura_luz(); }, (xl + xr) / 2, k.Y(H2) - 12.8 + 1.5);
  const double bl = k.X(-k.xb()), br = k.X(k.xb());
  k.largura(k.Y(H2) - 5, bl, br, [&] { return k.largura_fundo(); }, (bl + br) / 2, k.Y(H2) - 6.8 + 1.5);
  const double wl = k.X(neg(metade(g.W))), wr = k.X(metade(g.W));
  k.largura(k.Y(-H2) + 8, wl, wr, [&] { return mascara(Caixa::v(g.W), "###.00"); }, (wl + wr) / 2,
            k.Y(-H2) + 9.8 - 1.9);
  item(c, [&] {  // 5 the gap, from below
    const double x = XL - 5.2, y = k.Y(-yl);
    cota(c, x, y, x, y + 5);
    ponta_v(c, k.m, x, y, +1);
    item(c, [&] { girado(c, g.texto_luz, 900, XL - 8.8, y + 5 + tw(c, g.texto_luz)); });
  });
  item(c, [&] {  // 6 groove depth, its text between its heads
    const double x = XL - 5.2;
    cota(c, x, k.Y(yl), x, k.Y(H2));
    ponta_v(c, k.m, x, k.Y(yl), -1);
    item(c, [&] {
      const std::string s = k.profundidade();
      girado(c, s, 900, XL - 8.8, (k.Y(H2) + k.Y(yl)) / 2 + tw(c, s) / 2);
    });
    ponta_v(c, k.m, x, k.Y(H2), +1);
  });
  k.concordancia();
  k.canto(g.x_chamada_canto);
  item(c, [&] {
    const std::string s = k.angulo();
    // The two corrections add up to -2 + 1.2, so the text ends 0.8 left of the opening's edge
    // whatever its length.
    escreve(c, s, k.X(-k.xg()) - 2 - (tw(c, s) - 1.2), k.Y(H2) + 1);
  });
  k.fonte_papel();
  eixos_hv(c);
}

// --- flat bottom, profile view --------------------------------------------------------------------

void desenha_chamadas_perfil_caix(ContextoCotas& c) {
  Caixa k(c);
  const auto& g = k.g;
  // In spite of its name this is the left end of the outline, at -x28; the depth dimension stands
  // to the left of it.
  const double XR = k.X(-k.x28), H2 = k.H2(), yl = k.y28;
  // The profile shows a single roll, so only the upper level and the bottom get extension lines.
  // Groove height, gap and W, which need both rolls, are not dimensioned here.
  k.ext(XR - 20, k.Y(yl), XR - 70, k.Y(yl));
  k.ext(k.X(-k.xb()) - 20, k.Y(H2), XR - 70, k.Y(H2));
  k.ext(k.X(-k.xg()), k.Y(metade(g.gp)) - 20, k.X(-k.xg()), k.Y(H2) - 128);
  k.ext(k.X(k.xg()), k.Y(metade(g.g)) - 20, k.X(k.xg()), k.Y(H2) - 128);
  k.ext(k.X(-k.xb()), k.Y(H2) - 20, k.X(-k.xb()), k.Y(H2) - 68);
  k.ext(k.X(k.xb()), k.Y(H2) - 20, k.X(k.xb()), k.Y(H2) - 68);
  k.largura(k.Y(H2) - 110, k.X(-k.xg()), k.X(k.xg()), [&] { return k.largura_luz(); }, 500, k.Y(H2) - 110, true);
  k.largura(k.Y(H2) - 50, k.X(-k.xb()), k.X(k.xb()), [&] { return k.largura_fundo(); }, 500, k.Y(H2) - 52, true);
  item(c, [&] {  // 3 groove depth, its text between its heads
    const double x = XR - 52;
    cota(c, x, k.Y(yl), x, k.Y(H2));
    ponta_v(c, k.m, x, k.Y(yl), -1, true);
    item(c, [&] {
      const std::string s = k.profundidade_simples();
      girado(c, s, 900, XR - 62 - th(c, s) / 2, k.Y(H2) + (k.Y(yl) - k.Y(H2)) / 2 + tw(c, s));
    });
    ponta_v(c, k.m, x, k.Y(H2), +1, true);
  });
  k.concordancia();
  k.canto(g.x_chamada_canto);
  item(c, [&] {
    const std::string s = k.angulo();
    // -20 + 12 leaves the end of the text 8 units left of the opening's edge, the same place as in
    // the groove view.
    escreve(c, s, k.X(-k.xg()) - 20 - (tw(c, s) - 12), k.Y(H2) + 10);
  });
  eixo_v_perfil(c);
}

// Places the widths, the depth and the call-outs as the paper groove view does, for the upper half
// alone. `xm` is the left end of the outline.
void desenha_cotas_perfil_caix(ContextoCotas& c) {
  Caixa k(c);
  const auto& g = k.g;
  const double xm = k.X(-k.x28), H2 = k.H2(), yl = k.y28;
  k.ext(xm - 2, k.Y(yl), xm - 7, k.Y(yl));
  k.ext(k.X(-k.xb()) - 2, k.Y(H2), xm - 7, k.Y(H2));
  k.ext(k.X(-k.xg()), k.Y(metade(g.gp)) - 2, k.X(-k.xg()), k.Y(H2) - 12.8);
  k.ext(k.X(k.xg()), k.Y(metade(g.g)) - 2, k.X(k.xg()), k.Y(H2) - 12.8);
  k.ext(k.X(-k.xb()), k.Y(H2) - 2, k.X(-k.xb()), k.Y(H2) - 6.8);
  k.ext(k.X(k.xb()), k.Y(H2) - 2, k.X(k.xb()), k.Y(H2) - 6.8);
  // The axis is given its ends: from 2 above the bottom level to 2 below y = 0, as the lower half
  // is not there. It has its own item because a missing height would leave the upper end
  // undefined.
  item(c, [&] { eixo_v_perfil_impressora(c, static_cast<float>(k.Y(H2) - 2), static_cast<float>(k.Y(0.0) + 2)); });
  const double xl = k.X(-k.xg()), xr = k.X(k.xg());
  k.largura(k.Y(H2) - 11, xl, xr, [&] { return k.largura_luz(); }, (xl + xr) / 2, k.Y(H2) - 12.8 + 1.5);
  const double bl = k.X(-k.xb()), br = k.X(k.xb());
  k.largura(k.Y(H2) - 5, bl, br, [&] { return k.largura_fundo(); }, (bl + br) / 2, k.Y(H2) - 6.8 + 1.5);
  item(c, [&] {  // 10 groove depth, its text between its heads
    const double x = xm - 5.2;
    cota(c, x, k.Y(yl), x, k.Y(H2));
    ponta_v(c, k.m, x, k.Y(yl), -1);
    item(c, [&] {
      const std::string s = k.profundidade();
      girado(c, s, 900, xm - 8.8, (k.Y(yl) + k.Y(H2)) / 2 + tw(c, s) / 2);
    });
    ponta_v(c, k.m, x, k.Y(H2), +1);
  });
  k.concordancia();
  k.canto(g.x_chamada_canto);
  item(c, [&] {
    const std::string s = k.angulo();
    escreve(c, s, k.X(-k.xg()) - 2 - (tw(c, s) - 1.2), k.Y(H2) + 1);
  });
}

// --- flat bottom, template view -------------------------------------------------------------------

void desenha_chamadas_chapelona_caix(ContextoCotas& c) {
  Caixa k(c);
  const auto& g = k.g;
  // A and B are the plate's width and height. The far edge is measured back from the groove
  // bottom: half height 50 and B = 70 put yb at -20.
  const double H2 = k.H2(), yl = k.y28, A = k.Wt(), B = k.Ht(), yb = H2 - B;
  // The plate's edges, not the outline's end, are the base for the dimensions on the left, which
  // keeps them clear of the plate.
  const double XL = k.X(-A / 2), XR = k.X(A / 2);
  // The plate goes first, since it sets its own colour and returns to black for the dimension
  // lines.
  k.placa(A, yb);
  item(c, [&] { eixo_v_especial(c, static_cast<float>(k.Y(H2) - 20), static_cast<float>(k.Y(yb) + 20)); });
  k.ext(XL - 20, k.Y(yl), XL - 70, k.Y(yl));
  k.ext(k.X(-k.xb()) - 20, k.Y(H2), XL - 128, k.Y(H2));
  k.ext(k.X(-k.xg()), k.Y(metade(g.gp)) - 20, k.X(-k.xg()), k.Y(H2) - 128);
  k.ext(k.X(k.xg()), k.Y(metade(g.g)) - 20, k.X(k.xg()), k.Y(H2) - 128);
  k.ext(XL - 20, k.Y(yb), XL - 128, k.Y(yb));
  k.ext(k.X(-k.xb()), k.Y(H2) - 20, k.X(-k.xb()), k.Y(H2) - 68);
  k.ext(k.X(k.xb()), k.Y(H2) - 20, k.X(k.xb()), k.Y(H2) - 68);
  k.ext(XL, k.Y(yb) + 20, XL, k.Y(yb) + 98);
  k.ext(XR, k.Y(yb) + 20, XR, k.Y(yb) + 98);
  k.largura(k.Y(yb) + 78, XL, XR, [&] { return mascara(A, "###.00"); }, 500, k.Y(yb) + 78);
  // The opening and bottom widths keep the offsets of the other flat views (110 and 50 above the
  // bottom), while the plate's own width is dimensioned below its far edge.
  k.largura(k.Y(H2) - 110, k.X(-k.xg()), k.X(k.xg()), [&] { return k.largura_luz(); }, 500, k.Y(H2) - 110);
  item(c, [&] {  // 18 template height: line, head at the base, head at the bottom, text
    k.vertical(XL - 95, k.Y(H2), k.Y(yb), +1, -1);
    item(c, [&] {
      const std::string s = numero_simples(H2 - yb);
      girado(c, s, 900, XL - 100 - th(c, s) / 2, (k.Y(H2) + k.Y(yb)) / 2 + tw(c, s));
    });
  });
  k.largura(k.Y(H2) - 50, k.X(-k.xb()), k.X(k.xb()), [&] { return k.largura_fundo(); }, 500, k.Y(H2) - 52);
  item(c, [&] {  // 20 groove depth, its text between its heads
    const double x = XL - 58;
    cota(c, x, k.Y(yl), x, k.Y(H2));
    ponta_v(c, k.m, x, k.Y(yl), -1);
    item(c, [&] {
      const std::string s = k.profundidade_simples();
      girado(c, s, 900, XL - 64 - th(c, s) / 2, (k.Y(H2) + k.Y(yl)) / 2 + tw(c, s));
    });
    ponta_v(c, k.m, x, k.Y(H2), +1);
  });
  k.concordancia();
  k.canto(g.x_chamada_canto);
  item(c, [&] {
    const std::string s = k.angulo();
    escreve(c, s, k.X(-k.xg()) - 20 - (tw(c, s) - 12), k.Y(H2) + 10);
  });
}

// The paper version of the template view. Beside the plate the depth stands at 5.8 and the plate
// height at 11.5 from its left edge, inside extension lines that end at 7 and 12.8; the plate's
// width is dimensioned below the far edge.
void desenha_cotas_chapelona_caix(ContextoCotas& c) {
  Caixa k(c);
  const auto& g = k.g;
  const double H2 = k.H2(), yl = k.y28, Wt = k.Wt(), Ht = k.Ht(), yf = H2 - Ht;
  const double XL = k.X(-Wt / 2), XR = k.X(Wt / 2);
  k.placa(Wt, yf);
  k.ext(XL - 2, k.Y(yl), XL - 7, k.Y(yl));
  // The axis spans the whole plate, from 2 above the groove bottom to 2 below the far edge, where
  // the profile view stops just past y = 0.
  item(c, [&] { eixo_v_chapelona_impressora(c, static_cast<float>(k.Y(H2) - 2), static_cast<float>(k.Y(yf) + 2)); });
  k.ext(k.X(-k.xb()) - 2, k.Y(H2), XL - 12.8, k.Y(H2));
  k.ext(k.X(-k.xg()), k.Y(metade(g.gp)) - 2, k.X(-k.xg()), k.Y(H2) - 12.8);
  k.ext(k.X(k.xg()), k.Y(metade(g.g)) - 2, k.X(k.xg()), k.Y(H2) - 12.8);
  k.ext(XL - 2, k.Y(yf), XL - 12.8, k.Y(yf));
  k.ext(k.X(-k.xb()), k.Y(H2) - 2, k.X(-k.xb()), k.Y(H2) - 6.8);
  k.ext(k.X(k.xb()), k.Y(H2) - 2, k.X(k.xb()), k.Y(H2) - 6.8);
  k.ext(XL, k.Y(yf) + 2, XL, k.Y(yf) + 9.8);
  k.ext(XR, k.Y(yf) + 2, XR, k.Y(yf) + 9.8);
  k.largura(k.Y(yf) + 7.8, XL, XR, [&] { return mascara(2 * (Wt / 2), "###.00"); }, (XL + XR) / 2, k.Y(yf) + 7.6);
  const double xl = k.X(-k.xg()), xr = k.X(k.xg());
  k.largura(k.Y(H2) - 11, xl, xr, [&] { return k.largura_luz(); }, (xl + xr) / 2, k.Y(H2) - 12.8 + 1.5);
  item(c, [&] {  // 10 template height: line, head at the far edge, head at the bottom, text
    const double x = XL - 11.5;
    k.vertical(x, k.Y(H2), k.Y(yf), +1, -1);
    item(c, [&] {
      const std::string s = mascara(H2 - yf, "###.00");
      girado(c, s, 900, XL - 13.4 - th(c, s) / 2, (k.Y(H2) + k.Y(yf)) / 2 + tw(c, s) / 2);
    });
  });
  const double bl = k.X(-k.xb()), br = k.X(k.xb());
  k.largura(k.Y(H2) - 5, bl, br, [&] { return k.largura_fundo(); }, (bl + br) / 2, k.Y(H2) - 6.8 + 1.5);
  item(c, [&] {  // 12 groove depth, its text between its heads
    const double x = XL - 5.8;
    cota(c, x, k.Y(yl), x, k.Y(H2));
    ponta_v(c, k.m, x, k.Y(yl), -1);
    item(c, [&] {
      const std::string s = k.profundidade();
      girado(c, s, 900, XL - 7.7 - th(c, s) / 2, (k.Y(H2) + k.Y(yl)) / 2 + tw(c, s) / 2);
    });
    ponta_v(c, k.m, x, k.Y(H2), +1);
  });
  k.concordancia();
  k.canto(g.x_chamada_canto);
  item(c, [&] {
    const std::string s = k.angulo();
    escreve(c, s, k.X(-k.xg()) - 2 - (tw(c, s) - 1.2), k.Y(H2) + 1);
  });
}

// --- crowned bottom -------------------------------------------------------------------------------

namespace {

// The crown's sagitta: the apex level's extension line, the two stubs outside the span (all in
// black) and their heads pointing at the two levels, from outside. `xa` is where the apex line
// ends, `xs` the stubs' x, `l` the stubs' length.
void flecha_linhas(Caixa& k, const Coroa& r, double xa, double xs, double l, bool menos = false) {
  ContextoCotas& c = k.c;
  item(c, [&] {
    // Without a valid crown there is no apex level, so the whole group of lines is left out.
    if (!r.ok) throw CoordenadaInvalida();
    // The apex lies below the bottom level in the upper half: half height 50 and sagitta 2 put it
    // at 48, and on the surface `ya` is then greater than `yb`.
    const double ya = k.Y(k.H2() - r.f), yb = k.Y(k.H2());
    const double x0 = k.X(0.0) - (c.tela() ? 20 : 2);
    preta(c, x0, ya, xa, ya);
    // One stub goes up from the bottom level and the other down from the apex. Their heads point
    // towards each other, so even a sagitta of 2 mm needs no room between them.
    preta(c, xs, yb, xs, yb - l);
    preta(c, xs, ya, xs, ya + l);
    ponta_v(c, k.m, xs, ya, +1, menos);
    ponta_v(c, k.m, xs, yb, -1, menos);
  });
}
// Writes the sagitta under the lower stub. `abaixo` matches the stub length given to
// flecha_linhas, 50 on screen and 5 on paper, and the text's width is added because it runs
// upwards from its anchor. A changed stub length must be changed in both calls.
void flecha_texto(Caixa& k, const Coroa& r, double x_menos_th, double abaixo) {
  ContextoCotas& c = k.c;
  item(c, [&] {
    if (!r.ok) throw CoordenadaInvalida();
    const std::string s = mascara(std::fabs(r.f), "###.00");
    girado(c, s, 900, x_menos_th - th(c, s), k.Y(k.H2() - r.f) + abaixo + tw(c, s));
  });
}
// The side angle's text sits by the crown's apex level; with no crown it stands by the bottom.
double nivel_apice(const Caixa& k, const Coroa& r) { return k.H2() - (r.ok ? r.f : 0); }

}  // namespace

// The crowned counterpart of desenha_chamadas_caix. The crown is worked out once in `r` and shared
// by its lines, its radius call-out, its text and the level of the angle text, so they agree with
// each other.
void desenha_chamadas_caix_abaulado(ContextoCotas& c) {
  Caixa k(c);
  const auto& g = k.g;
  const Coroa r = k.coroa();
  const double H2 = k.H2(), yl = k.y28;
  // The left side is spread to make room for the sagitta. Measured from the outline's end, its
  // stubs stand at 30 and the apex line ends at 50; depth and gap follow at 90 - 18 = 72, and the
  // groove height at 90 + 48 - 18 = 120.
  const double X1i = k.X(-k.x28) - 20, X1 = k.X(-k.x28) - 90, X3i = k.X(-k.xb()) - 20;
  k.ext(X1i, k.Y(yl), X1, k.Y(yl));
  k.ext(X1i, k.Y(-yl), X1, k.Y(-yl));
  k.ext(X3i, k.Y(H2), X1 - 48, k.Y(H2));
  k.ext(X3i, k.Y(-H2), X1 - 48, k.Y(-H2));
  k.ext(k.X(-k.xg()), k.Y(metade(g.gp)) - 20, k.X(-k.xg()), k.Y(H2) - 218);
  k.ext(k.X(k.xg()), k.Y(metade(g.g)) - 20, k.X(k.xg()), k.Y(H2) - 218);
  k.ext(k.X(neg(metade(g.W))), k.Y(0.0) + 20, k.X(neg(metade(g.W))), k.Y(-H2) + 98);
  k.ext(k.X(metade(g.W)), k.Y(0.0) + 20, k.X(metade(g.W)), k.Y(-H2) + 98);
  k.ext(k.X(-k.xb()), k.Y(H2) - 20, k.X(-k.xb()), k.Y(H2) - 158);
  k.ext(k.X(k.xb()), k.Y(H2) - 20, k.X(k.xb()), k.Y(H2) - 158);
  item(c, [&] {  // groove height
    k.vertical(X1 - 48 + 18, k.Y(-H2), k.Y(H2), -1, +1, true);
    item(c, [&] {
      const std::string s = numero_simples(Caixa::v(g.H));
      girado(c, s, 900, X1 - 48 + 8 - th(c, s) / 2, (k.Y(H2) + k.Y(-H2)) / 2 + tw(c, s));
    });
  });
  // The widths also stand further out than over a flat bottom: the opening at 218 - 18 = 200 and
  // the bottom width at 158 - 18 = 140, against 110 and 50. The space gained is where the crown's
  // radius call-out rises.
  const double y5 = k.Y(H2) - 218 + 18, y9 = k.Y(H2) - 158;
  k.largura(y5, k.X(-k.xg()), k.X(k.xg()), [&] { return k.largura_luz(); }, 500, y5, true);
  item(c, [&] {  // bottom width, its text centred on the extension lines' ends
    k.horizontal(y9 + 18, k.X(-k.xb()), k.X(k.xb()), +1, -1, true);
    item(c, [&] {
      const std::string s = k.largura_fundo();
      escreve(c, s, 500 - tw(c, s) / 2, y9 - th(c, s) / 2);
    });
  });
  const double y7 = k.Y(-H2) + 98 - 18;
  k.largura(y7, k.X(neg(metade(g.W))), k.X(metade(g.W)), [&] { return mascara(Caixa::v(g.W), "###.00"); }, 500, y7,
            true);
  item(c, [&] {  // the gap, from below
    const double x = X1 + 18, y = k.Y(-yl);
    cota(c, x, y, x, y + 50);
    ponta_v(c, k.m, x, y, +1, true);
    item(c, [&] { girado(c, g.texto_luz, 900, X1 + 8 - th(c, g.texto_luz) / 2, y + 50 + tw(c, g.texto_luz)); });
  });
  item(c, [&] {  // groove depth
    const double x = X1 + 18;
    cota(c, x, k.Y(yl), x, k.Y(H2));
    ponta_v(c, k.m, x, k.Y(yl), -1, true);
    item(c, [&] {
      const std::string s = k.profundidade_simples();
      girado(c, s, 900, X1 + 8 - th(c, s) / 2, (k.Y(H2) + k.Y(yl)) / 2 + tw(c, s));
    });
    ponta_v(c, k.m, x, k.Y(H2), +1, true);
  });
  k.concordancia();
  // A crowned bottom has its own corner point, so the flat bottom's x_chamada_canto must not be
  // used here.
  k.canto(g.x_chamada_canto_abaulado);
  flecha_linhas(k, r, X1i - 30, X1i - 10, 50, true);
  k.raio_coroa(r);
  flecha_texto(k, r, X1i, 50);
  item(c, [&] {
    const std::string s = k.angulo();
    escreve(c, s, k.X(-k.xg()) - 20 - (tw(c, s) - 12), k.Y(nivel_apice(k, r)) + 20);
  });
  k.painel();
  eixos_hv(c);
}

void desenha_cotas_canal_caix_abaulado(ContextoCotas& c) {
  Caixa k(c);
  const auto& g = k.g;
  const Coroa r = k.coroa();
  const double XL = k.X(-k.x28), H2 = k.H2(), yl = k.y28;
  k.ext(XL - 2, k.Y(yl), XL - 9, k.Y(yl));
  k.ext(XL - 2, k.Y(-yl), XL - 9, k.Y(-yl));
  k.ext(k.X(-k.xb()) - 2, k.Y(H2), XL - 13.8, k.Y(H2));
  k.ext(k.X(-k.xb()) - 2, k.Y(-H2), XL - 13.8, k.Y(-H2));
  k.ext(k.X(-k.xg()), k.Y(metade(g.gp)) - 2, k.X(-k.xg()), k.Y(H2) - 21.8);
  k.ext(k.X(k.xg()), k.Y(metade(g.g)) - 2, k.X(k.xg()), k.Y(H2) - 21.8);
  k.ext(k.X(neg(metade(g.W))), k.Y(0.0) + 2, k.X(neg(metade(g.W))), k.Y(-H2) + 9.8);
  k.ext(k.X(metade(g.W)), k.Y(0.0) + 2, k.X(metade(g.W)), k.Y(-H2) + 9.8);
  k.ext(k.X(-k.xb()), k.Y(H2) - 2, k.X(-k.xb()), k.Y(H2) - 15.8);
  k.ext(k.X(k.xb()), k.Y(H2) - 2, k.X(k.xb()), k.Y(H2) - 15.8);
  item(c, [&] {  // 1 groove height
    k.vertical(XL - 12, k.Y(-H2), k.Y(H2), -1, +1);
    item(c, [&] {
      const std::string s = mascara(Caixa::v(g.H), "###.00");
      girado(c, s, 900, XL - 15.6, (k.Y(H2) + k.Y(-H2)) / 2 + tw(c, s) / 2);
    });
  });
  const double xl = k.X(-k.xg()), xr = k.X(k.xg());
  k.largura(k.Y(H2) - 20, xl, xr, [&] { return k.largura_luz(); }, (xl + xr) / 2, k.Y(H2) - 21.8 + 1.5);
  const double bl = k.X(-k.xb()), br = k.X(k.xb());
  k.largura(k.Y(H2) - 14, bl, br, [&] { return k.largura_fundo(); }, (bl + br) / 2, k.Y(H2) - 15.8 + 1.5);
  const double wl = k.X(neg(metade(g.W))), wr = k.X(metade(g.W));
  k.largura(k.Y(-H2) + 8, wl, wr, [&] { return mascara(Caixa::v(g.W), "###.00"); }, (wl + wr) / 2,
            k.Y(-H2) + 9.8 - 1.9);
  item(c, [&] {  // 5 the gap, from below
    const double x = XL - 7.2, y = k.Y(-yl);
    cota(c, x, y, x, y + 5);
    ponta_v(c, k.m, x, y, +1);
    item(c, [&] { girado(c, g.texto_luz, 900, XL - 10.8, y + 5 + tw(c, g.texto_luz)); });
  });
  item(c, [&] {  // 6 groove depth
    const double x = XL - 7.2;
    cota(c, x, k.Y(yl), x, k.Y(H2));
    ponta_v(c, k.m, x, k.Y(yl), -1);
    item(c, [&] {
      const std::string s = k.profundidade();
      girado(c, s, 900, XL - 10.8, (k.Y(yl) + k.Y(H2)) / 2 + tw(c, s) / 2);
    });
    ponta_v(c, k.m, x, k.Y(H2), +1);
  });
  k.concordancia();
  // The barbs are held back here and drawn by farpas_canto after the crown's items. Dropping the
  // `false` would draw them twice; dropping the later call would lose them.
  k.canto(g.x_chamada_canto_abaulado, false);
  flecha_linhas(k, r, XL - 5, XL - 2.5, 5);
  k.raio_coroa(r);
  flecha_texto(k, r, XL - 2 - 1, 5);
  k.farpas_canto(g.x_chamada_canto_abaulado);
  item(c, [&] {
    const std::string s = k.angulo();
    escreve(c, s, k.X(-k.xg()) - 2 - (tw(c, s) - 1.2), k.Y(nivel_apice(k, r)) + 1);
  });
  k.fonte_papel();
  eixos_hv(c);
}

// Crowned profile on screen: one roll, with the widths at 140 and 200 above the bottom and the
// depth at 72 to the left. XR is again the left end of the outline. Unlike the flat profile
// routine, this one fills the panel itself.
void desenha_chamadas_perfil_caix_abaulado(ContextoCotas& c) {
  Caixa k(c);
  const auto& g = k.g;
  const Coroa r = k.coroa();
  const double XR = k.X(-k.x28), H2 = k.H2(), yl = k.y28;
  k.ext(XR - 20, k.Y(yl), XR - 90, k.Y(yl));
  k.ext(k.X(-k.xb()) - 20, k.Y(H2), XR - 90, k.Y(H2));
  k.ext(k.X(-k.xg()), k.Y(metade(g.gp)) - 20, k.X(-k.xg()), k.Y(H2) - 218);
  k.ext(k.X(k.xg()), k.Y(metade(g.g)) - 20, k.X(k.xg()), k.Y(H2) - 218);
  k.ext(k.X(-k.xb()), k.Y(H2) - 20, k.X(-k.xb()), k.Y(H2) - 158);
  k.ext(k.X(k.xb()), k.Y(H2) - 20, k.X(k.xb()), k.Y(H2) - 158);
  k.largura(k.Y(H2) - 200, k.X(-k.xg()), k.X(k.xg()), [&] { return k.largura_luz(); }, 500, k.Y(H2) - 200);
  // Written out instead of using largura, because the text is centred in height on the ends of the
  // extension lines, 18 above the dimension line.
  item(c, [&] {
    k.horizontal(k.Y(H2) - 140, k.X(-k.xb()), k.X(k.xb()), +1, -1);
    item(c, [&] {
      const std::string s = k.largura_fundo();
      escreve(c, s, 500 - tw(c, s) / 2, k.Y(H2) - 158 - th(c, s) / 2);
    });
  });
  item(c, [&] {  // groove depth
    k.vertical(XR - 72, k.Y(yl), k.Y(H2), -1, +1);
    item(c, [&] {
      const std::string s = k.profundidade_simples();
      girado(c, s, 900, XR - 82 - th(c, s) / 2, (k.Y(H2) + k.Y(yl)) / 2 + tw(c, s));
    });
  });
  k.concordancia();
  k.canto(g.x_chamada_canto_abaulado);
  // The stubs at 30 and the apex line's end at 50 fit between the outline and the depth line at
  // 72.
  flecha_linhas(k, r, XR - 50, XR - 30, 50);
  k.raio_coroa(r);
  flecha_texto(k, r, XR - 20, 50);
  item(c, [&] {
    const std::string s = k.angulo();
    escreve(c, s, k.X(-k.xg()) - 20 - (tw(c, s) - 12), k.Y(nivel_apice(k, r)) + 20);
  });
  k.painel();
  eixo_v_perfil(c);
}

// Keeps the offsets of the crowned groove view on paper for the upper half, without groove height,
// gap and W.
void desenha_cotas_perfil_caix_abaulado(ContextoCotas& c) {
  Caixa k(c);
  const auto& g = k.g;
  const Coroa r = k.coroa();
  const double XL = k.X(-k.x28), H2 = k.H2(), yl = k.y28;
  k.ext(XL - 2, k.Y(yl), XL - 9, k.Y(yl));
  k.ext(k.X(-k.xb()) - 2, k.Y(H2), XL - 9, k.Y(H2));
  k.ext(k.X(-k.xg()), k.Y(metade(g.gp)) - 2, k.X(-k.xg()), k.Y(H2) - 21.8);
  k.ext(k.X(k.xg()), k.Y(metade(g.g)) - 2, k.X(k.xg()), k.Y(H2) - 21.8);
  k.ext(k.X(-k.xb()), k.Y(H2) - 2, k.X(-k.xb()), k.Y(H2) - 15.8);
  k.ext(k.X(k.xb()), k.Y(H2) - 2, k.X(k.xb()), k.Y(H2) - 15.8);
  item(c, [&] { eixo_v_perfil_impressora(c, static_cast<float>(k.Y(H2) - 2), static_cast<float>(k.Y(0.0) + 2)); });
  const double xl = k.X(-k.xg()), xr = k.X(k.xg());
  k.largura(k.Y(H2) - 20, xl, xr, [&] { return k.largura_luz(); }, (xl + xr) / 2, k.Y(H2) - 21.8 + 1.5);
  const double bl = k.X(-k.xb()), br = k.X(k.xb());
  k.largura(k.Y(H2) - 14, bl, br, [&] { return k.largura_fundo(); }, (bl + br) / 2, k.Y(H2) - 15.8 + 1.5);
  item(c, [&] {  // 3 groove depth, its text between its heads
    const double x = XL - 7.2;
    cota(c, x, k.Y(yl), x, k.Y(H2));
    ponta_v(c, k.m, x, k.Y(yl), -1);
    item(c, [&] {
      const std::string s = k.profundidade();
      girado(c, s, 900, XL - 10.8, (k.Y(yl) + k.Y(H2)) / 2 + tw(c, s) / 2);
    });
    ponta_v(c, k.m, x, k.Y(H2), +1);
  });
  k.concordancia();
  // As in the crowned groove view on paper, the barbs follow later through farpas_canto.
  k.canto(g.x_chamada_canto_abaulado, false);
  flecha_linhas(k, r, XL - 5, XL - 2.5, 5);
  k.raio_coroa(r);
  flecha_texto(k, r, XL - 3, 5);
  k.farpas_canto(g.x_chamada_canto_abaulado);
  item(c, [&] {
    const std::string s = k.angulo();
    escreve(c, s, k.X(-k.xg()) - 2 - (tw(c, s) - 1.2), k.Y(nivel_apice(k, r)) + 1);
  });
  k.fonte_papel();
}

// Crowned template on screen. The left dimensions start from the plate's edge: sagitta stubs at
// 10, apex line to 30, groove depth at 58 and plate height at 95, so the sagitta fits between the
// plate and the depth.
void desenha_chamadas_chapelona_caix_abaulado(ContextoCotas& c) {
  Caixa k(c);
  const auto& g = k.g;
  const Coroa r = k.coroa();
  const double H2 = k.H2(), yl = k.y28, Wt = k.Wt(), Ht = k.Ht(), yf = H2 - Ht;
  const double XL = k.X(-Wt / 2), XR = k.X(Wt / 2);
  k.placa(Wt, yf);
  k.ext(XL - 20, k.Y(yl), XL - 70, k.Y(yl));
  k.ext(k.X(-k.xb()) - 20, k.Y(H2), XL - 128, k.Y(H2));
  k.ext(k.X(-k.xg()), k.Y(metade(g.gp)) - 20, k.X(-k.xg()), k.Y(H2) - 218);
  k.ext(k.X(k.xg()), k.Y(metade(g.g)) - 20, k.X(k.xg()), k.Y(H2) - 218);
  k.ext(XL - 20, k.Y(yf), XL - 128, k.Y(yf));
  k.ext(k.X(-k.xb()), k.Y(H2) - 20, k.X(-k.xb()), k.Y(H2) - 158);
  k.ext(k.X(k.xb()), k.Y(H2) - 20, k.X(k.xb()), k.Y(H2) - 158);
  k.ext(XL, k.Y(yf) + 20, XL, k.Y(yf) + 98);
  k.ext(XR, k.Y(yf) + 20, XR, k.Y(yf) + 98);
  k.largura(k.Y(yf) + 78, XL, XR, [&] { return mascara(Wt, "###.00"); }, 500, k.Y(yf) + 78);
  k.largura(k.Y(H2) - 200, k.X(-k.xg()), k.X(k.xg()), [&] { return k.largura_luz(); }, 500, k.Y(H2) - 200);
  item(c, [&] {
    k.horizontal(k.Y(H2) - 140, k.X(-k.xb()), k.X(k.xb()), +1, -1);
    item(c, [&] {
      const std::string s = k.largura_fundo();
      escreve(c, s, 500 - tw(c, s) / 2, k.Y(H2) - 158 - th(c, s) / 2);
    });
  });
  item(c, [&] {  // template height: heads at the far edge, then at the bottom
    const double x = XL - 95;
    cota(c, x, k.Y(H2), x, k.Y(yf));
    ponta_v(c, k.m, x, k.Y(yf), -1);
    ponta_v(c, k.m, x, k.Y(H2), +1);
    item(c, [&] {
      const std::string s = numero_simples(H2 - yf);
      girado(c, s, 900, XL - 100 - th(c, s) / 2, (k.Y(H2) + k.Y(yf)) / 2 + tw(c, s));
    });
  });
  item(c, [&] {  // groove depth
    k.vertical(XL - 58, k.Y(yl), k.Y(H2), -1, +1);
    item(c, [&] {
      const std::string s = k.profundidade_simples();
      girado(c, s, 900, XL - 64 - th(c, s) / 2, (k.Y(H2) + k.Y(yl)) / 2 + tw(c, s));
    });
  });
  k.concordancia();
  k.canto(g.x_chamada_canto_abaulado);
  flecha_linhas(k, r, XL - 30, XL - 10, 50);
  k.raio_coroa(r);
  flecha_texto(k, r, XL, 50);
  item(c, [&] {
    const std::string s = k.angulo();
    escreve(c, s, k.X(-k.xg()) - 20 - (tw(c, s) - 12), k.Y(nivel_apice(k, r)) + 20);
  });
  k.painel();
  // The axis runs 20 beyond the plate at both ends. It is the last thing drawn here, while the
  // flat template draws it right after the plate.
  item(c, [&] { eixo_v_especial(c, static_cast<float>(k.Y(H2) - 20), static_cast<float>(k.Y(yf) + 20)); });
}

// Crowned template on paper. The sagitta has to fit in the 5.8 between the plate and the depth
// line: its stubs stand at 0.5 and the apex line ends at 3.
void desenha_cotas_chapelona_caix_abaulado(ContextoCotas& c) {
  Caixa k(c);
  const auto& g = k.g;
  const Coroa r = k.coroa();
  const double H2 = k.H2(), yl = k.y28, Wt = k.Wt(), Ht = k.Ht(), yf = H2 - Ht;
  const double XL = k.X(-Wt / 2), XR = k.X(Wt / 2);
  k.placa(Wt, yf);
  k.ext(XL - 2, k.Y(yl), XL - 7, k.Y(yl));
  k.ext(k.X(-k.xb()) - 2, k.Y(H2), XL - 12.8, k.Y(H2));
  k.ext(k.X(-k.xg()), k.Y(metade(g.gp)) - 2, k.X(-k.xg()), k.Y(H2) - 21.8);
  k.ext(k.X(k.xg()), k.Y(metade(g.g)) - 2, k.X(k.xg()), k.Y(H2) - 21.8);
  k.ext(XL - 2, k.Y(yf), XL - 12.8, k.Y(yf));
  k.ext(k.X(-k.xb()), k.Y(H2) - 2, k.X(-k.xb()), k.Y(H2) - 15.8);
  k.ext(k.X(k.xb()), k.Y(H2) - 2, k.X(k.xb()), k.Y(H2) - 15.8);
  k.ext(XL, k.Y(yf) + 2, XL, k.Y(yf) + 9.8);
  k.ext(XR, k.Y(yf) + 2, XR, k.Y(yf) + 9.8);
  k.largura(k.Y(yf) + 7.8, XL, XR, [&] { return mascara(2 * (Wt / 2), "###.00"); }, (XL + XR) / 2, k.Y(yf) + 7.6);
  const double xl = k.X(-k.xg()), xr = k.X(k.xg());
  k.largura(k.Y(H2) - 20, xl, xr, [&] { return k.largura_luz(); }, (xl + xr) / 2, k.Y(H2) - 21.8 + 1.5);
  const double bl = k.X(-k.xb()), br = k.X(k.xb());
  k.largura(k.Y(H2) - 14, bl, br, [&] { return k.largura_fundo(); }, (bl + br) / 2, k.Y(H2) - 15.8 + 1.5);
  item(c, [&] {  // template height: head at the far edge first
    const double x = XL - 11;
    cota(c, x, k.Y(H2), x, k.Y(yf));
    ponta_v(c, k.m, x, k.Y(yf), -1);
    ponta_v(c, k.m, x, k.Y(H2), +1);
    item(c, [&] {
      const std::string s = mascara(H2 - yf, "###.00");
      girado(c, s, 900, XL - 13.4 - th(c, s) / 2, (k.Y(H2) + k.Y(yf)) / 2 + tw(c, s) / 2);
    });
  });
  item(c, [&] {  // groove depth, its text between its heads
    const double x = XL - 5.8;
    cota(c, x, k.Y(yl), x, k.Y(H2));
    ponta_v(c, k.m, x, k.Y(yl), -1);
    item(c, [&] {
      const std::string s = k.profundidade();
      girado(c, s, 900, XL - 7.7 - th(c, s) / 2, (k.Y(H2) + k.Y(yl)) / 2 + tw(c, s) / 2);
    });
    ponta_v(c, k.m, x, k.Y(H2), +1);
  });
  k.concordancia();
  // Here the corner's barbs are drawn together with its leader, so no farpas_canto call follows as
  // in the other two crowned paper routines.
  k.canto(g.x_chamada_canto_abaulado);
  flecha_linhas(k, r, XL - 3, XL - 0.5, 5);
  k.raio_coroa(r);
  flecha_texto(k, r, XL - 1, 5);
  item(c, [&] {
    const std::string s = k.angulo();
    escreve(c, s, k.X(-k.xg()) - 2 - (tw(c, s) - 1.2), k.Y(nivel_apice(k, r)) + 1);
  });
  item(c, [&] { eixo_v_chapelona_impressora(c, static_cast<float>(k.Y(H2) - 2), static_cast<float>(k.Y(yf) + 2)); });
}

// Enters the six flat-bottom routines, one for each view and output. The output given here has to
// match the surface at run time: the shared helpers choose their offsets by c.tela(), while the
// routine's own offsets are fixed, so a swapped pair would mix screen units with millimetres.
void registra_cotas_caixa(TabelaCotas& t) {
  const auto f = FamiliaCotas::Caixa;
  registra(t, f, VistaCotas::Canal, SaidaCotas::Tela, desenha_chamadas_caix);
  registra(t, f, VistaCotas::Canal, SaidaCotas::Papel, desenha_cotas_canal_caix);
  registra(t, f, VistaCotas::Perfil, SaidaCotas::Tela, desenha_chamadas_perfil_caix);
  registra(t, f, VistaCotas::Perfil, SaidaCotas::Papel, desenha_cotas_perfil_caix);
  registra(t, f, VistaCotas::Chapelona, SaidaCotas::Tela, desenha_chamadas_chapelona_caix);
  registra(t, f, VistaCotas::Chapelona, SaidaCotas::Papel, desenha_cotas_chapelona_caix);
}

// The crowned bottom is a family of its own, so the choice between flat and crowned is made by the
// table lookup and the routines need no test for it. A new view or output needs an entry in both
// functions.
void registra_cotas_caixa_abaulado(TabelaCotas& t) {
  const auto f = FamiliaCotas::CaixaAbaulado;
  registra(t, f, VistaCotas::Canal, SaidaCotas::Tela, desenha_chamadas_caix_abaulado);
  registra(t, f, VistaCotas::Canal, SaidaCotas::Papel, desenha_cotas_canal_caix_abaulado);
  registra(t, f, VistaCotas::Perfil, SaidaCotas::Tela, desenha_chamadas_perfil_caix_abaulado);
  registra(t, f, VistaCotas::Perfil, SaidaCotas::Papel, desenha_cotas_perfil_caix_abaulado);
  registra(t, f, VistaCotas::Chapelona, SaidaCotas::Tela, desenha_chamadas_chapelona_caix_abaulado);
  registra(t, f, VistaCotas::Chapelona, SaidaCotas::Papel, desenha_cotas_chapelona_caix_abaulado);
}
