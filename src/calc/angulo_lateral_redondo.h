// The side angle of a round groove ("Redondo", "Redondo Torce na Saída") as the program takes it:
// one reading for the round filling, the oval after a round, and the groove's outline.
#pragma once

#include <string>

#include "calc/numeros.h"

// The side angle in degrees from the groove's columns 3 ("Diâmetro"), 4 ("Altura") and 5 ("Ângulo
// Lateral"; blank is 0). A groove with a height of its own and no side angle gets 30 degree flanks;
// a height written equal to the diameter is no height of its own. Raises (ErroCalculo) when the
// angle, or the height it has to look at, is not a number.
inline double graus_lateral_redondo(const std::string& diametro, const std::string& altura, const std::string& angulo) {
  double graus = apara(angulo).empty() ? 0 : numero_ou_zero(angulo);
  if (altura != diametro && numero_ou_zero(altura) != 0 && graus == 0) graus = 30;
  return graus;
}
// The same from the pass's cells, with their kept readings (a blank angle reads 0 there too).
inline double graus_lateral_redondo(const Celula& diametro, const Celula& altura, const Celula& angulo) {
  double graus = numero_ou_zero(angulo);
  if (altura != diametro && numero_ou_zero(altura) != 0 && graus == 0) graus = 30;
  return graus;
}
