/*
 * Builds the stand axis and the value scales of the per-pass charts and assembles the one-series
 * bar chart from them. The chart builder takes the axis first, asks the caller's function for the
 * value of each pass on it, and only then hands the collected values to the scale function, since
 * the bounds depend on the whole set. The overloads that take a lower-bound rule end in that
 * general builder.
 */
#include "calc/graficos/eixo_gaiolas.h"

#include <algorithm>
#include <cmath>

#include "calc/relatorios/linhas_passes.h"
#include "platform/strings.h"
#include "model/projeto.h"

namespace {

// The largest whole number not above the value (Int).
int inteiro(double v) {
  // Clamping to ±1e9 keeps the cast to int defined and leaves room for the M + 5 and m − 200
  // worked out from it later.
  const double f = std::floor(v);
  return f > 1e9 ? 1000000000 : f < -1e9 ? -1000000000 : static_cast<int>(f);
}

bool multiplo(int i, int k) { return i % k == 0; }

}  // namespace

EixoGaiolas monta_eixo_gaiolas(const Projeto& prj) {
  EixoGaiolas e;
  const std::vector<LinhaLaminada> linhas = linhas_passes(prj);
  for (std::size_t i = 1; i < linhas.size(); ++i) {
    e.passes.push_back(linhas[i].indice);
    e.rotulos.push_back(linhas[i].gaiola);
  }
  return e;
}

int limite_inferior(RegraLimiteInferior regra, int m, int M) {
  switch (regra) {
    case RegraLimiteInferior::CincoAbaixo:
      for (int i = m - 1; i >= m - 5; --i)
        if (multiplo(i, 5)) return i;
      break;
    case RegraLimiteInferior::DezAbaixo:
      for (int i = m - 1; i >= m - 10; --i)
        if (multiplo(i, 10)) return i;
      break;
    case RegraLimiteInferior::DezNoOuAbaixo:
      for (int i = m; i >= m - 10; --i)
        if (multiplo(i, 10)) return i;
      break;
    case RegraLimiteInferior::DezAbaixoComMargem:
      // With m = 325 and M = 520 the margin is 39: 290 lies only 35 below, so 280 is taken. A
      // spread beyond 1000 asks for more than the 200 steps searched and leaves m itself.
      for (int i = m - 1; i >= m - 200; --i)
        if (multiplo(i, 10) && m - i > 0.2 * (M - m)) return i;
      break;
  }
  return m;
}

EscalaValores ajusta_escala_valores(const std::vector<double>& valores, RegraLimiteInferior regra) {
  EscalaValores e;
  if (valores.empty()) return e;
  double maximo = 0, minimo = 9999999;
  for (double v : valores) {
    if (!std::isfinite(v)) continue;
    maximo = std::max(maximo, v);
    minimo = std::min(minimo, v);
  }
  const int M = inteiro(maximo), m = inteiro(minimo);
  const int baixo = std::max(0, limite_inferior(regra, m, M));
  // Values from 22.4 to 47.9 give M = 47 and 47 + 5 − 2 = 50; an M of 50 moves on to 55.
  const int alto = M + 5 - ((M % 5) + 5) % 5;
  // With only non-finite values m keeps its starting 9999999, which ends here with the default
  // scale.
  if (alto <= baixo) return e;
  e.minimo = baixo;
  e.maximo = alto;
  return e;
}

EscalaValores escala_numeros_inteiros(const std::vector<double>& valores, int passo, bool no_ou_abaixo,
                                      bool limita_zero) {
  EscalaValores e;
  if (valores.empty() || passo < 1) return e;
  double maximo = 0, minimo = 999999999;
  for (double v : valores) {
    if (!std::isfinite(v)) continue;
    maximo = std::max(maximo, v);
    minimo = std::min(minimo, v);
  }
  const int M = inteiro(maximo), m = inteiro(minimo);
  int baixo = m;
  for (int i = no_ou_abaixo ? m : m - 1; i >= m - passo; --i)
    if (multiplo(i, passo)) {
      baixo = i;
      break;
    }
  if (limita_zero) baixo = std::max(0, baixo);
  const int alto = M + 5 - ((M % 5) + 5) % 5;
  if (alto <= baixo) return e;
  e.minimo = baixo;
  e.maximo = alto;
  return e;
}

EscalaValores escala_razao(const std::vector<double>& valores, double passo, double deslocamento) {
  double maximo = 0;
  for (double v : valores)
    if (std::isfinite(v)) maximo = std::max(maximo, v);
  EscalaValores e;
  e.minimo = 0;
  e.maximo = std::min(5.0, std::floor(maximo + 0.5) + passo + deslocamento);
  // A largest value of 1.1 with 0.2 and 0.4 gives 1 + 0.6 = 1.6 and 8 divisions. The rounding
  // matters because grafico_por_passe truncates divisao to an int, and such a quotient need not
  // come out exactly whole.
  e.divisao = passo > 0 ? std::round(e.maximo / passo) : 5;
  return e;
}

platform::ChartDescription grafico_por_passe(const Projeto& prj, const std::string& titulo, const std::string& legenda,
                                             const std::function<std::optional<double>(int)>& valor,
                                             const EscalaDe& escala) {
  platform::ChartDescription d;
  d.type = platform::ChartType::Categories;
  d.title = titulo;
  d.legend = true;
  const EixoGaiolas eixo = monta_eixo_gaiolas(prj);
  d.categories = eixo.rotulos;
  platform::Series s;
  s.name = legenda;
  s.style = platform::SeriesStyle::Bars;
  s.color = kAzulBarras;
  std::vector<double> valores;
  for (int p : eixo.passes) {
    const std::optional<double> v = valor(p);
    // The series keeps a missing value as missing, while the 0 entered here can pull the lower
    // bound of the scale down.
    valores.push_back(v.value_or(0));
    s.values.push_back(v);
  }
  d.series.push_back(std::move(s));
  d.x_axis.title = texto(569, prj.deslocamento_idioma);
  const EscalaValores e = escala(valores);
  d.y_axis.min = e.minimo;
  d.y_axis.max = e.maximo;
  d.y_axis.tick_count = static_cast<int>(e.divisao) + 1;  // major divisions + 1 ticks
  return d;
}

platform::ChartDescription grafico_por_passe(const Projeto& prj, const std::string& titulo, const std::string& legenda,
                                             const std::function<double(int)>& valor, RegraLimiteInferior regra) {
  // The spelled-out optional return type selects the overload below; a lambda returning plain
  // double would fit both function types and be ambiguous.
  return grafico_por_passe(
      prj, titulo, legenda, [&](int p) -> std::optional<double> { return valor(p); }, regra);
}

platform::ChartDescription grafico_por_passe(const Projeto& prj, const std::string& titulo, const std::string& legenda,
                                             const std::function<std::optional<double>(int)>& valor,
                                             RegraLimiteInferior regra) {
  return grafico_por_passe(prj, titulo, legenda, valor,
                           [regra](const std::vector<double>& v) { return ajusta_escala_valores(v, regra); });
}
