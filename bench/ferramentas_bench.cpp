// One step of the speed mode on the 50-pass project: the speed factor, the recalculation with the
// speed mode on, both charts drawn into their controls and the alarm board.
#include <benchmark/benchmark.h>

#include <QImage>
#include <memory>

#include "aplicacao_bench.h"
#include "calc/calculo.h"
#include "calc/ferramentas/modo_velocidade.h"
#include "model/campos.h"
#include "model/constantes.h"
#include "model/projeto.h"
#include "platform/qt/chart_view.h"
#include "support/projeto_50_passes.h"

static void BM_PassoModoVelocidade50Passes(benchmark::State& state) {
  if (!aplicacao_bench()) {
    state.SkipWithError("needs a QApplication (run this benchmark alone)");
    return;
  }
  auto prj = std::make_unique<Projeto>();
  monta_laminador_50_passes(*prj);
  completa_acionamento_50_passes(*prj);
  calcula_laminador(*prj);
  platform::ChartView potencia, rotacao;
  potencia.resize(420, 300);
  rotacao.resize(420, 300);
  QImage tela_potencia(420, 300, QImage::Format_ARGB32_Premultiplied);
  QImage tela_rotacao(420, 300, QImage::Format_ARGB32_Premultiplied);
  const int f = passe_acabador(*prj);
  const double v0 = prj->resultados_passe[f][slot::velocidade_saida];
  bool sobe = true;
  for (auto _ : state) {
    // Alternate between two speeds so that every step changes the mill.
    passo_velocidade(*prj, sobe ? v0 * 1.05 : v0);
    sobe = !sobe;
    potencia.show_chart(grafico_potencia_velocidade(*prj));
    rotacao.show_chart(grafico_rotacao_velocidade(*prj));
    // Painted as the window paints them.
    potencia.render(&tela_potencia);
    rotacao.render(&tela_rotacao);
    benchmark::DoNotOptimize(quadro_alarmes(*prj));
  }
}
BENCHMARK(BM_PassoModoVelocidade50Passes)->Unit(benchmark::kMillisecond);
