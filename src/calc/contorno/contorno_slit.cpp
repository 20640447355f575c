// Slitting groove ("Slit"): two round grooves side by side in each roll, a central ridge with a flat
// tip between them, side flanks and a fillet to the roll surface. The bar leaving it is two
// strands joined by a thin web.
#include <cmath>

#include "calc/contorno/contorno_comum.h"

using namespace contorno_detalhe;

void calcula_contorno_slit(Projeto& prj, ContextoContorno& c, const std::string& tipo_canal, int passe) {
  auto& x = c.tabela.contorno_x;
  auto& y = c.tabela.contorno_y;
  auto& r = c.tabela.contorno_r;
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const double pi = prj.constantes.pi;

  const double g = coluna(prj, passe, 1);
  const double g0 = coluna(prj, passe, 2);
  const double D = coluna(prj, passe, 3);
  const double Wc = coluna_ou_zero(prj, passe, 4);
  const double Ac = coluna_ou_zero(prj, passe, 5);
  const double As = coluna_ou_zero(prj, passe, 6);
  const double Hc = coluna_ou_zero(prj, passe, 7);
  const double Rf = coluna(prj, passe, 8);
  const double Bf = resultado(prj, passe, 4);
  const double s = (g - g0) / 2;  // the groove moves away from the pass line with the gap

  // Groove defaults: a ridge angle of 16° or less is drawn as 60°, a side angle of 8° or less as
  // 30°; the ridge tip is 0.8 wide and the web 0.5 high when not given.
  const double alfa = Ac / 2 <= 8 ? pi / 6 : radianos(prj, Ac / 2);
  const double beta = As <= 8 ? pi / 6 : radianos(prj, As);
  const double Wc1 = Wc == 0 ? 0.8 : Wc;
  const double Hc1 = Hc == 0 ? 0.5 : Hc;
  pc.luz = g;
  pc.diametro_slit = D;
  pc.largura_centro = Wc1;
  pc.raio_concordancia = Rf;
  pc.largura_alargamento_livre = Bf;
  pc.angulo_centro_canal = alfa;
  pc.angulo_flanco_canal = beta;

  const double ta = std::tan(alfa), tb = std::tan(beta);
  const double B = Wc1 + 2 * (D / 2 * std::cos(alfa) + ta * (D / 2 * std::sin(alfa) - Hc1 / 2));
  const double Wg = B + D * std::cos(beta) + tb * (D * std::sin(beta) - g0);
  x[21] = 0;
  y[21] = Hc1 / 2 + s;
  x[22] = Wc1 / 2;
  y[22] = Hc1 / 2 + s;
  x[23] = Wc1 / 2 + ta * (D / 2 * std::sin(alfa) - Hc1 / 2);
  y[23] = D / 2 * std::sin(alfa) + s;
  x[24] = B / 2;
  y[24] = s;
  r[24] = D / 2;
  x[25] = B / 2 + D / 2 * std::cos(beta);
  y[25] = D / 2 * std::sin(beta) + s;
  filete_do_flanco_x(c, 26, Wg / 2, beta, Rf);
  filete_do_flanco_y(c.tabela, 26, beta, Rf, g);

  concordancia_na_luz(prj, c, tipo_canal, passe, 26, 27, 28, 8, g);

  // The bar: read with its own defaults (a 45° ridge, a 25° side, tip and web as typed).
  const double f = coluna(prj, passe, 20);
  const double b = resultado(prj, passe, 20);
  const double R = resultado(prj, passe, 22);
  pc.luz_desenho = g;
  pc.largura_saida = b;
  pc.raio_luz = R;
  pc.largura_alargamento_livre = Bf;
  const double alfa1 = radianos(prj, (Ac == 0 ? 45 : Ac) / 2);
  const double beta1 = radianos(prj, As == 0 ? 25 : As);
  const double y1 = Hc / 2 + s;
  const double w = b - 2 * f;
  const double h = raiz(R * R - (R - f) * (R - f));
  const double B1 = Wc + 2 * (D / 2 * std::cos(alfa1) + std::tan(alfa1) * (D / 2 * std::sin(alfa1) - Hc / 2));

  x[1] = 0;
  y[1] = y1;
  if (w <= Wc) {
    x[2] = b / 2 - f; y[2] = y1;
    x[3] = b / 2 - R; y[3] = 0; r[3] = R;
    x[4] = b / 2; y[4] = 0;
    return;
  }
  x[2] = Wc / 2;
  y[2] = y1;
  if (w <= 2 * x[23]) {
    x[3] = b / 2 - f; y[3] = h;
    x[4] = b / 2 - R; y[4] = 0; r[4] = R;
    x[5] = b / 2; y[5] = 0;
    return;
  }
  x[3] = Wc / 2 + std::tan(alfa1) * (D / 2 * std::sin(alfa1) - Hc / 2);
  y[3] = D / 2 * std::sin(alfa1) + s;
  x[4] = B1 / 2;
  y[4] = s;
  r[4] = D / 2;
  if (w <= 2 * x[25]) {
    x[5] = b / 2 - f; y[5] = h;
    x[6] = b / 2 - R; y[6] = 0; r[6] = R;
    x[7] = b / 2; y[7] = 0;
    return;
  }
  x[5] = B1 / 2 + D / 2 * std::cos(beta1);
  y[5] = D / 2 * std::sin(beta1) + s;
  x[6] = b / 2 - f; y[6] = h;
  x[7] = b / 2 - R; y[7] = 0; r[7] = R;
  x[8] = b / 2; y[8] = 0;
}

void desenha_barra_saida_slit(Projeto& prj, ContextoContorno& c, int passe) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const auto& x = c.tabela.contorno_x;
  pc.luz = coluna(prj, passe, 1);
  const double b = resultado(prj, passe, 20);
  pc.largura_saida = b;
  pc.largura_alargamento_livre = resultado(prj, passe, 4);
  const double f = coluna(prj, passe, 20);
  const double w = b - 2 * f;
  const double Wc = coluna_ou_zero(prj, passe, 4);
  if (w <= Wc) {
    canal(c, 2, 1, 0, 2);
    canal(c, 4, 2, 3, 4);
  } else if (w <= 2 * x[23]) {
    canal(c, 2, 1, 0, 2);
    canal(c, 3, 2, 0, 3);
    canal(c, 5, 3, 4, 4);
  } else if (w <= 2 * x[25]) {
    canal(c, 1, 2, 0, 2);
    canal(c, 3, 2, 0, 3);
    canal(c, 5, 3, 4, 4);
    canal(c, 7, 5, 6, 4);
  } else if (!c.tabela.concordancia_ativa) {
    canal(c, 1, 2, 0, 2);
    canal(c, 3, 2, 0, 3);
    canal(c, 5, 3, 4, 4);
    canal(c, 6, 5, 0, 3);
    canal(c, 8, 6, 7, 4);
  } else {
    canal(c, 1, 2, 0, 2);
    canal(c, 3, 2, 0, 3);
    canal(c, 5, 3, 4, 4);
    flanco_e_cantos_da_barra(prj, c, passe, 26, 8);
  }
}
