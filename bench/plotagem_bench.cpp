// Drawing one pass (entry bar, groove, exit bar, fills and axes) into an 800 by 600 technical
// picture of the example project; and the contact picture, whose groove plotter reads the pixel
// under every groove point. Pass 3 is a box pass, pass 5 an edging pass. Most of the time goes
// to the two-pixel bar outlines (short lines with round joins, stroked by the drawing surface with
// the painter's help at the few pixels it cannot tell), then to the section fills and the thin
// groove lines.
#include <benchmark/benchmark.h>

#include <memory>

#include "aplicacao_bench.h"
#include "calc/calculo.h"
#include "support/fixture_projeto.h"
#include "views/plotagem_contorno.h"

static void BM_DesenhaPasse(benchmark::State& state) {
  aplicacao_bench();
  auto prj = std::make_unique<Projeto>();
  monta_projeto_exemplo(*prj);
  calcula_laminador(*prj);
  ContextoDesenho ctx;
  platform::RasterSurface tecnica(800, 600);
  ctx.superficies.tecnica = &tecnica;
  ctx.entrada.vista = VistaDesenhada::Tecnica;
  const auto passe = static_cast<std::int16_t>(state.range(0));
  for (auto _ : state) {
    prj->passe_atual = passe;
    desenha_vista_tecnica(*prj, ctx);
    benchmark::DoNotOptimize(tecnica.image().constBits());
  }
}
BENCHMARK(BM_DesenhaPasse)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

// The contact view of one pass: the entry bar, filled, then the groove with the contact test on.
static void BM_DesenhaContato(benchmark::State& state) {
  aplicacao_bench();
  auto prj = std::make_unique<Projeto>();
  monta_projeto_exemplo(*prj);
  calcula_laminador(*prj);
  ContextoDesenho ctx;
  platform::RasterSurface contato(800, 600);
  ctx.superficies.contato = &contato;
  ctx.entrada.vista = VistaDesenhada::Contato;
  const auto passe = static_cast<std::int16_t>(state.range(0));
  for (auto _ : state) {
    prj->passe_atual = passe;
    ctx.entrada.destino_desenho = kDestinoContato;
    prepara_vista_contato(*prj, ctx, prj->passe_atual);
    desenha_passe(*prj, ctx, prj->dados_equip[passe - 1][1], passe - 1, 3);
    ctx.entrada.busca_contato = 1;
    desenha_passe(*prj, ctx, prj->dados_equip[passe][1], passe, 1);
    ctx.entrada.busca_contato = 0;
    ctx.entrada.destino_desenho = kDestinoModo;
    benchmark::DoNotOptimize(contato.image().constBits());
  }
}
BENCHMARK(BM_DesenhaContato)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);
