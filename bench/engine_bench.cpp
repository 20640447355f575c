// Time of a whole-mill recalculation, the calculation alone (no file, no window): the 50-row
// project (the initial section and 49 passes) and the largest shipped example. Each benchmark
// first checks that every pass of its mill calculates, so that a time is never that of a
// calculation which stopped early.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/calculo.h"
#include "calc/numeros.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "support/exemplos_laminadores.h"
#include "support/projeto_50_passes.h"

namespace {

int passes_calculados(const Projeto& prj) {
  int calculados = 0;
  for (int p = 2; p <= prj.passes_analisados; ++p) calculados += prj.situacao_calculo_passe[p] ? 1 : 0;
  return calculados;
}

// Builds the mill and calculates it once; false (the benchmark skipped with the reason) when a
// pass of it does not calculate.
bool prepara(benchmark::State& state, Projeto& prj, void (*monta)(Projeto&), int passes) {
  monta(prj);
  calcula_laminador(prj);
  const int calculados = passes_calculados(prj);
  if (prj.passes_analisados != passes + 1 || calculados != passes) {
    state.SkipWithError(("calculated " + std::to_string(calculados) + " of " + std::to_string(prj.passes_analisados - 1) +
                         " passes, expected " + std::to_string(passes))
                            .c_str());
    return false;
  }
  return true;
}

// The same check after the timed runs: the last calculation took every pass too.
void confere(benchmark::State& state, const Projeto& prj, int passes) {
  const int calculados = passes_calculados(prj);
  state.counters["passes_calculados"] = calculados;
  if (calculados != passes) state.SkipWithError("the timed calculation left passes uncalculated");
}

void recalcula(benchmark::State& state, void (*monta)(Projeto&), int passes) {
  auto prj = std::make_unique<Projeto>();
  if (!prepara(state, *prj, monta, passes)) return;
  for (auto _ : state) {
    calcula_laminador(*prj);
    benchmark::DoNotOptimize(prj->resultados_passe[prj->passes_analisados][3]);
  }
  confere(state, *prj, passes);
}

void BM_CalculaLaminador50Passes(benchmark::State& state) { recalcula(state, monta_laminador_50_passes, 49); }
BENCHMARK(BM_CalculaLaminador50Passes)->Unit(benchmark::kMicrosecond);

// The largest mill the program ships as an example.
void BM_CalculaExemplo49Passes(benchmark::State& state) { recalcula(state, monta_exemplo_49_passes, 49); }
BENCHMARK(BM_CalculaExemplo49Passes)->Unit(benchmark::kMicrosecond);

// The shipped bar mill, the example a designer opens first.
void BM_CalculaExemploLaminadorBarras(benchmark::State& state) {
  auto prj = std::make_unique<Projeto>();
  monta_exemplo_laminador_barras(*prj);
  const int passes = prj->passes_analisados - 1;
  recalcula(state, monta_exemplo_laminador_barras, passes);
}
BENCHMARK(BM_CalculaExemploLaminadorBarras)->Unit(benchmark::kMicrosecond);

// The same after an edit of the first pass's gap, a new value every time (a thousandth of a
// millimetre apart, a thousand of them in turn): every pass after it gets new results, and every
// cell the calculation writes a new text, as when a designer changes the first pass.
void BM_CalculaLaminador50PassesAposEditarOPrimeiro(benchmark::State& state) {
  auto prj = std::make_unique<Projeto>();
  if (!prepara(state, *prj, monta_laminador_50_passes, 49)) return;
  Celula& luz = prj->dados_passe[2][col_passe::luz];
  const double inicial = numero_estrito(luz);
  std::vector<std::string> textos;
  for (int i = 0; i < 1000; ++i) textos.push_back(texto_do_numero(inicial + 0.001 * i));
  std::size_t vez = 0;
  for (auto _ : state) {
    luz = textos[vez++ % textos.size()];
    calcula_laminador(*prj);
    benchmark::DoNotOptimize(prj->resultados_passe[50][3]);
  }
  confere(state, *prj, 49);
}
BENCHMARK(BM_CalculaLaminador50PassesAposEditarOPrimeiro)->Unit(benchmark::kMicrosecond);

}  // namespace
