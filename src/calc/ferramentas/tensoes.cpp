#include "calc/ferramentas/tensoes.h"

#include <algorithm>
#include <cmath>

#include "calc/relatorios/linhas_passes.h"
#include "model/campos.h"
#include "model/consultas.h"
#include "model/conversao.h"
#include "model/projeto.h"
#include "platform/vbnum.h"

namespace {

double producao(const Projeto& prj, int passe) {
  if (passe < 0 || passe > kMaxPasses) return 0;
  return prj.resultados_passe[static_cast<std::size_t>(passe)][slot::producao];
}

// Int(): the largest whole number not above the value.
long inteiro(double v) { return static_cast<long>(std::floor(v)); }

}  // namespace

double retorna_tensao(const Projeto& prj, int trem, int gaiola, int passe) {
  if (trem <= 1 && gaiola <= 1) return 0;
  const double q1 = producao(prj, passe - 1), q2 = producao(prj, passe);
  if (!(q1 > 0)) return 0;
  const double t = 100.0 * (q2 - q1) / q1;
  return std::isfinite(t) ? platform::round_half_even(t, 2) : 0;
}

double limite_escala_tensoes(const std::vector<double>& tensoes) {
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
    for (double v : t.tensoes) s.values.emplace_back(c == 0 ? (v >= 0 ? v : 0) : c == 2 ? (v < 0 ? v : 0) : 0);
    s.values.emplace_back(t.linha_limite[static_cast<std::size_t>(c)]);
    d.series.push_back(std::move(s));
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
