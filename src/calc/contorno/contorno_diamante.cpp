// Diamond grooves ("Diamante Torce na Saída", "Diamante Horizontal"): a vee of two straight flanks
// joined on the centre line by a bottom arc, and a fillet to the roll surface.
#include <cmath>

#include "calc/contorno/contorno_comum.h"

using namespace contorno_detalhe;

void calcula_contorno_diam(Projeto& prj, ContextoContorno& c, const std::string& tipo_canal, int passe) {
  auto& x = c.tabela.contorno_x;
  auto& y = c.tabela.contorno_y;
  auto& r = c.tabela.contorno_r;
  PasseEmCalculo& pc = prj.passe_em_calculo;

  const double s = coluna(prj, passe, 1);
  const double s0 = coluna(prj, passe, 2);
  const double X = coluna(prj, passe, 3);
  const double Y = coluna(prj, passe, 4);
  const double rb = coluna(prj, passe, 5);
  const double rf = coluna(prj, passe, 6);
  const double Bf = resultado(prj, passe, 4);
  pc.luz = s;
  pc.largura_alargamento_livre = Bf;

  // Flank angle from the horizontal; the bottom arc touches both flanks.
  const double a = std::atan(divide(Y, X));
  pc.angulo_flanco_canal = a;
  x[21] = 0;
  y[21] = Y / 2 - (s0 - s) / 2 - divide(rb, std::cos(a));
  r[21] = rb;
  x[22] = 0;
  y[22] = y[21] + rb;
  x[23] = rb * std::sin(a);
  y[23] = y[21] + rb * std::cos(a);
  y[24] = s / 2 + rf * (1 - std::cos(a));
  x[24] = x[23] + divide(y[23] - y[24], std::tan(a));
  x[25] = x[24] + rf * std::sin(a);
  y[25] = s / 2 + rf;
  r[25] = rf;
  x[26] = x[25];
  y[26] = s / 2;
  x[27] = fim_superficie(c, x[25]);
  y[27] = s / 2;

  concordancia_na_luz(prj, c, tipo_canal, passe, 24, 25, 26, 6, s);

  // The bar leaving the pass follows the groove; these are its free side at the gap.
  lado_livre_da_barra(prj, c, passe, 10, 12, 11);
}

void desenha_barra_saida_diam(Projeto& prj, ContextoContorno& c, int passe) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const auto& x = c.tabela.contorno_x;
  const double b = resultado(prj, passe, 20);
  pc.largura_saida = b;
  pc.raio_luz = resultado(prj, passe, 22);
  pc.luz = coluna(prj, passe, 1);
  pc.largura_alargamento_livre = resultado(prj, passe, 4);
  const double L = b - 2 * coluna(prj, passe, 20);
  canal(c, 23, 22, 21, 4);
  if (L <= 2 * x[23]) {
    canal(c, 24, 23, 0, 3);
    canal(c, 10, 24, 0, 3);
    canal(c, 12, 10, 11, 4);
  } else if (c.tabela.concordancia_ativa) {
    canal(c, 24, 23, 0, 3);
    desenha_cantos_barra(prj, c, c.tabela.caso_concordancia, 24, 25, 26, passe, celula(prj, passe, 6), "");
  } else {
    canal(c, 10, 23, 0, 3);
    canal(c, 12, 10, 11, 4);
  }
}
