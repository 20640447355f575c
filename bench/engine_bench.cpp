// Time of a whole-mill calculation on a 50-row project (the initial section and 49 passes).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/calculo.h"
#include "calc/numeros.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "support/projeto_50_passes.h"

namespace {


void BM_CalculaLaminador50Passes(benchmark::State& state) {
  auto prj = std::make_unique<Projeto>();
  monta_laminador_50_passes(*prj);
  calcula_laminador(*prj);
  for (auto _ : state) {
    calcula_laminador(*prj);
    benchmark::DoNotOptimize(prj->resultados_passe[50][3]);
  }
  int calculados = 0;
  for (int p = 2; p <= prj->passes_analisados; ++p) calculados += prj->situacao_calculo_passe[p] ? 1 : 0;
  state.counters["passes_analisados"] = prj->passes_analisados;
  state.counters["passes_calculados"] = calculados;
}
BENCHMARK(BM_CalculaLaminador50Passes)->Unit(benchmark::kMicrosecond);

// The same after an edit of the first pass's gap, a new value every time (a thousandth of a
// millimetre apart, a thousand of them in turn): every pass after it gets new results, and every
// cell the calculation writes a new text, as when a designer changes the first pass.
void BM_CalculaLaminador50PassesAposEditarOPrimeiro(benchmark::State& state) {
  auto prj = std::make_unique<Projeto>();
  monta_laminador_50_passes(*prj);
  Celula& luz = prj->dados_passe[2][col_passe::luz];
  const double inicial = numero_estrito(luz);
  std::vector<std::string> textos;
  for (int i = 0; i < 1000; ++i) textos.push_back(texto_do_numero(inicial + 0.001 * i));
  calcula_laminador(*prj);
  std::size_t vez = 0;
  for (auto _ : state) {
    luz = textos[vez++ % textos.size()];
    calcula_laminador(*prj);
    benchmark::DoNotOptimize(prj->resultados_passe[50][3]);
  }
  int calculados = 0;
  for (int p = 2; p <= prj->passes_analisados; ++p) calculados += prj->situacao_calculo_passe[p] ? 1 : 0;
  state.counters["passes_calculados"] = calculados;
}
BENCHMARK(BM_CalculaLaminador50PassesAposEditarOPrimeiro)->Unit(benchmark::kMicrosecond);

}  // namespace
