/*
 * Gathers columns, result slots and contour points into EntradaOval, derives the groove and
 * template plate from it, and stores two working values separately. In geometria_oval the radius
 * comes before the points that use it, and the fillet centre before its call-out.
 */
#include "calc/cotas/oval.h"

#include <cmath>

#include "calc/contorno/contorno_tabela.h"
#include "model/projeto.h"

namespace cotas {

EntradaOval le_entrada_oval(const Projeto& prj, int passe, const TabelaContorno& tabela) {
  EntradaOval e;
  e.texto_luz = texto_coluna(prj, passe, 1);
  e.g = numero_coluna(prj, passe, 1);
  e.rc = numero_coluna_ou_zero(prj, passe, 5);
  e.w = resultado_passe(prj, passe, 16);
  e.h = resultado_passe(prj, passe, 21);
  e.Rb = resultado_passe(prj, passe, 49);
  e.alargamento = resultado_passe(prj, passe, 4);
  e.diametro_nominal = resultado_passe(prj, passe, 25);
  e.x25 = contorno_x(tabela, 25);
  e.x26 = contorno_x(tabela, 26);
  e.y26 = contorno_y(tabela, 26);
  return e;
}

GeometriaOval geometria_oval(const EntradaOval& e) {
  GeometriaOval o;
  const double vinte = vinte_graus();
  // This is the chord of an arc of radius Rb whose depth is half of h − g: Rb = 50, h = 44 and g =
  // 4 give 80.
  o.b = calcula([&] {
    const double hg = v(e.h) - v(e.g);
    return raiz(4 * v(e.Rb) * hg - hg * hg);
  });
  o.d = calcula([&] { return v(e.h) / 2 - v(e.y26); });
  // A groove height of 0 (pass not calculated) leaves the oval radius undefined.
  o.R = calcula([&] { return div(v(e.w) * v(e.w) + v(e.h) * v(e.h), 4 * v(e.h)); });
  o.P = calcula_ponto([&] {
    const double R = v(o.R);
    return Ponto{R * std::sin(vinte), v(e.h) / 2 - R + R * std::cos(vinte)};
  });
  // The fillet touches the oval arc from outside, so the centres are R + rc apart; dy is their
  // height difference and Pythagoras gives x. For R = 50, rc = 5, h = 40 and g = 4, dy is 37 and x
  // is 40.69.
  o.C = calcula_ponto([&] {
    const double R = v(o.R), rc = v(e.rc), g = v(e.g);
    const double dy = g / 2 + rc - v(e.h) / 2 + R;
    return Ponto{raiz((R + rc) * (R + rc) - dy * dy), g / 2 + rc};
  });
  o.F = calcula_ponto([&] {
    if (!o.C) throw SemValor{};
    return Ponto{o.C->x - v(e.rc) * std::sin(vinte), o.C->y - v(e.rc) * std::cos(vinte)};
  });

  o.yT = calcula([&] { return v(e.h) / 2; });
  o.yG = calcula([&] { return v(e.g) / 2; });
  o.f = calcula([&] { return folga_chapelona(v(o.b) / 2); });
  o.Wt = calcula([&] { return tamanho_chapelona(2 * v(e.x25) + v(o.f)); });
  o.Ht = calcula([&] { return tamanho_chapelona(v(e.h) / 2 - v(e.g) / 2 + 20); });
  o.yB = calcula([&] { return v(o.yT) - v(o.Ht); });
  return o;
}

// An empty input leaves the earlier working value untouched.
void grava_trabalho_oval(Projeto& prj, const EntradaOval& e) {
  auto& pc = prj.passe_em_calculo;
  if (e.alargamento) pc.largura_alargamento_livre = *e.alargamento;
  if (e.g) pc.luz = *e.g;
}

}  // namespace cotas
