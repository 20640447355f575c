/*
 * Gathers the inputs of a round pass and works out its arc, fillet and template plate. The same
 * input struct also feeds the geometry of round grooves with a side angle, which is why it carries
 * the angle although the geometry here does not use it. Each quantity is computed on its own, so
 * one that fails empties only those built on it, provided the order of assignment is kept.
 */
#include "calc/cotas/redondo.h"

#include <cmath>

#include "calc/angulo_lateral_redondo.h"
#include "calc/contorno/contorno_tabela.h"
#include "model/projeto.h"

namespace cotas {

EntradaRedondo le_entrada_redondo(const Projeto& prj, int passe, const TabelaContorno& tabela) {
  EntradaRedondo e;
  e.texto_luz = texto_coluna(prj, passe, 1);
  e.texto_luz_projeto = texto_coluna(prj, passe, 2);
  e.texto_raio = texto_coluna(prj, passe, 6);
  e.g = numero_coluna(prj, passe, 1);
  e.gp = numero_coluna(prj, passe, 2);
  e.D = numero_coluna(prj, passe, 3);
  e.altura_coluna = numero_coluna_ou_zero(prj, passe, 4);
  // Only a height that reads 0 falls back to the diameter; a column that is no number leaves H
  // empty.
  e.H = e.altura_coluna && *e.altura_coluna == 0 ? e.D : e.altura_coluna;
  e.angulo = calcula([&] {
    return graus_lateral_redondo(texto_coluna(prj, passe, 3), texto_coluna(prj, passe, 4), texto_coluna(prj, passe, 5)) *
           std::atan(1.0) * 4 / 180;
  });
  e.rf = numero_coluna_ou_zero(prj, passe, 6);
  e.x25 = contorno_x(tabela, 25);
  e.x26 = contorno_x(tabela, 26);
  e.x27 = contorno_x(tabela, 27);
  e.y27 = contorno_y(tabela, 27);
  e.largura_alargamento_livre = resultado_passe(prj, passe, 4);
  e.largura_saida = resultado_passe(prj, passe, 20);
  e.raio_luz = resultado_passe(prj, passe, 22);
  e.corda_luz = resultado_passe(prj, passe, 54);
  return e;
}

double corda_na_profundidade(double r, double p) {
  // From depth r on, the width stays at the full diameter. With r = 25, a depth of 10 gives
  // 2·√(625 − 225) = 40. A negative depth makes the root throw SemValor, so calls belong inside
  // calcula().
  if (p < r) return 2 * raiz(r * r - (r - p) * (r - p));
  return 2 * r;
}

GeometriaRedondo geometria_redondo(const EntradaRedondo& e) {
  GeometriaRedondo o;
  const double vinte = vinte_graus();
  o.r = calcula([&] { return v(e.D) / 2; });
  // Half the extra height, shifted by half the difference between actual and design gap. With H =
  // 52, D = 50, gp = 4 and g = 6 the centre lies at (2 + 2)/2 = 2.
  o.e = calcula([&] { return ((v(e.H) - v(e.D)) - (v(e.gp) - v(e.g))) / 2; });
  o.hh = calcula([&] { return v(o.r) + v(o.e); });
  o.p = calcula([&] { return v(o.hh) - v(e.y27); });
  o.b = calcula([&] { return corda_na_profundidade(v(o.r), v(o.p)); });
  o.w0 = calcula([&] { return raiz(v(o.r) * v(o.r) - v(e.gp) * v(e.gp) / 4); });
  o.C = calcula_ponto([&] {
    const double r = v(o.r), rf = v(e.rf), g = v(e.g);
    // The fillet touches the groove arc from outside, so the centres are r + rf apart, and dy is
    // their difference in height. With r = 45, rf = 5, g = 18 and e = 0, dy is 14 and x is √(2500
    // − 196) = 48.
    const double dy = g / 2 + rf - v(o.e);
    return Ponto{raiz((r + rf) * (r + rf) - dy * dy), g / 2 + rf};
  });
  o.PF = calcula_ponto([&] {
    if (!o.C) throw SemValor{};
    return Ponto{o.C->x - v(e.rf) * std::sin(vinte), o.C->y - v(e.rf) * std::cos(vinte)};
  });
  o.PR = calcula_ponto([&] {
    return Ponto{v(e.H) / 2 * std::sin(vinte), v(e.H) / 2 * std::cos(vinte) - (v(e.gp) - v(e.g)) / 2};
  });
  // The gaps are compared as stored text, so 4 and 4.0 count as different.
  o.circulo_verdadeiro = e.altura_coluna && *e.altura_coluna == 0 && e.texto_luz == e.texto_luz_projeto;

  o.W = calcula([&] { return tamanho_chapelona(2 * v(e.x25) + folga_chapelona(v(o.w0))); });
  o.Ht = calcula([&] { return tamanho_chapelona(v(o.hh) - v(e.g) / 2 + 20); });
  o.yb = calcula([&] { return v(o.hh) - v(o.Ht); });
  o.pl = calcula([&] { return v(o.hh) - v(e.g) / 2; });
  o.LW = calcula([&] { return corda_na_profundidade(v(o.r), v(o.pl)); });
  return o;
}

void grava_trabalho_redondo(Projeto& prj, const EntradaRedondo& e) {
  auto& pc = prj.passe_em_calculo;
  if (e.g) pc.luz = *e.g;
  if (e.largura_alargamento_livre) pc.largura_alargamento_livre = *e.largura_alargamento_livre;
  if (e.largura_saida) pc.largura_saida = *e.largura_saida;
  if (e.raio_luz) pc.raio_luz = *e.raio_luz;
  if (e.corda_luz) pc.corda_luz = *e.corda_luz;
}

}  // namespace cotas
