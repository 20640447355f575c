// Time of the project report of the 50-row project: the whole report built (layout, data set of 50
// rows, the revision and drawing numbers read from the project file) and written to a PDF file.
// The figure to beat is 300 ms.
#include <benchmark/benchmark.h>


#include <memory>
#include <string>

#include "aplicacao_bench.h"
#include "calc/calculo.h"
#include "laminador_50_bench.h"
#include "model/banco_projeto.h"
#include "model/constantes.h"
#include "model/projeto.h"
#include "platform/qt/relatorio.h"
#include "reports/relatorio_projeto.h"
#include "support/arquivo_projeto.h"
#include "support/projeto_50_passes.h"

namespace {

void BM_RelatorioProjeto50PassesEmPdf(benchmark::State& state) {
  aplicacao_bench();
  PastaTemporaria pasta;
  if (!qEnvironmentVariableIsSet("TOV_HOME")) qputenv("TOV_HOME", QByteArray::fromStdString(pasta.caminho()));
  auto prj = std::make_unique<Projeto>();
  grava_laminador_50_passes(*prj, pasta.arquivo("laminador50.tov"));
  calcula_laminador(*prj);
  const std::string pdf = pasta.arquivo("relatorio.pdf");
  int paginas = 0;
  for (auto _ : state) {
    auto r = cria_relatorio_projeto(*prj, -3, "Empresa", "Usina");
    if (!platform::write_report_pdf(*r, pdf)) state.SkipWithError("PDF not written");
    paginas = static_cast<int>(platform::lay_out(*r).size());
  }
  state.counters["paginas"] = paginas;
}
BENCHMARK(BM_RelatorioProjeto50PassesEmPdf)->Unit(benchmark::kMillisecond);

}  // namespace
