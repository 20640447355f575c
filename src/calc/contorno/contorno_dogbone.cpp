// Dog-bone groove ("Dogbone"): a rounded central ridge, on each side a groove with a flat bottom
// between an inner and an outer corner arc, straight side flanks and a fillet to the roll surface.
#include <cmath>

#include "calc/contorno/contorno_comum.h"

using namespace contorno_detalhe;

// Lays out the roll outline as points 21 to 34 from the centre line outwards, then the gap fillet
// and the bar's bulge (14 to 16). desenha_barra_saida_dogb reads these points, so this has to run
// first.
void calcula_contorno_dogb(Projeto& prj, ContextoContorno& c, const std::string& tipo_canal, int passe) {
  auto& x = c.tabela.contorno_x;
  auto& y = c.tabela.contorno_y;
  auto& r = c.tabela.contorno_r;
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const double pi = prj.constantes.pi;

  const double g = coluna(prj, passe, 1);
  const double g0 = coluna(prj, passe, 2);
  const double Wt = coluna(prj, passe, 3);
  const double H = coluna(prj, passe, 4);
  const double Ac = coluna_ou_zero(prj, passe, 5);
  const double As = coluna_ou_zero(prj, passe, 6);
  const double R1 = coluna(prj, passe, 7);
  const double R2 = coluna(prj, passe, 8);
  const double R3 = coluna(prj, passe, 9);
  const double S1 = resultado(prj, passe, 51);
  const double S2 = resultado(prj, passe, 52);
  const double Rf = resultado(prj, passe, 53);
  // Shifts the whole groove with the gap: g = 12 and g0 = 10 put its points 1 further from the
  // pass line.
  const double s = (g - g0) / 2;
  // calcula_raio_na_luz takes the gap from here, so it must be set before concordancia_na_luz.
  pc.luz = g;
  pc.largura_canal_teorico = Wt;
  pc.altura_saida = H;
  pc.largura_centro = S1;
  pc.medida_contorno_52 = S2;
  pc.raio_concordancia = Rf;
  pc.corda_luz = resultado(prj, passe, 54);
  pc.largura_alargamento_livre = resultado(prj, passe, 4);
  pc.largura_saida = resultado(prj, passe, 10);
  pc.raio_luz = resultado(prj, passe, 22);

  // Inner flank angle: typed, 45° by default, or set by the ridge height (the ridge arc and the
  // inner corner arc then touch).
  double alfa = Ac == 0 ? pi / 4 : radianos(prj, Ac);
  const auto Hc = numero_de(celula(prj, passe, 10), prj.deslocamento_idioma);
  // A positive ridge height overrides the typed angle. The arc centres then differ in height by R1
  // + R2 - Hc: R1 = 20, R2 = 10 and Hc = 15 give a sine of 0.5, so 30°.
  if (Hc && *Hc > 0) alfa = arco_seno(divide(R1 + R2 - *Hc, R1 + R2));
  const double beta = As == 0 ? pi / 7.2 : radianos(prj, As);
  pc.angulo_centro_canal = alfa;
  pc.angulo_flanco_canal = beta;
  const double sa = std::sin(alfa), ca = std::cos(alfa), ta = std::tan(alfa);
  const double sb = std::sin(beta), cb = std::cos(beta), tb = std::tan(beta);
  const double Wr = Wt - g0 * tb;  // groove width at the roll surface

  x[21] = 0;
  x[22] = 0;
  x[23] = R1 * ca;
  x[24] = S1 - R2 * ta * (1 - sa);
  x[25] = S1 + R2 * ca - R2 * ta * (1 - sa);
  x[26] = x[25];
  x[29] = S1 + S2 + R3 * tb * (1 - sb);
  x[27] = x[29] - R3 * cb;
  x[28] = x[27];
  filete_do_flanco_x(c, 30, Wr / 2, beta, Rf);

  // Places the ridge centre so that its arc touches the inner flank, whose extension meets the
  // bottom at half width S1. With H = 60, S1 = 30, R1 = 10, 45° and s = 0 this gives 14.14, and
  // the ridge top lies at 4.14.
  y[22] = H / 2 - divide(S1, ta) + divide(R1, sa) + s;
  r[22] = R1;
  y[21] = y[22] - R1;
  y[23] = y[22] - R1 * sa;
  y[24] = H / 2 - R2 * (1 - sa) + s;
  y[25] = H / 2 - R2 + s;
  r[25] = R2;
  y[26] = H / 2 + s;
  y[27] = H / 2 + s;
  y[28] = H / 2 - R3 + s;
  r[28] = R3;
  y[29] = H / 2 - R3 * (1 - sb) + s;
  filete_do_flanco_y(c.tabela, 30, beta, Rf, g);
  x[34] = x[33];
  y[34] = y[33];

  concordancia_na_luz(prj, c, tipo_canal, passe, 30, 31, 32, 13, g);

  // The bar's free bulge at the gap.
  const double b = resultado(prj, passe, 10);
  const double R = resultado(prj, passe, 22);
  const double f = resultado(prj, passe, 55);
  // calcula_raio_na_luz has left slot 20 here; this groove's bar takes its width from slot 10.
  pc.largura_saida = b;
  pc.raio_luz = R;
  pc.largura_alargamento_livre = resultado(prj, passe, 4);
  arco_livre_barra(c.tabela, 14, 16, 15, b, f, R);
}

void desenha_barra_saida_dogb(Projeto& prj, ContextoContorno& c, int passe) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const auto& x = c.tabela.contorno_x;
  const auto& y = c.tabela.contorno_y;
  const double b = resultado(prj, passe, 10);
  pc.largura_saida = b;
  pc.raio_luz = resultado(prj, passe, 22);
  pc.luz = coluna(prj, passe, 1);
  const double Bf = resultado(prj, passe, 4);
  pc.largura_alargamento_livre = Bf;
  const double f = resultado(prj, passe, 55);
  define_caso(c, caso_concordancia_de(Bf, resultado(prj, passe, 16), x[32], pc.luz));

  // Half of w is the x of point 14, so the tests find the part of the outline where the bulge
  // begins; the groove is drawn up to there.
  const double w = b - 2 * f;
  if (w <= 2 * x[23]) {
    canal(c, 14, 21, 22, 5);
  } else if (w <= 2 * x[24]) {
    canal(c, 23, 21, 22, 5);
    canal(c, 14, 23, 0, 3);
  } else if (w <= 2 * x[26]) {
    canal(c, 23, 21, 22, 5);
    canal(c, 24, 23, 0, 3);
    canal(c, 14, 24, 25, 4);
  } else if (w <= 2 * x[27]) {
    canal(c, 23, 21, 22, 5);
    canal(c, 24, 23, 0, 3);
    canal(c, 26, 24, 25, 4);
    canal(c, 14, 26, 0, 2);
  } else if (w <= 2 * x[29]) {
    canal(c, 23, 21, 22, 5);
    // When the ridge and corner arcs touch, points 23 and 24 coincide and leave no flank to draw.
    if (x[24] != x[23] && y[24] != y[23]) canal(c, 24, 23, 0, 3);
    canal(c, 26, 24, 25, 4);
    canal(c, 27, 26, 0, 2);
    canal(c, 14, 27, 28, 4);
  } else {
    canal(c, 23, 21, 22, 5);
    canal(c, 24, 23, 0, 3);
    canal(c, 26, 24, 25, 4);
    canal(c, 27, 26, 0, 2);
    canal(c, 29, 27, 28, 4);
    if (!c.tabela.concordancia_ativa) canal(c, 14, 29, 0, 3);
  }
  if (c.tabela.concordancia_ativa) {
    // Draws the flank from point 29 (30 - 1), which the last branch above leaves out in this case,
    // then the corners from points 41 to 46 in place of the bulge arc.
    flanco_e_cantos_da_barra(prj, c, passe, 30, 13);
  } else {
    canal(c, 16, 14, 15, 4);
  }
}
