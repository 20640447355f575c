// Square groove ("Quadrado"): a right-angled vee on the vertical centre line with a bottom arc,
// 45° flanks and a fillet to the roll surface; the bar leaving it is a square on its diagonal.
#include <cmath>

#include "calc/contorno/contorno_comum.h"

using namespace contorno_detalhe;

void calcula_contorno_quad(Projeto& prj, ContextoContorno& c, const std::string& tipo_canal, int passe) {
  auto& x = c.tabela.contorno_x;
  auto& y = c.tabela.contorno_y;
  auto& r = c.tabela.contorno_r;
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const double s = std::sqrt(2.0);

  const double g = coluna(prj, passe, 1);
  const double g0 = coluna(prj, passe, 2);
  const double L = coluna(prj, passe, 3);
  const double Rf = coluna(prj, passe, 4);
  const double Rc = coluna(prj, passe, 5);
  const double w = resultado(prj, passe, 4);
  pc.luz = g;
  pc.lado = L;
  pc.largura_alargamento_livre = w;

  x[21] = 0;
  y[21] = L / s - s * Rf - (g0 - g) / 2;
  r[21] = Rf;
  x[22] = 0;
  y[22] = y[21] + Rf;
  x[23] = Rf / s;
  y[23] = y[21] + Rf / s;
  y[24] = g / 2 + Rc - Rc / s;
  x[24] = x[23] + y[23] - y[24];
  x[25] = x[24] + Rc / s;
  y[25] = y[24] + Rc / s;
  r[25] = Rc;
  x[26] = x[25];
  y[26] = g / 2;
  x[27] = fim_superficie(c, x[26]);
  y[27] = g / 2;

  // The initial section never touches a roll gap.
  define_caso(c, passe != 1 ? caso_concordancia_de(w, resultado(prj, passe, 16), x[26], g) : 0);
  calcula_raio_na_luz(prj, c, c.tabela.caso_concordancia, 24, 25, 26, passe, celula(prj, passe, 5), tipo_canal);

  // The exit bar's rounded edge at the gap.
  const double b = resultado(prj, passe, 20);
  const double rl = resultado(prj, passe, 22);
  const double a = coluna(prj, passe, 20);
  pc.luz = coluna(prj, passe, 1);
  pc.largura_saida = b;
  pc.largura_alargamento_livre = resultado(prj, passe, 4);
  x[5] = b / 2;
  y[5] = 0;
  x[6] = b / 2 - rl;
  y[6] = 0;
  r[6] = rl;
  x[4] = b / 2 - a;
  y[4] = raiz(rl * rl - (rl - a) * (rl - a));
}

void desenha_barra_saida_quad(Projeto& prj, ContextoContorno& c, int passe) {
  const auto& x = c.tabela.contorno_x;
  const double b = resultado(prj, passe, 20);
  const double a = coluna(prj, passe, 20);
  coluna(prj, passe, 5);
  if (b - 2 * a <= 2 * x[23]) {
    // The rounded edge begins inside the bottom arc.
    canal(c, 4, 22, 21, 4);
  } else {
    canal(c, 23, 22, 21, 4);
    if (c.tabela.concordancia_ativa) {
      canal(c, 24, 23, 0, 3);
      desenha_cantos_barra(prj, c, c.tabela.caso_concordancia, 24, 25, 26, passe, celula(prj, passe, 5), "");
      return;
    }
    canal(c, 4, 23, 0, 3);
  }
  canal(c, 5, 4, 6, 4);
}
