// Oval grooves ("Oval", "Oval Horizontal"): a circular arc on the vertical centre line joined to
// the roll surface by a fillet.
#include <cmath>

#include "calc/contorno/contorno_comum.h"

using namespace contorno_detalhe;

// Fills points 21 to 26 with the groove and points 1 to 5 with the leaving bar. The drawing
// routine below reads them from the same table, so this has to run first for the same pass.
void calcula_contorno_oval(Projeto& prj, ContextoContorno& c, const std::string& tipo_canal, int passe) {
  auto& x = c.tabela.contorno_x;
  auto& y = c.tabela.contorno_y;
  auto& r = c.tabela.contorno_r;
  PasseEmCalculo& pc = prj.passe_em_calculo;

  const double s = coluna(prj, passe, 1);
  coluna(prj, passe, 2);
  coluna(prj, passe, 3);
  coluna(prj, passe, 4);
  const double rf = coluna(prj, passe, 5);
  const double Bf = resultado(prj, passe, 4);
  const double Hs = resultado(prj, passe, 21);
  const double R = resultado(prj, passe, 49);
  pc.luz = s;
  pc.largura_alargamento_livre = Bf;

  // The fillet touches the groove arc from outside: the two centres are R + rf apart.
  const double d = R + rf + s / 2 - Hs / 2;
  // Horizontal leg of the triangle between the two centres. With R = 45, rf = 5, s = 4 and Hs =
  // 24, d is 40 and q is 30, which puts the tangent point 23 at (27, 3), 45 from the arc centre
  // (0, -33).
  const double q = raiz((R + rf) * (R + rf) - d * d);
  const double a = std::atan(divide(q, d));
  x[21] = -1;
  y[21] = Hs / 2;
  x[22] = 0;
  y[22] = Hs / 2 - R;
  r[22] = R;
  x[24] = q;
  y[24] = s / 2 + rf;
  r[24] = rf;
  x[23] = x[24] - rf * std::sin(a);
  y[23] = y[24] - rf * std::cos(a);
  x[25] = q;
  y[25] = s / 2;
  x[26] = fim_superficie(c, x[25]);
  y[26] = s / 2;

  // Points 23 to 25 are passed by index and must already be in the table.
  concordancia_na_luz(prj, c, tipo_canal, passe, 23, 24, 25, 5, s);

  // The bar leaving the pass.
  const double s2 = coluna(prj, passe, 1);
  const double s0 = coluna(prj, passe, 2);
  const double B = coluna(prj, passe, 3);
  const double H = coluna(prj, passe, 4);
  const double b = resultado(prj, passe, 20);
  const double rl = resultado(prj, passe, 22);
  pc.largura_saida = b;
  pc.raio_luz = rl;
  const double m = coluna_inicial(prj, passe, 20);
  pc.largura_alargamento_livre = Bf;
  // Radius of the arc with chord B and rise H / 2: H = 20 and B = 40 give 2000 / 80 = 25.
  const double Ro = divide(H * H + B * B, 4 * H);
  x[1] = 0;
  // Half the difference between columns 2 and 1 shifts the whole arc, since point 2 is set from
  // this centre.
  y[1] = H / 2 - Ro - (s0 - s2) / 2;
  x[2] = 0;
  y[2] = y[1] + Ro;
  r[1] = y[2] - y[1];
  arco_livre_barra(c.tabela, 3, 4, 5, b, m, rl);
}

void desenha_barra_saida_oval(Projeto& prj, ContextoContorno& c, int passe) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const auto& x = c.tabela.contorno_x;
  pc.luz = coluna(prj, passe, 1);
  pc.largura_saida = resultado(prj, passe, 20);
  pc.raio_luz = resultado(prj, passe, 22);
  const double Bf = resultado(prj, passe, 4);
  pc.largura_alargamento_livre = Bf;
  const double W = resultado(prj, passe, 16);
  // Up to and including Bf = W the bar keeps its own arc and free side; beyond that it is drawn on
  // to the groove's fillet points.
  if (!(Bf > W)) {
    define_caso(c, 0);
    canal(c, 2, 3, 1, 4);
    canal(c, 4, 3, 5, 4);
    return;
  }
  const int caso = caso_concordancia_de(Bf, W, x[25], pc.luz);
  if (caso == 0) return;  // none of the tests holds: nothing is drawn
  define_caso(c, caso);
  canal(c, 2, 23, 1, 4);
  desenha_cantos_barra(prj, c, caso, 23, 24, 25, passe, celula(prj, passe, 5), "");
}
