/*
 * Supplies each per-pass bar chart with its texts, the function that yields the value of a pass,
 * and the scale; grafico_por_passe does the rest. Results are read in two ways: resultado keeps a
 * missing one apart as an empty optional, for a slot charted as it stands, while valor turns it
 * into 0 for arithmetic, which is why the computed charts go through com_resultado first. The
 * lambdas hold the project by reference and are used up before each chart function returns.
 */
#include "calc/graficos/graficos_passe.h"

#include "calc/graficos/eixo_gaiolas.h"
#include "model/campos.h"
#include "model/conversao.h"
#include "model/projeto.h"
#include "model/resultado_calculado.h"
#include "platform/strings.h"
#include "platform/vbnum.h"

#include <cmath>

#include "calc/desenho/setas.h"

namespace {

// A result slot of a pass; none for a pass the last calculation did not calculate (its bar is
// left out of the chart).
std::optional<double> resultado(const Projeto& prj, int passe, int s) {
  const ResultadoPasse* r = resultado_calculado(prj, passe);
  if (!r) return std::nullopt;
  return (*r)[static_cast<std::size_t>(s)];
}

// A value of pass p read from its results, none without them.
template <class F>
std::function<std::optional<double>(int)> com_resultado(const Projeto& prj, F valor) {
  // Copies valor but refers to prj, so the function must not outlive the project. The declared
  // return type also picks the overload of grafico_por_passe: a bare lambda returning double would
  // fit two of those that take a lower-bound rule.
  return [&prj, valor](int p) -> std::optional<double> {
    if (!passe_calculado(prj, p)) return std::nullopt;
    return valor(p);
  };
}

double valor(const Projeto& prj, int passe, int s) { return resultado(prj, passe, s).value_or(0); }

}  // namespace

platform::ChartDescription grafico_tempo_laminacao(const Projeto& prj) {
  const int d = prj.deslocamento_idioma;
  return grafico_por_passe(prj, texto(163, d), texto(296, d),
                           [&](int p) { return resultado(prj, p, slot::tempo_laminacao); },
                           RegraLimiteInferior::CincoAbaixo);
}

platform::ChartDescription grafico_forca(const Projeto& prj) {
  const int d = prj.deslocamento_idioma;
  return grafico_por_passe(prj, texto(590, d), texto(591, d),
                           [&](int p) { return resultado(prj, p, slot::forca_laminacao); },
                           RegraLimiteInferior::DezAbaixoComMargem);
}

platform::ChartDescription grafico_alargamento(const Projeto& prj) {
  const int d = prj.deslocamento_idioma;
  return grafico_por_passe(
      prj, texto(171, d), texto(282, d),
      com_resultado(prj, [&prj](int p) -> double {
        // The entry width is kept with the pass before, so 52.4 here against 48.15 there gives a
        // spread of 4.25. If the pass before has no results, its width counts as 0 and the whole
        // exit width remains.
        const double v = valor(prj, p, slot::largura_saida) - valor(prj, p - 1, slot::largura_entrada_seguinte);
        // As the chart received it: the text of the mask read back, so rounded to two decimals.
        return platform::parse_number_pt(platform::format_mask(v, "###,##0.00")).value_or(0);
      }),
      RegraLimiteInferior::DezNoOuAbaixo);
}

platform::ChartDescription grafico_resistencia(const Projeto& prj) {
  const int d = prj.deslocamento_idioma;
  // Read once for the whole chart; a factor that is not a number leaves the resistance as
  // calculated, while 1.1 turns 120 into 132.
  const auto fator = numero_de(prj.dados_gerais[campo_geral::fator_endurecimento], d);
  return grafico_por_passe(prj, texto(592, d), texto(593, d),
                           com_resultado(prj, [&prj, fator](int p) -> double {
                             const double r = valor(prj, p, slot::resistencia_deformacao);
                             return fator ? r * *fator : r;
                           }),
                           RegraLimiteInferior::DezAbaixo);
}

namespace {

std::string tipo_canal(const Projeto& prj, int passe) {
  // pega_raiobarra also asks for passe − 1, which can fall to 0; an index outside the rows gives
  // an empty type, which entre matches with nothing.
  if (passe < 1 || passe > kMaxPasses) return {};
  return prj.dados_equip[static_cast<std::size_t>(passe)][col_equip::tipo_canal];
}

bool entre(const std::string& tipo, std::initializer_list<int> textos, int d) {
  for (int n : textos)
    if (tipo == texto(n, d) && !texto(n, d).empty()) return true;
  return false;
}

EscalaDe inteiros(int passo, bool no_ou_abaixo, bool limita_zero) {
  return [=](const std::vector<double>& v) { return escala_numeros_inteiros(v, passo, no_ou_abaixo, limita_zero); };
}
EscalaDe razao(double passo, double deslocamento) {
  return [=](const std::vector<double>& v) { return escala_razao(v, passo, deslocamento); };
}

}  // namespace

// Ratio of the radius the incoming bar brings to the bottom radius of this pass. For the groove
// types tested first the bar radius stays 0; otherwise the type of the pass before decides whether
// its raio_luz or its raio_fundo is taken, and a type in neither list also leaves 0. With 30 from
// the pass before and 24 here the result is 1.25.
double pega_raiobarra(const Projeto& prj, int passe) {
  const int d = prj.deslocamento_idioma;
  double raio_barra = 0;
  if (!entre(tipo_canal(prj, passe), {226, 233, 362, 363, 371}, d)) {
    const std::string anterior = tipo_canal(prj, passe - 1);
    if (entre(anterior, {362, 365, 353, 369, 354, 358}, d))
      raio_barra = valor(prj, passe - 1, slot::raio_luz);
    else if (entre(anterior, {363, 360, 364, 371, 370, 357, 359, 372, 361, 368}, d))
      raio_barra = valor(prj, passe - 1, slot::raio_fundo);
  }
  const double r = valor(prj, passe, slot::raio_fundo);
  return r > 0 ? raio_barra / r : 0;
}

platform::ChartDescription grafico_temperatura(const Projeto& prj) {
  const int d = prj.deslocamento_idioma;
  platform::ChartDescription g = grafico_por_passe(
      prj, texto(568, d), texto(373, d),
      [&](int p) -> std::optional<double> {
        // The temperature is input data, not a result slot, so it has its own check in place of
        // com_resultado.
        if (!temperatura_entrada_atual(prj, p)) return std::nullopt;
        return numero_de(prj.dados_equip[static_cast<std::size_t>(p)][col_equip::temperatura_barra], d);
      },
      inteiros(10, false, false));
  // A temperature that is not a number writes no value: the bar keeps what the chart showed there.
  g.keep_grid = true;
  return g;
}

platform::ChartDescription grafico_reducao_area(const Projeto& prj) {
  const int d = prj.deslocamento_idioma;
  return grafico_por_passe(
      prj, texto(570, d), texto(571, d), [&](int p) -> std::optional<double> { return resultado(prj, p, slot::reducao_area); },
      inteiros(10, false, false));
}

platform::ChartDescription grafico_raio_barra(const Projeto& prj) {
  const int d = prj.deslocamento_idioma;
  return grafico_por_passe(
      prj, texto(928, d), texto(928, d), com_resultado(prj, [&prj](int p) { return pega_raiobarra(prj, p); }),
      razao(0.5, 0.5));
}

platform::ChartDescription grafico_largura_altura(const Projeto& prj) {
  const int d = prj.deslocamento_idioma;
  return grafico_por_passe(
      prj, texto(930, d), texto(930, d),
      com_resultado(prj, [&prj](int p) {
        const double h = valor(prj, p, slot::altura_saida);
        return h > 0 ? valor(prj, p, slot::largura_saida) / h : 0;
      }),
      razao(0.5, 0.5));
}

platform::ChartDescription grafico_largura_canal(const Projeto& prj) {
  const int d = prj.deslocamento_idioma;
  return grafico_por_passe(
      prj, texto(929, d), texto(929, d),
      com_resultado(prj, [&prj](int p) {
        // An exit width of 57 in a groove 60 wide gives 0.95; with that as the largest ratio the
        // scale runs to 1 + 0.2 + 0.4 = 1.6 in 8 divisions.
        const double w = valor(prj, p, slot::largura_canal);
        return w > 0 ? valor(prj, p, slot::largura_saida) / w : 0;
      }),
      razao(0.2, 0.4));
}

platform::ChartDescription grafico_angulo_contato(const Projeto& prj) {
  const int d = prj.deslocamento_idioma;
  const double pi = prj.constantes.pi > 0 ? prj.constantes.pi : 4 * std::atan(1.0);
  return grafico_por_passe(
      prj, texto(937, d), texto(937, d),
      com_resultado(prj, [&prj, pi](int p) -> double {
        const double mu = valor(prj, p, slot::coeficiente_atrito);
        const double a = valor(prj, p, slot::angulo_contato);
        // The negated test also sends a NaN to 0, and a coefficient of 0 never reaches the
        // division by its arctangent.
        if (!(mu > 0 && a > 0)) return 0.0;
        const double contato = converte_radianos_graus(static_cast<float>(a), pi);
        // Contact angle over friction angle, both in degrees: a coefficient of 0.4 gives about
        // 21.8°, so a contact angle of 18° charts as about 0.83. Above 1 the contact angle is the
        // larger.
        return contato / (std::atan(mu) * 180 / pi);
      }),
      razao(0.2, 0.4));
}

platform::ChartDescription grafico_producao(const Projeto& prj) {
  const int d = prj.deslocamento_idioma;
  // A gap between billets that is not a number counts as no gap.
  const double gap = numero_de(prj.dados_gerais[campo_geral::gap_entre_tarugos], d).value_or(0);
  return grafico_por_passe(
      prj, texto(155, d), texto(293, d),
      com_resultado(prj, [&prj, gap](int p) -> double {
        const double q = valor(prj, p, slot::producao);
        const double t = valor(prj, p, slot::tempo_laminacao);
        if (!(q > 0) || gap + t == 0) return 0.0;
        // Keeps the share of the cycle spent rolling: a time of 45 and a gap of 5 keep 0.9 of the
        // production, so 80 becomes 72.
        return t / (gap + t) * q;
      }),
      inteiros(10, false, true));
}

platform::ChartDescription grafico_velocidade_saida(const Projeto& prj) {
  const int d = prj.deslocamento_idioma;
  // Uses the at-or-below rule with step 5: a slowest pass at 0.9 is cut to 0 and the axis starts
  // at 0, where the strict rule would start it at −5.
  return grafico_por_passe(
      prj, texto(172, d), texto(299, d),
      [&](int p) -> std::optional<double> { return resultado(prj, p, slot::velocidade_saida); },
      inteiros(5, true, false));
}
