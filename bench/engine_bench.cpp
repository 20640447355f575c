// Time of a whole-mill calculation on a 50-row project (the initial section and 49 passes).
#include <benchmark/benchmark.h>

#include <memory>

#include "calc/calculo.h"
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

}  // namespace
