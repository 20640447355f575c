// Small services shared by the diamond, oval, box-oval and round groove fillings.
#pragma once

#include <cmath>
#include <string>

#include "calc/angulo_lateral_redondo.h"
#include "calc/geometria.h"
#include "calc/numeros.h"
#include "model/tipo_canal.h"
#include "model/projeto.h"

namespace {

// The spread factor column: its number when the text is numeric, else `padrao`.
inline double fator_ou(const std::string& t, double padrao) { return e_numero(t) ? numero_estrito(t) : padrao; }

// Circular segment of radius r cut off by a chord c, and the one of sagitta h.
inline double segmento_corda(double r, double c) { return area_segmento_circular(r, 0, c); }
inline double segmento_flecha(double r, double h) { return area_segmento_circular(r, h, 0); }

// The bar for the next pass: as it leaves (width b1, height H1) or turned by 90 degrees.
inline void entrega_barra(PasseEmCalculo& pc, double b1, double H1, bool girada) {
  pc.largura_entrada_seguinte = girada ? H1 : b1;
  pc.altura_entrada_seguinte = girada ? b1 : H1;
}

inline double pi_() { return 4 * std::atan(1.0); }

// Side angle of a round groove, in radians (graus_lateral_redondo). The round filling shapes its
// bar with this angle, and the pass after it reads the bar's flanks with it too.
inline double angulo_lateral_redondo(const std::string& diametro, const std::string& altura,
                                     const std::string& angulo) {
  return graus_lateral_redondo(diametro, altura, angulo) * pi_() / 180;
}
inline double angulo_lateral_redondo(const Celula& diametro, const Celula& altura, const Celula& angulo) {
  return graus_lateral_redondo(diametro, altura, angulo) * pi_() / 180;
}

}  // namespace
