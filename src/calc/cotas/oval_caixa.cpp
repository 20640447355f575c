/*
 * Derives the bottom arc, side arcs, sloping walls and gap fillets from the pass columns. The
 * calculation runs on plain doubles, where NaN marks a missing value, and opcional turns each
 * result into a filled or empty field. The bottom tangency comes first, then the side arc's
 * centre, then the wall angle that the fillet and the side call-out need.
 */
#include "calc/cotas/oval_caixa.h"

#include <cmath>

#include "calc/cotas/medida.h"
#include "model/campos.h"

using medida::divide;
using medida::opcional;

// The gap point is supplied by the caller and passed through unchanged; nothing here is computed
// from it.
GeometriaOvalCaixa geometria_oval_caixa(const Projeto& prj, int passe, double x_ponto_luz, double y_ponto_luz) {
  namespace c = col_passe::oval_caixa;
  auto num = [&](int coluna) { return medida::numero(prj, passe, coluna); };
  const double p1 = num(col_passe::luz), p2 = num(col_passe::luz_de_projeto), p3 = num(c::largura_canal),
               p4 = num(c::largura_fundo), p5 = num(c::largura_centros_raios_laterais),
               p7 = num(c::profundidade_canal), p8 = num(c::profundidade_parede), p9 = num(c::raio_fundo),
               p10 = num(c::raio_lateral), p11 = num(c::raio_concordancia);

  GeometriaOvalCaixa g;
  g.p1 = opcional(p1), g.p2 = opcional(p2), g.p3 = opcional(p3), g.p4 = opcional(p4), g.p5 = opcional(p5);
  g.p7 = opcional(p7), g.p8 = opcional(p8), g.p9 = opcional(p9), g.p10 = opcional(p10), g.p11 = opcional(p11);
  g.texto_p1 = medida::texto(prj, passe, col_passe::luz);
  g.texto_p7 = medida::texto(prj, passe, c::profundidade_canal);
  g.texto_p8 = medida::texto(prj, passe, c::profundidade_parede);
  g.texto_p11 = medida::texto(prj, passe, c::raio_concordancia);
  g.x_ponto_luz = x_ponto_luz;
  g.y_ponto_luz = y_ponto_luz;

  const double H = p1 + 2 * p7;
  const double meia_altura = H / 2;
  // Equal radii or an argument of ±1 leave α, and all that hangs on it, without a value; beyond
  // ±1 the angle is the outline's own.
  const double alfa = medida::arco_seno(divide(p5 / 2, p9 - p10));
  // The side arc lies inside the bottom arc, so both share one normal at the tangency. With p5 =
  // 60, p9 = 100 and p10 = 40, α is 30°, the tangency lies 13.4 below the bottom and the side
  // centre another 34.64 lower.
  const double y_tang_fundo = meia_altura - p9 * (1 - std::cos(alfa));
  const double y_centro_lateral = y_tang_fundo - p10 * std::cos(alfa);
  // Half the width lost over the wall depth gives the slope: p3 = 100, p4 = 80 and p8 = 20 give
  // atan(0.5), 26.6°. A wall depth of 0 leaves it without a value.
  const double beta = std::atan(divide(p3 / 2 - p4 / 2, p8));
  const double tan_beta = medida::tangente(beta);
  // The wall narrows by this much between the roll face and the point where the fillet meets it.
  const double recuo = p11 * tan_beta * (1 - std::sin(beta));

  g.altura_total = opcional(H);
  g.meia_altura = opcional(meia_altura);
  g.angulo_raio_lateral = opcional(alfa);
  g.x_tangencia_fundo = opcional(p9 * std::sin(alfa));
  g.y_tangencia_fundo = opcional(y_tang_fundo);
  g.x_centro_raio_lateral = opcional(p5 / 2);
  g.y_centro_raio_lateral = opcional(y_centro_lateral);
  g.angulo_parede = opcional(beta);
  g.meia_largura_fundo = opcional((p3 - 2 * p8 * tan_beta) / 2);
  g.altura_parede = opcional(p1 / 2 + p8);
  g.meia_largura_canal = opcional(p3 / 2);
  g.x_referencia_topo = opcional(meia_altura - p3 / 2);
  g.recuo_concordancia = opcional(recuo);
  g.x_centro_concordancia = opcional(p3 / 2 + p11 * std::cos(beta) - recuo);
  g.x_tangencia_parede = opcional(p3 / 2 - recuo);
  g.y_tangencia_parede = opcional(p1 / 2 + p11 * (1 - std::sin(beta)));

  const double vinte = medida::vinte_graus();
  g.x_chamada_concordancia = opcional(p3 / 2 - p2 / 2 + p11 - p11 * std::sin(vinte));
  g.y_chamada_concordancia = opcional(p1 / 2 + p11 - p11 * std::cos(vinte));
  // The point on the side arc whose radius is parallel to the wall's normal, β above the
  // horizontal.
  g.x_chamada_lateral = opcional(p5 / 2 + p10 * std::cos(beta));
  g.y_chamada_lateral = opcional(y_centro_lateral + p10 * std::sin(beta));

  // Without this test a NaN width would fail the comparison and still yield a margin of 20. A
  // width of exactly 200 already takes 40.
  if (std::isfinite(p3)) g.margem_chapelona = p3 / 2 >= 100 ? 40.0 : 20.0;
  return g;
}
