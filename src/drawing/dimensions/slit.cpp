/*
 * Draws the dimension lines of a slitting groove, with one routine for each of the three views on
 * screen and on paper. Every routine first builds a `Slit`, whose constructor computes the
 * geometry and updates the pass's working values; it then converts the geometry to drawing
 * coordinates, draws the extension lines and places the dimensions, the two radius leaders and the
 * angle texts. A missing value travels through the coordinate arithmetic as NaN, so positions are
 * worked out up front without a test for each. Screen and sheet routines are separate bodies with
 * their own offsets.
 */
#include "drawing/dimensions/slit.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "calc/cotas/caixa.h"
#include "calc/cotas/slit.h"
#include "calc/desenho/chapelona.h"
#include "drawing/dimensions/registro_cotas.h"
#include "drawing/dimensions/tracos.h"
#include "model/campos.h"
#include "model/projeto.h"

using namespace tracos;

namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
using Opt = std::optional<double>;

// What every slitting routine starts from: the working values stored, the geometry, the conversions.
struct Slit {
  // Held by reference, so a `Slit` must not outlive the context; each routine keeps it as a local.
  ContextoCotas& c;
  Setas m;
  GeometriaSlit s;
  // Taken from points 28 and 29 of the outline: x28 is half the opening, and y29 the level of the
  // roll surface, from which depths are measured.
  double x28, x29, y29;
  explicit Slit(ContextoCotas& cc)
      : c(cc),
        m(cc),
        s(geometria_slit(cc.prj, cc.passe)),
        x28(cc.contorno.contorno_x[28]),
        x29(cc.contorno.contorno_x[29]),
        y29(cc.contorno.contorno_y[29]) {
    PasseEmCalculo& pc = c.prj.passe_em_calculo;
    // Only values that exist are stored, so a missing one leaves the earlier working value in
    // place. The geometry was computed in the initialiser list, before any of these writes.
    if (s.g) pc.luz = *s.g;
    if (s.Hs) pc.diametro_slit = *s.Hs;
    if (s.w) pc.largura_centro = *s.w;
    if (s.a) pc.angulo_centro_canal = *s.a;
    if (s.b) pc.angulo_flanco_canal = *s.b;
    if (s.r) pc.raio_concordancia = *s.r;
  }
  static double v(const Opt& x) { return tracos::v(x); }
  // Use this for positions: a missing value stays missing through the arithmetic, so n(w) / 2 is
  // NaN as well, and `X` and `Y` pass it on.
  static double n(const Opt& x) { return x ? *x : kNan; }
  // Values that are not finite, infinity included, come back as NaN and never reach the context's
  // conversion, which is given a float.
  double X(double x) const { return std::isfinite(x) ? c.x(static_cast<float>(x)) : kNan; }
  double Y(double y) const { return std::isfinite(y) ? c.y(static_cast<float>(y)) : kNan; }
  std::string graus(const Opt& a) const {
    // Angles are held in radians: 0.5236 is written as 30.0°.
    return mascara(converte_radianos_graus(static_cast<float>(v(a)), c.pi()), "##0.0") + "°";
  }
  void ext(double x1, double y1, double x2, double y2) { item(c, [&] { preta(c, x1, y1, x2, y2); }); }
  void vertical(double x, double ya, double yb, int sa, int sb, bool menos = false) {
    cota_v(c, m, x, ya, yb, sa, sb, menos);
  }
  // A horizontal dimension, arrows inside, its text at (xc − TW/2, pe − TH) or, with `meio`,
  // (xc − TW/2, pe − TH/2).
  void largura(double y, double xa, double xb, const std::function<std::string()>& texto, double xc, double pe,
               bool meio = false) {
    // The text is produced in a nested item, after the line and both arrowheads are drawn.
    item(c, [&] {
      cota(c, xa, y, xb, y);
      // The sign tells on which side of the tip the line lies: +1 for the left end and −1 for the
      // right when the arrows are inside. `largura_centro` swaps them because its legs lie
      // outside.
      ponta_h(c, m, xa, y, +1);
      ponta_h(c, m, xb, y, -1);
      item(c, [&] {
        const std::string t = texto();
        // For xc = 500, pe = 300 and a text 40 wide and 20 high this writes at (480, 280), or at
        // (480, 290) with `meio`.
        escreve(c, t, xc - tw(c, t) / 2, pe - (meio ? th(c, t) / 2 : th(c, t)));
      });
    });
  }
  // The fillet leader rising to the right and the pocket leader falling to the left, with their
  // labels: "R " and the typed fillet on screen ("R" and it on paper), "R" and D/2 with "###0.0".
  void concordancia(bool com_espaco) {
    item(c, [&] {
      const double px = X(n(s.xAf)), py = Y(n(s.yAf));
      guia(c, m, px, py, +1, -1);
      // The label starts left of and above (px + c70, py − s70) by this distance, 15 on screen and
      // 1.5 on paper.
      const double d = c.tela() ? 15 : 1.5;
      item(c, [&] {
        girado(c, (com_espaco ? "R " : "R") + s.texto_raio_concordancia, 650, px + m.c70 - d, py - m.s70 - d);
      });
      farpas(c, m, px, py, +1, -1);
    });
  }
  void bolsa() {
    item(c, [&] {
      const double px = X(n(s.xAp)), py = Y(n(s.yAp));
      guia(c, m, px, py, -1, +1);
      item(c, [&] {
        const std::string t = mascara(v(s.D) / 2, "###0.0");
        // Here the label hangs from the lower end of the leader, so its own height and width are
        // added to these offsets. Both are measured on the number without the R.
        const double dx = c.tela() ? 10 : 2, dy = c.tela() ? 45 : 2.5;
        girado(c, "R" + t, 650, px - m.c70 - th(c, t) - dx, py + m.s70 + tw(c, t) + dy);
      });
      farpas(c, m, px, py, -1, +1);
    });
  }
  // The rib-tip width from outside at the level y with legs of length l, its value, the half
  // centre angle's text between the two sides; `angulo` places the angle text from the width's.
  void largura_centro(double y, double l, const std::function<void()>& textos) {
    // The legs lie outside the rib: with the left edge at 490 and l = 40 the left leg runs from
    // 490 to 450. `textos` is called outside the items of this method, so callers wrap each text
    // in one themselves.
    const double xl = X(n(s.w) / 2 * -1), xr = X(n(s.w) / 2);
    item(c, [&] {
      cota(c, xl, y, xl - l, y);
      ponta_h(c, m, xl, y, -1);
    });
    textos();
    item(c, [&] {
      cota(c, xr, y, xr + l, y);
      ponta_h(c, m, xr, y, +1);
    });
  }
  // Template plate: width from the opening 2·x28 and its margin, height from the depth plus 20.
  double W() const { return arredonda_altura_chapelona(static_cast<float>(2 * x28 + margem_chapelona_caixa(x28))); }
  // With yP = 30 and g = 4 this is 30 − 2 + 20 = 48 before rounding. The template routines then
  // put the plate's foot at yP − Ht.
  double Ht() const { return arredonda_altura_chapelona(static_cast<float>(n(s.yP) - n(s.g) / 2 + 20)); }
  // `yB` is the model level of the plate's foot. The top edge is drawn only outside ±x28, leaving
  // the groove opening free.
  void placa(double W, double yB) {
    item(c, [&] {
      const double yg = v(s.g) / 2;
      if (c.tela()) cor(c, kAzul);
      sempre(c, X(-x28), Y(yg), X(-W / 2), Y(yg));
      sempre(c, X(-W / 2), Y(yB), X(-W / 2), Y(yg));
      sempre(c, X(-W / 2), Y(yB), X(W / 2), Y(yB));
      sempre(c, X(W / 2), Y(yg), X(W / 2), Y(yB));
      sempre(c, X(W / 2), Y(yg), X(x28), Y(yg));
    });
    // Done after the blue outline, so that the picture goes back to black before the extension
    // lines are drawn.
    if (c.tela()) cor(c, platform::kBlack);
    else c.superficie.set_draw_width(1);
  }
};

}  // namespace

void desenha_chamadas_slit(ContextoCotas& c) {
  Slit k(c);
  const auto& s = k.s;
  const double yP = Slit::n(s.yP), dc = Slit::n(s.dc), xg = Slit::n(s.xg), wL = Slit::n(s.wL), w = Slit::n(s.w),
               yR = Slit::n(s.yR), g = Slit::n(s.g);
  const double XE = k.X(-k.x29);
  // The end coordinates of the extension lines. Each dimension line sits 18 back from these ends,
  // for example at x1 + 18 = XE − 52, so moving an end moves its dimension too.
  const double x1 = XE - 70, y1 = k.Y(k.y29), y2 = k.Y(-k.y29), y3 = k.Y(yP), y4 = k.Y(-yP);
  const double x5 = k.X(-xg), y5 = k.Y(-yP) + 140, x6 = k.X(xg);
  const double x7 = k.X(-wL / 2), y7 = k.Y(yP) - 78, x8 = k.X(wL / 2);
  const double x9 = k.X(-dc / 2), y9 = k.Y(-yP) + 78, x10 = k.X(dc / 2);
  const double x11 = k.X(k.x29) + 78, y11 = k.Y(yR), y12 = k.Y(-yR);
  const double x13 = k.X(-w / 2), y13 = k.Y(yR) - 78, x14 = k.X(w / 2);
  // Extension lines start 20 away from the point they mark, except those at the pockets' top and
  // bottom levels, which start at the pocket centre itself.
  k.ext(XE - 20, y1, x1, y1);
  k.ext(XE - 20, y2, x1, y2);
  k.ext(k.X(-dc / 2), y3, XE - 120, y3);
  k.ext(k.X(-dc / 2), y4, XE - 120, y4);
  k.ext(x5, k.Y(0.0) + 20, x5, y5);
  k.ext(x6, k.Y(0.0) + 20, x6, y5);
  k.ext(x7, k.Y(g / 2) - 20, x7, y7);
  k.ext(x8, k.Y(g / 2) - 20, x8, y7);
  k.ext(x9, k.Y(-yP) + 20, x9, y9);
  k.ext(x10, k.Y(-yP) + 20, x10, y9);
  k.ext(k.X(w / 2) + 20, y11, x11, y11);
  k.ext(k.X(w / 2) + 20, y12, x11, y12);
  k.ext(x13, k.Y(yR) - 20, x13, y13);
  k.ext(x14, k.Y(yR) - 20, x14, y13);
  item(c, [&] {  // 1 the gap from outside; the upper leg runs to the pockets' top (row 2)
    const double x = x1 + 18;
    cota(c, x, y2, x, y2 + 50);
    ponta_v(c, k.m, x, y2, +1);
    // This leg reaches beyond the gap to the pockets' top because the depth dimension below uses
    // it as its line and adds only the head at y3.
    cota(c, x, y1, x, y3);
    ponta_v(c, k.m, x, y1, -1);
    item(c, [&] {
      // With y1 = 290 and y2 = 310 the middle term is 380, so the text goes below the lower leg,
      // which ends at 360.
      girado(c, s.texto_luz, 900, x1 + 8 - th(c, s.texto_luz) / 2, (y1 + y2 + 160) / 2 + tw(c, s.texto_luz));
    });
  });
  item(c, [&] {  // 2 groove depth: one more head at the pockets' top
    ponta_v(c, k.m, x1 + 18, y3, +1);
    item(c, [&] {
      // Half of D less g0: D = 50 and g0 = 4 give 23.
      const std::string t = numero_simples((Slit::v(s.D) - Slit::v(s.g0)) / 2);
      girado(c, t, 900, x1 + 8 - th(c, t) / 2, (y1 + y3) / 2 + tw(c, t));
    });
  });
  item(c, [&] {  // 3 pocket height
    k.vertical(XE - 120 + 18, y4, y3, -1, +1);
    item(c, [&] {
      const std::string t = mascara(2 * Slit::v(s.yP), "##0.00");
      girado(c, t, 900, XE - 120 + 8 - th(c, t) / 2, (y3 + y4) / 2 + tw(c, t) / 2);
    });
  });
  // The width texts in the picture routines are centred on the fixed x = 500 and not on the
  // arrows, so they line up only while the groove is drawn about that x.
  k.largura(y5 - 18, x5, x6, [&] { return mascara(2 * Slit::v(s.xg), "###.00"); }, 500, y5 - 18);
  item(c, [&] {  // 5 width at the collar, its text centred 5 above the extension lines
    cota(c, x7, y7 + 18, x8, y7 + 18);
    ponta_h(c, k.m, x7, y7 + 18, +1);
    ponta_h(c, k.m, x8, y7 + 18, -1);
    item(c, [&] {
      const std::string t = mascara(Slit::v(s.wL), "###.00");
      escreve(c, t, 500 - tw(c, t) / 2, y7 - th(c, t) / 2 - 5);
    });
  });
  k.largura(y9 - 18, x9, x10, [&] { return mascara(Slit::v(s.dc), "###.00"); }, 500, y9 - 18);
  item(c, [&] {  // 7 height at the centre, from outside
    const double x = x11 - 18;
    cota(c, x, y11, x, y11 - 40);
    ponta_v(c, k.m, x, y11, -1);
    cota(c, x, y12, x, y12 + 40);
    ponta_v(c, k.m, x, y12, +1);
    item(c, [&] {
      const std::string t = mascara(2 * Slit::v(s.yR), "##0.00");
      girado(c, t, 900, x11 + 8 - th(c, t) / 2, y12 + 50 + tw(c, t));
    });
  });
  k.largura_centro(y13 + 18, 40, [&] {  // 8 and 9
    item(c, [&] {
      const std::string t = mascara(Slit::v(s.w), "##0.00");
      escreve(c, t, 500 - tw(c, t) / 2, y13 - th(c, t));
      // Nested in the width's item because the angle is stacked 50 above that text and needs its
      // height.
      item(c, [&] {
        const std::string a = k.graus(s.a);
        escreve(c, a, 500 - tw(c, a) / 2, y13 - th(c, t) - 50);
      });
    });
  });
  k.concordancia(true);
  k.bolsa();
  item(c, [&] {  // 12 side angle
    const std::string t = k.graus(s.b);
    // The right end of the text falls 8 left of the fillet point: −20 + 12 remains once the text's
    // own width is taken off.
    escreve(c, t, k.X(-Slit::n(s.xAf)) - 20 - (tw(c, t) - 12), y3 + 10);
  });
  // The arguments are built before the panel call, so a throw in one would lose the whole update.
  // This turns it into an empty string for that field alone.
  auto seguro = [](auto f) {
    try {
      return f();
    } catch (...) {
      return std::string();
    }
  };
  preenche_painel_canal(c.painel, c.prj, seguro([&] { return mascara(Slit::v(s.wL), "###.00"); }),
                        seguro([&] { return mascara(Slit::v(s.yP) - k.y29, "###.00"); }),
                        seguro([&] { return mascara(Slit::v(s.D) / 2, "###0.0"); }), s.texto_luz);
  item(c, [&] { eixos_hv_especial(c, static_cast<float>(y11 - 15), static_cast<float>(y12 + 15)); });
}

void desenha_cotas_canal_slit(ContextoCotas& c) {
  Slit k(c);
  const auto& s = k.s;
  const double yP = Slit::n(s.yP), dc = Slit::n(s.dc), xg = Slit::n(s.xg), wL = Slit::n(s.wL), w = Slit::n(s.w),
               yR = Slit::n(s.yR), g = Slit::n(s.g);
  const double XE = k.X(-k.x29);
  const double x1 = XE - 7, y1 = k.Y(k.y29), y2 = k.Y(-k.y29), y3 = k.Y(yP), y4 = k.Y(-yP);
  const double x5 = k.X(-xg), y5 = k.Y(-yP) + 14, x6 = k.X(xg);
  const double x7 = k.X(-wL / 2), y7 = k.Y(yP) - 7.8, x8 = k.X(wL / 2);
  const double x9 = k.X(-dc / 2), y9 = k.Y(-yP) + 7.8, x10 = k.X(dc / 2);
  const double x11 = k.X(k.x29) + 7.8, y11 = k.Y(yR), y12 = k.Y(-yR);
  const double x13 = k.X(-w / 2), y13 = k.Y(yR) - 7.8, x14 = k.X(w / 2);
  k.ext(XE - 2, y1, x1, y1);
  k.ext(XE - 2, y2, x1, y2);
  k.ext(k.X(-dc / 2), y3, XE - 12, y3);
  k.ext(k.X(-dc / 2), y4, XE - 12, y4);
  k.ext(x5, k.Y(0.0) + 2, x5, y5);
  k.ext(x6, k.Y(0.0) + 2, x6, y5);
  k.ext(x7, k.Y(g / 2) - 2, x7, y7);
  k.ext(x8, k.Y(g / 2) - 2, x8, y7);
  k.ext(x9, k.Y(-yP) + 2, x9, y9);
  k.ext(x10, k.Y(-yP) + 2, x10, y9);
  k.ext(k.X(w / 2) + 2, y11, x11, y11);
  k.ext(k.X(w / 2) + 2, y12, x11, y12);
  k.ext(x13, k.Y(yR) - 2, x13, y13);
  k.ext(x14, k.Y(yR) - 2, x14, y13);
  item(c, [&] {  // 1 the gap from outside
    const double x = x1 + 1.8;
    cota(c, x, y2, x, y2 + 5);
    ponta_v(c, k.m, x, y2, +1);
    cota(c, x, y1, x, y3);
    ponta_v(c, k.m, x, y1, -1);
    item(c, [&] { girado(c, s.texto_luz, 900, x1 - 1.8, (y1 + y2 + 16) / 2 + tw(c, s.texto_luz) + 2); });
  });
  item(c, [&] {  // 2 groove depth from the roll surface to the pockets' top
    ponta_v(c, k.m, x1 + 1.8, y3, +1);
    item(c, [&] {
      // The depth runs from the roll surface y29 to the pockets' top: yP = 25 and y29 = 2 give 23.
      const std::string t = mascara(Slit::v(s.yP) - k.y29, "###.00");
      // Halfway between the two levels plus half the text's width, which centres the turned text
      // along the line.
      girado(c, t, 900, x1 - 1.8, y3 + (y1 - y3) / 2 + tw(c, t) / 2);
    });
  });
  item(c, [&] {  // 3 pocket height
    k.vertical(XE - 12 + 1.8, y4, y3, -1, +1);
    item(c, [&] {
      const std::string t = mascara(2 * Slit::v(s.yP), "##0.00");
      girado(c, t, 900, XE - 12 - 1.8, (y3 + y4) / 2 + tw(c, t) / 2);
    });
  });
  k.largura(y5 - 1.8, x5, x6, [&] { return mascara(2 * Slit::v(s.xg), "###.00"); }, (x5 + x6) / 2, y5 - 1.9);
  // The middle of ±xg serves as the groove centre for this text and for the rib-tip width's, so
  // both depend on xg being present.
  k.largura(y7 + 1.8, x7, x8, [&] { return mascara(2 * (Slit::v(s.wL) / 2), "###.00"); }, (x5 + x6) / 2, y7 + 1.5);
  k.largura(y9 - 1.8, x9, x10, [&] { return mascara(2 * (Slit::v(s.dc) / 2), "###.00"); }, (x9 + x10) / 2, y9 - 1.9);
  item(c, [&] {  // 7 height at the centre, from outside
    const double x = x11 - 1.8;
    cota(c, x, y11, x, y11 - 4);
    ponta_v(c, k.m, x, y11, -1);
    cota(c, x, y12, x, y12 + 4);
    ponta_v(c, k.m, x, y12, +1);
    item(c, [&] {
      const std::string t = mascara(2 * Slit::v(s.yR), "##0.00");
      girado(c, t, 900, x, y12 + 5 + tw(c, t));
    });
  });
  k.largura_centro(y13 + 1.8, 4, [&] {  // 8 and 9: the angle starts where the width's text starts
    item(c, [&] {
      const std::string t = mascara(2 * (Slit::v(s.w) / 2), "##0.00");
      const double xt = (x5 + x6) / 2 - tw(c, t) / 2;
      escreve(c, t, xt, y13 - th(c, t) - 1);
      item(c, [&] { escreve(c, k.graus(s.a), xt, y3 - 1); });
    });
  });
  k.concordancia(false);
  k.bolsa();
  item(c, [&] {
    const std::string t = k.graus(s.b);
    escreve(c, t, k.X(-Slit::n(s.xAf)) - 5 - (tw(c, t) - 1.2), y3 + 1);
  });
  // The sheet routine ends with the axes and leaves the panel alone; only the picture of this view
  // fills it.
  item(c, [&] { eixos_hv_especial(c, static_cast<float>(y11 - 2), static_cast<float>(y12 + 2)); });
}

void desenha_chamadas_perfil_slit(ContextoCotas& c) {
  Slit k(c);
  const auto& s = k.s;
  // The locals have other names than in the groove view: yb, cc, b and yt here are yP, dc, w and
  // yR there.
  const double yb = Slit::n(s.yP), cc = Slit::n(s.dc), xe = Slit::n(s.xe), b = Slit::n(s.w), yt = Slit::n(s.yR),
               g = Slit::n(s.g);
  const double XE = k.X(-k.x29);
  k.ext(XE - 20, k.Y(k.y29), XE - 70, k.Y(k.y29));
  k.ext(k.X(-cc / 2), k.Y(yb), XE - 70, k.Y(yb));
  // Two tiers stand above the pockets: dc at 60 with ends at 78, and the wider xe at 130 with ends
  // at 148, so the upper line clears the lower dimension.
  k.ext(k.X(-xe), k.Y(g / 2) - 20, k.X(-xe), k.Y(yb) - 148);
  k.ext(k.X(xe), k.Y(g / 2) - 20, k.X(xe), k.Y(yb) - 148);
  k.ext(k.X(-cc / 2), k.Y(yb) - 20, k.X(-cc / 2), k.Y(yb) - 78);
  k.ext(k.X(cc / 2), k.Y(yb) - 20, k.X(cc / 2), k.Y(yb) - 78);
  k.ext(k.X(-b / 2), k.Y(yt) - 20, k.X(-b / 2), k.Y(yt) - 78);
  k.ext(k.X(b / 2), k.Y(yt) - 20, k.X(b / 2), k.Y(yt) - 78);
  item(c, [&] {  // 3 groove depth in one roll
    k.vertical(XE - 52, k.Y(k.y29), k.Y(yb), -1, +1, true);
    item(c, [&] {
      const std::string t = numero_simples(Slit::v(s.yP) - k.y29);
      girado(c, t, 900, XE - 62 - th(c, t) / 2, k.Y(yb) + (k.Y(k.y29) - k.Y(yb)) / 2 + tw(c, t));
    });
  });
  // The foot at 153 with `meio` puts the text's middle 5 beyond the extension ends at 148; the
  // next width does the same with 83 and 78.
  k.largura(k.Y(yb) - 130, k.X(-xe), k.X(xe), [&] { return mascara(2 * Slit::v(s.xe), "###.00"); }, 500,
            k.Y(yb) - 153, true);
  k.largura(k.Y(yb) - 60, k.X(-cc / 2), k.X(cc / 2), [&] { return mascara(2 * (Slit::v(s.dc) / 2), "###.00"); }, 500,
            k.Y(yb) - 83, true);
  // Here the two texts are separate items, since the angle uses its own height and nothing from
  // the width's text.
  k.largura_centro(k.Y(yt) - 60, 40, [&] {
    item(c, [&] {
      const std::string t = mascara(2 * (Slit::v(s.w) / 2), "##0.00");
      escreve(c, t, 500 - tw(c, t) / 2, k.Y(yt) - 78 - th(c, t));
    });
    item(c, [&] {
      const std::string a = k.graus(s.a);
      escreve(c, a, 500 - tw(c, a) / 2, k.Y(yt) - 78 - th(c, a) - 50);
    });
  });
  k.concordancia(true);
  k.bolsa();
  item(c, [&] {
    const std::string t = k.graus(s.b);
    escreve(c, t, k.X(-Slit::n(s.xAf)) - 20 - (tw(c, t) - 12), k.Y(yb) + 10);
  });
  item(c, [&] { eixo_v_especial(c, static_cast<float>(k.Y(yt) - 20), static_cast<float>(k.Y(0.0) + 20)); });
}

void desenha_cotas_perfil_slit(ContextoCotas& c) {
  Slit k(c);
  const auto& s = k.s;
  // The wide dimension on this sheet is wL, where the picture of the same view uses 2·xe; its
  // extension lines, arrows and text all rest on wL.
  const double yb = Slit::n(s.yP), cc = Slit::n(s.dc), Wd = Slit::n(s.wL), b = Slit::n(s.w), yt = Slit::n(s.yR),
               g = Slit::n(s.g);
  const double xo = k.X(-k.x29) - 7;
  k.ext(k.X(-k.x29) - 2, k.Y(k.y29), xo, k.Y(k.y29));
  k.ext(k.X(-cc / 2), k.Y(yb), xo, k.Y(yb));
  k.ext(k.X(-Wd / 2), k.Y(g / 2) - 2, k.X(-Wd / 2), k.Y(yb) - 14.8);
  k.ext(k.X(Wd / 2), k.Y(g / 2) - 2, k.X(Wd / 2), k.Y(yb) - 14.8);
  k.ext(k.X(-cc / 2), k.Y(yb) - 2, k.X(-cc / 2), k.Y(yb) - 7.8);
  k.ext(k.X(cc / 2), k.Y(yb) - 2, k.X(cc / 2), k.Y(yb) - 7.8);
  k.ext(k.X(-b / 2), k.Y(yt) - 2, k.X(-b / 2), k.Y(yt) - 7.8);
  k.ext(k.X(b / 2), k.Y(yt) - 2, k.X(b / 2), k.Y(yt) - 7.8);
  // On the sheet the axis is drawn before the dimensions, on the picture after them.
  item(c, [&] { eixo_v_perfil_impressora(c, static_cast<float>(k.Y(yt) - 2), static_cast<float>(k.Y(0.0) + 2)); });
  item(c, [&] {  // 3 groove depth in one roll
    k.vertical(xo + 1.8, k.Y(k.y29), k.Y(yb), -1, +1, true);
    item(c, [&] {
      const std::string t = mascara(Slit::v(s.yP) - k.y29, "###.00");
      girado(c, t, 900, xo - 1.8, (k.Y(yb) + k.Y(k.y29)) / 2 + tw(c, t) / 2);
    });
  });
  const double cl = k.X(-cc / 2), cr = k.X(cc / 2);
  // The foot ends up at −6.3 and the line at −6, so the text stands 0.3 above its line; the wider
  // dimension does the same at −13.3 and −13.
  k.largura(k.Y(yb) - 6, cl, cr, [&] { return mascara(2 * (Slit::v(s.dc) / 2), "###.00"); }, (cl + cr) / 2,
            k.Y(yb) - 7.8 + 1.5);
  k.largura(k.Y(yb) - 13, k.X(-Wd / 2), k.X(Wd / 2), [&] { return mascara(2 * (Slit::v(s.wL) / 2), "###.00"); },
            k.X(0.0), k.Y(yb) - 14.8 + 1.5);
  k.largura_centro(k.Y(yt) - 6, 4, [&] {  // the angle starts where the width's text starts
    item(c, [&] {
      const std::string t = mascara(2 * (Slit::v(s.w) / 2), "##0.00");
      const double xt = k.X(0.0) - tw(c, t) / 2;
      escreve(c, t, xt, k.Y(yt) - 7.8 - th(c, t) - 1);
      item(c, [&] { escreve(c, k.graus(s.a), xt, k.Y(yb) - 1); });
    });
  });
  k.concordancia(false);
  k.bolsa();
  item(c, [&] {
    const std::string t = k.graus(s.b);
    // The angle is placed from the edge of wL here and not from the fillet point.
    escreve(c, t, k.X(-Wd / 2) - 4 - tw(c, t), k.Y(yb) + 1);
  });
}

void desenha_chamadas_chapelona_slit(ContextoCotas& c) {
  Slit k(c);
  const auto& s = k.s;
  const double yb = Slit::n(s.yP), xc = Slit::n(s.dc) / 2, xe = Slit::n(s.xe), b = Slit::n(s.w), yt = Slit::n(s.yR),
               yg = Slit::n(s.g) / 2;
  // yB is the level of the plate's foot: yP = 30 with a rounded height of 50 gives −20. The height
  // text later subtracts it from yP again and so shows the rounded height.
  const double W = k.W(), Ht = k.Ht(), yB = yb - Ht;
  const double XL = k.X(-W / 2), XR = k.X(W / 2);
  k.placa(W, yB);
  k.ext(XL - 20, k.Y(k.y29), XL - 78, k.Y(k.y29));
  k.ext(k.X(-xc), k.Y(yb), XL - 128, k.Y(yb));
  k.ext(k.X(-xe), k.Y(yg) - 20, k.X(-xe), k.Y(yb) - 148);
  k.ext(k.X(xe), k.Y(yg) - 20, k.X(xe), k.Y(yb) - 148);
  k.ext(k.X(-xc), k.Y(yb) - 20, k.X(-xc), k.Y(yb) - 78);
  k.ext(k.X(xc), k.Y(yb) - 20, k.X(xc), k.Y(yb) - 78);
  k.ext(k.X(-b / 2), k.Y(yt) - 20, k.X(-b / 2), k.Y(yt) - 78);
  k.ext(k.X(b / 2), k.Y(yt) - 20, k.X(b / 2), k.Y(yt) - 78);
  k.ext(XL - 20, k.Y(yB), XL - 128, k.Y(yB));
  k.ext(XL, k.Y(yB) + 20, XL, k.Y(yB) + 98);
  k.ext(XR, k.Y(yB) + 20, XR, k.Y(yB) + 98);
  k.largura(k.Y(yB) + 78, XL, XR, [&] { return mascara(W, "###.00"); }, 500, k.Y(yB) + 78);
  item(c, [&] {  // 4 template height
    k.vertical(XL - 110, k.Y(yB), k.Y(yb), -1, +1);
    item(c, [&] {
      const std::string t = numero_simples(Slit::v(s.yP) - yB);
      girado(c, t, 900, XL - 120 - th(c, t) / 2, k.Y(yb) + (k.Y(yB) - k.Y(yb)) / 2 + tw(c, t));
    });
  });
  item(c, [&] {  // 5 groove depth
    k.vertical(XL - 60, k.Y(k.y29), k.Y(yb), -1, +1);
    item(c, [&] {
      const std::string t = numero_simples(Slit::v(s.yP) - k.y29);
      girado(c, t, 900, XL - 68 - th(c, t) / 2, k.Y(yb) + (k.Y(k.y29) - k.Y(yb)) / 2 + tw(c, t));
    });
  });
  item(c, [&] {  // 6 width at the roll surface, its text's middle 5 above the extension lines' ends
    cota(c, k.X(-xe), k.Y(yb) - 130, k.X(xe), k.Y(yb) - 130);
    ponta_h(c, k.m, k.X(-xe), k.Y(yb) - 130, +1);
    ponta_h(c, k.m, k.X(xe), k.Y(yb) - 130, -1);
    item(c, [&] {
      const std::string t = mascara(2 * Slit::v(s.xe), "###.00");
      escreve(c, t, 500 - tw(c, t) / 2, k.Y(yb) - 148 - th(c, t) / 2 - 5);
    });
  });
  item(c, [&] {  // 7 distance between the pocket centres
    cota(c, k.X(-xc), k.Y(yb) - 60, k.X(xc), k.Y(yb) - 60);
    ponta_h(c, k.m, k.X(-xc), k.Y(yb) - 60, +1);
    ponta_h(c, k.m, k.X(xc), k.Y(yb) - 60, -1);
    item(c, [&] {
      const std::string t = mascara(2 * (Slit::v(s.dc) / 2), "###.00");
      escreve(c, t, 500 - tw(c, t) / 2, k.Y(yb) - 78 - th(c, t) / 2 - 5);
    });
  });
  k.largura_centro(k.Y(yt) - 60, 40, [&] {
    item(c, [&] {
      const std::string t = mascara(2 * (Slit::v(s.w) / 2), "##0.00");
      escreve(c, t, 500 - tw(c, t) / 2, k.Y(yt) - 78 - th(c, t));
    });
    item(c, [&] {
      const std::string a = k.graus(s.a);
      escreve(c, a, 500 - tw(c, a) / 2, k.Y(yt) - 78 - th(c, a) - 50);
    });
  });
  k.concordancia(true);
  k.bolsa();
  item(c, [&] {
    const std::string t = k.graus(s.b);
    escreve(c, t, k.X(-Slit::n(s.xAf)) - 20 - (tw(c, t) - 12), k.Y(yb) + 10);
  });
  // Unlike in the profile, the axis runs down through the plate and ends 20 beyond its foot.
  item(c, [&] { eixo_v_especial(c, static_cast<float>(k.Y(yt) - 10), static_cast<float>(k.Y(yB) + 20)); });
}

void desenha_cotas_chapelona_slit(ContextoCotas& c) {
  Slit k(c);
  const auto& s = k.s;
  const double yb = Slit::n(s.yP), xc = Slit::n(s.dc) / 2, xe = Slit::n(s.xe), b = Slit::n(s.w), yt = Slit::n(s.yR),
               yg = Slit::n(s.g) / 2, x0 = Slit::n(s.xg);
  const double W = k.W(), Ht = k.Ht(), yB = yb - Ht;
  const double XL = k.X(-W / 2), XR = k.X(W / 2);
  k.placa(W, yB);
  k.ext(XL - 2, k.Y(k.y29), XL - 7.8, k.Y(k.y29));
  k.ext(k.X(-xc), k.Y(yb), XL - 12.8, k.Y(yb));
  k.ext(k.X(-xe), k.Y(yg) - 2, k.X(-xe), k.Y(yb) - 14.8);
  k.ext(k.X(xe), k.Y(yg) - 2, k.X(xe), k.Y(yb) - 14.8);
  k.ext(k.X(-xc), k.Y(yb) - 2, k.X(-xc), k.Y(yb) - 7.8);
  k.ext(k.X(xc), k.Y(yb) - 2, k.X(xc), k.Y(yb) - 7.8);
  k.ext(k.X(-b / 2), k.Y(yt) - 2, k.X(-b / 2), k.Y(yt) - 7.8);
  k.ext(k.X(b / 2), k.Y(yt) - 2, k.X(b / 2), k.Y(yt) - 7.8);
  k.ext(XL - 2, k.Y(yB), XL - 12.8, k.Y(yB));
  k.ext(XL, k.Y(yB) + 2, XL, k.Y(yB) + 9.8);
  k.ext(XR, k.Y(yB) + 2, XR, k.Y(yB) + 9.8);
  item(c, [&] { eixo_v_chapelona_impressora(c, static_cast<float>(k.Y(yt) - 2), static_cast<float>(k.Y(yB) + 2)); });
  k.largura(k.Y(yB) + 7.8, XL, XR, [&] { return mascara(W, "###.00"); }, (XL + XR) / 2, k.Y(yB) + 7.6);
  item(c, [&] {  // 5 template height
    k.vertical(XL - 11, k.Y(yB), k.Y(yb), -1, +1);
    item(c, [&] {
      const std::string t = mascara(Slit::v(s.yP) - yB, "###.00");
      girado(c, t, 900, XL - 14.7, k.Y(yb) + (k.Y(yB) - k.Y(yb)) / 2 + tw(c, t) / 2);
    });
  });
  item(c, [&] {  // 6 groove depth
    k.vertical(XL - 6, k.Y(k.y29), k.Y(yb), -1, +1);
    item(c, [&] {
      const std::string t = mascara(Slit::v(s.yP) - k.y29, "###.00");
      girado(c, t, 900, XL - 9.5, k.Y(yb) + (k.Y(k.y29) - k.Y(yb)) / 2 + tw(c, t) / 2);
    });
  });
  // xg has no dimension of its own in this view; it only gives the centre for the texts of xe and
  // the rib-tip width, and for the angle that shares the latter's start.
  const double meio = (k.X(-x0) + k.X(x0)) / 2;
  k.largura(k.Y(yb) - 13, k.X(-xe), k.X(xe), [&] { return mascara(2 * Slit::v(s.xe), "###.00"); }, meio,
            k.Y(yb) - 14.8 + 1.5);
  k.largura(k.Y(yb) - 6, k.X(-xc), k.X(xc), [&] { return mascara(2 * (Slit::v(s.dc) / 2), "###.00"); },
            (k.X(-xc) + k.X(xc)) / 2, k.Y(yb) - 7.8 + 1.5);
  k.largura_centro(k.Y(yt) - 6, 4, [&] {  // 9 and 10: the angle starts where the width's text starts
    item(c, [&] {
      const std::string t = mascara(2 * (Slit::v(s.w) / 2), "##0.00");
      const double xt = meio - tw(c, t) / 2;
      escreve(c, t, xt, k.Y(yt) - 7.8 - th(c, t) - 1);
      item(c, [&] { escreve(c, k.graus(s.a), xt, k.Y(yb)); });
    });
  });
  k.concordancia(false);
  k.bolsa();
  item(c, [&] {
    const std::string t = k.graus(s.b);
    // The angle text ends 5 left of the edge of xe, so it follows that width and not the fillet
    // point.
    escreve(c, t, k.X(-xe) - 5 - tw(c, t), k.Y(yb) + 1);
  });
}

// Pairs each routine with its view and output; the `chamadas` names are the picture ones and the
// `cotas` names the sheet ones.
void registra_cotas_slit(TabelaCotas& t) {
  const auto f = FamiliaCotas::Slit;
  registra(t, f, VistaCotas::Canal, SaidaCotas::Tela, desenha_chamadas_slit);
  registra(t, f, VistaCotas::Canal, SaidaCotas::Papel, desenha_cotas_canal_slit);
  registra(t, f, VistaCotas::Perfil, SaidaCotas::Tela, desenha_chamadas_perfil_slit);
  registra(t, f, VistaCotas::Perfil, SaidaCotas::Papel, desenha_cotas_perfil_slit);
  registra(t, f, VistaCotas::Chapelona, SaidaCotas::Tela, desenha_chamadas_chapelona_slit);
  registra(t, f, VistaCotas::Chapelona, SaidaCotas::Papel, desenha_cotas_chapelona_slit);
}
