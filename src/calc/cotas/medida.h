// Arithmetic of the dimension geometry of the box-family and special grooves. A quantity that
// cannot be worked out travels as NaN through the formulas that use it (so each quantity fails on
// its own) and leaves the geometry as an empty optional: never as a NaN, never as an exception.
#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <string>

struct Projeto;

namespace medida {

inline constexpr double kSemValor = std::numeric_limits<double>::quiet_NaN();

// A pass column as a number in the regional notation: a blank column reads 0 (as the saved
// project holds it); a text that is no number, or a pass or column outside the table, has no value.
double numero(const Projeto& prj, int passe, int coluna);
// The text of a pass column as stored ("" outside the table).
std::string texto(const Projeto& prj, int passe, int coluna);
// A result slot of the pass (no value outside the table).
double resultado(const Projeto& prj, int passe, int slot);

// a / b; a divisor of 0 has no value.
inline double divide(double a, double b) { return b == 0.0 ? kSemValor : a / b; }
// The outline's arcsine, atan(x / sqrt(|1 − x²|)): beyond ±1 it still gives an angle, at ±1 none.
inline double arco_seno(double x) {
  if (!std::isfinite(x) || std::fabs(x) == 1.0) return kSemValor;
  return std::atan(x / std::sqrt(std::fabs(1.0 - x * x)));
}
// The tangent of an angle; at 90° (and its odd multiples) it is unbounded and has no value.
inline double tangente(double a) {
  const double c = std::cos(a);
  return std::fabs(c) < 1e-12 ? kSemValor : std::sin(a) / c;
}
// A divisor worked out from an angle (a sine or tangent at 0° or 180°) comes out as a rounding
// residue instead of 0; below 1e-12 it counts as 0, so the division it enters has no value.
inline double divisor_angular(double x) { return std::fabs(x) < 1e-12 ? 0.0 : x; }
// The angle of 20° the radius call-outs aim at, as pi/9.
inline double vinte_graus() { return 4.0 * std::atan(1.0) / 9.0; }

// The value when it is a finite number.
inline std::optional<double> opcional(double v) {
  return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

}  // namespace medida
