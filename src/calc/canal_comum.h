// Small services shared by the flat-roll, edging, dog-bone and slitting groove fillings.
#pragma once

#include <cmath>
#include <string>

#include "calc/geometria.h"
#include "calc/numeros.h"
#include "model/campos.h"
#include "model/projeto.h"

namespace {

const double kPi = 4.0 * std::atan(1.0);

// The spread factor column: its number when it reads as one, else 0.
inline double fator_alargamento(const std::string& s) { return e_numero(s) ? numero_estrito(s) : 0.0; }

// Circular segment of radius r cut off by a chord c, and the one of sagitta s.
inline double segc(double r, double c) { return area_segmento_circular(r, 0.0, c); }
inline double segs(double r, double s) { return area_segmento_circular(r, s, 0.0); }

// The incoming bar of the dog-bone and slitting grooves, from the row of the pass before, and the
// spread factor from column `coluna_fator` (no default). The incoming sagitta does not enter these
// grooves, but one that is no number fails the pass all the same.
inline void le_barra_entrada(Projeto& prj, int p, int coluna_fator) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const auto& res_ant = prj.resultados_passe[p - 1];
  pc.fator_alargamento_canal = fator_alargamento(prj.dados_passe[p][coluna_fator]);
  pc.largura_entrada = res_ant[slot::largura_entrada_seguinte];
  numero_ou_zero(prj.dados_passe[p - 1][col_passe::medida_auxiliar_barra]);
  pc.raio_barra_entrada = res_ant[slot::raio_luz];
  pc.area_entrada = res_ant[slot::area_saida];
}

// The free side of the exit bar, as the dog-bone and slitting grooves measure their exit section.
struct LadoLivreSaida {
  double xe;         // half the contact width
  double cl;         // contact width
  double S;          // the two free-side segments
  double meio_arco;  // half a free side's length
};

// Stores the free side of sagitta f and chord c of an exit bar of width b1 (its radius follows)
// in the working values and the pass's sagitta column, and gives what the exit section needs.
inline LadoLivreSaida grava_lado_livre(Projeto& prj, int p, double b1, double f, double c) {
  PasseEmCalculo& pc = prj.passe_em_calculo;
  const bool reto = f == 0;  // no free spread: straight sides
  const double rho = reto ? 0 : divide(c * c + (2 * f) * (2 * f), 8 * f);
  pc.flecha_luz = f;
  pc.corda_luz = c;
  pc.raio_luz = rho;
  prj.dados_passe[p][col_passe::medida_auxiliar_barra] = texto_do_numero(f);
  const double xe = b1 / 2 - f;
  const double cl = b1 - 2 * f;
  const double S = reto ? 0 : 2 * segs(rho, f);
  const double meio_arco = reto ? c / 2 : rho * arco_cosseno(divide(rho - f, rho));
  return {xe, cl, S, meio_arco};
}

}  // namespace
