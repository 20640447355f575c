#include "drawing/dimensions/oval_caixa.h"

#include <cmath>
#include <limits>
#include <string>

#include "calc/cotas/oval_caixa.h"
#include "calc/desenho/chapelona.h"
#include "drawing/dimensions/registro_cotas.h"
#include "drawing/dimensions/tracos.h"
#include "model/campos.h"
#include "model/projeto.h"

using namespace tracos;

namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// What every routine starts from: the working values stored, the geometry worked out, and the
// conversions to the output.
struct Ovca {
  ContextoCotas& c;
  Setas m;
  GeometriaOvalCaixa g;
  explicit Ovca(ContextoCotas& cc)
      : c(cc), m(cc), g(geometria_oval_caixa(cc.prj, cc.passe, cc.contorno.contorno_x[29], cc.contorno.contorno_y[29])) {
    PasseEmCalculo& pc = c.prj.passe_em_calculo;
    if (g.p1) pc.luz = *g.p1;
    pc.largura_alargamento_livre = c.prj.resultados_passe[c.passe][slot::largura_alargamento_livre];
    if (g.altura_total) pc.altura_oval_caixa = *g.altura_total;
  }
  // Output coordinates of a drawing value; no value when it has none.
  double X(const std::optional<double>& v) const { return v ? c.x(static_cast<float>(*v)) : kNan; }
  double Y(const std::optional<double>& v) const { return v ? c.y(static_cast<float>(*v)) : kNan; }
  double X(double v) const { return c.x(static_cast<float>(v)); }
  double Y(double v) const { return c.y(static_cast<float>(v)); }
  static std::optional<double> neg(const std::optional<double>& v) {
    return v ? std::optional<double>(-*v) : std::nullopt;
  }

  // Radius call-out points: the fillet (its centre taken at the design gap), the tangent point of
  // the bottom and lateral arcs, and the lateral arc at the wall.
  struct Raio {
    std::optional<double> x, y;
    std::string texto, valor;  // the label and the number it is measured on
    int sx, sy;
  };
  Raio r1() const { return {g.x_chamada_concordancia, g.y_chamada_concordancia, "R" + g.texto_p11, g.texto_p11, +1, -1}; }
  Raio r2() const {
    const std::string v = g.p9 ? mascara(*g.p9, "###0") : "";
    return {g.x_tangencia_fundo, g.y_tangencia_fundo, "R" + v, v, -1, +1};
  }
  Raio r3() const {
    const std::string v = g.p10 ? mascara(*g.p10, "###0.0") : "";
    return {g.x_chamada_lateral, g.y_chamada_lateral, "R" + v, v, -1, +1};
  }

  // The three call-outs: fillet (leader, text, barbs), bottom (the same), lateral (text first).
  // On screen the text of an up-right call-out starts 15 left of and above the leader's free end,
  // that of a down-left one TH + 5 left of and TW + 45 below it; on paper 1.5 and TH + 0.5, TW + 2.5.
  void raios() {
    const bool tela = c.tela();
    const Raio rs[] = {r1(), r2(), r3()};
    for (int i = 0; i < 3; ++i) {
      const Raio& r = rs[i];
      item(c, [&] {
        const double px = X(v(r.x)), py = Y(v(r.y));
        const double ex = px + r.sx * m.c70, ey = py + r.sy * m.s70;
        double tx, ty;
        if (r.sx > 0) {
          tx = ex - (tela ? 15 : 1.5), ty = ey - (tela ? 15 : 1.5);
        } else {
          const double w = tw(c, r.valor), h = th(c, r.valor);
          tx = ex - h - (tela ? 5 : 0.5), ty = ey + w + (tela ? 45 : 2.5);
        }
        if (i == 2) item(c, [&] { girado(c, r.texto, 650, tx, ty); });
        guia(c, m, px, py, r.sx, r.sy);
        if (i != 2) item(c, [&] { girado(c, r.texto, 650, tx, ty); });
        farpas(c, m, px, py, r.sx, r.sy);
      });
    }
  }

  // The close: the description panel, then the centre lines of the view.
  void fecho() {
    const std::string prof = g.meia_altura ? mascara(*g.meia_altura - g.y_ponto_luz, "###.00") : "";
    preenche_painel_canal(c.painel, c.prj, g.p3 ? mascara(*g.p3, "###.00") : "", prof,
                          g.p9 ? mascara(*g.p9, "###0.0") : "", g.texto_p1);
    eixos_hv(c);
  }

  // A vertical dimension line at x from ya to yb with its heads (sa, sb: +1 up, −1 down).
  void vertical(double x, double ya, double yb, int sa, int sb) { cota_v(c, m, x, ya, yb, sa, sb); }
  // A horizontal one at y from xa to xb (sa, sb: +1 pointing left, −1 right).
  void horizontal(double y, double xa, double xb, int sa, int sb) { cota_h(c, m, y, xa, xb, sa, sb); }
  std::string txt_p4() const { return g.p4 ? mascara(*g.p4, "###.00") : ""; }
  std::string txt_corda() const { return g.x_tangencia_fundo ? mascara(2 * *g.x_tangencia_fundo, "###.00") : ""; }
  std::string txt_p3() const { return g.meia_largura_canal ? mascara(2 * *g.meia_largura_canal, "###.00") : ""; }

  // The plate of the template views: margin, width W and height T from the standard sizes.
  double W() const {
    return arredonda_altura_chapelona(static_cast<float>(2 * g.x_ponto_luz + v(g.margem_chapelona)));
  }
  double T() const { return arredonda_altura_chapelona(static_cast<float>(v(g.meia_altura) - v(g.p1) / 2 + 20)); }
  // Its outline in blue, drawn whatever "Imprimir cotas" says, then black again.
  void placa() {
    item(c, [&] {
      const double w = W(), t = T(), p1 = v(g.p1), mh = v(g.meia_altura), xg = g.x_ponto_luz;
      cor(c, kAzul);
      sempre(c, X(-xg), Y(p1 / 2), X(-w / 2), Y(p1 / 2));
      sempre(c, X(-w / 2), Y(mh - t), X(-w / 2), Y(p1 / 2));
      sempre(c, X(-w / 2), Y(mh - t), X(w / 2), Y(mh - t));
      sempre(c, X(w / 2), Y(p1 / 2), X(w / 2), Y(mh - t));
      sempre(c, X(w / 2), Y(p1 / 2), X(xg), Y(p1 / 2));
    });
    cor(c, platform::kBlack);
    if (!c.tela()) c.superficie.set_draw_width(1);
  }
};

// The 14 extension lines of the groove view, as a table of two ends.
struct Tabela {
  double x1[15], y1[15], x2[15], y2[15];
  void poe(int k, double a, double b, double cc, double d) { x1[k] = a, y1[k] = b, x2[k] = cc, y2[k] = d; }
};

// Screen (picture units) table of the groove view; the profile view uses rows 1, 3, 5 to 10, 13, 14.
Tabela tabela_tela(const Ovca& o) {
  const auto& g = o.g;
  const double xg = g.x_ponto_luz, yg = g.y_ponto_luz;
  Tabela t;
  t.poe(1, o.X(-xg) - 20, o.Y(yg), o.X(-xg) - 70, o.Y(yg));
  t.poe(2, o.X(-xg) - 20, o.Y(-yg), o.X(-xg) - 70, o.Y(-yg));
  t.poe(3, o.X(g.x_referencia_topo) - 20, o.Y(g.meia_altura), t.x2[1] - 48, o.Y(g.meia_altura));
  t.poe(4, t.x1[3], o.Y(Ovca::neg(g.meia_altura)), t.x2[1] - 48, o.Y(Ovca::neg(g.meia_altura)));
  t.poe(5, o.X(g.meia_largura_fundo), o.Y(g.y_tangencia_fundo), o.X(g.meia_largura_fundo), o.Y(g.meia_altura) - 110);
  t.poe(6, o.X(Ovca::neg(g.meia_largura_fundo)), o.Y(g.y_tangencia_fundo), o.X(Ovca::neg(g.meia_largura_fundo)),
        t.y2[5]);
  t.poe(7, o.X(Ovca::neg(g.meia_largura_canal)), o.Y(g.y_tangencia_parede) - 20, o.X(Ovca::neg(g.meia_largura_canal)),
        o.Y(g.meia_altura) - 152);
  t.poe(8, o.X(g.meia_largura_canal), t.y1[7], o.X(g.meia_largura_canal), t.y2[7]);
  t.poe(9, o.X(Ovca::neg(g.x_tangencia_fundo)), o.Y(g.meia_altura) - 20, o.X(Ovca::neg(g.x_tangencia_fundo)),
        o.Y(g.meia_altura) - 68);
  t.poe(10, o.X(g.x_tangencia_fundo), o.Y(g.meia_altura) - 20, o.X(g.x_tangencia_fundo), o.Y(g.meia_altura) - 68);
  t.poe(11, o.X(g.x_centro_raio_lateral), o.Y(0.0) + 30, o.X(g.x_centro_raio_lateral),
        o.Y(Ovca::neg(g.meia_altura)) + 70);
  t.poe(12, o.X(Ovca::neg(g.x_centro_raio_lateral)), o.Y(0.0) + 30, o.X(Ovca::neg(g.x_centro_raio_lateral)),
        o.Y(Ovca::neg(g.meia_altura)) + 70);
  t.poe(13, o.X(g.meia_largura_fundo) + 20, o.Y(g.altura_parede), o.X(g.meia_largura_fundo) + 200, o.Y(g.altura_parede));
  t.poe(14, o.X(xg) + 20, o.Y(yg), o.X(g.meia_largura_fundo) + 200, o.Y(yg));
  return t;
}

// Paper (sheet mm) table of the groove view; the profile view ends row 3 at the end of row 1.
Tabela tabela_papel(const Ovca& o, bool perfil) {
  const auto& g = o.g;
  const double xg = g.x_ponto_luz, yg = g.y_ponto_luz;
  const auto mh = g.meia_altura;
  Tabela t;
  t.poe(1, o.X(-xg) - 2, o.Y(yg), o.X(-xg) - 7, o.Y(yg));
  t.poe(2, o.X(-xg) - 2, o.Y(-yg), o.X(-xg) - 7, o.Y(-yg));
  t.poe(3, o.X(g.x_referencia_topo) - 2, o.Y(mh), perfil ? t.x2[1] : t.x2[1] - 4.8, o.Y(mh));
  t.poe(4, o.X(g.x_referencia_topo) - 2, o.Y(Ovca::neg(mh)), t.x2[1] - 4.8, o.Y(Ovca::neg(mh)));
  t.poe(5, o.X(g.meia_largura_fundo), o.Y(g.y_tangencia_fundo), o.X(g.meia_largura_fundo), o.Y(mh) - 15);
  t.poe(6, o.X(Ovca::neg(g.meia_largura_fundo)), o.Y(g.y_tangencia_fundo), o.X(Ovca::neg(g.meia_largura_fundo)),
        o.Y(mh) - 15);
  t.poe(7, o.X(Ovca::neg(g.meia_largura_canal)), o.Y(g.y_tangencia_parede) - 2, o.X(Ovca::neg(g.meia_largura_canal)),
        o.Y(mh) - 21);
  t.poe(8, o.X(g.meia_largura_canal), o.Y(g.y_tangencia_parede) - 2, o.X(g.meia_largura_canal), o.Y(mh) - 21);
  t.poe(9, o.X(g.x_tangencia_fundo), o.Y(mh) - 2, o.X(g.x_tangencia_fundo), o.Y(mh) - 9);
  t.poe(10, o.X(Ovca::neg(g.x_tangencia_fundo)), o.Y(mh) - 2, o.X(Ovca::neg(g.x_tangencia_fundo)), o.Y(mh) - 9);
  t.poe(11, o.X(g.x_centro_raio_lateral), o.Y(0.0) + 3, o.X(g.x_centro_raio_lateral), o.Y(Ovca::neg(mh)) + 14);
  t.poe(12, o.X(Ovca::neg(g.x_centro_raio_lateral)), o.Y(0.0) + 3, o.X(Ovca::neg(g.x_centro_raio_lateral)),
        o.Y(Ovca::neg(mh)) + 14);
  t.poe(13, o.X(g.meia_largura_fundo) + 2, o.Y(g.altura_parede), o.X(g.meia_largura_fundo) + 30, o.Y(g.altura_parede));
  t.poe(14, o.X(xg) + 2, o.Y(yg), o.X(g.meia_largura_fundo) + 30, o.Y(yg));
  return t;
}

void linhas(ContextoCotas& c, const Tabela& t, std::initializer_list<int> ks) {
  for (int k : ks) item(c, [&] { preta(c, t.x1[k], t.y1[k], t.x2[k], t.y2[k]); });
}

// --- screen ---------------------------------------------------------------------------------------

// The wall depth p8 right of the groove, and the three widths above it (p4, the chord, p3), as the
// groove and profile views draw them.
void tela_p8_e_larguras(Ovca& o, const Tabela& t) {
  ContextoCotas& c = o.c;
  item(c, [&] {
    const double x = t.x2[13] - 18;
    o.vertical(x, t.y2[13], t.y2[14], +1, -1);
    item(c, [&] {
      const std::string s = o.g.texto_p8;
      const double m = o.Y(o.g.y_tangencia_fundo) + (t.y2[1] - o.Y(o.g.y_tangencia_fundo)) / 2;
      girado(c, s, 900, t.x2[14] - 33 - th(c, s) / 2, m + tw(c, s) - 8);
    });
  });
}
void tela_p4(Ovca& o, const Tabela& t) {
  ContextoCotas& c = o.c;
  item(c, [&] {
    o.horizontal(t.y2[5] + 18, t.x2[5], t.x2[6], -1, +1);
    item(c, [&] {
      const std::string s = o.txt_p4();
      escreve(c, s, 500 - tw(c, s) / 2, t.y2[5] + 18 - th(c, s));
    });
  });
}
void tela_corda(Ovca& o, const Tabela& t) {
  ContextoCotas& c = o.c;
  item(c, [&] {
    o.horizontal(t.y2[9] + 18, t.x2[9], t.x2[10], +1, -1);
    item(c, [&] {
      const std::string s = o.txt_corda();
      escreve(c, s, 500 - tw(c, s) / 2, o.Y(o.g.meia_altura) - 52 - th(c, s));
    });
  });
}
void tela_p3(Ovca& o, const Tabela& t) {
  ContextoCotas& c = o.c;
  item(c, [&] {
    o.horizontal(t.y2[7] + 18, t.x2[7], t.x2[8], +1, -1);
    item(c, [&] {
      const std::string s = o.txt_p3();
      escreve(c, s, 500 - tw(c, s) / 2, t.y2[7] + 18 - th(c, s));
    });
  });
}

}  // namespace

void desenha_chamadas_ovca(ContextoCotas& c) {
  Ovca o(c);
  const Tabela t = tabela_tela(o);
  linhas(c, t, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
  tela_p8_e_larguras(o, t);
  item(c, [&] {  // p5 below the groove
    o.horizontal(t.y2[11] - 18, t.x2[11], t.x2[12], -1, +1);
    item(c, [&] {
      const std::string s = mascara(v(o.g.p5), "###.00");
      escreve(c, s, 500 - tw(c, s) / 2, t.y2[11] - 18 - th(c, s));
    });
  });
  item(c, [&] {  // pass height left of the groove
    const double x = t.x2[4] + 18;
    o.vertical(x, t.y2[4], t.y2[3], -1, +1);
    item(c, [&] {
      const std::string s = numero_simples(v(o.g.altura_total));
      const double m = (o.Y(o.g.meia_altura) + o.Y(Ovca::neg(o.g.meia_altura))) / 2;
      girado(c, s, 900, t.x2[4] + 8 - th(c, s) / 2, m + tw(c, s));
    });
  });
  tela_p4(o, t);
  tela_corda(o, t);
  tela_p3(o, t);
  item(c, [&] {  // the gap, from outside below the lower roll face
    const double x = t.x2[2] + 18;
    cota(c, x, t.y2[2], x, t.y2[2] + 50);
    ponta_v(c, o.m, x, t.y2[2], +1);
    item(c, [&] {
      const std::string& s = o.g.texto_p1;
      girado(c, s, 900, t.x2[2] + 8 - th(c, s) / 2, t.y2[2] + 50 + tw(c, s));
    });
  });
  item(c, [&] {  // groove depth p7
    const double x = t.x2[1] + 18;
    o.vertical(x, t.y2[1], t.y2[3], -1, +1);
    item(c, [&] {
      const std::string& s = o.g.texto_p7;
      const double m = (o.Y(o.g.meia_altura) + o.Y(o.g.y_ponto_luz)) / 2;
      girado(c, s, 900, t.x2[2] + 8 - th(c, s) / 2, m + tw(c, s));
    });
  });
  o.raios();
  o.fecho();
}

void desenha_chamadas_perfil_ovca(ContextoCotas& c) {
  Ovca o(c);
  const Tabela t = tabela_tela(o);
  linhas(c, t, {1, 3, 5, 6, 7, 8, 9, 10, 13, 14});
  tela_p8_e_larguras(o, t);
  tela_p4(o, t);
  tela_corda(o, t);
  tela_p3(o, t);
  item(c, [&] {  // groove depth p7: line, lower head, text, upper head
    const double x = t.x2[1] + 18;
    cota(c, x, t.y2[1], x, t.y2[3]);
    ponta_v(c, o.m, x, t.y2[1], -1);
    item(c, [&] {
      const std::string& s = o.g.texto_p7;
      const double n = o.Y(o.g.meia_altura) + (t.y2[1] - o.Y(o.g.meia_altura)) / 2;
      girado(c, s, 900, t.x2[1] + 8 - th(c, s) / 2, n + tw(c, s));
    });
    ponta_v(c, o.m, x, t.y2[3], +1);
  });
  o.raios();
  o.fecho();
}

void desenha_chamadas_chapelona_ovca(ContextoCotas& c) {
  Ovca o(c);
  const auto& g = o.g;
  o.placa();
  const double yg = g.y_ponto_luz;
  double W = kNan;
  try {
    W = o.W();
  } catch (...) {
  }
  const auto mh = g.meia_altura;
  const auto neg = &Ovca::neg;
  auto ext = [&](double a, double b, double cc, double d) { item(c, [&] { preta(c, a, b, cc, d); }); };
  ext(o.X(-W / 2) - 20, o.Y(yg), o.X(-W / 2) - 70, o.Y(yg));
  ext(o.X(g.x_referencia_topo) - 20, o.Y(mh), o.X(-W / 2) - 70, o.Y(mh));
  ext(o.X(g.meia_largura_fundo), o.Y(g.y_tangencia_fundo), o.X(g.meia_largura_fundo), o.Y(mh) - 110);
  ext(o.X(neg(g.meia_largura_fundo)), o.Y(g.y_tangencia_fundo), o.X(neg(g.meia_largura_fundo)), o.Y(mh) - 110);
  ext(o.X(neg(g.meia_largura_canal)), o.Y(g.y_tangencia_parede) - 20, o.X(neg(g.meia_largura_canal)), o.Y(mh) - 152);
  ext(o.X(g.meia_largura_canal), o.Y(g.y_tangencia_parede) - 20, o.X(g.meia_largura_canal), o.Y(mh) - 152);
  ext(o.X(neg(g.x_tangencia_fundo)), o.Y(mh) - 20, o.X(neg(g.x_tangencia_fundo)), o.Y(mh) - 68);
  ext(o.X(g.x_tangencia_fundo), o.Y(mh) - 20, o.X(g.x_tangencia_fundo), o.Y(mh) - 68);
  ext(o.X(g.meia_largura_fundo) + 20, o.Y(g.altura_parede), o.X(W / 2) + 70, o.Y(g.altura_parede));
  ext(o.X(W / 2) + 20, o.Y(yg), o.X(W / 2) + 70, o.Y(yg));
  item(c, [&] {  // D1 wall depth p8, right of the plate
    const double x = o.X(W / 2) + 58;
    o.vertical(x, o.Y(g.altura_parede), o.Y(yg), +1, -1);
    item(c, [&] {
      const std::string& s = g.texto_p8;
      const double m1 = (o.Y(g.y_tangencia_fundo) + o.Y(yg)) / 2;
      girado(c, s, 900, x - th(c, s), m1 + tw(c, s) - 8);
    });
  });
  item(c, [&] {  // D2 p4
    const double y = o.Y(mh) - 92;
    o.horizontal(y, o.X(g.meia_largura_fundo), o.X(neg(g.meia_largura_fundo)), -1, +1);
    item(c, [&] {
      const std::string s = o.txt_p4();
      escreve(c, s, 500 - tw(c, s) / 2, y - th(c, s));
    });
  });
  item(c, [&] {  // D3 the chord of the bottom arc
    o.horizontal(o.Y(mh) - 50, o.X(neg(g.x_tangencia_fundo)), o.X(g.x_tangencia_fundo), +1, -1);
    item(c, [&] {
      const std::string s = o.txt_corda();
      escreve(c, s, 500 - tw(c, s) / 2, o.Y(mh) - 52 - th(c, s));
    });
  });
  item(c, [&] {  // D4 p3
    const double y = o.Y(mh) - 134;
    o.horizontal(y, o.X(neg(g.meia_largura_canal)), o.X(g.meia_largura_canal), +1, -1);
    item(c, [&] {
      const std::string s = o.txt_p3();
      escreve(c, s, 500 - tw(c, s) / 2, y - th(c, s));
    });
  });
  item(c, [&] {  // D5 groove depth p7, left of the plate: line, lower head, text, upper head
    const double x = o.X(-W / 2) - 58;
    cota(c, x, o.Y(yg), x, o.Y(mh));
    ponta_v(c, o.m, x, o.Y(yg), -1);
    item(c, [&] {
      const std::string& s = g.texto_p7;
      const double m5 = (o.Y(mh) + o.Y(yg)) / 2;
      girado(c, s, 900, x - th(c, s), m5 + tw(c, s));
    });
    ponta_v(c, o.m, x, o.Y(mh), +1);
  });
  o.raios();
  o.fecho();
}

// --- paper ----------------------------------------------------------------------------------------

namespace {

// The wall depth p8 right of the groove (groove and profile views).
void papel_p8(Ovca& o, const Tabela& t) {
  ContextoCotas& c = o.c;
  item(c, [&] {
    const double x = t.x2[13] - 1.8;
    o.vertical(x, t.y2[13], t.y2[14], +1, -1);
    item(c, [&] {
      const std::string& s = o.g.texto_p8;
      const double a = o.Y(o.g.y_tangencia_fundo);
      girado(c, s, 900, t.x2[14] - 3.8 - th(c, s) / 2, a + (t.y2[1] - a) / 2 + tw(c, s) - 0.8);
    });
  });
}
// The three widths above the groove (groove, profile and template views).
void papel_larguras(Ovca& o, const Tabela& t) {
  ContextoCotas& c = o.c;
  const double x0 = o.X(0.0);
  item(c, [&] {
    o.horizontal(t.y2[5] + 1.8, t.x2[5], t.x2[6], -1, +1);
    item(c, [&] {
      const std::string s = o.txt_p4();
      escreve(c, s, x0 - tw(c, s) / 2, t.y2[5] + 1.3 - th(c, s));
    });
  });
  item(c, [&] {
    o.horizontal(t.y2[9] + 1.8, t.x2[9], t.x2[10], -1, +1);
    item(c, [&] {
      const std::string s = o.txt_corda();
      escreve(c, s, x0 - tw(c, s) / 2, t.y2[9] - th(c, s) / 2);
    });
  });
  item(c, [&] {
    o.horizontal(t.y2[7] + 1.8, t.x2[7], t.x2[8], +1, -1);
    item(c, [&] {
      const std::string s = o.txt_p3();
      escreve(c, s, x0 - tw(c, s) / 2, t.y2[7] - th(c, s) + 0.8);
    });
  });
}
// The groove depth p7 at x: line, lower head, text (at xt less TH/2 or TH), upper head.
void papel_p7(Ovca& o, double x, double ya, double yb, double xt, bool meio) {
  ContextoCotas& c = o.c;
  item(c, [&] {
    cota(c, x, ya, x, yb);
    ponta_v(c, o.m, x, ya, -1);
    item(c, [&] {
      const std::string& s = o.g.texto_p7;
      const double n = o.Y(o.g.meia_altura) + (o.Y(o.g.y_ponto_luz) - o.Y(o.g.meia_altura)) / 2;
      girado(c, s, 900, xt - (meio ? th(c, s) / 2 : th(c, s)), n + tw(c, s) / 2);
    });
    ponta_v(c, o.m, x, yb, +1);
  });
}

}  // namespace

void desenha_cotas_canal_ovca(ContextoCotas& c) {
  Ovca o(c);
  const Tabela t = tabela_papel(o, false);
  linhas(c, t, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
  papel_p8(o, t);
  item(c, [&] {  // D2 p5 below the lower groove
    o.horizontal(t.y2[11] - 1.8, t.x2[11], t.x2[12], -1, +1);
    item(c, [&] {
      const std::string s = mascara(v(o.g.p5), "###.00");
      escreve(c, s, o.X(0.0) - tw(c, s) / 2, t.y2[11] - 2.2 - th(c, s));
    });
  });
  double yD3 = kNan;
  item(c, [&] {  // D3 pass height, its text centred on the pass centre line
    const double x = t.x2[4] + 1.8;
    o.vertical(x, t.y2[4], t.y2[3], -1, +1);
    item(c, [&] {
      const std::string s = numero_simples(v(o.g.altura_total));
      const double m = o.Y(o.g.meia_altura) + (o.Y(Ovca::neg(o.g.meia_altura)) - o.Y(o.g.meia_altura)) / 2;
      yD3 = m + tw(c, s) / 2;
      girado(c, s, 900, t.x2[4] - th(c, s) / 2, yD3);
    });
  });
  papel_larguras(o, t);
  item(c, [&] {  // D7 the gap, from below; its text 4 mm below the start of the height's
    const double x = t.x2[2] + 1.8;
    cota(c, x, t.y2[2], x, t.y2[2] + 5);
    ponta_v(c, o.m, x, t.y2[2], +1);
    item(c, [&] {
      const std::string& s = o.g.texto_p1;
      girado(c, s, 900, t.x2[2] - th(c, s) / 2, yD3 + 4);
    });
  });
  papel_p7(o, t.x2[1] + 1.8, t.y2[1], t.y2[3], t.x2[2] - 0.3, true);
  o.raios();
  o.fecho();
}

void desenha_cotas_perfil_ovca(ContextoCotas& c) {
  Ovca o(c);
  const Tabela t = tabela_papel(o, true);
  linhas(c, t, {1, 3, 5, 6, 7, 8, 9, 10, 13, 14});
  papel_p8(o, t);
  papel_larguras(o, t);
  papel_p7(o, t.x2[1] + 1.8, t.y2[1], t.y2[3], t.x2[1] - 0.3, true);
  o.raios();
  o.fecho();
}

void desenha_cotas_chapelona_ovca(ContextoCotas& c) {
  Ovca o(c);
  const Tabela t = tabela_papel(o, false);
  o.placa();
  double W = kNan;
  try {
    W = o.W();
  } catch (...) {
  }
  const double xe = o.X(-W / 2), xd = o.X(W / 2);
  item(c, [&] { preta(c, xe - 2, t.y1[1], xe - 12, t.y2[1]); });
  item(c, [&] { preta(c, t.x1[3], t.y1[3], xe - 12, t.y2[3]); });
  linhas(c, t, {5, 6, 7, 8, 9, 10});
  item(c, [&] { preta(c, t.x1[13], t.y1[13], xd + 7, t.y2[13]); });
  item(c, [&] { preta(c, xd + 2, t.y1[14], xd + 7, t.y2[14]); });
  item(c, [&] {  // D1 wall depth p8, right of the plate, its text wholly left of the line
    const double x = xd + 5.8;
    o.vertical(x, t.y2[13], t.y2[14], +1, -1);
    item(c, [&] {
      const std::string& s = o.g.texto_p8;
      const double a = o.Y(o.g.y_tangencia_fundo);
      girado(c, s, 900, xd + 5.3 - th(c, s), a + (t.y2[1] - a) / 2 + tw(c, s) - 0.8);
    });
  });
  papel_larguras(o, t);
  papel_p7(o, xe - 9, t.y2[1], t.y2[3], xe - 9.5, false);
  o.raios();
  o.fecho();
}

void registra_cotas_oval_caixa(TabelaCotas& t) {
  const auto f = FamiliaCotas::OvalCaixa;
  registra(t, f, VistaCotas::Canal, SaidaCotas::Tela, desenha_chamadas_ovca);
  registra(t, f, VistaCotas::Canal, SaidaCotas::Papel, desenha_cotas_canal_ovca);
  registra(t, f, VistaCotas::Perfil, SaidaCotas::Tela, desenha_chamadas_perfil_ovca);
  registra(t, f, VistaCotas::Perfil, SaidaCotas::Papel, desenha_cotas_perfil_ovca);
  registra(t, f, VistaCotas::Chapelona, SaidaCotas::Tela, desenha_chamadas_chapelona_ovca);
  registra(t, f, VistaCotas::Chapelona, SaidaCotas::Papel, desenha_cotas_chapelona_ovca);
}
