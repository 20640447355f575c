/*
 * Turns the columns, results and contour points of a square pass into the points its dimension
 * lines are placed on. The inputs are gathered first and the geometry is worked out from them
 * alone; the project is touched only by the reading step and by the final copy. Inside the
 * geometry the values build on each other from top to bottom: one read before it is assigned would
 * count as missing and empty whatever follows from it.
 */
#include "calc/cotas/quadrado.h"

#include <cmath>

#include "calc/contorno/contorno_tabela.h"
#include "model/projeto.h"

namespace cotas {

EntradaQuadrado le_entrada_quadrado(const Projeto& prj, int passe, const TabelaContorno& tabela) {
  EntradaQuadrado e;
  e.texto_luz = texto_coluna(prj, passe, 1);
  e.texto_raio = texto_coluna(prj, passe, 5);
  e.g = numero_coluna(prj, passe, 1);
  e.R = numero_coluna(prj, passe, 4);
  e.r = numero_coluna_ou_zero(prj, passe, 5);
  e.a = resultado_passe(prj, passe, 9);
  e.F = resultado_passe(prj, passe, 4);
  e.x26 = contorno_x(tabela, 26);
  e.x27 = contorno_x(tabela, 27);
  e.y27 = contorno_y(tabela, 27);
  return e;
}

GeometriaQuadrado geometria_quadrado(const EntradaQuadrado& e) {
  GeometriaQuadrado o;
  const double r2 = std::sqrt(2.0);
  const double vinte = vinte_graus();
  o.L = calcula([&] { return v(e.a) / r2; });
  // The arc touches both 45° flanks, so its centre lies R·√2 below their apex at L. With a = 100
  // and R = 10, L is 70.71, c is 56.57 and the bottom H is 66.57.
  o.c = calcula([&] { return v(o.L) - v(e.R) * r2; });
  o.H = calcula([&] { return v(o.c) + v(e.R); });
  o.T = calcula_ponto([&] { return Ponto{v(e.R) / r2, v(o.c) + v(e.R) / r2}; });
  o.t = calcula([&] { return v(e.g) / 2 + v(e.r) - v(e.r) / r2; });
  // T lies on the right flank x + y = L, so its coordinate sum less the height t gives x.
  o.xt = calcula([&] {
    if (!o.T) throw SemValor{};
    return o.T->x + o.T->y - v(o.t);
  });
  o.C = calcula_ponto([&] { return Ponto{v(o.xt) + v(e.r) / r2, v(o.t) + v(e.r) / r2}; });
  o.w = calcula([&] { return v(o.L) - v(e.g) / 2; });
  o.s = calcula([&] { return v(e.a) / (2 * r2); });
  o.P = calcula_ponto([&] {
    if (!o.C) throw SemValor{};
    return Ponto{o.C->x - v(e.r) * std::sin(vinte), o.C->y - v(e.r) * std::cos(vinte)};
  });
  o.B = calcula_ponto([&] { return Ponto{v(e.R) * std::sin(vinte), v(o.c) + v(e.R) * std::cos(vinte)}; });

  o.m = calcula([&] { return folga_chapelona(v(o.w)); });
  o.W = calcula([&] { return tamanho_chapelona(2 * v(e.x26) + v(o.m)); });
  o.HT = calcula([&] { return tamanho_chapelona(v(o.H) - v(e.g) / 2 + 20); });
  o.YP = calcula([&] { return v(o.H) - v(o.HT); });
  return o;
}

void grava_trabalho_quadrado(Projeto& prj, const EntradaQuadrado& e) {
  auto& pc = prj.passe_em_calculo;
  // An empty input leaves the working field at the value it had.
  if (e.g) pc.luz = *e.g;
  if (e.F) pc.largura_alargamento_livre = *e.F;
  if (e.a) pc.lado = *e.a;
}

}  // namespace cotas
