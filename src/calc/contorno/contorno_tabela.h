// The contour point table: numbered points of one quarter of a pass outline (x from the vertical
// centre line, y up from the roll-gap centre line, mm), with the radius of the points that are
// arc centres. Entries never set read as 0. The table holds the pass whose contour was laid out
// last; nothing here is global: the table lives in the drawing context.
#pragma once

#include <array>

struct TabelaContorno {
  static constexpr int kPrimeiroPonto = 0;
  static constexpr int kUltimoPonto = 200;

  std::array<double, kUltimoPonto + 1> contorno_x{};
  std::array<double, kUltimoPonto + 1> contorno_y{};
  std::array<double, kUltimoPonto + 1> contorno_r{};

  // The fillet case at the roll gap of the contour last laid out: 0 the bar stays within the
  // theoretical groove width, 1 its edge ends on the fillet, 2 it bulges into the gap by at most
  // half the gap, 3 by more. `concordancia_ativa` is true for the cases 1 to 3.
  int caso_concordancia = 0;
  bool concordancia_ativa = false;

  static constexpr bool ponto_valido(int k) { return k >= kPrimeiroPonto && k <= kUltimoPonto; }
};
