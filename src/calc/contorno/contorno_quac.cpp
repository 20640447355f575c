// Self-centring square groove ("Quadrado Auto-Centrante"): a square on its corner whose sides bulge
// into the groove: bottom arc, side arc, second arc, a straight stretch at 45° and the fillet.
#include <cmath>

#include "calc/arco_lado_quac.h"
#include "calc/contorno/contorno_comum.h"

using namespace contorno_detalhe;

// Lays out one quarter of the groove from the top of the bottom arc (21) to the end of the roll
// surface (31). Each point builds on earlier ones, so the order of the assignments matters.
void calcula_contorno_quac(Projeto& prj, ContextoContorno& c, const std::string& tipo_canal, int passe) {
  auto& x = c.tabela.contorno_x;
  auto& y = c.tabela.contorno_y;
  auto& r = c.tabela.contorno_r;
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const double raiz2 = std::sqrt(2.0);
  const double sen45 = std::sin(prj.constantes.pi / 4);
  const double cos45 = std::cos(prj.constantes.pi / 4);

  const double s = coluna(prj, passe, 1);
  const double s0 = coluna(prj, passe, 2);
  const double L = coluna(prj, passe, 3);
  const double rb = coluna(prj, passe, 4);
  double Rs = coluna_ou_zero(prj, passe, 5);
  const double ct = coluna(prj, passe, 6);
  const double rf = coluna(prj, passe, 7);
  const double Bf = resultado(prj, passe, 4);
  pc.luz = s;
  pc.lado = L;
  pc.raio_fundo = rb;
  pc.raio_concordancia = rf;
  pc.largura_alargamento_livre = Bf;

  // The side arc touches the bottom arc and the second arc; its depth c inside the straight side.
  double cc = 0;
  // The centres of the side and bottom arcs are Rs + rb apart and L / 2 - rb apart along the side;
  // the remaining leg is Rs + rb - cc. With L = 40, rb = 5 and Rs = 20: 25 - sqrt(625 - 225) = 5.
  if (Rs != 0) {
    cc = Rs + rb - raiz((Rs + rb) * (Rs + rb) - (L / 2 - rb) * (L / 2 - rb));
  } else if (ct != 0) {
    cc = ct;
    // The same triangle solved for the radius: cc = 5 gives (225 + 25 - 50) / 10 = 20 again. A
    // side radius, when given, takes precedence over column 6.
    Rs = divide((L / 2 - rb) * (L / 2 - rb) + cc * cc - 2 * rb * cc, 2 * cc);
  } else {
    // Neither side radius nor concavity: there is no side geometry to lay out.
    throw ErroCalculo("quadrado auto-centrante sem raio do lado nem concavidade");
  }
  pc.raio_lado = Rs;
  limita_arco_do_lado(L, rb, Rs, cc);
  pc.flecha_luz = cc;  // the concavity of the sides, kept for the dimension lines

  // Angle from the vertical of the line joining the bottom and side arc centres. The numerator is
  // the side centre's x: the middle of the side plus Rs - cc outwards at 45°. The example above
  // gives 24.75 / 25, about 81.9°.
  const double beta = arco_seno(divide(raiz2 * L / 4 + (Rs - cc) * sen45, Rs + rb));
  x[21] = 0;
  // The sharp corner is at L * raiz2 / 2, and an arc touching both sides stops (raiz2 - 1) * rb
  // short of it.
  y[21] = L * raiz2 / 2 - (raiz2 - 1) * rb - (s0 - s) / 2;
  x[22] = 0;
  y[22] = y[21] - rb;
  r[22] = rb;
  x[23] = rb * std::sin(beta);
  y[23] = y[22] + rb * std::cos(beta);
  x[24] = (rb + Rs) * std::sin(beta);
  y[24] = y[23] + Rs * std::cos(beta);
  r[24] = Rs;
  // The side arc is symmetrical about its 45° normal, so sine and cosine swap places for its other
  // end.
  x[25] = x[24] - Rs * std::cos(beta);
  y[25] = y[24] - Rs * std::sin(beta);
  x[26] = x[25] - rb * std::cos(beta);
  y[26] = (s - s0) / 2;
  r[26] = rb;
  x[27] = x[26] + rb * cos45;
  y[27] = (s - s0) / 2 + rb * sen45;
  // The 45° flank meets the roll surface at L * raiz2 / 2 - s0 / 2; a fillet touching both has its
  // centre rf * tan(22.5°) further out.
  x[29] = L * raiz2 / 2 - s0 / 2 + rf * std::tan(prj.constantes.pi / 8);
  y[29] = s / 2 + rf;
  r[29] = rf;
  x[28] = x[29] - rf * sen45;
  y[28] = s / 2 + rf * (1 - cos45);
  x[30] = x[29];
  y[30] = s / 2;
  x[31] = fim_superficie(c, x[30]);
  y[31] = s / 2;

  concordancia_na_luz(prj, c, tipo_canal, passe, 28, 29, 30, 7, s);
  lado_livre_da_barra(prj, c, passe, 12, 15, 13);
}

// Follows the groove from point 21 to where the bar leaves it, using the points laid out
// beforehand for this pass.
void desenha_barra_saida_quac(Projeto& prj, ContextoContorno& c, int passe) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const auto& x = c.tabela.contorno_x;
  const double b = resultado(prj, passe, 20);
  pc.largura_saida = b;
  pc.raio_luz = resultado(prj, passe, 22);
  const double Bf = resultado(prj, passe, 4);
  pc.largura_alargamento_livre = Bf;
  // Must come before the flag is copied into `ativa` below, which selects the branches.
  decide_caso_de_novo(c, Bf, resultado(prj, passe, 16), x[30], pc.luz);
  const double m = coluna(prj, passe, 20);
  // Where the free side starts, compared with the ends of the successive arcs. In the example
  // x[25] is 21.9 and x[27] 24.7, so b = 50 and m = 3 give 22, on the second arc.
  const double x12 = b / 2 - m;
  const bool ativa = c.tabela.concordancia_ativa;
  auto canto = [&] {
    desenha_cantos_barra(prj, c, c.tabela.caso_concordancia, 28, 29, 30, passe, celula(prj, passe, 7), "");
  };

  if (x12 <= x[23]) {
    canal(c, 12, 21, 22, 4);
    if (ativa) canto();
    else canal(c, 15, 12, 13, 4);
  } else if (x12 <= x[25]) {
    canal(c, 23, 21, 22, 4);
    canal(c, 12, 23, 24, 5);
    if (ativa) canto();
    else if (m > 1) canal(c, 15, 12, 13, 4);
    else canal(c, 15, 12, 0, 3);
  } else if (x12 <= x[27]) {
    canal(c, 23, 21, 22, 4);
    canal(c, 25, 23, 24, 5);
    if (ativa) {
      canto();
    } else {
      canal(c, 12, 25, 26, 4);
      canal(c, 15, 12, 13, 4);
    }
  } else {
    // Past the second arc the bar also follows the 45° stretch, as far as point 12, or as far as
    // the fillet at 28 when a fillet case is active.
    canal(c, 23, 21, 22, 4);
    canal(c, 25, 23, 24, 5);
    canal(c, 27, 25, 26, 4);
    if (ativa) {
      canal(c, 28, 27, 0, 3);
      canto();
    } else {
      canal(c, 12, 27, 0, 3);
      canal(c, 15, 12, 13, 4);
    }
  }
}
