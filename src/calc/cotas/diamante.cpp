/*
 * Works in three steps: read the inputs, derive the geometry, then store two working values in the
 * project. Each quantity is computed in its own calcula call from the inputs and from quantities
 * already set, so the order of the assignments in geometria_diamante must be kept.
 */
#include "calc/cotas/diamante.h"

#include <cmath>

#include "calc/contorno/contorno_tabela.h"
#include "model/projeto.h"

namespace cotas {

// The table has to hold the outline of this same pass, since points 26 and 27 are combined with
// its columns.
EntradaDiamante le_entrada_diamante(const Projeto& prj, int passe, const TabelaContorno& tabela) {
  EntradaDiamante e;
  e.texto_luz = texto_coluna(prj, passe, 1);
  e.s = numero_coluna(prj, passe, 1);
  e.s0 = numero_coluna(prj, passe, 2);
  e.D = numero_coluna(prj, passe, 3);
  e.d = numero_coluna(prj, passe, 4);
  e.R = numero_coluna(prj, passe, 5);
  e.rf = numero_coluna_ou_zero(prj, passe, 6);
  e.B = resultado_passe(prj, passe, 16);
  e.x26 = contorno_x(tabela, 26);
  e.x27 = contorno_x(tabela, 27);
  e.y27 = contorno_y(tabela, 27);
  return e;
}

GeometriaDiamante geometria_diamante(const EntradaDiamante& e) {
  GeometriaDiamante g;
  const double graus = 180 / (std::atan(1.0) * 4);
  const double vinte = vinte_graus();
  // phi and a are complementary: D = 100 and d = 50 give 63.4° and 0.464 rad (26.6°). A diagonal
  // that is not positive in the divisor gives 0, which for a closes the gate below.
  g.phi = calcula([&] { return v(e.d) > 0 ? std::atan(div(v(e.D), v(e.d))) * graus : 0.0; });
  g.a = calcula([&] { return v(e.D) > 0 ? std::atan(div(v(e.d), v(e.D))) : 0.0; });
  // Every quantity below needs a flank angle greater than 0.
  auto a = [&] {
    if (!g.angulo_valido()) throw SemValor{};
    return *g.a;
  };
  // The sharp corner at d/2 drops by half the gap difference, then the centre lies R/cos(a) lower
  // so that the arc touches both flanks. For d = 100, s0 = 6, s = 4, R = 10 and 45°, yc is 34.86.
  g.yc = calcula([&] { return v(e.d) / 2 - ((v(e.s0) - v(e.s)) / 2 + div(v(e.R), std::cos(a()))); });
  g.yb = calcula([&] { return v(g.yc) + v(e.R); });
  g.t = calcula([&] { return v(g.yb) - v(e.y27); });
  g.H = calcula([&] { return 2 * v(g.yb); });
  g.bs = calcula([&] { return v(e.B) / 2 - div(v(e.s), 2 * std::tan(a())); });
  g.bs0 = calcula([&] { return v(e.B) / 2 - div(v(e.s0), 2 * std::tan(a())); });
  g.T1 = calcula_ponto([&] { return Ponto{v(e.R) * std::sin(a()), v(g.yc) + v(e.R) * std::cos(a())}; });
  g.y24 = calcula([&] { return v(e.s) / 2 + v(e.rf) - v(e.rf) * std::cos(a()); });
  // Follows the flank down from T1 to the height where the fillet starts, so T1 and y24 must
  // already be set.
  g.x24 = calcula([&] {
    if (!g.T1) throw SemValor{};
    return g.T1->x + div(g.T1->y - v(g.y24), std::tan(a()));
  });
  g.Cf = calcula_ponto([&] { return Ponto{v(g.x24) + v(e.rf) * std::sin(a()), v(e.s) / 2 + v(e.rf)}; });
  g.Pf = calcula_ponto([&] {
    if (!g.Cf) throw SemValor{};
    return Ponto{g.Cf->x - v(e.rf) * std::sin(vinte), g.Cf->y - v(e.rf) * std::cos(vinte)};
  });
  g.Pb = calcula_ponto([&] { return Ponto{v(e.R) * std::sin(vinte), v(g.yc) + v(e.R) * std::cos(vinte)}; });

  g.m = calcula([&] { return folga_chapelona(v(g.bs)); });
  g.Wt = calcula([&] { return tamanho_chapelona(2 * v(e.x26) + v(g.m)); });
  g.Ht = calcula([&] { return tamanho_chapelona(v(g.yb) - v(e.s) / 2 + 20); });
  // Measured from Ht after tamanho_chapelona, so the lower edge matches the final plate height.
  g.yL = calcula([&] { return v(g.yb) - v(g.Ht); });
  return g;
}

// A missing gap or invalid angle leaves the earlier working value in place. The angle stored is a
// in radians, not phi in degrees.
void grava_trabalho_diamante(Projeto& prj, const EntradaDiamante& e, const GeometriaDiamante& g) {
  if (e.s) prj.passe_em_calculo.luz = *e.s;
  if (g.angulo_valido()) prj.passe_em_calculo.angulo_flanco_canal = *g.a;
}

}  // namespace cotas
