/*
 * Works out round grooves whose bottom arc runs into straight flanks, from the inputs read for the
 * plain round groove. Two sets of values are kept side by side, one with the exact radius and one
 * with the radius rounded for the screen, and both go through the same width formula. A missing
 * side angle empties the widths and the fillet but leaves the arc, the depth and the plate height
 * standing.
 */
#include "calc/cotas/redondo_angulo.h"

#include <cmath>

namespace cotas {

namespace {
// Half width where the flank, tangent to a bottom arc of radius R, meets the roll surface.
double meia_largura(double R, double a, double H, double gp) {
  // Starts at the tangent point, x = R·cos a, and follows the flank down to the surface at half
  // the design gap. With R = 25, a = 30°, H = 50 and gp = 4 that is 21.65 + 10.5·0.577 = 27.71.
  return R * std::cos(a) + (R * std::sin(a) + H / 2 - R - gp / 2) * tangente(a);
}
}  // namespace

GeometriaRedondoAngulo geometria_redondo_angulo(const EntradaRedondo& e) {
  GeometriaRedondoAngulo o;
  const double vinte = vinte_graus();
  o.a = e.angulo;
  o.R = calcula([&] { return v(e.D) / 2; });
  o.c = calcula([&] { return ((v(e.H) - v(e.D)) - (v(e.gp) - v(e.g))) / 2; });
  o.h = calcula([&] { return v(o.R) + v(o.c); });
  o.w = calcula([&] { return meia_largura(v(o.R), v(o.a), v(e.H), v(e.gp)); });
  o.wc = calcula([&] { return v(o.w) + v(e.g) / 2 * tangente(v(o.a)); });
  o.P = calcula_ponto([&] { return Ponto{v(o.R) * std::sin(vinte), v(o.c) + v(o.R) * std::cos(vinte)}; });
  o.C = calcula_ponto([&] {
    const double R = v(o.R), a = v(o.a), rf = v(e.rf), g = v(e.g);
    const double xT = R * std::cos(a), yT = v(o.c) + R * std::sin(a);
    // The fillet leaves the flank at y24; x24 is the flank at that height, and the centre lies rf
    // along the normal from there.
    const double y24 = g / 2 + rf * (1 - std::sin(a));
    const double x24 = xT + (yT - y24) * tangente(a);
    return Ponto{x24 + rf * std::cos(a), g / 2 + rf};
  });
  o.Q = calcula_ponto([&] {
    if (!o.C) throw SemValor{};
    return Ponto{o.C->x - v(e.rf) * std::sin(vinte), o.C->y - v(e.rf) * std::cos(vinte)};
  });
  o.y_texto_angulo = calcula([&] { return v(e.g) / 2 + (v(o.h) - v(e.g) / 2) * std::cos(v(o.a)); });
  o.profundidade = calcula([&] { return v(o.h) - v(e.y27); });

  // Halves round away from zero: a diameter of 50.25 gives 25.125 and then 25.13.
  o.R_tela = calcula([&] { return std::round(v(e.D) / 2 * 100) / 100; });
  o.w_tela = calcula([&] { return meia_largura(v(o.R_tela), v(o.a), v(e.H), v(e.gp)); });
  o.wc_tela = calcula([&] { return v(o.w_tela) + v(e.g) / 2 * tangente(v(o.a)); });
  o.P_tela = calcula_ponto([&] {
    const double R = v(o.R_tela);
    // The centre is taken from the rounded radius as well, so the top of the arc stays at the
    // groove bottom h.
    return Ponto{R * std::sin(vinte), v(e.H) / 2 - R + R * std::cos(vinte) - (v(e.gp) - v(e.g)) / 2};
  });

  o.W = calcula([&] { return tamanho_chapelona(2 * v(e.x26) + folga_chapelona(v(o.w))); });
  o.Ht = calcula([&] { return tamanho_chapelona(v(o.h) - v(e.g) / 2 + 20); });
  o.yb = calcula([&] { return v(o.h) - v(o.Ht); });
  return o;
}

}  // namespace cotas
