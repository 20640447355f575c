// Load + save + load of the example project through its file: the open command runs this cycle on
// every open, and every committed edit saves the whole project once.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "model/banco_projeto.h"
#include "model/gravacao_interno.h"
#include "model/projeto.h"
#include "support/arquivo_projeto.h"

namespace {

void BM_CarregaGravaCarrega(benchmark::State& state) {
  PastaTemporaria pasta;
  auto origem = std::make_unique<Projeto>();
  const std::string caminho = pasta.arquivo("exemplo.tov");
  grava_exemplo_em_arquivo(*origem, caminho);
  origem->conexao_projeto->close();

  auto prj = std::make_unique<Projeto>();
  prj->caminho_projeto = caminho;
  abre_banco_projeto(*prj);
  for (auto _ : state) {
    carrega_projeto(*prj);
    grava_projeto(*prj);
    carrega_projeto(*prj);
    benchmark::DoNotOptimize(prj->total_trens);
  }
}
BENCHMARK(BM_CarregaGravaCarrega)->Unit(benchmark::kMillisecond);

void BM_GravaProjeto(benchmark::State& state) {
  PastaTemporaria pasta;
  auto prj = std::make_unique<Projeto>();
  grava_exemplo_em_arquivo(*prj, pasta.arquivo("exemplo.tov"));
  for (auto _ : state) grava_projeto(*prj);
}
BENCHMARK(BM_GravaProjeto)->Unit(benchmark::kMillisecond);

// The save after an edit: one groove cell changes each time, so its table is rewritten and the
// file synced.
void BM_GravaProjetoAlterado(benchmark::State& state) {
  PastaTemporaria pasta;
  auto prj = std::make_unique<Projeto>();
  grava_exemplo_em_arquivo(*prj, pasta.arquivo("exemplo.tov"));
  int vez = 0;
  for (auto _ : state) {
    prj->dados_passe[3][4] = std::to_string(++vez % 2 ? 31 : 32);
    grava_projeto(*prj);
  }
}
BENCHMARK(BM_GravaProjetoAlterado)->Unit(benchmark::kMillisecond);

}  // namespace
