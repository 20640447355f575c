// Dimension lines of the self-centring square groove. Every routine reads the pass through the
// groove's geometry (src/calc/cotas/quadrado_auto_centrante.h): the side radius decides when it is
// typed, as the outline does. A pass whose inputs admit no groove gets no dimensions (the centre
// lines and the template's plate are drawn); each dimension is a guarded item, and the
// concavity, which has no direction when it is 0, is left out then.
#include "drawing/dimensions/quadrado_auto_centrante.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "calc/cotas/quadrado_auto_centrante.h"
#include "calc/desenho/chapelona.h"
#include "drawing/dimensions/tracos.h"
#include "drawing/dimensions/registro_cotas.h"
#include "model/projeto.h"

using cotas::GeometriaQuadradoAutoCentrante;
using cotas::PontoMm;
using namespace tracos;

float calcula_projecao_x(float r, float a) { return static_cast<float>(r * std::cos(static_cast<double>(a))); }
float calcula_projecao_y(float r, float a) { return static_cast<float>(r * std::sin(static_cast<double>(a))); }

namespace {

constexpr double kPi = std::numbers::pi;

// Reads the pass and leaves the working values its outline leaves: the drawn gap and the
// concavity of the sides.
std::optional<GeometriaQuadradoAutoCentrante> prepara(ContextoCotas& c) {
  auto q = cotas::geometria_quadrado_auto_centrante(c.prj, c.passe);
  if (q) {
    c.prj.passe_em_calculo.luz_desenho = q->luz;
    c.prj.passe_em_calculo.flecha_luz = q->concavidade;
  }
  return q;
}

PontoMm exige(const std::optional<PontoMm>& p) {
  if (!p) throw CoordenadaInvalida();
  return *p;
}

// The two concavity leaders start 40 picture units inside the groove from M and 60 outside from
// N, along M to N, as lengths of the drawing window's own picture (its vertical factor).
struct LideresConcavidade {
  PontoMm interno, externo;
};
LideresConcavidade lideres(const ContextoCotas& c, const GeometriaQuadradoAutoCentrante& q) {
  if (q.concavidade == 0) throw CoordenadaInvalida();  // no direction: nothing to dimension
  const double phi = std::atan((q.N.y - q.M.y) / (q.N.x - q.M.x));
  return {{q.M.x - c.fator_y(static_cast<float>(40 * std::cos(phi))),
           q.M.y - c.fator_y(static_cast<float>(40 * std::sin(phi)))},
          {q.N.x + c.fator_y(static_cast<float>(60 * std::cos(phi))),
           q.N.y + c.fator_y(static_cast<float>(60 * std::sin(phi)))}};
}

// A slanted arrowhead: two lines to the tip from the tip offset by (dx1, dy1) and (dx2, dy2).
void seta_inclinada(ContextoCotas& c, bool preto, double x, double y, double dx1, double dy1, double dx2, double dy2) {
  if (preto) {
    preta(c, x + dx1, y + dy1, x, y);
    preta(c, x + dx2, y + dy2, x, y);
  } else {
    livre(c, x + dx1, y + dy1, x, y);
    livre(c, x + dx2, y + dy2, x, y);
  }
}

// The items the views share, each drawn by the view's own rule.

// The concavity's measured segment, M to N.
void segmento_concavidade(ContextoCotas& c, const GeometriaQuadradoAutoCentrante& q, bool preto) {
  item(c, [&] {
    if (q.concavidade == 0) throw CoordenadaInvalida();
    const double x1 = c.x(static_cast<float>(q.M.x)), y1 = c.y(static_cast<float>(q.M.y));
    const double x2 = c.x(static_cast<float>(q.N.x)), y2 = c.y(static_cast<float>(q.N.y));
    if (preto) preta(c, x1, y1, x2, y2);
    else livre(c, x1, y1, x2, y2);
  });
}

// The concavity: the inner leader onto M, the value, its arrowhead, the outer leader onto N and
// its arrowhead; `posicao` places the value from the inner leader's start and the text's size.
// The offsets, from the tip, of the two sides of the arrowheads at M and at N.
struct PontasConcavidade {
  double m[4], n[4];
};
constexpr PontasConcavidade kPontasTela{{-18, 15, -8, 25}, {18, -15, 8, -25}};
constexpr PontasConcavidade kPontasPapel{{-0.8, 2.5, -2.5, 0.8}, {2.5, -0.8, 0.8, -2.5}};

template <class Posicao>
void concavidade(ContextoCotas& c, const GeometriaQuadradoAutoCentrante& q, bool preto, const PontasConcavidade& pt,
                 Posicao&& posicao) {
  item(c, [&] {
    const LideresConcavidade l = lideres(c, q);
    auto X = [&](double v) { return static_cast<double>(c.x(static_cast<float>(v))); };
    auto Y = [&](double v) { return static_cast<double>(c.y(static_cast<float>(v))); };
    const double xm = X(q.M.x), ym = Y(q.M.y), xn = X(q.N.x), yn = Y(q.N.y);
    const double xi = X(l.interno.x), yi = Y(l.interno.y);
    auto traco = [&](double x1, double y1, double x2, double y2) {
      if (preto) preta(c, x1, y1, x2, y2);
      else livre(c, x1, y1, x2, y2);
    };
    traco(xi, yi, xm, ym);
    const std::string t = mascara(q.concavidade, "###0.0");
    const double th = tracos::th(c, t), tw = tracos::tw(c, t);
    const auto [x, y] = posicao(xi, yi, th, tw);
    girado(c, t, 450, x, y);
    // The arrowheads lie outside M to N and point at each other along it.
    seta_inclinada(c, preto, xm, ym, pt.m[0], pt.m[1], pt.m[2], pt.m[3]);
    traco(X(l.externo.x), Y(l.externo.y), xn, yn);
    seta_inclinada(c, preto, xn, yn, pt.n[0], pt.n[1], pt.n[2], pt.n[3]);
  });
}

// ---------------------------------------------------------------------------------------------
// Groove view on the picture: both rolls' grooves at the actual gap, then the panel and the axes.

void canal_tela(ContextoCotas& c) {
  const auto q = prepara(c);
  if (!q) {
    item(c, [&] { EixosHV(c.superficie, c.geometria); });
    return;
  }
  const Setas s = setas(c);
  auto X = [&](double v) { return static_cast<double>(c.x(static_cast<float>(v))); };
  auto Y = [&](double v) { return static_cast<double>(c.y(static_cast<float>(v))); };
  const double xS = c.contorno.contorno_x[31], yS = c.contorno.contorno_y[31];
  const double w = q->w, yb = q->yb, e = q->e;
  const float quarto = static_cast<float>(kPi / 4);
  const double px4 = calcula_projecao_x(4, quarto), py4 = calcula_projecao_y(4, quarto);
  const double px5 = calcula_projecao_x(5, quarto), py5 = calcula_projecao_y(5, quarto);

  double xc[12][3] = {}, yc[12][3] = {};
  auto poe = [&](int k, double x1, double y1, double x2, double y2) {
    xc[k][1] = x1, yc[k][1] = y1, xc[k][2] = x2, yc[k][2] = y2;
  };
  poe(1, X(-xS) - 20, Y(yS), X(-xS) - 70, Y(yS));
  poe(2, X(-xS) - 20, Y(-yS), X(-xS) - 70, Y(-yS));
  poe(3, X(0) - 20, Y(yb), X(-xS) - 130, Y(yb));
  poe(4, X(0) - 20, Y(-yb), X(-xS) - 130, Y(-yb));
  poe(5, X(-w), Y(0) + 20, X(-w), Y(-yb) + 170);
  poe(6, X(w), Y(0) + 20, X(w), Y(-yb) + 170);
  poe(7, X(-e), Y(q->luz / 2) - 20, X(-e), Y(yb) - 78);
  poe(8, X(e), Y(q->luz / 2) - 20, X(e), Y(yb) - 78);
  poe(9, X(q->N.x), Y(q->N.y), X(q->T3.x), Y(q->T3.y));
  poe(10, X(0), Y(-w), X(px5), Y(-w - py5));
  poe(11, X(w), Y(0), X(w + px5), Y(-py5));

  segmento_concavidade(c, *q, true);
  item(c, [&] {  // the side of the square, 4 mm outside its lower right side
    const double xg1 = X(px4), yg1 = Y(-w - py4), xg2 = X(w + px4), yg2 = Y(-py4);
    preta(c, xg1, yg1, xg2, yg2);
    seta_inclinada(c, true, xg2, yg2, -18, 15, -8, 25);
    seta_inclinada(c, true, xg1, yg1, 18, -15, 8, -25);
    const std::string t = mascara(std::sqrt(2.0) * w, "###.00");
    const double th = tracos::th(c, t), tw = tracos::tw(c, t);
    girado(c, t, 450, (xg1 + xg2) / 2 - th + 5, (yg1 + yg2) / 2 - tw / 2);
  });
  for (int k = 1; k <= 11; ++k) item(c, [&] { preta(c, xc[k][1], yc[k][1], xc[k][2], yc[k][2]); });
  item(c, [&] {  // the gap, from outside below the lower roll face
    const double xd = xc[2][2] + 18;
    preta(c, xd, yc[2][2], xd, yc[2][2] + 50);
    seta_v(c, s, xd, yc[2][2], true, true);
    const std::string t = numero_simples(q->luz);
    const double th = tracos::th(c, t), tw = tracos::tw(c, t);
    girado(c, t, 900, xc[2][2] + 8 - th / 2, yc[2][2] + 50 + tw);
  });
  // The depth and the height between the bottoms: the text ends at the middle of the line.
  auto altura = [&](double xe, double y1, double y2, double valor) {
    item(c, [&] {
      const double xd = xe + 18;
      preta(c, xd, y1, xd, y2);
      seta_v(c, s, xd, y1, false, true);
      seta_v(c, s, xd, y2, true, true);
      const std::string t = mascara(valor, "##0.00");
      const double th = tracos::th(c, t), tw = tracos::tw(c, t);
      girado(c, t, 900, xe + 8 - th / 2, (y1 + y2) / 2 + tw);
    });
  };
  altura(xc[1][2], yc[1][2], Y(yb), yb - yS);
  altura(xc[4][2], yc[4][2], yc[3][2], 2 * yb);
  // The widths, centred on the picture's centre column, standing on their lines.
  auto largura = [&](int kl, double yd, double valor) {
    item(c, [&] {
      const double xl = xc[kl][2], xr = xc[kl + 1][2];
      preta(c, xl, yd, xr, yd);
      seta_h(c, s, xl, yd, true, false);
      seta_h(c, s, xr, yd, false, false);
      const std::string t = mascara(valor, "###.00");
      const double th = tracos::th(c, t), tw = tracos::tw(c, t);
      escreve(c, t, 500 - tw / 2, yd - th);
    });
  };
  largura(5, yc[5][2] - 18, 2 * w);
  largura(7, yc[7][2] + 18, 2 * e);
  item(c, [&] {  // the fillet
    const PontoMm pf = exige(q->Pf);
    const double xp = X(pf.x), yp = Y(pf.y);
    chamada(c, s, xp, yp, +1, true, [&] {
      girado(c, "R " + mascara(*q->raio_concordancia, "###0.0"), 650, xp + s.c70 - 15, yp - s.s70 - 15);
    });
  });
  item(c, [&] {  // the bottom rounding
    const double xp = X(q->Pb.x), yp = Y(q->Pb.y);
    chamada(c, s, xp, yp, -1, true, [&] {
      const std::string v = mascara(q->raio_fundo, "###0.0");
      const double th = tracos::th(c, v), tw = tracos::tw(c, v);
      girado(c, "R" + v, 650, xp - s.c70 - th - 5, yp + s.s70 + tw + 40);
    });
  });
  concavidade(c, *q, true, kPontasTela, [](double xi, double yi, double th, double tw) {
    return std::pair<double, double>{xi - th - 15, yi + tw / 2};
  });
  preenche_painel_canal(c.painel, c.prj, mascara(2 * e, "###.00"), mascara(yb - yS, "###.00"),
                        mascara(q->raio_fundo, "###0.0"), numero_simples(q->luz), std::sqrt(2.0) * w);
  item(c, [&] { EixosHV(c.superficie, c.geometria); });
}

// Groove view on the sheet.
void canal_papel(ContextoCotas& c) {
  const auto q = prepara(c);
  if (!q) {
    item(c, [&] { EixosHVPrinter(c.superficie, c.geometria); });
    return;
  }
  const Setas s = setas(c);
  auto X = [&](double v) { return static_cast<double>(c.x(static_cast<float>(v))); };
  auto Y = [&](double v) { return static_cast<double>(c.y(static_cast<float>(v))); };
  const double xS = c.contorno.contorno_x[31], yS = c.contorno.contorno_y[31];
  const double w = q->w, yb = q->yb, e = q->e;
  const float quarto = static_cast<float>(kPi / 4);
  const double px4 = calcula_projecao_x(4, quarto), py4 = calcula_projecao_y(4, quarto);
  const double px5 = calcula_projecao_x(5, quarto), py5 = calcula_projecao_y(5, quarto);

  double xc[12][3] = {}, yc[12][3] = {};
  auto poe = [&](int k, double x1, double y1, double x2, double y2) {
    xc[k][1] = x1, yc[k][1] = y1, xc[k][2] = x2, yc[k][2] = y2;
  };
  poe(1, X(-xS) - 2, Y(yS), X(-xS) - 7, Y(yS));
  poe(2, X(-xS) - 2, Y(-yS), X(-xS) - 7, Y(-yS));
  poe(3, X(0) - 2, Y(yb), X(-xS) - 13, Y(yb));
  poe(4, X(0) - 2, Y(-yb), X(-xS) - 13, Y(-yb));
  poe(5, X(-w), Y(0) + 2, X(-w), Y(-yb) + 17);
  poe(6, X(w), Y(0) + 2, X(w), Y(-yb) + 17);
  poe(7, X(-e), Y(q->luz / 2) - 2, X(-e), Y(yb) - 7.8);
  poe(8, X(e), Y(q->luz / 2) - 2, X(e), Y(yb) - 7.8);
  poe(9, X(q->N.x), Y(q->N.y), X(q->T3.x), Y(q->T3.y));
  poe(10, X(0), Y(-w), X(px5), Y(-w - py5));
  poe(11, X(w), Y(0), X(w + px5), Y(-py5));

  segmento_concavidade(c, *q, false);
  item(c, [&] {  // the side of the square: line, value, the arrowhead at G2, then at G1
    const double xg1 = X(px4), yg1 = Y(-w - py4), xg2 = X(w + px4), yg2 = Y(-py4);
    livre(c, xg1, yg1, xg2, yg2);
    const std::string t = mascara(std::sqrt(2.0) * w, "###.00");
    const double th = tracos::th(c, t), tw = tracos::tw(c, t);
    girado(c, t, 450, (xg1 + xg2) / 2 - th - 2, (yg1 + yg2) / 2 - tw / 2 + 3);
    seta_inclinada(c, false, xg2, yg2, -2.5, 1.2, -0.8, 2.5);
    seta_inclinada(c, false, xg1, yg1, 2.5, -1.2, 0.8, -2.5);
  });
  for (int k = 1; k <= 11; ++k) item(c, [&] { preta(c, xc[k][1], yc[k][1], xc[k][2], yc[k][2]); });
  item(c, [&] {  // the gap
    const double xd = xc[2][2] + 1.8;
    livre(c, xd, yc[2][2], xd, yc[2][2] + 5);
    seta_v(c, s, xd, yc[2][2], true, true);
    const std::string t = numero_simples(q->luz);
    const double tw = tracos::tw(c, t);
    girado(c, t, 900, xc[2][2] - 1.8, yc[2][2] + 5 + tw);
  });
  // The depth and the height between the bottoms: the text centred on the line's middle.
  auto altura = [&](double xe, double y1, double y2, double valor) {
    item(c, [&] {
      const double xd = xe + 1.8;
      livre(c, xd, y1, xd, y2);
      seta_v(c, s, xd, y1, false, true);
      seta_v(c, s, xd, y2, true, true);
      const std::string t = mascara(valor, "##0.00");
      const double tw = tracos::tw(c, t);
      girado(c, t, 900, xe - 1.8, (y1 + y2) / 2 + tw / 2);
    });
  };
  altura(xc[1][2], yc[1][2], Y(yb), yb - yS);
  altura(xc[4][2], yc[4][2], yc[3][2], 2 * yb);
  // The widths, centred between their extension lines, just above their lines.
  auto largura = [&](int kl, double yd, double valor, double acima) {
    item(c, [&] {
      const double xl = xc[kl][2], xr = xc[kl + 1][2];
      livre(c, xl, yd, xr, yd);
      seta_h(c, s, xl, yd, true, false);
      seta_h(c, s, xr, yd, false, false);
      const std::string t = mascara(valor, "###.00");
      const double th = tracos::th(c, t), tw = tracos::tw(c, t);
      escreve(c, t, (xl + xr) / 2 - tw / 2, acima - th);
    });
  };
  largura(5, yc[5][2] - 1.8, 2 * w, yc[5][2] - 1.9);
  largura(7, yc[7][2] + 1.8, 2 * e, yc[7][2] + 1.5);
  item(c, [&] {  // the fillet
    const PontoMm pf = exige(q->Pf);
    const double xp = X(pf.x), yp = Y(pf.y);
    chamada(c, s, xp, yp, +1, false, [&] {
      girado(c, "R" + mascara(*q->raio_concordancia, "###0.0"), 650, xp + s.c70 - 1.5, yp - s.s70 - 1.5);
    });
  });
  item(c, [&] {  // the bottom rounding
    const double xp = X(q->Pb.x), yp = Y(q->Pb.y);
    chamada(c, s, xp, yp, -1, false, [&] {
      const std::string v = mascara(q->raio_fundo, "###0.0");
      const double th = tracos::th(c, v), tw = tracos::tw(c, v);
      girado(c, "R" + v, 650, xp - s.c70 - th - 2, yp + s.s70 + tw + 2.5);
    });
  });
  concavidade(c, *q, false, kPontasPapel, [](double xi, double yi, double th, double tw) {
    return std::pair<double, double>{xi - th - 1.5, yi + tw / 2};
  });
  item(c, [&] { EixosHVPrinter(c.superficie, c.geometria); });
}

// ---------------------------------------------------------------------------------------------
// Roll profile: the upper roll's groove.

void perfil_tela(ContextoCotas& c) {
  const auto q = prepara(c);
  if (!q) {
    item(c, [&] { EixosVPerfil(c.superficie, c.geometria); });
    return;
  }
  const Setas s = setas(c);
  auto X = [&](double v) { return static_cast<double>(c.x(static_cast<float>(v))); };
  auto Y = [&](double v) { return static_cast<double>(c.y(static_cast<float>(v))); };
  const double xS = c.contorno.contorno_x[31], yS = c.contorno.contorno_y[31];
  const double yb = q->yb, e = q->e;

  segmento_concavidade(c, *q, true);
  item(c, [&] { preta(c, X(-xS) - 20, Y(yS), X(-xS) - 70, Y(yS)); });
  item(c, [&] { preta(c, X(0) - 20, Y(yb), X(-xS) - 70, Y(yb)); });
  item(c, [&] { preta(c, X(-e), Y(q->luz / 2) - 20, X(-e), Y(yb) - 78); });
  item(c, [&] { preta(c, X(e), Y(q->luz / 2) - 20, X(e), Y(yb) - 78); });
  item(c, [&] { preta(c, X(q->N.x), Y(q->N.y), X(q->T3.x), Y(q->T3.y)); });
  item(c, [&] {  // the depth: the text ends at the middle of its line
    const double xd = X(-xS) - 52, y1 = Y(yS), y2 = Y(yb);
    preta(c, xd, y1, xd, y2);
    seta_v(c, s, xd, y1, false, true);
    seta_v(c, s, xd, y2, true, true);
    const std::string t = mascara(yb - yS, "##0.00");
    const double th = tracos::th(c, t), tw = tracos::tw(c, t);
    girado(c, t, 900, X(-xS) - 62 - th / 2, (y1 + y2) / 2 + tw);
  });
  item(c, [&] {  // the width at the roll face, on the picture's centre column
    const double yw = Y(yb) - 60, xl = X(-e), xr = X(e);
    preta(c, xl, yw, xr, yw);
    seta_h(c, s, xl, yw, true, false);
    seta_h(c, s, xr, yw, false, false);
    const std::string t = mascara(2 * e, "###.00");
    const double th = tracos::th(c, t), tw = tracos::tw(c, t);
    escreve(c, t, 500 - tw / 2, yw - th);
  });
  item(c, [&] {  // the fillet
    const PontoMm pf = exige(q->Pf);
    const double xp = X(pf.x), yp = Y(pf.y);
    chamada(c, s, xp, yp, +1, true, [&] {
      girado(c, "R " + mascara(*q->raio_concordancia, "###0.0"), 650, xp + s.c70 - 15, yp - s.s70 - 15);
    });
  });
  item(c, [&] {  // the bottom rounding
    const double xp = X(q->Pb.x), yp = Y(q->Pb.y);
    chamada(c, s, xp, yp, -1, true, [&] {
      const std::string v = mascara(q->raio_fundo, "###0.0");
      const double th = tracos::th(c, v), tw = tracos::tw(c, v);
      girado(c, "R" + v, 650, xp - s.c70 - th - 5, yp + s.s70 + tw + 40);
    });
  });
  concavidade(c, *q, true, kPontasTela, [](double xi, double yi, double th, double tw) {
    return std::pair<double, double>{xi - th - 15, yi + tw / 2};
  });
  item(c, [&] { EixosVPerfil(c.superficie, c.geometria); });
}

void perfil_papel(ContextoCotas& c) {
  const auto q = prepara(c);
  auto X = [&](double v) { return static_cast<double>(c.x(static_cast<float>(v))); };
  auto Y = [&](double v) { return static_cast<double>(c.y(static_cast<float>(v))); };
  auto eixo = [&](double yb) {
    item(c, [&] {
      EixosVPerfilPrinter(c.superficie, c.geometria, static_cast<float>(Y(yb) - 2), static_cast<float>(Y(0) + 2));
    });
  };
  if (!q) {
    eixo(0);
    return;
  }
  const Setas s = setas(c);
  const double xS = c.contorno.contorno_x[31], yS = c.contorno.contorno_y[31];
  const double yb = q->yb, e = q->e;

  segmento_concavidade(c, *q, false);
  item(c, [&] { preta(c, X(-e), Y(q->luz / 2) - 2, X(-e), Y(yb) - 7.8); });
  item(c, [&] { preta(c, X(e), Y(q->luz / 2) - 2, X(e), Y(yb) - 7.8); });
  item(c, [&] { preta(c, X(-xS) - 2, Y(yS), X(-xS) - 7, Y(yS)); });
  item(c, [&] { preta(c, X(0) - 2, Y(yb), X(-xS) - 7, Y(yb)); });
  item(c, [&] { preta(c, X(q->N.x), Y(q->N.y), X(q->T3.x), Y(q->T3.y)); });
  eixo(yb);
  item(c, [&] {  // the depth, centred on its line
    const double xd = X(-xS) - 5.2, y1 = Y(yS), y2 = Y(yb);
    livre(c, xd, y1, xd, y2);
    seta_v(c, s, xd, y1, false, true);
    seta_v(c, s, xd, y2, true, true);
    const std::string t = mascara(yb - yS, "##0.00");
    const double tw = tracos::tw(c, t);
    girado(c, t, 900, X(-xS) - 8.8, (y1 + y2) / 2 + tw / 2);
  });
  item(c, [&] {  // the width at the roll face, centred between its edges
    const double yw = Y(yb) - 6, xl = X(-e), xr = X(e);
    livre(c, xl, yw, xr, yw);
    seta_h(c, s, xl, yw, true, false);
    seta_h(c, s, xr, yw, false, false);
    const std::string t = mascara(2 * e, "###.00");
    const double th = tracos::th(c, t), tw = tracos::tw(c, t);
    escreve(c, t, (xl + xr) / 2 - tw / 2, Y(yb) - 7.8 - th + 1.5);
  });
  item(c, [&] {  // the fillet
    const PontoMm pf = exige(q->Pf);
    const double xp = X(pf.x), yp = Y(pf.y);
    chamada(c, s, xp, yp, +1, false, [&] {
      girado(c, "R" + mascara(*q->raio_concordancia, "###0.0"), 650, xp + s.c70 - 1.5, yp - s.s70 - 1.5);
    });
  });
  item(c, [&] {  // the bottom rounding
    const double xp = X(q->Pb.x), yp = Y(q->Pb.y);
    chamada(c, s, xp, yp, -1, false, [&] {
      const std::string v = mascara(q->raio_fundo, "###0.0");
      const double th = tracos::th(c, v), tw = tracos::tw(c, v);
      girado(c, "R" + v, 650, xp - s.c70 - th - 2.5, yp + s.s70 + tw + 2);
    });
  });
  concavidade(c, *q, false, kPontasPapel, [](double xi, double yi, double th, double tw) {
    return std::pair<double, double>{xi - th - 1.5, yi + tw / 2};
  });
}

// ---------------------------------------------------------------------------------------------
// Template: the plate of standard width and height under the groove of one roll, drawn on both
// outputs whether or not the dimensions are asked for.

struct PlacaQuadrado {
  double xr = 0, yS = 0, L = 0, A = 0, yB = 0;
};
PlacaQuadrado placa(const ContextoCotas& c, const GeometriaQuadradoAutoCentrante& q) {
  PlacaQuadrado p;
  p.xr = c.contorno.contorno_x[30];
  p.yS = c.contorno.contorno_y[31];
  p.L = arredonda_altura_chapelona(static_cast<float>(2 * p.xr + (2 * q.e >= 100 ? 40 : 20)));
  p.A = arredonda_altura_chapelona(static_cast<float>(q.yb - q.luz / 2 + 20));
  p.yB = q.yb - p.A;
  return p;
}

void contorno_placa(ContextoCotas& c, const PlacaQuadrado& p) {
  auto X = [&](double v) { return static_cast<double>(c.x(static_cast<float>(v))); };
  auto Y = [&](double v) { return static_cast<double>(c.y(static_cast<float>(v))); };
  const double xL = X(-p.L / 2), xR = X(p.L / 2), ys = Y(p.yS), ybs = Y(p.yB);
  item(c, [&] { sempre(c, X(-p.xr), ys, xL, ys); });
  item(c, [&] { sempre(c, xL, ybs, xL, ys); });
  item(c, [&] { sempre(c, xL, ybs, xR, ybs); });
  item(c, [&] { sempre(c, xR, ys, xR, ybs); });
  item(c, [&] { sempre(c, xR, ys, X(p.xr), ys); });
}

void chapelona_tela(ContextoCotas& c) {
  const auto q = prepara(c);
  if (!q) return;
  const Setas s = setas(c);
  auto X = [&](double v) { return static_cast<double>(c.x(static_cast<float>(v))); };
  auto Y = [&](double v) { return static_cast<double>(c.y(static_cast<float>(v))); };
  const PlacaQuadrado p = placa(c, *q);
  const double H = q->yb, xb = q->e, xL = X(-p.L / 2), xR = X(p.L / 2), ys = Y(p.yS), ybs = Y(p.yB);

  segmento_concavidade(c, *q, true);
  cor(c, kAzul);
  contorno_placa(c, p);
  cor(c, platform::kBlack);
  item(c, [&] {
    exige_coordenadas({Y(H), ybs});
    EixosVEspecial(c.superficie, static_cast<float>(Y(H) - 20), static_cast<float>(ybs + 20));
  });
  auto ext = [&](double x1, double y1, double x2, double y2) { item(c, [&] { preta(c, x1, y1, x2, y2); }); };
  ext(xL - 20, ys, xL - 78, ys);
  ext(X(0) - 20, Y(H), xL - 128, Y(H));
  ext(X(-xb), Y(q->luz / 2) - 20, X(-xb), Y(H) - 78);
  ext(X(xb), Y(q->luz / 2) - 20, X(xb), Y(H) - 78);
  ext(X(q->N.x), Y(q->N.y), X(q->T3.x), Y(q->T3.y));
  ext(xL - 20, ybs, xL - 128, ybs);
  ext(xL, ybs + 20, xL, ybs + 98);
  ext(xR, ybs + 20, xR, ybs + 98);

  // Widths, centred on the picture's centre column, standing on their lines.
  auto horizontal = [&](double yd, double x1, double x2, double valor) {
    item(c, [&] {
      preta(c, x1, yd, x2, yd);
      seta_h(c, s, x1, yd, true, true);
      seta_h(c, s, x2, yd, false, true);
      const std::string t = mascara(valor, "###.00");
      const double th = tracos::th(c, t), tw = tracos::tw(c, t);
      escreve(c, t, 500 - tw / 2, yd - th);
    });
  };
  // Heights left of the plate: the text ends at the middle of its line.
  auto vertical = [&](double xd, double y_baixo, double y_cima, const std::string& t, double xt) {
    item(c, [&] {
      preta(c, xd, y_baixo, xd, y_cima);
      seta_v(c, s, xd, y_baixo, false);
      seta_v(c, s, xd, y_cima, true);
      const double th = tracos::th(c, t), tw = tracos::tw(c, t);
      girado(c, t, 900, xt - th / 2, y_cima + (y_baixo - y_cima) / 2 + tw);
    });
  };
  horizontal(ybs + 78, xL, xR, p.L);
  vertical(xL - 60, ys, Y(H), mascara(H - p.yS, "##0.00"), xL - 68);
  vertical(xL - 110, ybs, Y(H), numero_simples(H - p.yB), xL - 120);
  horizontal(Y(H) - 60, X(-xb), X(xb), 2 * xb);
  item(c, [&] {  // the fillet at the groove edge
    const PontoMm v = exige(q->Pf);
    const double xp = X(v.x), yp = Y(v.y);
    chamada(c, s, xp, yp, +1, true, [&] {
      girado(c, "R " + mascara(*q->raio_concordancia, "###0.0"), 650, xp + s.c70 - 15, yp - s.s70 - 15);
    });
  });
  item(c, [&] {  // the bottom rounding
    const double xp = X(q->Pb.x), yp = Y(q->Pb.y);
    chamada(c, s, xp, yp, -1, true, [&] {
      const std::string v = mascara(q->raio_fundo, "###0.0");
      const double th = tracos::th(c, v), tw = tracos::tw(c, v);
      girado(c, "R" + v, 650, xp - s.c70 - th - 5, yp + s.s70 + tw + 40);
    });
  });
  concavidade(c, *q, true, kPontasTela, [](double xi, double yi, double th, double tw) {
    return std::pair<double, double>{xi - th - 15, yi + tw / 2};
  });
}

void chapelona_papel(ContextoCotas& c) {
  const auto q = prepara(c);
  if (!q) return;
  const Setas s = setas(c);
  auto X = [&](double v) { return static_cast<double>(c.x(static_cast<float>(v))); };
  auto Y = [&](double v) { return static_cast<double>(c.y(static_cast<float>(v))); };
  const PlacaQuadrado p = placa(c, *q);
  const double H = q->yb, xb = q->e, xL = X(-p.L / 2), xR = X(p.L / 2), ys = Y(p.yS), ybs = Y(p.yB);

  segmento_concavidade(c, *q, false);
  contorno_placa(c, p);  // a template sheet always carries its plate
  c.superficie.set_draw_width(1);
  item(c, [&] {
    exige_coordenadas({Y(H), ybs});
    EixosVChapelonaPrinter(c.superficie, c.geometria, static_cast<float>(Y(H) - 2), static_cast<float>(ybs + 2));
  });
  auto ext = [&](double x1, double y1, double x2, double y2) { item(c, [&] { preta(c, x1, y1, x2, y2); }); };
  ext(xL - 2, ys, xL - 7.8, ys);
  ext(X(0) - 2, Y(H), xL - 12.8, Y(H));
  ext(X(-xb), Y(q->luz / 2) - 2, X(-xb), Y(H) - 7);
  ext(X(xb), Y(q->luz / 2) - 2, X(xb), Y(H) - 7);
  ext(X(q->N.x), Y(q->N.y), X(q->T3.x), Y(q->T3.y));
  ext(xL - 2, ybs, xL - 12.8, ybs);
  ext(xL, ybs + 2, xL, ybs + 9.8);
  ext(xR, ybs + 2, xR, ybs + 9.8);

  // Widths, centred between their ends, just above their lines.
  auto horizontal = [&](double yd, double x1, double x2, double valor, double pe) {
    item(c, [&] {
      livre(c, x1, yd, x2, yd);
      seta_h(c, s, x1, yd, true, true);
      seta_h(c, s, x2, yd, false, true);
      const std::string t = mascara(valor, "###.00");
      const double th = tracos::th(c, t), tw = tracos::tw(c, t);
      escreve(c, t, (x1 + x2) / 2 - tw / 2, pe - th);
    });
  };
  // Heights left of the plate: the text centred on the middle of its line.
  auto vertical = [&](double xd, double y_baixo, double y_cima, const std::string& t, double xt) {
    item(c, [&] {
      livre(c, xd, y_baixo, xd, y_cima);
      seta_v(c, s, xd, y_baixo, false);
      seta_v(c, s, xd, y_cima, true);
      const double tw = tracos::tw(c, t);
      girado(c, t, 900, xt, y_cima + (y_baixo - y_cima) / 2 + tw / 2);
    });
  };
  horizontal(ybs + 7.8, xL, xR, p.L, ybs + 7.6);
  vertical(xL - 6, ys, Y(H), mascara(H - p.yS, "##0.00"), xL - 9.5);
  vertical(xL - 11, ybs, Y(H), mascara(H - p.yB, "###.00"), xL - 14.5);
  horizontal(Y(H) - 5.2, X(-xb), X(xb), 2 * xb, Y(H) - 7 + 1.5);
  item(c, [&] {  // the fillet at the groove edge
    const PontoMm v = exige(q->Pf);
    const double xp = X(v.x), yp = Y(v.y);
    chamada(c, s, xp, yp, +1, false, [&] {
      girado(c, "R" + mascara(*q->raio_concordancia, "###0.0"), 650, xp + s.c70 - 1.5, yp - s.s70 - 1.5);
    });
  });
  item(c, [&] {  // the bottom rounding
    const double xp = X(q->Pb.x), yp = Y(q->Pb.y);
    chamada(c, s, xp, yp, -1, false, [&] {
      const std::string v = mascara(q->raio_fundo, "###0.0");
      const double th = tracos::th(c, v), tw = tracos::tw(c, v);
      girado(c, "R" + v, 650, xp - s.c70 - th - 1.5, yp + s.s70 + tw + 1);
    });
  });
  concavidade(c, *q, false, kPontasPapel, [](double xi, double yi, double th, double tw) {
    return std::pair<double, double>{xi - th - 3, yi + tw / 2 - 1};
  });
}

}  // namespace

void desenha_chamadas_quac(ContextoCotas& c) { canal_tela(c); }
void desenha_cotas_canal_quac(ContextoCotas& c) { canal_papel(c); }
void desenha_chamadas_perfil_quac(ContextoCotas& c) { perfil_tela(c); }
void desenha_cotas_perfil_quac(ContextoCotas& c) { perfil_papel(c); }
void desenha_chamadas_chapelona_quac(ContextoCotas& c) { chapelona_tela(c); }
void desenha_cotas_chapelona_quac(ContextoCotas& c) { chapelona_papel(c); }

void registra_cotas_quadrado_auto_centrante(TabelaCotas& t) {
  const auto f = FamiliaCotas::QuadradoAutoCentrante;
  registra(t, f, VistaCotas::Canal, SaidaCotas::Tela, desenha_chamadas_quac);
  registra(t, f, VistaCotas::Canal, SaidaCotas::Papel, desenha_cotas_canal_quac);
  registra(t, f, VistaCotas::Perfil, SaidaCotas::Tela, desenha_chamadas_perfil_quac);
  registra(t, f, VistaCotas::Perfil, SaidaCotas::Papel, desenha_cotas_perfil_quac);
  registra(t, f, VistaCotas::Chapelona, SaidaCotas::Tela, desenha_chamadas_chapelona_quac);
  registra(t, f, VistaCotas::Chapelona, SaidaCotas::Papel, desenha_cotas_chapelona_quac);
}
