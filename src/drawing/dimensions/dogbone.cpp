#include "drawing/dimensions/dogbone.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "calc/cotas/dogbone.h"
#include "calc/desenho/chapelona.h"
#include "drawing/dimensions/registro_cotas.h"
#include "drawing/dimensions/tracos.h"
#include "model/campos.h"
#include "model/projeto.h"

using namespace tracos;

namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
using Opt = std::optional<double>;

// What every dog-bone routine starts from: the working values stored, the geometry (with the
// centre-height rule), the outline points and the conversions.
struct Dogb {
  ContextoCotas& c;
  Setas m;
  GeometriaDogbone d;
  double x32, x33, y33, y31;
  explicit Dogb(ContextoCotas& cc)
      : c(cc),
        m(cc),
        d(geometria_dogbone(cc.prj, cc.passe)),
        x32(cc.contorno.contorno_x[32]),
        x33(cc.contorno.contorno_x[33]),
        y33(cc.contorno.contorno_y[33]),
        y31(cc.contorno.contorno_y[31]) {
    PasseEmCalculo& pc = c.prj.passe_em_calculo;
    const auto& r = c.prj.resultados_passe[c.passe];
    if (d.luz) pc.luz = *d.luz;
    pc.largura_alargamento_livre = r[slot::largura_alargamento_livre];
    if (d.angulo_centro) pc.angulo_centro_canal = *d.angulo_centro;
    if (d.angulo_flanco) pc.angulo_flanco_canal = *d.angulo_flanco;
    if (d.Lc) pc.largura_centro = *d.Lc;
    pc.medida_contorno_52 = r[slot::geometria_canal_52];
    pc.raio_concordancia = r[slot::geometria_canal_53];
    pc.corda_luz = r[slot::geometria_canal_54];
  }
  static double v(const Opt& x) { return tracos::v(x); }
  static double n(const Opt& x) { return x ? *x : kNan; }
  bool tela() const { return c.tela(); }
  // A screen offset, or its tenth in millimetres on paper.
  double o(double tela_px) const { return c.tela() ? tela_px : tela_px / 10; }
  double X(double x) const { return std::isfinite(x) ? c.x(static_cast<float>(x)) : kNan; }
  double Y(double y) const { return std::isfinite(y) ? c.y(static_cast<float>(y)) : kNan; }
  double h2() const { return n(d.H) / 2; }
  double wb() const { return n(d.Lc) + n(d.Lm); }
  std::string graus(const Opt& a) const {
    return mascara(converte_radianos_graus(static_cast<float>(v(a)), c.pi()), "##0.0") + "°";
  }
  void ext(double x1, double y1, double x2, double y2) { item(c, [&] { preta(c, x1, y1, x2, y2); }); }

  // The down-left call-out: leader, "R" and the radius with "###0.0" placed from the number's size
  // (dx, dy off the leader's free end), the two barbs unless drawn apart.
  void abaixo(const Opt& x, const Opt& y, const Opt& raio, double dx, double dy, bool com_farpas = true) {
    item(c, [&] {
      const double px = X(n(x)), py = Y(n(y));
      guia(c, m, px, py, -1, +1);
      item(c, [&] {
        const std::string t = mascara(v(raio), "###0.0");
        girado(c, "R" + t, 650, px - m.c70 - th(c, t) - dx, py + m.s70 + tw(c, t) + dy);
      });
      if (com_farpas) farpas(c, m, px, py, -1, +1);
    });
  }
  void farpas_fundo() {
    item(c, [&] { farpas(c, m, X(n(d.x_chamada_raio_fundo)), Y(n(d.y_chamada_raio_fundo)), -1, +1); });
  }
  // The fillet call-out up and to the right, its radius without a mask; on the paper template its
  // text comes after the barbs.
  void concordancia(bool texto_por_ultimo = false) {
    item(c, [&] {
      const double px = X(n(d.x_chamada_concordancia)), py = Y(n(d.y_chamada_concordancia));
      const double dd = o(15);
      auto texto = [&] {
        item(c, [&] {
          girado(c, "R" + numero_simples(v(d.r)), 650, px + m.c70 - dd, py - m.s70 - dd);
        });
      };
      guia(c, m, px, py, +1, -1);
      if (!texto_por_ultimo) texto();
      farpas(c, m, px, py, +1, -1);
      if (texto_por_ultimo) texto();
    });
  }
};

// The reference lines of the profile and template (rows 1, 3, 7 to 12), in the output's units.
struct Linhas {
  double x1[13], y1[13], x2[13], y2[13];
};
Linhas linhas(const Dogb& k) {
  const auto& d = k.d;
  const double h2 = k.h2(), wb = k.wb(), xf = Dogb::n(d.x_flanco_luz), Lc = Dogb::n(d.Lc), g = Dogb::n(d.luz);
  Linhas l{};
  auto poe = [&](int i, double a, double b, double cc, double e) { l.x1[i] = a, l.y1[i] = b, l.x2[i] = cc, l.y2[i] = e; };
  poe(1, k.X(-k.x33) - k.o(20), k.Y(k.y33), k.X(-k.x33) - k.o(70), k.Y(k.y33));
  poe(3, k.X(-wb) - k.o(20), k.Y(h2), kNan, k.Y(h2));
  poe(7, k.X(xf), k.Y(g / 2) - k.o(20), k.X(xf), k.Y(h2) - k.o(198));
  poe(8, k.X(-xf), k.Y(g / 2) - k.o(20), k.X(-xf), k.Y(h2) - k.o(198));
  poe(9, k.X(-wb), k.Y(h2) - k.o(20), k.X(-wb), k.Y(h2) - k.o(140));
  poe(10, k.X(wb), k.Y(h2) - k.o(20), k.X(wb), k.Y(h2) - k.o(140));
  poe(11, k.X(-Lc), k.Y(h2) - k.o(20), k.X(-Lc), k.Y(h2) - k.o(78));
  poe(12, k.X(Lc), k.Y(h2) - k.o(20), k.X(Lc), k.Y(h2) - k.o(78));
  return l;
}

// A width between reference lines k1 and k2 (profile and template): both lines, the dimension
// line d inside their outer ends, its heads, its value centred (on the picture's middle on
// screen, between the lines on paper).
void largura(Dogb& k, const Linhas& l, int k1, int k2, const std::function<double()>& valor) {
  ContextoCotas& c = k.c;
  k.ext(l.x1[k1], l.y1[k1], l.x2[k1], l.y2[k1]);
  k.ext(l.x1[k2], l.y1[k2], l.x2[k2], l.y2[k2]);
  item(c, [&] {
    const double y = l.y2[k1] + k.o(18);
    cota(c, l.x2[k1], y, l.x2[k2], l.y2[k2] + k.o(18));
    ponta_h(c, k.m, l.x2[k1], y, +1, true);
    ponta_h(c, k.m, l.x2[k2], l.y2[k2] + k.o(18), -1, true);
    item(c, [&] {
      const std::string t = mascara(valor(), "###.00");
      if (k.tela())
        escreve(c, t, 500 - tw(c, t) / 2, l.y2[k1] + 18 - th(c, t));
      else
        escreve(c, t, (l.x2[k1] + l.x2[k2]) / 2 - tw(c, t) / 2, l.y2[k1] - th(c, t) / 2);
    });
  });
}

void angulo_centro(Dogb& k, const Linhas& l) {
  item(k.c, [&] {
    const std::string t = k.graus(k.d.angulo_centro);
    const double x = k.tela() ? 500 : (l.x2[11] + l.x2[12]) / 2;
    escreve(k.c, t, x - tw(k.c, t) / 2, k.Y(k.h2()));
  });
}

void angulo_flanco(Dogb& k, const Linhas& l) {
  item(k.c, [&] {
    const std::string t = k.graus(k.d.angulo_flanco);
    if (k.tela())
      escreve(k.c, t, k.X(Dogb::n(k.d.x_flanco_luz)) - 20 - (tw(k.c, t) - 12), k.Y(k.h2()) + 10);
    else
      escreve(k.c, t, l.x1[7] - 2 - tw(k.c, t), k.Y(k.h2()) + 1);
  });
}

// The two arrowheads of the vertical dimension line on x from ya to yb, each on its end pointing
// out from the line (sa, sb as ponta_v takes them). On the picture a line too short for the two
// would have them meet: there the head on each end that `fora_a` / `fora_b` lets go outside is
// drawn outside pointing in onto its end, the line carried on two heads' length past it.
void pontas_v(Dogb& k, double x, double ya, int sa, bool fora_a, double yb, int sb, bool fora_b) {
  ContextoCotas& c = k.c;
  if (c.tela() && setas_nao_cabem(c, k.m, ya, yb)) {
    if (fora_a) cota(c, x, ya, x, ya - 2 * k.m.L * sa), sa = -sa;
    if (fora_b) cota(c, x, yb, x, yb - 2 * k.m.L * sb), sb = -sb;
  }
  ponta_v(c, k.m, x, ya, sa, true);
  ponta_v(c, k.m, x, yb, sb, true);
}

// The groove depth on xd from the roll surface (y_de) to the groove bottom, its text at xt (less
// TH/2 on screen) centred on ym (the whole text width below it on screen, half on paper).
void profundidade(Dogb& k, double xd, double y_de, double xt, double ym) {
  ContextoCotas& c = k.c;
  item(c, [&] {
    const double yb = k.Y(k.h2());
    cota(c, xd, y_de, xd, yb);
    pontas_v(k, xd, y_de, -1, false, yb, +1, true);
    item(c, [&] {
      const std::string t = mascara(k.h2() - k.y33, "##0.00");
      if (k.tela())
        girado(c, t, 900, xt - th(c, t) / 2, ym + tw(c, t));
      else
        girado(c, t, 900, xt, ym + tw(c, t) / 2);
    });
  });
}

// The template's plate: width from the groove's opening 2·x32 and a margin (40 when the view's
// drawing is 100 mm wide or more), height from the depth plus 20.
struct Placa {
  double W, Ht, yb;
};
Placa placa(Dogb& k) {
  const float margem = k.c.geometria.largura_desenho >= 100 ? 40.0f : 20.0f;
  Placa p;
  p.W = arredonda_altura_chapelona(static_cast<float>(2 * k.x32) + margem);
  p.Ht = arredonda_altura_chapelona(static_cast<float>(k.h2() - Dogb::n(k.d.luz) / 2 + 20));
  p.yb = k.h2() - p.Ht;
  ContextoCotas& c = k.c;
  item(c, [&] {
    const double g2 = Dogb::v(k.d.luz) / 2, W = p.W, yb = p.yb;
    if (c.tela()) cor(c, kAzul);
    sempre(c, k.X(-k.x32), k.Y(g2), k.X(-W / 2), k.Y(g2));
    sempre(c, k.X(-W / 2), k.Y(yb), k.X(-W / 2), k.Y(g2));
    sempre(c, k.X(-W / 2), k.Y(yb), k.X(W / 2), k.Y(yb));
    sempre(c, k.X(W / 2), k.Y(g2), k.X(W / 2), k.Y(yb));
    sempre(c, k.X(W / 2), k.Y(g2), k.X(k.x32), k.Y(g2));
  });
  if (c.tela()) cor(c, platform::kBlack);
  else c.superficie.set_draw_width(1);
  return p;
}

}  // namespace

// --- groove view ----------------------------------------------------------------------------------

void desenha_chamadas_dogb(ContextoCotas& c) {
  Dogb k(c);
  const auto& d = k.d;
  const double h2 = k.h2(), g = Dogb::n(d.luz), W = Dogb::n(d.W), xs = -Dogb::n(d.x_flanco_luz), wb = k.wb(),
               a = Dogb::n(d.Lc), yc = Dogb::n(d.altura_ponta_centro);
  const double XE = k.X(-k.x33);
  item(c, [&] {  // 1 centre angle
    const std::string t = k.graus(d.angulo_centro);
    escreve(c, t, 500 - tw(c, t) / 2, k.Y(h2));
  });
  k.abaixo(d.x_chamada_raio_interno, d.y_chamada_raio_interno, d.Ri, 5, 45);
  k.abaixo(d.x_chamada_raio_externo, d.y_chamada_raio_externo, d.Re, 5, 45);
  k.concordancia();
  k.abaixo(d.x_chamada_raio_fundo, d.y_chamada_raio_fundo, d.R, 5, 45);
  k.ext(XE - 20, k.Y(k.y33), XE - 70, k.Y(k.y33));
  k.ext(XE - 20, k.Y(-k.y33), XE - 70, k.Y(-k.y33));
  const double xd = XE - 52;
  item(c, [&] {  // 6 gap from outside, then the depth
    cota(c, xd, k.Y(-g / 2), xd, k.Y(-g / 2) + 50);
    ponta_v(c, k.m, xd, k.Y(-g / 2), +1, true);
    item(c, [&] {
      const std::string t = numero_simples(Dogb::v(d.luz));
      girado(c, t, 900, xd - 10 - th(c, t) / 2, k.Y(-g / 2) + 50 + tw(c, t));
    });
    cota(c, xd, k.Y(g / 2), xd, k.Y(h2));
    // The gap's own arrowhead comes up from below: a head that has no room goes out above the
    // groove's top.
    pontas_v(k, xd, k.Y(g / 2), -1, false, k.Y(h2), +1, true);
    item(c, [&] {
      const std::string t = mascara(h2 - k.y33, "##0.00");
      girado(c, t, 900, xd - 10 - th(c, t) / 2, (k.Y(h2) + k.Y(k.y31)) / 2 + tw(c, t));
    });
  });
  k.ext(k.X(-wb) - 20, k.Y(h2), XE - 120, k.Y(h2));
  k.ext(k.X(-wb) - 20, k.Y(-h2), XE - 120, k.Y(-h2));
  item(c, [&] {  // 7 height
    const double x = XE - 102;
    cota(c, x, k.Y(-h2), x, k.Y(h2));
    ponta_v(c, k.m, x, k.Y(-h2), -1, true);
    ponta_v(c, k.m, x, k.Y(h2), +1, true);
    item(c, [&] {
      const std::string t = mascara(Dogb::v(d.H), "##0.00");
      girado(c, t, 900, x - 10 - th(c, t) / 2, (k.Y(h2) + k.Y(-h2)) / 2 + tw(c, t));
    });
  });
  auto largura = [&](int, double xa, double y1, double y2, double y, const std::function<double()>& val) {
    k.ext(k.X(-xa), y1, k.X(-xa), y2);
    k.ext(k.X(xa), y1, k.X(xa), y2);
    item(c, [&] {
      cota(c, k.X(-xa), y, k.X(xa), y);
      ponta_h(c, k.m, k.X(-xa), y, +1, true);
      ponta_h(c, k.m, k.X(xa), y, -1, true);
      item(c, [&] {
        const std::string t = mascara(val(), "###.00");
        escreve(c, t, 500 - tw(c, t) / 2, y - th(c, t));
      });
    });
  };
  const double y_largura = k.Y(-h2) + 80;  // the width line below the groove
  largura(8, W / 2, k.Y(0.0) + 20, k.Y(-h2) + 98, y_largura, [&] { return Dogb::v(d.W); });
  largura(9, xs, k.Y(g / 2) - 20, k.Y(h2) - 198, k.Y(h2) - 180, [&] { return Dogb::v(d.largura_na_luz); });
  largura(10, wb, k.Y(h2) - 20, k.Y(h2) - 140, k.Y(h2) - 122, [&] { return 2 * (Dogb::v(d.Lc) + Dogb::v(d.Lm)); });
  largura(11, a, k.Y(h2) - 20, k.Y(h2) - 78, k.Y(h2) - 60, [&] { return 2 * Dogb::v(d.Lc); });
  // 12 height at the centre. The horizontal centre line halves its dimension line: a text a little
  // longer than half the line goes beside its upper half, away from the vertical centre line,
  // carried up past the line's end, and the extension lines stop just past the dimension line so
  // as not to cross it. A longer text (a small groove in the window) has no room between the two
  // rolls: the dimension line is carried on down past its lower arrowhead, through the lower roll
  // to above the width line below the groove, and the text goes beside that carried-on part.
  // (A value that cannot be read keeps the text where it was; its item leaves it out.)
  const double meia = std::fabs(k.Y(yc) - k.Y(0.0));
  bool ao_lado = false;
  if (d.altura_ponta_centro && std::isfinite(meia))
    ao_lado = tw(c, mascara(2 * *d.altura_ponta_centro, "##0.00")) < 1.2 * meia;
  const double alem = ao_lado ? 32 : 48;
  k.ext(k.X(0.0) + 20, k.Y(yc), k.X(0.0) + alem, k.Y(yc));
  k.ext(k.X(0.0) + 20, k.Y(-yc), k.X(0.0) + alem, k.Y(-yc));
  item(c, [&] {
    const double x = k.X(0.0) + 30;
    cota(c, x, k.Y(yc), x, k.Y(-yc));
    pontas_v(k, x, k.Y(yc), +1, true, k.Y(-yc), -1, true);
    const double abaixo = y_largura - 11;
    if (!ao_lado) cota(c, x, k.Y(-yc), x, abaixo);
    item(c, [&] {
      const std::string t = mascara(2 * Dogb::v(d.altura_ponta_centro), "##0.00");
      girado(c, t, 900, x + 18, ao_lado ? k.Y(0.0) - 12 : abaixo);
    });
  });
  item(c, [&] {  // 13 flank angle
    const std::string t = k.graus(d.angulo_flanco);
    escreve(c, t, k.X(-xs) - 20 - (tw(c, t) - 12), k.Y(h2) + 10);
  });
  auto seguro = [](auto f) {
    try {
      return f();
    } catch (...) {
      return std::string();
    }
  };
  preenche_painel_canal(c.painel, c.prj, seguro([&] { return mascara(Dogb::v(d.largura_na_luz), "###.00"); }),
                        seguro([&] { return mascara(Dogb::v(d.H) / 2 - k.y33, "###.00"); }),
                        seguro([&] { return mascara(Dogb::v(d.R), "###0.0"); }),
                        seguro([&] { return numero_simples(Dogb::v(d.luz)); }));
  item(c, [&] { eixos_hv_especial(c, static_cast<float>(k.Y(-h2)), static_cast<float>(k.Y(yc) - 15)); });
}

void desenha_cotas_canal_dogb(ContextoCotas& c) {
  Dogb k(c);
  const auto& d = k.d;
  const double h2 = k.h2(), g = Dogb::n(d.luz), W = Dogb::n(d.W), xs = -Dogb::n(d.x_flanco_luz), wb = k.wb(),
               a = Dogb::n(d.Lc), yc = Dogb::n(d.altura_ponta_centro);
  const double XE = k.X(-k.x33), Fx1 = XE - 7;
  item(c, [&] {  // 1 centre angle, centred between the rows at ±a
    const std::string t = k.graus(d.angulo_centro);
    escreve(c, t, (k.X(-a) + k.X(a)) / 2 - tw(c, t) / 2, k.Y(h2));
  });
  k.abaixo(d.x_chamada_raio_interno, d.y_chamada_raio_interno, d.Ri, 2.5, 2.5);
  k.abaixo(d.x_chamada_raio_externo, d.y_chamada_raio_externo, d.Re, 2.5, 2.5);
  k.concordancia();
  k.abaixo(d.x_chamada_raio_fundo, d.y_chamada_raio_fundo, d.R, 2.5, 2.5);
  k.ext(XE - 2, k.Y(k.y33), Fx1, k.Y(k.y33));
  k.ext(XE - 2, k.Y(-k.y33), Fx1, k.Y(-k.y33));
  item(c, [&] {  // 7 gap from outside, then the depth
    const double x = Fx1 + 1.8, y2 = k.Y(-k.y33), y1 = k.Y(k.y33);
    cota(c, x, y2, x, y2 + 5);
    ponta_v(c, k.m, x, y2, +1, true);
    item(c, [&] {
      const std::string t = numero_simples(Dogb::v(d.luz));
      girado(c, t, 900, Fx1 - 1.8, y2 + 5 + tw(c, t));
    });
    cota(c, x, y1, x, k.Y(h2));
    ponta_v(c, k.m, x, y1, -1, true);
    ponta_v(c, k.m, x, k.Y(h2), +1, true);
    item(c, [&] {
      const std::string t = mascara(h2 - k.y33, "##0.00");
      girado(c, t, 900, Fx1 - 1.8, (k.Y(h2) + k.Y(k.y31)) / 2 + tw(c, t) / 2);
    });
  });
  k.ext(k.X(-wb) - 2, k.Y(h2), XE - 12, k.Y(h2));
  k.ext(k.X(-wb) - 2, k.Y(-h2), XE - 12, k.Y(-h2));
  item(c, [&] {  // 8 total height
    const double x = XE - 12 + 1.8;
    cota(c, x, k.Y(-h2), x, k.Y(h2));
    ponta_v(c, k.m, x, k.Y(-h2), -1, true);
    ponta_v(c, k.m, x, k.Y(h2), +1, true);
    item(c, [&] {
      const std::string t = mascara(Dogb::v(d.H), "##0.00");
      girado(c, t, 900, XE - 12 - 1.8, (k.Y(h2) + k.Y(-h2)) / 2 + tw(c, t) / 2);
    });
  });
  // 9 to 12: the widths, each with its two rows, its line 1.8 mm inside their far ends.
  auto largura = [&](double xa, double y1, double y2, double y, bool abaixo, const std::function<double()>& val) {
    k.ext(k.X(-xa), y1, k.X(-xa), y2);
    k.ext(k.X(xa), y1, k.X(xa), y2);
    item(c, [&] {
      cota(c, k.X(-xa), y, k.X(xa), y);
      ponta_h(c, k.m, k.X(-xa), y, +1, true);
      ponta_h(c, k.m, k.X(xa), y, -1, true);
      item(c, [&] {
        const std::string t = mascara(val(), "###.00");
        const double xm = (k.X(-xa) + k.X(xa)) / 2 - tw(c, t) / 2;
        escreve(c, t, xm, abaixo ? y2 - 1.9 - th(c, t) : y2 - th(c, t) / 2);
      });
    });
  };
  largura(W / 2, k.Y(0.0) + 2, k.Y(-h2) + 9.8, k.Y(-h2) + 8, true, [&] { return Dogb::v(d.W); });
  largura(xs, k.Y(g / 2) - 2, k.Y(h2) - 19.8, k.Y(h2) - 18, false, [&] { return Dogb::v(d.largura_na_luz); });
  largura(wb, k.Y(h2) - 2, k.Y(h2) - 14, k.Y(h2) - 12.2, false, [&] { return 2 * (Dogb::v(d.Lc) + Dogb::v(d.Lm)); });
  largura(a, k.Y(h2) - 2, k.Y(h2) - 7.8, k.Y(h2) - 6, false, [&] { return 2 * Dogb::v(d.Lc); });
  k.ext(k.X(0.0) + 2, k.Y(yc), k.X(0.0) + 8.8, k.Y(yc));
  k.ext(k.X(0.0) + 2, k.Y(-yc), k.X(0.0) + 8.8, k.Y(-yc));
  item(c, [&] {  // 13 height at the centre
    const double x = k.X(0.0) + 8.8 - 1.8;
    cota(c, x, k.Y(yc), x, k.Y(-yc));
    ponta_v(c, k.m, x, k.Y(yc), +1, true);
    ponta_v(c, k.m, x, k.Y(-yc), -1, true);
    item(c, [&] {
      const std::string t = mascara(2 * Dogb::v(d.altura_ponta_centro), "##0.00");
      girado(c, t, 900, k.X(0.0) + 8.8 - 5.2, (k.Y(yc) + k.Y(-yc)) / 2 + tw(c, t) / 2);
    });
  });
  item(c, [&] {  // 14 flank angle, 2 mm left of the left flank's row
    const std::string t = k.graus(d.angulo_flanco);
    escreve(c, t, k.X(-xs) - 2 - tw(c, t), k.Y(h2) + 1);
  });
  item(c, [&] {
    eixos_hv_especial(c, static_cast<float>(k.Y(-h2)), static_cast<float>(k.Y(Dogb::n(d.y_chamada_raio_fundo)) - 2));
  });
}

// --- profile --------------------------------------------------------------------------------------

namespace {

void perfil(ContextoCotas& c) {
  Dogb k(c);
  const auto& d = k.d;
  const Linhas l = linhas(k);
  const bool tela = c.tela();
  angulo_centro(k, l);
  k.abaixo(d.x_chamada_raio_interno, d.y_chamada_raio_interno, d.Ri, tela ? 5 : 2.5, tela ? 45 : 2.5);
  k.abaixo(d.x_chamada_raio_externo, d.y_chamada_raio_externo, d.Re, tela ? 5 : 2.5, tela ? 45 : 4.5);
  k.concordancia();
  k.abaixo(d.x_chamada_raio_fundo, d.y_chamada_raio_fundo, d.R, tela ? 5 : 2.5, tela ? 45 : 2.5);
  k.ext(l.x1[1], l.y1[1], l.x2[1], l.y2[1]);
  if (!tela)
    item(c, [&] {
      eixo_v_perfil_impressora(c, static_cast<float>(k.Y(Dogb::n(d.y_chamada_raio_fundo)) - 2),
                               static_cast<float>(k.Y(0.0) + 2));
    });
  const double ym = k.Y(k.h2()) + (k.Y(k.y31) - k.Y(k.h2())) / 2;
  profundidade(k, l.x2[1] + k.o(18), l.y2[1], tela ? l.x2[1] + 8 : l.x2[1] - 1.8, ym);
  k.ext(l.x1[3], l.y1[3], l.x2[1], l.y2[3]);
  largura(k, l, 7, 8, [&] { return Dogb::v(d.largura_na_luz); });
  largura(k, l, 9, 10, [&] { return 2 * (Dogb::v(d.Lc) + Dogb::v(d.Lm)); });
  largura(k, l, 11, 12, [&] { return 2 * Dogb::v(d.Lc); });
  angulo_flanco(k, l);
  if (tela)
    item(c, [&] {
      eixo_v_especial(c, static_cast<float>(k.Y(Dogb::n(d.altura_ponta_centro)) - 10), static_cast<float>(k.Y(0.0) + 20));
    });
}

void chapelona(ContextoCotas& c) {
  Dogb k(c);
  const auto& d = k.d;
  const Linhas l = linhas(k);
  const bool tela = c.tela();
  angulo_centro(k, l);
  k.abaixo(d.x_chamada_raio_interno, d.y_chamada_raio_interno, d.Ri, tela ? 5 : 2.5, tela ? 45 : 2.5);
  k.abaixo(d.x_chamada_raio_externo, d.y_chamada_raio_externo, d.Re, tela ? 5 : 2.5, tela ? 45 : 2.5);
  k.concordancia(!tela);
  k.abaixo(d.x_chamada_raio_fundo, d.y_chamada_raio_fundo, d.R, tela ? 5 : 2.5, tela ? 45 : 2.5, false);
  const Placa p = placa(k);
  const double XL = k.X(-p.W / 2), XR = k.X(p.W / 2), yB = k.Y(p.yb), yb2 = k.Y(k.h2());
  item(c, [&] {
    if (tela)
      eixo_v_especial(c, static_cast<float>(k.Y(Dogb::n(d.altura_ponta_centro)) - 15), static_cast<float>(yB + 20));
    else
      eixo_v_dogbone_impressora(c, static_cast<float>(k.Y(Dogb::n(d.y_chamada_raio_fundo))), static_cast<float>(yB + 2));
  });
  k.farpas_fundo();
  k.ext(XL - k.o(20), l.y1[1], XL - k.o(78), l.y2[1]);
  k.ext(XL - k.o(20), yB, XL - k.o(128), yB);
  k.ext(XL, yB + k.o(20), XL, yB + k.o(98));
  k.ext(XR, yB + k.o(20), XR, yB + k.o(98));
  item(c, [&] {  // 11 template height
    const double xd = XL - k.o(110);
    cota(c, xd, yB, xd, yb2);
    ponta_v(c, k.m, xd, yB, -1);
    ponta_v(c, k.m, xd, yb2, +1);
    item(c, [&] {
      const double ym = yb2 + (yB - yb2) / 2;
      if (tela) {
        const std::string t = numero_simples(k.h2() - p.yb);
        girado(c, t, 900, xd - 10 - th(c, t) / 2, ym + tw(c, t));
      } else {
        const std::string t = mascara(k.h2() - p.yb, "###.00");
        girado(c, t, 900, XL - 14.8, ym + tw(c, t) / 2);
      }
    });
  });
  item(c, [&] {  // 12 template width
    const double yd = yB + k.o(78);
    cota(c, XL, yd, XR, yd);
    ponta_h(c, k.m, XL, yd, +1);
    ponta_h(c, k.m, XR, yd, -1);
    item(c, [&] {
      const std::string t = mascara(p.W, "###.00");
      if (tela)
        escreve(c, t, 500 - tw(c, t) / 2, yd - th(c, t));
      else
        escreve(c, t, (XL + XR) / 2 - tw(c, t) / 2, yB + 7.6 - th(c, t));
    });
  });
  // 13 groove depth, between the template height and the template.
  const double ym = tela ? yb2 + (k.Y(k.y31) - yb2) / 2 : yb2 + (k.Y(k.y33) - yb2) / 2;
  profundidade(k, XL - k.o(60), l.y2[1], tela ? XL - 60 - 10 : XL - 9.5, ym);
  k.ext(l.x1[3], l.y1[3], XL - k.o(128), l.y2[3]);
  largura(k, l, 7, 8, [&] { return Dogb::v(d.largura_na_luz); });
  largura(k, l, 9, 10, [&] { return 2 * (Dogb::v(d.Lc) + Dogb::v(d.Lm)); });
  largura(k, l, 11, 12, [&] { return 2 * Dogb::v(d.Lc); });
  angulo_flanco(k, l);
}

}  // namespace

void desenha_chamadas_perfil_dogb(ContextoCotas& c) { perfil(c); }
void desenha_cotas_perfil_dogb(ContextoCotas& c) { perfil(c); }
void desenha_chamadas_chapelona_dogb(ContextoCotas& c) { chapelona(c); }
void desenha_cotas_chapelona_dogb(ContextoCotas& c) { chapelona(c); }

void registra_cotas_dogbone(TabelaCotas& t) {
  const auto f = FamiliaCotas::Dogbone;
  registra(t, f, VistaCotas::Canal, SaidaCotas::Tela, desenha_chamadas_dogb);
  registra(t, f, VistaCotas::Canal, SaidaCotas::Papel, desenha_cotas_canal_dogb);
  registra(t, f, VistaCotas::Perfil, SaidaCotas::Tela, desenha_chamadas_perfil_dogb);
  registra(t, f, VistaCotas::Perfil, SaidaCotas::Papel, desenha_cotas_perfil_dogb);
  registra(t, f, VistaCotas::Chapelona, SaidaCotas::Tela, desenha_chamadas_chapelona_dogb);
  registra(t, f, VistaCotas::Chapelona, SaidaCotas::Papel, desenha_cotas_chapelona_dogb);
}
