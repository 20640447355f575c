// The groove drawing window's view (outline laid out and drawn, dimension dispatch) and one groove
// sheet printed to a PDF file.
#include <benchmark/benchmark.h>

#include <QDir>
#include <memory>

#include "aplicacao_bench.h"
#include "drawing/desenho_do_canal.h"
#include "drawing/impressao_desenho.h"
#include "model/projeto.h"
#include "platform/qt/superficie_desenho.h"
#include "support/fixture_projeto.h"

namespace {

// Both benchmarks build the project and load one DesenhoDoCanal onto a 577 by 441 surface before
// the timed loop, so only the repeated step is measured: selecao_vista redrawing the view here,
// imprime_folha_desenho printing the sheet below.
void BM_VistaDesenhoCanal(benchmark::State& state) {
  aplicacao_bench();
  auto prj = exemplo_calculado(7);
  platform::RasterSurface picture(577, 441);
  DesenhoDoCanal d(*prj, picture);
  d.carrega();
  for (auto _ : state) {
    d.selecao_vista();
    benchmark::DoNotOptimize(picture.image());
  }
}
BENCHMARK(BM_VistaDesenhoCanal)->Unit(benchmark::kMillisecond);

void BM_FolhaDesenhoPdf(benchmark::State& state) {
  aplicacao_bench();
  auto prj = exemplo_calculado(7);
  platform::RasterSurface picture(577, 441);
  DesenhoDoCanal d(*prj, picture);
  d.carrega();
  // Drawn once ahead of the loop, which keeps the view's own cost out of the sheet's time.
  d.selecao_vista();
  const std::string pdf = QDir::tempPath().toStdString() + "/tov_bench_folha.pdf";
  for (auto _ : state) {
    // The callback turns the print options it is handed into a PDF job; each iteration reuses the
    // same path, so one removal after the loop is enough.
    imprime_folha_desenho(d, OpcoesImpressaoDesenho{0, "", "", true}, "",
                          [&](const platform::PrintJobOptions& o) { return platform::PrintJob::to_pdf(pdf, o); });
  }
  QDir().remove(QString::fromStdString(pdf));
}
BENCHMARK(BM_FolhaDesenhoPdf)->Unit(benchmark::kMillisecond);

}  // namespace
