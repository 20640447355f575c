// Values of the dimension-line geometry: a quantity that may fail to exist (a column that is no
// number, a division by zero, a square root of a negative, an arcsine of ±1 or beyond, a result
// that is not finite) is an empty optional, never an exception and never a NaN. Each quantity is
// computed on its own, so a failing one leaves the others standing.
#pragma once

#include <cmath>
#include <optional>
#include <string>

#include "calc/desenho/chapelona.h"

struct Projeto;
struct TabelaContorno;

namespace cotas {

using Valor = std::optional<double>;

struct Ponto {
  double x = 0;
  double y = 0;
};
using PontoOpcional = std::optional<Ponto>;

// Raised inside a computation when a value is missing or out of its domain; caught by calcula().
struct SemValor {};

inline double v(const Valor& x) {
  if (!x) throw SemValor{};
  return *x;
}
inline double div(double a, double b) {
  if (b == 0.0 || !std::isfinite(b)) throw SemValor{};
  return a / b;
}
inline double raiz(double x) {
  if (!(x >= 0.0)) throw SemValor{};
  return std::sqrt(x);
}
// The tangent of an angle at or next to 90° has no value (its cosine is 0 or a rounding residue).
inline double tangente(double a) {
  const double c = std::cos(a);
  if (!(std::abs(c) > 1e-9)) throw SemValor{};
  return std::sin(a) / c;
}

// Runs the computation; any missing value or non-finite result gives an empty optional.
template <class F>
Valor calcula(F f) noexcept {
  try {
    const double r = f();
    if (!std::isfinite(r)) return std::nullopt;
    return r;
  } catch (...) {
    return std::nullopt;
  }
}
template <class F>
PontoOpcional calcula_ponto(F f) noexcept {
  try {
    const Ponto p = f();
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
    return p;
  } catch (...) {
    return std::nullopt;
  }
}

// 20°, the angle of the radius call-outs' tips.
inline double vinte_graus() { return std::atan(1.0) * 4 / 9; }

// A pass column as a number in the regional notation; empty or not a number gives nothing.
Valor numero_coluna(const Projeto& prj, int passe, int coluna);
// The same with an empty column reading 0 (fillet radii, as the outlines read them).
Valor numero_coluna_ou_zero(const Projeto& prj, int passe, int coluna);
// The text of a pass column ("" for a pass outside the table).
std::string texto_coluna(const Projeto& prj, int passe, int coluna);
// A result slot of the pass (nothing for a pass outside the table or a non-finite value).
Valor resultado_passe(const Projeto& prj, int passe, int slot);
// The x and y of a point of the contour table.
Valor contorno_x(const TabelaContorno& t, int ponto);
Valor contorno_y(const TabelaContorno& t, int ponto);

// A needed template size rounded up to the standard series (single precision, as handed over).
inline double tamanho_chapelona(double necessario) {
  return ::arredonda_altura_chapelona(static_cast<float>(necessario));
}

// The side allowance of a template plate: 40 mm when the groove's half opening reaches 100 mm.
inline double folga_chapelona(double meia_abertura) { return meia_abertura >= 100 ? 40 : 20; }

}  // namespace cotas
