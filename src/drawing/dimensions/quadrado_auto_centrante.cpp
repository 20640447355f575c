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
#include "drawing/dimensions/canteador_tracos.h"
#include "drawing/dimensions/registro_cotas.h"
#include "model/projeto.h"

using cotas::GeometriaQuadradoAutoCentrante;
using cotas::Ponto;
using namespace cotas_tracos;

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

Ponto exige(const std::optional<Ponto>& p) {
  if (!p) throw CoordenadaInvalida();
  return *p;
}

// The two concavity leaders start 40 picture units inside the groove from M and 60 outside from
// N, along M to N, as lengths of the drawing window's own picture (its vertical factor).
struct LideresConcavidade {
  Ponto interno, externo;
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

// ---------------------------------------------------------------------------------------------
// Groove view: both rolls' grooves at the actual gap.

void canal(ContextoCotas& c) {
  const bool tela = c.tela();
  const auto q = prepara(c);
  if (!q) {
    if (tela) EixosHV(c.superficie, c.geometria);
    else EixosHVPrinter(c.superficie, c.geometria);
    return;
  }
  const Setas s = setas_de(c);
  auto X = [&](double v) { return static_cast<double>(c.x(static_cast<float>(v))); };
  auto Y = [&](double v) { return static_cast<double>(c.y(static_cast<float>(v))); };
  const double xS = c.contorno.contorno_x[31], yS = c.contorno.contorno_y[31];
  const double w = q->w, yb = q->yb, e = q->e;
  const float quarto = static_cast<float>(kPi / 4);
  const double px4 = calcula_projecao_x(4, quarto), py4 = calcula_projecao_y(4, quarto);
  const double px5 = calcula_projecao_x(5, quarto), py5 = calcula_projecao_y(5, quarto);
  // Offsets of the screen (picture units) and of the sheet (mm).
  const double d = tela ? 20 : 2, fim12 = tela ? 70 : 7, fim34 = tela ? 130 : 13, fim56 = tela ? 170 : 17;
  const double fim78 = tela ? 78 : 7.8, dist = tela ? 18 : 1.8, cauda = tela ? 50 : 5;
  auto linha_preta_tela = [&](double x1, double y1, double x2, double y2) {
    if (tela) preta(c, x1, y1, x2, y2);
    else livre(c, x1, y1, x2, y2);
  };

  double xc[12][3] = {}, yc[12][3] = {};
  auto poe = [&](int k, double x1, double y1, double x2, double y2) {
    xc[k][1] = x1, yc[k][1] = y1, xc[k][2] = x2, yc[k][2] = y2;
  };
  poe(1, X(-xS) - d, Y(yS), X(-xS) - fim12, Y(yS));
  poe(2, X(-xS) - d, Y(-yS), X(-xS) - fim12, Y(-yS));
  poe(3, X(0) - d, Y(yb), X(-xS) - fim34, Y(yb));
  poe(4, X(0) - d, Y(-yb), X(-xS) - fim34, Y(-yb));
  poe(5, X(-w), Y(0) + d, X(-w), Y(-yb) + fim56);
  poe(6, X(w), Y(0) + d, X(w), Y(-yb) + fim56);
  poe(7, X(-e), Y(q->luz / 2) - d, X(-e), Y(yb) - fim78);
  poe(8, X(e), Y(q->luz / 2) - d, X(e), Y(yb) - fim78);
  poe(9, X(q->N.x), Y(q->N.y), X(q->T3.x), Y(q->T3.y));
  poe(10, X(0), Y(-w), X(px5), Y(-w - py5));
  poe(11, X(w), Y(0), X(w + px5), Y(-py5));

  // 1, the concavity's measured segment.
  item(c, [&] {
    if (q->concavidade == 0) throw CoordenadaInvalida();
    linha_preta_tela(X(q->M.x), Y(q->M.y), X(q->N.x), Y(q->N.y));
  });
  // 2, the side of the square, 4 mm outside its lower right side.
  item(c, [&] {
    const double xg1 = X(px4), yg1 = Y(-w - py4), xg2 = X(w + px4), yg2 = Y(-py4);
    linha_preta_tela(xg1, yg1, xg2, yg2);
    const std::string t = mascara(std::sqrt(2.0) * w, "###.00");
    const double th = altura_texto(c, t), tw = largura_texto(c, t);
    if (tela) {
      seta_inclinada(c, true, xg2, yg2, -18, 15, -8, 25);
      seta_inclinada(c, true, xg1, yg1, 18, -15, 8, -25);
      girado(c, t, 450, (xg1 + xg2) / 2 - th + 5, (yg1 + yg2) / 2 - tw / 2);
    } else {
      girado(c, t, 450, (xg1 + xg2) / 2 - th - 2, (yg1 + yg2) / 2 - tw / 2 + 3);
      seta_inclinada(c, false, xg2, yg2, -2.5, 1.2, -0.8, 2.5);
      seta_inclinada(c, false, xg1, yg1, 2.5, -1.2, 0.8, -2.5);
    }
  });
  // 3, the extension lines.
  for (int k = 1; k <= 11; ++k) item(c, [&] { preta(c, xc[k][1], yc[k][1], xc[k][2], yc[k][2]); });
  // 4, the gap, from outside below the lower roll face.
  item(c, [&] {
    const double xd = xc[2][2] + dist;
    linha_preta_tela(xd, yc[2][2], xd, yc[2][2] + cauda);
    seta_v(c, s, xd, yc[2][2], true, true);
    const std::string t = plano(q->luz);
    const double th = altura_texto(c, t), tw = largura_texto(c, t);
    girado(c, t, 900, tela ? xc[2][2] + 8 - th / 2 : xc[2][2] - 1.8, yc[2][2] + cauda + tw);
  });
  // 5, the upper groove's depth; 6, the height between the bottoms.
  auto altura = [&](double xe, double y1, double y2, double valor) {
    item(c, [&] {
      const double xd = xe + dist;
      linha_preta_tela(xd, y1, xd, y2);
      seta_v(c, s, xd, y1, false, true);
      seta_v(c, s, xd, y2, true, true);
      const std::string t = mascara(valor, "##0.00");
      const double th = altura_texto(c, t), tw = largura_texto(c, t);
      if (tela) girado(c, t, 900, xe + 8 - th / 2, (y1 + y2) / 2 + tw);
      else girado(c, t, 900, xe - 1.8, (y1 + y2) / 2 + tw / 2);
    });
  };
  altura(xc[1][2], yc[1][2], Y(yb), yb - yS);
  altura(xc[4][2], yc[4][2], yc[3][2], 2 * yb);
  // 7, between the side corners (below); 8, at the roll face (above).
  auto largura = [&](int kl, double yd, double valor, double cy_papel) {
    item(c, [&] {
      const double xl = xc[kl][2], xr = xc[kl + 1][2];
      linha_preta_tela(xl, yd, xr, yd);
      seta_h(c, s, xl, yd, true, false);
      seta_h(c, s, xr, yd, false, false);
      const std::string t = mascara(valor, "###.00");
      const double th = altura_texto(c, t), tw = largura_texto(c, t);
      if (tela) imprime(c, t, 500 - tw / 2, yd - th);
      else imprime(c, t, (xl + xr) / 2 - tw / 2, cy_papel - th);
    });
  };
  largura(5, yc[5][2] - dist, 2 * w, yc[5][2] - 1.9);
  largura(7, yc[7][2] + dist, 2 * e, yc[7][2] + 1.5);
  // 9, the fillet; 10, the bottom rounding.
  item(c, [&] {
    const Ponto pf = exige(q->Pf);
    const double xp = X(pf.x), yp = Y(pf.y);
    const std::string v = mascara(*q->raio_concordancia, "###0.0");
    chamada(c, s, xp, yp, +1, tela, [&] {
      if (tela) girado(c, "R " + v, 650, xp + s.c70 - 15, yp - s.s2_70 - 15);
      else girado(c, "R" + v, 650, xp + s.c70 - 1.5, yp - s.s2_70 - 1.5);
    });
  });
  item(c, [&] {
    const double xp = X(q->Pb.x), yp = Y(q->Pb.y);
    chamada(c, s, xp, yp, -1, tela, [&] {
      const std::string v = mascara(q->raio_fundo, "###0.0");
      const double th = altura_texto(c, v), tw = largura_texto(c, v);
      if (tela) girado(c, "R" + v, 650, xp - s.c70 - th - 5, yp + s.s2_70 + tw + 40);
      else girado(c, "R" + v, 650, xp - s.c70 - th - 2, yp + s.s2_70 + tw + 2.5);
    });
  });
  // 11, the concavity: two leaders along M to N, the arrows outside pointing at each other.
  item(c, [&] {
    const LideresConcavidade l = lideres(c, *q);
    const double xm = X(q->M.x), ym = Y(q->M.y), xn = X(q->N.x), yn = Y(q->N.y);
    const double xi = X(l.interno.x), yi = Y(l.interno.y);
    linha_preta_tela(xi, yi, xm, ym);
    const std::string t = mascara(q->concavidade, "###0.0");
    const double th = altura_texto(c, t), tw = largura_texto(c, t);
    girado(c, t, 450, xi - th - (tela ? 15 : 1.5), yi + tw / 2);
    if (tela) seta_inclinada(c, true, xm, ym, -18, 15, -8, 25);
    else seta_inclinada(c, false, xm, ym, -0.8, 2.5, -2.5, 0.8);
    linha_preta_tela(X(l.externo.x), Y(l.externo.y), xn, yn);
    if (tela) seta_inclinada(c, true, xn, yn, 18, -15, 8, -25);
    else seta_inclinada(c, false, xn, yn, 2.5, -0.8, 0.8, -2.5);
  });

  if (tela) {
    preenche_painel_canal(c.painel, c.prj, mascara(2 * e, "###.00"), mascara(yb - yS, "###.00"),
                          mascara(q->raio_fundo, "###0.0"), plano(q->luz), std::sqrt(2.0) * w);
    EixosHV(c.superficie, c.geometria);
  } else {
    EixosHVPrinter(c.superficie, c.geometria);
  }
}

// ---------------------------------------------------------------------------------------------
// Roll profile: the upper roll's groove.

void perfil(ContextoCotas& c) {
  const bool tela = c.tela();
  const auto q = prepara(c);
  auto X = [&](double v) { return static_cast<double>(c.x(static_cast<float>(v))); };
  auto Y = [&](double v) { return static_cast<double>(c.y(static_cast<float>(v))); };
  auto eixo_papel = [&](double yb) {
    EixosVPerfilPrinter(c.superficie, c.geometria, static_cast<float>(Y(yb) - 2), static_cast<float>(Y(0) + 2));
  };
  if (!q) {
    if (tela) EixosVPerfil(c.superficie, c.geometria);
    else eixo_papel(0);
    return;
  }
  const Setas s = setas_de(c);
  const double xS = c.contorno.contorno_x[31], yS = c.contorno.contorno_y[31];
  const double yb = q->yb, e = q->e;
  auto linha_preta_tela = [&](double x1, double y1, double x2, double y2) {
    if (tela) preta(c, x1, y1, x2, y2);
    else livre(c, x1, y1, x2, y2);
  };
  const double d = tela ? 20 : 2, fim = tela ? 70 : 7, fim78 = tela ? 78 : 7.8;

  item(c, [&] {  // the concavity's measured segment
    if (q->concavidade == 0) throw CoordenadaInvalida();
    linha_preta_tela(X(q->M.x), Y(q->M.y), X(q->N.x), Y(q->N.y));
  });
  auto profundidade_ext = [&] {
    item(c, [&] { preta(c, X(-xS) - d, Y(yS), X(-xS) - fim, Y(yS)); });
    item(c, [&] { preta(c, X(0) - d, Y(yb), X(-xS) - fim, Y(yb)); });
  };
  auto largura_ext = [&] {
    item(c, [&] { preta(c, X(-e), Y(q->luz / 2) - d, X(-e), Y(yb) - fim78); });
    item(c, [&] { preta(c, X(e), Y(q->luz / 2) - d, X(e), Y(yb) - fim78); });
  };
  if (tela) {
    profundidade_ext();
    largura_ext();
  } else {
    largura_ext();
    profundidade_ext();
  }
  item(c, [&] { preta(c, X(q->N.x), Y(q->N.y), X(q->T3.x), Y(q->T3.y)); });
  if (!tela) eixo_papel(yb);

  item(c, [&] {  // the depth
    const double xd = X(-xS) - (tela ? 52 : 5.2), y1 = Y(yS), y2 = Y(yb);
    linha_preta_tela(xd, y1, xd, y2);
    seta_v(c, s, xd, y1, false, true);
    seta_v(c, s, xd, y2, true, true);
    const std::string t = mascara(yb - yS, "##0.00");
    const double th = altura_texto(c, t), tw = largura_texto(c, t);
    if (tela) girado(c, t, 900, X(-xS) - 62 - th / 2, (y1 + y2) / 2 + tw);
    else girado(c, t, 900, X(-xS) - 8.8, (y1 + y2) / 2 + tw / 2);
  });
  item(c, [&] {  // the width at the roll face
    const double yw = Y(yb) - (tela ? 60 : 6), xl = X(-e), xr = X(e);
    linha_preta_tela(xl, yw, xr, yw);
    seta_h(c, s, xl, yw, true, false);
    seta_h(c, s, xr, yw, false, false);
    const std::string t = mascara(2 * e, "###.00");
    const double th = altura_texto(c, t), tw = largura_texto(c, t);
    if (tela) imprime(c, t, 500 - tw / 2, yw - th);
    else imprime(c, t, (xl + xr) / 2 - tw / 2, Y(yb) - 7.8 - th + 1.5);
  });
  item(c, [&] {  // the fillet
    const Ponto pf = exige(q->Pf);
    const double xp = X(pf.x), yp = Y(pf.y);
    const std::string v = mascara(*q->raio_concordancia, "###0.0");
    chamada(c, s, xp, yp, +1, tela, [&] {
      if (tela) girado(c, "R " + v, 650, xp + s.c70 - 15, yp - s.s2_70 - 15);
      else girado(c, "R" + v, 650, xp + s.c70 - 1.5, yp - s.s2_70 - 1.5);
    });
  });
  item(c, [&] {  // the bottom rounding
    const double xp = X(q->Pb.x), yp = Y(q->Pb.y);
    chamada(c, s, xp, yp, -1, tela, [&] {
      const std::string v = mascara(q->raio_fundo, "###0.0");
      const double th = altura_texto(c, v), tw = largura_texto(c, v);
      if (tela) girado(c, "R" + v, 650, xp - s.c70 - th - 5, yp + s.s2_70 + tw + 40);
      else girado(c, "R" + v, 650, xp - s.c70 - th - 2.5, yp + s.s2_70 + tw + 2);
    });
  });
  item(c, [&] {  // the concavity
    const LideresConcavidade l = lideres(c, *q);
    const double xm = X(q->M.x), ym = Y(q->M.y), xn = X(q->N.x), yn = Y(q->N.y);
    const double xi = X(l.interno.x), yi = Y(l.interno.y);
    linha_preta_tela(xi, yi, xm, ym);
    const std::string t = mascara(q->concavidade, "###0.0");
    const double th = altura_texto(c, t), tw = largura_texto(c, t);
    girado(c, t, 450, xi - th - (tela ? 15 : 1.5), yi + tw / 2);
    if (tela) seta_inclinada(c, true, xm, ym, -18, 15, -8, 25);
    else seta_inclinada(c, false, xm, ym, -0.8, 2.5, -2.5, 0.8);
    linha_preta_tela(X(l.externo.x), Y(l.externo.y), xn, yn);
    if (tela) seta_inclinada(c, true, xn, yn, 18, -15, 8, -25);
    else seta_inclinada(c, false, xn, yn, 2.5, -0.8, 0.8, -2.5);
  });
  if (tela) EixosVPerfil(c.superficie, c.geometria);
}

// ---------------------------------------------------------------------------------------------
// Template: the plate of standard width and height under the groove of one roll. The plate is
// drawn on both outputs whether or not the dimensions are asked for.

void chapelona(ContextoCotas& c) {
  const bool tela = c.tela();
  const auto q = prepara(c);
  if (!q) return;
  const Setas s = setas_de(c);
  auto X = [&](double v) { return static_cast<double>(c.x(static_cast<float>(v))); };
  auto Y = [&](double v) { return static_cast<double>(c.y(static_cast<float>(v))); };
  const double xr = c.contorno.contorno_x[30], yS = c.contorno.contorno_y[31];
  const double H = q->yb, xb = q->e;
  const double L = arredonda_altura_chapelona(static_cast<float>(2 * xr + (2 * xb >= 100 ? 40 : 20)));
  const double A = arredonda_altura_chapelona(static_cast<float>(H - q->luz / 2 + 20));
  const double yB = H - A;
  auto linha_preta_tela = [&](double x1, double y1, double x2, double y2) {
    if (tela) preta(c, x1, y1, x2, y2);
    else livre(c, x1, y1, x2, y2);
  };

  item(c, [&] {  // the concavity's measured segment
    if (q->concavidade == 0) throw CoordenadaInvalida();
    linha_preta_tela(X(q->M.x), Y(q->M.y), X(q->N.x), Y(q->N.y));
  });
  if (tela) c.superficie.set_fore_color(platform::rgb(0, 0, 255));
  const double xL = X(-L / 2), xR = X(L / 2), ys = Y(yS), ybs = Y(yB);
  item(c, [&] { sempre(c, X(-xr), ys, xL, ys); });
  item(c, [&] { sempre(c, xL, ybs, xL, ys); });
  item(c, [&] { sempre(c, xL, ybs, xR, ybs); });
  item(c, [&] { sempre(c, xR, ys, xR, ybs); });
  item(c, [&] { sempre(c, xR, ys, X(xr), ys); });
  if (tela) {
    c.superficie.set_fore_color(platform::kBlack);
    item(c, [&] {
      exige_coordenadas({Y(H), ybs});
      EixosVEspecial(c.superficie, static_cast<float>(Y(H) - 20), static_cast<float>(ybs + 20));
    });
  } else {
    c.superficie.set_draw_width(1);
    item(c, [&] {
      exige_coordenadas({Y(H), ybs});
      EixosVChapelonaPrinter(c.superficie, c.geometria, static_cast<float>(Y(H) - 2), static_cast<float>(ybs + 2));
    });
  }

  const double d = tela ? 20 : 2;
  auto ext = [&](double x1, double y1, double x2, double y2) { item(c, [&] { preta(c, x1, y1, x2, y2); }); };
  ext(xL - d, ys, xL - (tela ? 78 : 7.8), ys);
  ext(X(0) - d, Y(H), xL - (tela ? 128 : 12.8), Y(H));
  ext(X(-xb), Y(q->luz / 2) - d, X(-xb), Y(H) - (tela ? 78 : 7));
  ext(X(xb), Y(q->luz / 2) - d, X(xb), Y(H) - (tela ? 78 : 7));
  ext(X(q->N.x), Y(q->N.y), X(q->T3.x), Y(q->T3.y));
  ext(xL - d, ybs, xL - (tela ? 128 : 12.8), ybs);
  ext(xL, ybs + d, xL, ybs + (tela ? 98 : 9.8));
  ext(xR, ybs + d, xR, ybs + (tela ? 98 : 9.8));

  auto horizontal = [&](double yd, double x1, double x2, double valor, double cy_papel) {
    item(c, [&] {
      linha_preta_tela(x1, yd, x2, yd);
      seta_h(c, s, x1, yd, true, true);
      seta_h(c, s, x2, yd, false, true);
      const std::string t = mascara(valor, "###.00");
      const double th = altura_texto(c, t), tw = largura_texto(c, t);
      if (tela) imprime(c, t, 500 - tw / 2, yd - th);
      else imprime(c, t, (x1 + x2) / 2 - tw / 2, cy_papel - th);
    });
  };
  auto vertical = [&](double xd, double y_baixo, double y_cima, const std::string& t, double xt_tela, double xt_papel) {
    item(c, [&] {
      linha_preta_tela(xd, y_baixo, xd, y_cima);
      seta_v(c, s, xd, y_baixo, false);
      seta_v(c, s, xd, y_cima, true);
      const double th = altura_texto(c, t), tw = largura_texto(c, t);
      if (tela) girado(c, t, 900, xt_tela - th / 2, y_cima + (y_baixo - y_cima) / 2 + tw);
      else girado(c, t, 900, xt_papel, y_cima + (y_baixo - y_cima) / 2 + tw / 2);
    });
  };
  horizontal(ybs + (tela ? 78 : 7.8), xL, xR, L, ybs + 7.6);
  vertical(xL - (tela ? 60 : 6), ys, Y(H), mascara(H - yS, "##0.00"), xL - 68, xL - 9.5);
  vertical(xL - (tela ? 110 : 11), ybs, Y(H), tela ? plano(H - yB) : mascara(H - yB, "###.00"), xL - 120, xL - 14.5);
  horizontal(Y(H) - (tela ? 60 : 5.2), X(-xb), X(xb), 2 * xb, Y(H) - 7 + 1.5);

  item(c, [&] {  // the fillet at the groove edge
    const Ponto v = exige(q->Pf);
    const double xp = X(v.x), yp = Y(v.y);
    const std::string t = mascara(*q->raio_concordancia, "###0.0");
    chamada(c, s, xp, yp, +1, tela, [&] {
      if (tela) girado(c, "R " + t, 650, xp + s.c70 - 15, yp - s.s2_70 - 15);
      else girado(c, "R" + t, 650, xp + s.c70 - 1.5, yp - s.s2_70 - 1.5);
    });
  });
  item(c, [&] {  // the bottom rounding
    const double xp = X(q->Pb.x), yp = Y(q->Pb.y);
    chamada(c, s, xp, yp, -1, tela, [&] {
      const std::string v = mascara(q->raio_fundo, "###0.0");
      const double th = altura_texto(c, v), tw = largura_texto(c, v);
      if (tela) girado(c, "R" + v, 650, xp - s.c70 - th - 5, yp + s.s2_70 + tw + 40);
      else girado(c, "R" + v, 650, xp - s.c70 - th - 1.5, yp + s.s2_70 + tw + 1);
    });
  });
  item(c, [&] {  // the concavity
    const LideresConcavidade l = lideres(c, *q);
    const double xm = X(q->M.x), ym = Y(q->M.y), xn = X(q->N.x), yn = Y(q->N.y);
    const double xi = X(l.interno.x), yi = Y(l.interno.y);
    linha_preta_tela(xi, yi, xm, ym);
    const std::string t = mascara(q->concavidade, "###0.0");
    const double th = altura_texto(c, t), tw = largura_texto(c, t);
    if (tela) girado(c, t, 450, xi - th - 15, yi + tw / 2);
    else girado(c, t, 450, xi - th - 3, yi + tw / 2 - 1);
    if (tela) seta_inclinada(c, true, xm, ym, -18, 15, -8, 25);
    else seta_inclinada(c, false, xm, ym, -0.8, 2.5, -2.5, 0.8);
    linha_preta_tela(X(l.externo.x), Y(l.externo.y), xn, yn);
    if (tela) seta_inclinada(c, true, xn, yn, 18, -15, 8, -25);
    else seta_inclinada(c, false, xn, yn, 2.5, -0.8, 0.8, -2.5);
  });
}

}  // namespace

void desenha_chamadas_quac(ContextoCotas& c) { canal(c); }
void desenha_cotas_canal_quac(ContextoCotas& c) { canal(c); }
void desenha_chamadas_perfil_quac(ContextoCotas& c) { perfil(c); }
void desenha_cotas_perfil_quac(ContextoCotas& c) { perfil(c); }
void desenha_chamadas_chapelona_quac(ContextoCotas& c) { chapelona(c); }
void desenha_cotas_chapelona_quac(ContextoCotas& c) { chapelona(c); }

void registra_cotas_quadrado_auto_centrante(TabelaCotas& t) {
  const auto f = FamiliaCotas::QuadradoAutoCentrante;
  registra(t, f, VistaCotas::Canal, SaidaCotas::Tela, desenha_chamadas_quac);
  registra(t, f, VistaCotas::Canal, SaidaCotas::Papel, desenha_cotas_canal_quac);
  registra(t, f, VistaCotas::Perfil, SaidaCotas::Tela, desenha_chamadas_perfil_quac);
  registra(t, f, VistaCotas::Perfil, SaidaCotas::Papel, desenha_cotas_perfil_quac);
  registra(t, f, VistaCotas::Chapelona, SaidaCotas::Tela, desenha_chamadas_chapelona_quac);
  registra(t, f, VistaCotas::Chapelona, SaidaCotas::Papel, desenha_cotas_chapelona_quac);
}
