// The guard of one dimension item: a dimension line, arrowhead or value text that fails (an
// exception, a coordinate that is not a finite number) is skipped, and the drawing goes on with
// the next item.
#pragma once

#include <cmath>
#include <initializer_list>
#include <stdexcept>

// Raised by the drawing helpers when asked to draw at a coordinate that is not finite.
struct CoordenadaInvalida : std::runtime_error {
  CoordenadaInvalida() : std::runtime_error("coordenada inválida") {}
};

// Raises CoordenadaInvalida unless every value is finite.
inline void exige_coordenadas(std::initializer_list<double> valores) {
  for (double v : valores)
    if (!std::isfinite(v)) throw CoordenadaInvalida();
}

// Runs one item; false when it failed and was skipped.
template <class F>
bool protege_item(F&& item) noexcept {
  try {
    item();
    return true;
  } catch (...) {
    return false;
  }
}
