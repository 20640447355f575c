#include "calc/ferramentas/tensoes.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "calc/relatorios/linhas_passes.h"
#include "model/campos.h"
#include "model/consultas.h"
#include "model/conversao.h"
#include "model/projeto.h"
#include "model/resultado_calculado.h"
#include "platform/vbnum.h"

namespace {

// The continuous production of a calculated pass; none for any other row.
std::optional<double> producao(const Projeto& prj, int passe) {
  const ResultadoPasse* r = resultado_calculado(prj, passe);
  if (!r) return std::nullopt;
  return (*r)[slot::producao];
}

// Int(): the largest whole number not above the value.
long inteiro(double v) { return static_cast<long>(std::floor(v)); }

}  // namespace

std::optional<double> retorna_tensao(const Projeto& prj, int trem, int gaiola, int passe) {
  const std::optional<double> q2 = producao(prj, passe);
  if (!q2) return std::nullopt;
  if (trem <= 1 && gaiola <= 1) return 0;
  const std::optional<double> q1 = producao(prj, passe - 1);
  if (!q1) return std::nullopt;
  if (!(*q1 > 0)) return 0;
  const double t = 100.0 * (*q2 - *q1) / *q1;
  return std::isfinite(t) ? platform::round_half_even(t, 2) : 0;
}

double limite_escala_tensoes(const std::vector<std::optional<double>>& todas) {
  std::vector<double> tensoes;
  for (const auto& t : todas)
    if (t) tensoes.push_back(*t);
  if (tensoes.empty()) return 3;
  const auto [mn, mx] = std::minmax_element(tensoes.begin(), tensoes.end());
  double maximo = std::max(0.0, *mx);  // the running maximum starts at 0
  long minimo = inteiro(*mn);
  long topo = inteiro(maximo);
  minimo -= ((minimo % 3) + 3) % 3;      // largest multiple of 3 not above
  topo += 3 - ((topo % 3) + 3) % 3;      // next multiple of 3 strictly above
  return static_cast<double>(std::max(std::labs(minimo), std::labs(topo)));
}

double divisao_escala_tensoes(double limite) { return limite >= 100 ? 10 : limite; }

TensoesPasses calcula_tensoes(const Projeto& prj) {
  TensoesPasses r;
  const int n = ultimo_passe_gaiolas_ativas2(prj);
  for (int p = 2; p <= n + 1 && p <= kMaxPasses; ++p) {
    const int t = DevolveTremAtual(prj, p);
    r.tensoes.push_back(retorna_tensao(prj, t, DevolveGaiolaAtual(prj, p, t), p));
  }
  r.limite = limite_escala_tensoes(r.tensoes);
  const int d = prj.deslocamento_idioma;
  const double tracao = numero_de(prj.dados_gerais[campo_geral::tensao_maxima_passes], d).value_or(0);
  const double laco = numero_de(prj.dados_gerais[campo_geral::laco_maximo_passes], d).value_or(0);
  r.linha_limite = {tracao, r.limite - tracao, -laco, -(r.limite - laco)};
  return r;
}

platform::ChartDescription grafico_tensoes(const Projeto& prj) {
  const TensoesPasses t = calcula_tensoes(prj);
  platform::ChartDescription d;
  const std::vector<LinhaLaminada> linhas = linhas_passes(prj);
  for (std::size_t i = 1; i < linhas.size() && i <= t.tensoes.size(); ++i) d.categories.push_back(linhas[i].gaiola);
  d.categories.resize(t.tensoes.size());
  d.categories.push_back("Lim");
  const platform::Rgb cores[] = {{255, 0, 0}, {255, 220, 0}, {0, 0, 255}, {255, 220, 0}};
  for (int c = 0; c < 4; ++c) {
    platform::Series s;
    s.style = platform::SeriesStyle::Bars;
    s.color = cores[c];
    s.stack_group = 1;
    // A pass without a tension (it, or the pass before it, not calculated) has no bar.
    for (const std::optional<double>& v : t.tensoes) {
      if (!v) s.values.emplace_back(std::nullopt);
      else s.values.emplace_back(c == 0 ? (*v >= 0 ? *v : 0) : c == 2 ? (*v < 0 ? *v : 0) : 0);
    }
    s.values.emplace_back(t.linha_limite[static_cast<std::size_t>(c)]);
    d.series.push_back(std::move(s));
  }
  // Passes with no tension are said in the title, with the reason of the first of them.
  int primeira = 0, ultima = 0;
  for (std::size_t j = 0; j < t.tensoes.size(); ++j)
    if (!t.tensoes[j]) {
      const int linha = static_cast<int>(j) + 2;
      if (!primeira) primeira = linha;
      ultima = linha;
    }
  if (primeira) {
    // The pass whose results are missing: the first one itself, or the one before it.
    const int sem = passe_calculado(prj, primeira) ? primeira - 1 : primeira;
    const int d0 = prj.deslocamento_idioma;
    d.title = "Sem tensão " +
              (primeira == ultima ? "no passe " + texto_numero(primeira - 1, d0)
                                  : "nos passes de " + texto_numero(primeira - 1, d0) + " a " + texto_numero(ultima - 1, d0)) +
              ": " + aviso_sem_resultado(prj, sem);
  }
  d.legend = false;
  for (platform::Axis* a : {&d.y_axis, &d.y2_axis}) {
    a->min = -t.limite;
    a->max = t.limite;
    a->tick_count = static_cast<int>(divisao_escala_tensoes(t.limite)) + 1;
    a->label_format = "%.0f";
  }
  return d;
}
