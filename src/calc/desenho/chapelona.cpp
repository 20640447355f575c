/*
 * Rounds a height up by scanning an ascending table for the first entry not below it.
 */
#include "calc/desenho/chapelona.h"

#include <array>
#include <cmath>

float arredonda_altura_chapelona(float h) {
  // NaN fails every `h <= v` below and would otherwise be returned as is.
  if (std::isnan(h)) return 25;
  static constexpr std::array<float, 19> kSerie = {25,  40,  50,  63,  80,  100, 125, 140, 160, 180,
                                                   200, 250, 280, 315, 355, 400, 450, 500, 1000};
  for (float v : kSerie)
    if (h <= v) return v;
  return h;
}
