// Test helpers of the diamond, oval, box-oval and round fillings: a project holding the bar that
// leaves pass p-1 and the groove of pass p, and numeric integration of a section's outline.
#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/projeto.h"
#include "platform/strings.h"

namespace teste_canal {

inline const double kPi = 4 * std::atan(1.0);

// The bar that leaves pass p-1, as its result row and columns hold it.
struct Barra {
  Barra() = default;
  Barra(std::string tipo_, double largura_, double altura_, double area_, double raio_luz_, double raio_fundo_,
        std::string medida_auxiliar_ = "0")
      : tipo(std::move(tipo_)), largura(largura_), altura(altura_), area(area_), raio_luz(raio_luz_),
        raio_fundo(raio_fundo_), medida_auxiliar(std::move(medida_auxiliar_)) {}
  std::string tipo;    // groove type of pass p-1
  double largura = 0;  // slot 2
  double altura = 0;   // slot 50
  double area = 0;     // slot 3
  double raio_luz = 0;    // slot 22
  double raio_fundo = 0;  // slot 49
  std::string medida_auxiliar = "0";  // column 20
  double corda_luz = 0;               // slot 54
  std::vector<std::string> colunas;   // columns 1.. of pass p-1
};

// A project whose pass p has the groove `tipo` with the columns 1.. given, after the bar `b`.
// No temperature is given, so the spread step leaves the exit width as the test sets it.
inline std::unique_ptr<Projeto> projeto_com(const Barra& b, const std::string& tipo, const std::vector<std::string>& colunas,
                                            int p = 3) {
  auto prj = std::make_unique<Projeto>();
  prj->dados_equip[p - 1][1] = b.tipo;
  auto& ant = prj->resultados_passe[p - 1];
  ant[2] = b.largura;
  ant[50] = b.altura;
  ant[3] = b.area;
  ant[22] = b.raio_luz;
  ant[49] = b.raio_fundo;
  ant[54] = b.corda_luz;
  prj->dados_passe[p - 1][20] = b.medida_auxiliar;
  for (size_t i = 0; i < b.colunas.size(); ++i) prj->dados_passe[p - 1][i + 1] = b.colunas[i];
  prj->dados_equip[p][1] = tipo;
  for (size_t i = 0; i < colunas.size(); ++i) prj->dados_passe[p][i + 1] = colunas[i];
  return prj;
}

// The display name of a groove type text number; empty while the string table lacks it.
inline std::string nome(int numero) { return texto(numero, 0); }

// Simpson's rule over [a, b].
inline double integra(const std::function<double(double)>& f, double a, double b, int n = 20000) {
  if (n % 2) ++n;
  const double h = (b - a) / n;
  double s = f(a) + f(b);
  for (int i = 1; i < n; ++i) s += f(a + i * h) * (i % 2 ? 4 : 2);
  return s * h / 3;
}

// Length of the curve y(x) over [a, b], as a fine polyline.
inline double comprimento(const std::function<double(double)>& y, double a, double b, int n = 200000) {
  double l = 0, x0 = a, y0 = y(a);
  for (int i = 1; i <= n; ++i) {
    const double x1 = a + (b - a) * i / n, y1 = y(x1);
    l += std::hypot(x1 - x0, y1 - y0);
    x0 = x1;
    y0 = y1;
  }
  return l;
}

// Height of a circle of radius r centred at (xc, yc) above y = 0, at x (upper half).
inline double arco(double r, double xc, double yc, double x) {
  const double d = r * r - (x - xc) * (x - xc);
  return yc + std::sqrt(d > 0 ? d : 0);
}

}  // namespace teste_canal
