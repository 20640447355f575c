// One groove view with its dimension lines on the drawing window's picture: the contour of the pass
// laid out, the picture scaled to 0..1000, then the dimension routine of its groove type run
// through the dimension table on a 1000 by 600 pixel picture. Passes of the "Redondos" example
// mill: 3 a round groove with a side angle, 8 a diamond, 9 a square, 11 an oval, 12 a round groove.
#include <benchmark/benchmark.h>

#include <memory>

#include "aplicacao_bench.h"
#include "calc/calculo.h"
#include "calc/contorno/contorno.h"
#include "drawing/dimensions/registro_cotas.h"
#include "model/projeto.h"
#include "support/projeto_todos_canais.h"

static void BM_CotasVistaCanalTela(benchmark::State& state) {
  aplicacao_bench();
  auto prj = std::make_unique<Projeto>();
  monta_redondos(*prj);
  calcula_laminador(*prj);
  const int passe = static_cast<int>(state.range(0));
  const std::string tipo = prj->dados_equip[passe][1];
  CondicaoCotas cond;
  cond.angulo_lateral = prj->dados_passe[passe][5];

  platform::RasterSurface picture(1000, 600);
  TabelaContorno tabela;
  OpcoesContorno opcoes;
  PainelCanal painel;
  GeometriaEixos g;
  const double largura = prj->resultados_passe[passe][16] * 1.2, altura = prj->resultados_passe[passe][17];
  const double e = largura / 0.84, f = altura / 0.84;
  g.janela.x = {0, -e, e};
  g.janela.y = {0, f, -f};
  g.largura_desenho = static_cast<float>(largura);
  g.altura_desenho = static_cast<float>(altura);
  double rotacao = 0, deslocamento = 0;
  ContextoContorno cc{tabela, opcoes, rotacao, deslocamento};
  cc.desenho_canal = true;

  for (auto _ : state) {
    picture.cls();
    picture.scale(0, 0, 1000, 1000);
    calcula_contorno_canal(*prj, cc, tipo, passe);
    ContextoCotas c{*prj, picture, SaidaCotas::Tela, VistaCotas::Canal, passe, tabela, opcoes, g, true, painel};
    benchmark::DoNotOptimize(despacha_cotas(tabela_cotas(), c, tipo, cond, true));
  }
}
BENCHMARK(BM_CotasVistaCanalTela)->Arg(3)->Arg(8)->Arg(9)->Arg(11)->Arg(12)->Unit(benchmark::kMillisecond);
