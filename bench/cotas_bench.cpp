// Dimension lines on the groove drawing window's picture.
//
// BM_CotasVistaCanalTela: one groove view with its dimension lines: the contour of the pass laid
// out, the picture scaled to 0..1000, then the dimension routine of its groove type run through the
// dimension table on a 1000 by 600 pixel picture. Passes of the "Redondos" test mill: 3 a round
// groove with a side angle, 8 a diamond, 9 a square, 11 an oval, 12 a round groove.
//
// BM_JanelaDesenhoTipoCanal/<groove type>/<view>: the drawing window's whole view as it appears
// (outline plotted, the trial drawing, each text placed, the centre lines), on the window's own
// 577 by 441 picture, for the first pass of each groove type of the mills that between them roll
// every type (support/projeto_todos_canais.h). The window must appear in under 100 ms.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "aplicacao_bench.h"
#include "calc/calculo.h"
#include "calc/contorno/contorno.h"
#include "drawing/desenho_do_canal.h"
#include "drawing/dimensions/registro_cotas.h"
#include "model/campos.h"
#include "model/projeto.h"
#include "platform/qt/superficie_desenho.h"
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

namespace {

struct PasseDoTipo {
  void (*monta)(Projeto&);
  int passe;
};

// The first calculated pass of each groove type that has dimension lines, by its display name.
std::map<std::string, PasseDoTipo> passes_por_tipo() {
  aplicacao_bench();
  std::map<std::string, PasseDoTipo> r;
  for (const ProjetoTodosCanais& m : projetos_todos_canais()) {
    auto prj = std::make_unique<Projeto>();
    m.monta(*prj);
    calcula_laminador(*prj);
    for (int p = 2; p <= prj->passes_analisados; ++p) {
      if (!prj->situacao_calculo_passe[p]) continue;
      const std::string tipo = prj->dados_equip[p][col_equip::tipo_canal];
      if (tipo.rfind("Retângulo", 0) == 0 || tipo == "Oval de Raio Duplo") continue;  // no dimensions
      r.emplace(tipo, PasseDoTipo{m.monta, p});
    }
  }
  return r;
}

void janela_desenho(benchmark::State& state, PasseDoTipo t, VistaLista vista) {
  aplicacao_bench();
  auto prj = std::make_unique<Projeto>();
  t.monta(*prj);
  calcula_laminador(*prj);
  prj->passe_atual = static_cast<std::int16_t>(t.passe);
  platform::RasterSurface picture(577, 441);
  DesenhoDoCanal d(*prj, picture);
  d.carrega();
  d.escolhe_vista(vista);
  for (auto _ : state) {
    d.selecao_vista();
    benchmark::DoNotOptimize(picture.image());
  }
}

const bool registrados = [] {
  const std::pair<VistaLista, const char*> vistas[] = {
      {VistaLista::Canal, "canal"}, {VistaLista::Perfil, "perfil"}, {VistaLista::Chapelona, "chapelona"}};
  for (const auto& [tipo, passe] : passes_por_tipo())
    for (const auto& [vista, nome] : vistas)
      benchmark::RegisterBenchmark(("BM_JanelaDesenhoTipoCanal/" + tipo + "/" + nome).c_str(), janela_desenho, passe,
                                   vista)
          ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
