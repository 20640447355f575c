/*
 * Times five separate queries on one calculated 50-pass project, the benchmark argument choosing
 * which; building and calculating the mill stay outside the timed loop.
 */
#include <benchmark/benchmark.h>
#include <memory>
#include "calc/calculo.h"
#include "calc/indice_passes.h"
#include "model/consultas.h"
#include "model/projeto.h"
#include "support/projeto_50_passes.h"
static void BM_TmpSetup(benchmark::State& state) {
  auto prj = std::make_unique<Projeto>();
  monta_laminador_50_passes(*prj);
  calcula_laminador(*prj);
  for (auto _ : state) {
    switch (state.range(0)) {
      case 0: { auto l = linhas_idpasse(*prj); benchmark::DoNotOptimize(l.data()); break; }
      // Includes the row list of case 0, so the index alone costs roughly this time minus that
      // one.
      case 1: { auto l = linhas_idpasse(*prj); IndicePasses i(*prj, l); benchmark::DoNotOptimize(&i); break; }
      case 2: benchmark::DoNotOptimize(conta_passes_calculaveis(*prj)); break;
      case 3: benchmark::DoNotOptimize(ultimo_passe_laminador(*prj)); break;
      case 4: benchmark::DoNotOptimize(calcula_secao_inicial(*prj)); break;
    }
  }
}
// Both ends are included: a new case needs a wider range.
BENCHMARK(BM_TmpSetup)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
