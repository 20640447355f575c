// The side arc of a self-centring square groove ("Quadrado Auto-Centrante") as the program lays it
// out: one bound for the filling, the groove's outline and its dimension lines.
#pragma once

#include <cmath>
#include <limits>

// A side arc flatter than the arithmetic holds is the straight side: past L/√ε (L the side) the
// rounding of the terms that scale with the radius (Rs·ε) outgrows the arc's own departure from the
// straight side (L²/Rs), and the outline they lay out is lost (a radius of 1E+20 reduced by 90 % a
// bar a flat side reduces by 26 %; 1E+308 overflowed). A side radius `Rs` beyond it is taken at it
// and the concavity `c` is the one that radius gives (rb the bottom radius); true where it was.
inline bool limita_arco_do_lado(double L, double rb, double& Rs, double& c) {
  const double plano = L / std::sqrt(std::numeric_limits<double>::epsilon());
  if (!(L > 0 && Rs > plano)) return false;
  Rs = plano;
  const double meio = L / 2 - rb;
  c = Rs + rb - std::sqrt((Rs + rb) * (Rs + rb) - meio * meio);
  return true;
}
