/*
 * Two calculators fill MedidasAbaulado from the value confirmed last. abaulado_cabe then judges
 * the result. quociente and arco_seno take and return optionals, so a missing value passes on
 * through the formulas.
 */
#include "calc/desenho/abaulado.h"

#include <cmath>

#include "model/conversao.h"

namespace {

std::optional<double> quociente(std::optional<double> a, std::optional<double> b) {
  if (!a || !b || *b == 0 || !std::isfinite(*a) || !std::isfinite(*b)) return std::nullopt;
  const double q = *a / *b;
  // Finite operands can still overflow, as 1e300 / 1e-300 does.
  return std::isfinite(q) ? std::optional<double>(q) : std::nullopt;
}

// arcsin as atan(x / sqrt(|1 − x²|)): no value at ±1.
std::optional<double> arco_seno(std::optional<double> x) {
  if (!x) return std::nullopt;
  const auto q = quociente(*x, std::sqrt(std::fabs(1.0 - *x * *x)));
  if (!q) return std::nullopt;
  return std::atan(*q);
}

}  // namespace

MedidasAbaulado calcula_abaulado_concavo(double c, double r, const std::string& ultimo, double raio_abaulado,
                                         double flecha_abaulado) {
  MedidasAbaulado m;
  if (ultimo == "raio") {
    m.raio = raio_abaulado;
    m.angulo = arco_seno(quociente(c, raio_abaulado + r));
    if (m.angulo) m.flecha = raio_abaulado * (1 - std::cos(*m.angulo));
  } else if (ultimo == "flecha") {
    const double f = flecha_abaulado;
    m.flecha = f;
    // With c = 10, r = 2 and f = 1, R = (100 − 4 + 1) / 2 = 48.5.
    m.raio = quociente(c * c - r * r + (r - f) * (r - f), 2 * f);
    if (m.raio) m.angulo = arco_seno(quociente(c, *m.raio + r));
  }
  return m;
}

MedidasAbaulado calcula_abaulado_convexo(double corda, const std::string& ultimo, double raio_abaulado,
                                         double flecha_abaulado) {
  MedidasAbaulado m;
  if (ultimo == "raio") {
    m.raio = raio_abaulado;
    m.angulo = arco_seno(quociente(corda / 2, raio_abaulado));
    if (m.angulo) {
      // d runs from the arc's centre to the chord: radius 5 and chord 6 give 3 / 0.75 = 4, so the
      // sagitta is 1.
      const auto d = quociente(corda / 2, std::tan(*m.angulo));
      if (d) m.flecha = raio_abaulado - *d;
    }
  } else if (ultimo == "flecha") {
    const double f = flecha_abaulado;
    m.flecha = f;
    // The angle stays empty here; abaulado_cabe asks for one only when the crown is concave.
    m.raio = quociente(corda * corda + 4 * f * f, 8 * f);
  }
  return m;
}

bool abaulado_cabe(const MedidasAbaulado& m, bool concavo, double meia_largura, double profundidade) {
  if (!m.raio || !m.flecha || (concavo && !m.angulo)) return false;
  // The confirmed value was copied in without passing through quociente, so it may still be
  // infinite or NaN.
  if (!std::isfinite(*m.raio) || !std::isfinite(*m.flecha)) return false;
  return *m.raio >= meia_largura && *m.flecha > 0 && *m.flecha <= profundidade;
}

std::optional<double> le_valor_abaulado(const std::string& texto, int deslocamento_idioma) {
  return numero_de(texto, deslocamento_idioma);
}
