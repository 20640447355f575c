/*
 * Sets the load or speed of the rolled passes beside the motor that drives their stand, and their
 * production beside the furnace capacity. Each chart takes its rows from linhas_passes, builds the
 * frame and labels from them, then walks the same rows again and gives each series one entry per
 * row, so that bars and labels stay aligned. The power and torque charts share one routine and
 * differ in texts, result slots and the function that rates the motor. A running maximum sets one
 * scale for both value axes, so the scale is applied after the loop.
 */
#include "calc/graficos/graficos_motores.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "calc/relatorios/linhas_passes.h"
#include "model/campos.h"
#include "model/conversao.h"
#include "model/motores.h"
#include "model/projeto.h"
#include "model/resultado_calculado.h"
#include "platform/strings.h"
#include "platform/vbnum.h"

namespace {

constexpr platform::Rgb kVermelho{255, 0, 0};
constexpr platform::Rgb kAmarelo{255, 255, 0};
constexpr platform::Rgb kAzul{65, 105, 225};
constexpr platform::Rgb kVerde{152, 251, 152};

// A result slot of a pass; 0 for a pass the last calculation did not calculate, which the charts
// give no bar (passe_calculado).
double resultado(const Projeto& prj, int passe, int s) {
  const ResultadoPasse* r = resultado_calculado(prj, passe);
  return r ? (*r)[static_cast<std::size_t>(s)] : 0;
}

std::optional<double> relacao(const Projeto& prj, int passe) {
  if (passe < 1 || passe > kMaxPasses) return std::nullopt;
  return numero_de(prj.dados_equip[static_cast<std::size_t>(passe)][col_equip::relacao_transmissao],
                   prj.deslocamento_idioma);
}

// motor_da_gaiola gives a position from 1, and 0 or less is read as no motor. The pointer leads
// into prj itself, so it holds only while the motor list is left in place.
const RegistroMotor* motor_do_passe(const Projeto& prj, const LinhaLaminada& l) {
  const int k = motor_da_gaiola(prj, l.trem, l.posicao);
  return k > 0 ? &prj.motores_laminador[static_cast<std::size_t>(k)] : nullptr;
}

platform::Series serie(const std::string& nome, platform::Rgb cor, int pilha, bool secundario = false) {
  platform::Series s;
  s.name = nome;
  s.style = platform::SeriesStyle::Bars;
  s.color = cor;
  s.stack_group = pilha;
  s.secondary_axis = secundario;
  return s;
}

platform::ChartDescription moldura(const Projeto& prj, int titulo, const std::vector<LinhaLaminada>& linhas) {
  platform::ChartDescription d;
  d.title = texto(titulo, prj.deslocamento_idioma);
  d.legend = true;
  // Starts at row 1, as do the loops that fill the series; both must skip the same row or the bars
  // would stand under the wrong stand.
  for (std::size_t i = 1; i < linhas.size(); ++i) d.categories.push_back(linhas[i].gaiola);
  d.x_axis.title = texto(569, prj.deslocamento_idioma);
  return d;
}

// The three stacked load series and the motor series of the power and torque charts.
platform::ChartDescription carga_contra_motor(const Projeto& prj, int titulo, std::array<int, 4> legendas,
                                              int slot_vazio, int slot_total, int slot_laminacao,
                                              double (*valor_motor)(const Projeto&, const RegistroMotor*, int)) {
  const int d = prj.deslocamento_idioma;
  const std::vector<LinhaLaminada> linhas = linhas_passes(prj);
  platform::ChartDescription g = moldura(prj, titulo, linhas);
  platform::Series vazio = serie(texto(legendas[0], d), kVermelho, 1);
  platform::Series atrito = serie(texto(legendas[1], d), kAmarelo, 1);
  platform::Series laminacao = serie(texto(legendas[2], d), kAzul, 1);
  platform::Series motor = serie(texto(legendas[3], d), kVerde, 0, true);
  double maior = 0;
  for (std::size_t i = 1; i < linhas.size(); ++i) {
    const int p = linhas[i].indice;
    const double m = valor_motor(prj, motor_do_passe(prj, linhas[i]), p);
    // The motor value is entered before the check on the results, so a pass that was not
    // calculated still shows its motor.
    motor.values.emplace_back(m);
    maior = std::max(maior, m);
    if (!passe_calculado(prj, p)) {
      for (platform::Series* s : {&laminacao, &vazio, &atrito}) s->values.emplace_back(std::nullopt);
      continue;
    }
    const double v = resultado(prj, p, slot_vazio), l = resultado(prj, p, slot_laminacao);
    // Friction is not read from a slot: it is what the total leaves after rolling and idle load,
    // so the stack adds up to the total. A total of 500 with 400 and 30 leaves 70.
    const double a = resultado(prj, p, slot_total) - l - v;
    laminacao.values.emplace_back(l);
    vazio.values.emplace_back(v);
    atrito.values.emplace_back(a);
    maior = std::max({maior, m, l, v, a + v + l});
  }
  // The list copies the series, so it has to be built after the loop has filled them.
  g.series = {vazio, atrito, laminacao, motor};
  escala_a_partir_de_zero(g, maior);
  return g;
}

double potencia_motor(const Projeto& prj, const RegistroMotor* m, int) {
  if (!m) return 0;
  return numero_de(m->potencia_nominal, prj.deslocamento_idioma).value_or(0);
}

// The torque the motor delivers at the rolls: its nominal torque times the pass's gear ratio. No
// motor, a rating that is not a number, a base speed of 0 or a gear ratio that is not a number: 0.
double torque_motor(const Projeto& prj, const RegistroMotor* m, int passe) {
  if (!m) return 0;
  const int d = prj.deslocamento_idioma;
  // Checked before leading_number reads the same fields, so a rating that is not a number ends as
  // 0 and not as whatever leading_number makes of it.
  if (!numero_de(m->potencia_nominal, d) || !numero_de(m->rotacao_base_nominal, d)) return 0;
  const auto t = calcula_torque(static_cast<float>(platform::leading_number(m->rotacao_base_nominal)),
                                static_cast<float>(platform::leading_number(m->potencia_nominal)));
  const auto i = relacao(prj, passe);
  return t && i ? *t * *i : 0;
}

}  // namespace

// A maior of 47.9 is cut to 47 and gives 47 + 5 − 2 = 50; 50 itself gives 55, and a zero, negative
// or non-finite maximum gives 5. Both axes need the same bounds, or a motor bar on the secondary
// axis could not be compared in height with the loads.
void escala_a_partir_de_zero(platform::ChartDescription& d, double maior) {
  const double M = std::isfinite(maior) ? std::floor(std::max(0.0, maior)) : 0;
  const double alto = M + 5 - std::fmod(M, 5);
  for (platform::Axis* a : {&d.y_axis, &d.y2_axis}) {
    a->min = 0;
    a->max = alto;
    a->tick_count = 6;
    a->title.clear();
  }
}

platform::ChartDescription grafico_potencia_total(const Projeto& prj) {
  // The texts go in as idle, friction, rolling, motor and the slots as idle, total, rolling; all
  // are plain ints, so a swapped pair would still compile and mislabel the bars.
  return carga_contra_motor(prj, 572, {575, 576, 574, 573}, slot::potencia_vazio, slot::potencia_total,
                            slot::potencia_laminacao, potencia_motor);
}

platform::ChartDescription grafico_torque_total(const Projeto& prj) {
  return carga_contra_motor(prj, 577, {580, 581, 579, 578}, slot::torque_vazio, slot::torque_total,
                            slot::torque_laminacao, torque_motor);
}

platform::ChartDescription grafico_rotacao_motor(const Projeto& prj) {
  const int d = prj.deslocamento_idioma;
  const std::vector<LinhaLaminada> linhas = linhas_passes(prj);
  platform::ChartDescription g = moldura(prj, 582, linhas);
  platform::Series passe = serie(texto(583, d), kAzul, 0);
  platform::Series maxima = serie(texto(545, d), kVerde, 0, true);
  double maior = 0;
  for (std::size_t i = 1; i < linhas.size(); ++i) {
    const int p = linhas[i].indice;
    const RegistroMotor* m = motor_do_passe(prj, linhas[i]);
    const double rmax = m ? platform::leading_number(m->rotacao_maxima) : 0;
    maxima.values.emplace_back(rmax);
    maior = std::max(maior, rmax);
    if (!passe_calculado(prj, p)) {
      passe.values.emplace_back(std::nullopt);
      continue;
    }
    // A motor without inverter runs at its maximum speed whatever the pass asks.
    if (m && m->tipo_do_motor == texto(483, d) && numero_de(m->rotacao_maxima, d)) {
      passe.values.emplace_back(*numero_de(m->rotacao_maxima, d));
      continue;
    }
    // The motor speed the pass needs: roll speed times gear ratio, to one decimal; none without a
    // gear ratio.
    std::optional<double> v;
    // A ratio of 3.5 and a roll speed of 101.23 give 354.305, charted as 354.3 after the trip
    // through the mask text.
    if (const auto i_ = relacao(prj, p))
      v = platform::parse_number_pt(platform::format_mask(*i_ * resultado(prj, p, slot::rotacao_cilindro), "0.0"));
    if (v) maior = std::max(maior, *v);
    passe.values.push_back(v);
  }
  g.series = {passe, maxima};
  escala_a_partir_de_zero(g, maior);
  return g;
}

platform::ChartDescription grafico_producao_forno(const Projeto& prj) {
  const int d = prj.deslocamento_idioma;
  const std::vector<LinhaLaminada> linhas = linhas_passes(prj);
  platform::ChartDescription g = moldura(prj, 588, linhas);
  platform::Series producao = serie(texto(82, d), kAzul, 0);
  platform::Series forno = serie(texto(589, d), kVerde, 0);
  const double capacidade = numero_de(prj.dados_gerais[campo_geral::capacidade_forno], d).value_or(0);
  // A gap between billets that is not a number counts as no gap.
  const double gap = numero_de(prj.dados_gerais[campo_geral::gap_entre_tarugos], d).value_or(0);
  double maior = 0;
  for (std::size_t i = 1; i < linhas.size(); ++i) {
    const int p = linhas[i].indice;
    forno.values.emplace_back(capacidade);
    maior = std::max(maior, capacidade);
    if (!passe_calculado(prj, p)) {
      producao.values.emplace_back(std::nullopt);
      continue;
    }
    const double q = resultado(prj, p, slot::producao), t = resultado(prj, p, slot::tempo_laminacao);
    // Spreads the production of the pass over rolling time plus gap: 60 with a time of 50 and a
    // gap of 10 gives 60 · 50 / 60 = 50, while a gap of 0 leaves it at 60. The test on the sum
    // avoids a division by zero.
    const double v = q > 0 && gap + t != 0 ? q * t / (gap + t) : 0;
    producao.values.emplace_back(v);
    maior = std::max(maior, v);
  }
  g.series = {producao, forno};
  escala_a_partir_de_zero(g, maior);
  return g;
}

int ngaiolasmotor(const Projeto& prj, int indice) {
  if (indice < 1 || indice > kMaxMotores) return 0;
  const std::string& nome = prj.motores_laminador[static_cast<std::size_t>(indice)].nome_do_motor;
  int n = 0;
  // Trains and stands count from 1, and both totals are cut to the array limits so that a larger
  // stored count cannot read past them.
  for (int t = 1; t <= std::min<int>(prj.total_trens, kMaxTrens); ++t) {
    const RegistroTrem& tr = prj.trens_laminador[static_cast<std::size_t>(t)];
    for (int g = 1; g <= std::min<int>(tr.numero_de_gaiolas, kMaxGaiolas); ++g)
      if (tr.gaiolas.motor_de_acionamento[static_cast<std::size_t>(g)].to_text() == nome) ++n;
  }
  return n;
}
