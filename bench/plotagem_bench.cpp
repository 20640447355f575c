// Drawing one pass (entry bar, groove, exit bar, fills and axes) into an 800 by 600 technical
// picture of the example project.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>

#include "calc/calculo.h"
#include "support/fixture_projeto.h"
#include "views/plotagem_contorno.h"

static void BM_DesenhaPasse(benchmark::State& state) {
  static int argc = 1;
  static char nome[] = "tov_bench";
  static char* argv[] = {nome, nullptr};
  if (!QGuiApplication::instance()) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(argc, argv);
  }
  auto prj = std::make_unique<Projeto>();
  monta_projeto_exemplo(*prj);
  calcula_laminador(*prj);
  ContextoDesenho ctx;
  platform::RasterSurface tecnica(800, 600);
  ctx.superficies.picture55 = &tecnica;
  ctx.marcas.mnu_modo_tecnico = true;
  const auto passe = static_cast<std::int16_t>(state.range(0));
  for (auto _ : state) {
    prj->passe_atual = passe;
    desenha_vista_tecnica(*prj, ctx);
    benchmark::DoNotOptimize(tecnica.image().constBits());
  }
}
BENCHMARK(BM_DesenhaPasse)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);
