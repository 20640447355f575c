/*
 * Snaps a requested point size to the nearest entry of a short ascending table.
 */
#include "calc/desenho/fontes.h"

#include <array>
#include <cmath>

double tamanho_fonte_tela(double pontos) {
  static constexpr std::array<double, 6> kTamanhos = {8.25, 9.75, 12, 13.5, 18, 24};
  if (!(pontos > kTamanhos.front())) return kTamanhos.front();
  double melhor = kTamanhos.front();
  // With <=, a tie passes to the later size: 15.75 gives 18, not 13.5.
  for (double t : kTamanhos)
    if (std::fabs(t - pontos) <= std::fabs(melhor - pontos)) melhor = t;
  return melhor;
}
