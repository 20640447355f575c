#include "calc/geometria.h"

#include <cmath>

#include "calc/numeros.h"

namespace {

// Bands of the relative height reduction (lower bound, factor of the exit height) that give the
// bulge of the free sides after a flat or box pass.
struct Faixa {
  double limite_inferior;
  double fator;
};
constexpr Faixa tabela_faixas_acrescimo[] = {
    {0.0, 0.025}, {0.05, 0.05}, {0.15, 0.075}, {0.3, 0.1}, {0.5, 0.125}};

}  // namespace

// The arctangent forms give finite angles outside -1..1 as well; every caller relies on exactly
// these values, so a library asin/acos is not a substitute.
double arco_seno(double x) {
  finito(x);
  return std::atan(divide(x, std::sqrt(std::fabs(1.0 - x * x))));
}

double arco_cosseno(double x) {
  finito(x);
  if (x == 1.0) return 0.0;
  if (x > 1.0) return 0.0;  // no angle: reads as 0
  return std::atan(divide(-x, raiz(1.0 - x * x))) + 2.0 * std::atan(1.0);
}

double area_segmento_circular(double r, double h, double c) {
  const double meio_angulo = (h == 0.0) ? arco_seno(divide(c / 2.0, r)) : arco_cosseno(divide(r - h, r));
  const double t = 2.0 * meio_angulo;
  return finito(0.5 * r * r * (t - std::sin(t)));
}

void relacao_raio_angulo(PasseEmCalculo& pc, double largura_maior, double largura_menor, double angulo,
                         double& flecha) {
  const double d = (largura_maior - largura_menor) / 2.0;
  const double tg = std::tan(angulo);
  const double um_menos_cos = 1.0 - std::cos(angulo);
  const double v = divide(tg, um_menos_cos) - tg - divide(1.0, tg);
  const double f = divide(divide(d, tg), v);
  const double raio = divide(f, um_menos_cos);
  flecha = f;
  pc.raio_luz = raio;
}

double limita_acrescimo_por_faixa(const PasseEmCalculo& pc, double x) {
  for (int i = 4; i >= 0; --i) {
    if (x > tabela_faixas_acrescimo[i].limite_inferior) {
      const double flecha = tabela_faixas_acrescimo[i].fator * pc.altura_saida;
      if (pc.largura_saida - 2.0 * flecha < pc.largura_entrada) return (pc.largura_saida - pc.largura_entrada) / 2.0;
      return flecha;
    }
  }
  throw ErroCalculo("redução fora das faixas de acréscimo");
}

double area_barra_losango(double w, double b0, double H0, double A0, double rv, double cv, double fv, double rh,
                          double fh, double W, double tan_flanco) {
  if (w <= cv) return w * (H0 - 2 * rv + 2 * raiz(rv * rv - (w / 2) * (w / 2))) + 2 * area_segmento_circular(rv, 0, w);
  if (w <= b0 - 2 * fh) {
    const double hl = divide(W - w, tan_flanco);
    return cv * (H0 - 2 * fv) + 2 * area_segmento_circular(rv, 0, cv) + (w - cv) * hl + (w - cv) * ((H0 - 2 * fv) - hl) / 2;
  }
  if (w <= b0) return A0 - 2 * area_segmento_circular(rh, (b0 - w) / 2, 0);
  return A0;
}

bool cruzamento_circulos(double x1, double y1, double r1, double x2, double y2, double r2, double& x, double& y) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double d = std::hypot(dx, dy);
  if (!(d > 0)) return false;
  // Distance from the first centre, along the line of centres, to the chord through both crossings,
  // and half that chord.
  const double a = (r1 * r1 - r2 * r2 + d * d) / (2 * d);
  const double h2 = r1 * r1 - a * a;
  if (!(h2 >= 0)) return false;
  const double h = std::sqrt(h2);
  const double mx = x1 + a * dx / d, my = y1 + a * dy / d;
  const double ox = -dy * h / d, oy = dx * h / d;
  if (oy > 0 || (oy == 0 && ox >= 0)) {
    x = mx + ox;
    y = my + oy;
  } else {
    x = mx - ox;
    y = my - oy;
  }
  return true;
}
