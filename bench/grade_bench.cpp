// Time of one committed gap edit in the technical grid on a 50-row project: the commit, the save
// into the project file, the whole-mill calculation and the refill of the grid with every section
// open (no drawing). The figure to beat is one screen frame, 16 ms.
#include <benchmark/benchmark.h>

#include <QLineEdit>

#include <cstdlib>
#include <memory>
#include <string>

#include "aplicacao_bench.h"
#include "calc/calculo.h"
#include "laminador_50_bench.h"
#include "model/banco_projeto.h"
#include "model/campos.h"
#include "model/gravacao_interno.h"
#include "model/constantes.h"
#include "model/projeto.h"
#include "platform/qt/grade.h"
#include "support/arquivo_projeto.h"
#include "support/projeto_50_passes.h"
#include "support/relato_gravacao_teste.h"
#include "views/grade_tecnica.h"
#include "views/grade_tecnica_celula.h"
#include "views/grade_tecnica_painel.h"
#include "views/janela_modos_teste.h"

namespace {

// The 50-row project saved into a project file, calculated, on pass 25.
struct Laminador {
  PastaTemporaria pasta;
  std::unique_ptr<Projeto> prj = std::make_unique<Projeto>();
  Laminador() {
    grava_laminador_50_passes(*prj, pasta.arquivo("laminador50.tov"));
    calcula_laminador(*prj);
  }
};

EstadoGradeTecnica tudo_aberto() {
  EstadoGradeTecnica e;
  e.aberta.fill(true);
  return e;
}

// Commit, save, calculation and refill of the grid's rows.
void BM_CommitLuzComRecalculo50Passes(benchmark::State& state) {
  Laminador l;
  Projeto& prj = *l.prj;
  EstadoGradeTecnica estado = tudo_aberto();
  const std::string luzes[2] = {"12,1", "12,3"};
  int i = 0;
  size_t linhas = 0;
  RelatoGravacaoTeste relato;
  for (auto _ : state) {
    const ResultadoEdicao r = EditaCelulaLuz(prj, luzes[i ^= 1]);
    if (r.ciclo && grava_e_recalcula(prj, relato).atualiza_vista)
      linhas = atualiza_modo_tecnico(prj, estado, false, {}, true).linhas.size();
    benchmark::DoNotOptimize(linhas);
  }
  state.counters["linhas_grade"] = static_cast<double>(linhas) + 1;
  state.counters["passes_analisados"] = prj.passes_analisados;
}
BENCHMARK(BM_CommitLuzComRecalculo50Passes)->Unit(benchmark::kMillisecond);

// The same through the grid widget (offscreen, not shown): the rows go into the table cells. The
// value goes into the box as a typed one does (insert marks the box edited, setText does not: a box
// the user did not edit commits nothing), and every commit must have written it.
void BM_CommitLuzNaGrade50Passes(benchmark::State& state) {
  aplicacao_bench();
  Laminador l;
  JanelaGrade janela;
  PainelGradeTecnica painel(janela);
  painel.estado() = tudo_aberto();
  janela.prj = [&]() -> Projeto& { return *l.prj; };
  janela.atualiza_vista = [&] { painel.atualiza_modo_tecnico(false); };
  painel.atualiza_modo_tecnico(false);
  const QString luzes[2] = {"12,1", "12,3"};
  int i = 0;
  const int linha = painel.conteudo().linha_do_rotulo("Luz");
  for (auto _ : state) {
    painel.grade->setRow(linha);
    painel.grade->setCol(2);
    painel.grade_MouseUp(Qt::LeftButton, Qt::NoModifier, 0, 0);
    painel.caixa_valor->selectAll();
    painel.caixa_valor->insert(luzes[i ^= 1]);
    painel.confirma_caixa_texto();
    painel.fecha_edicao_celula();
    const Projeto& prj = *l.prj;
    if (QString::fromStdString(prj.dados_passe[prj.passe_atual][col_passe::luz].texto()) != luzes[i]) {
      state.SkipWithError("the commit did not write the typed gap");
      break;
    }
  }
  state.counters["linhas_grade"] = painel.grade->Rows();
}
BENCHMARK(BM_CommitLuzNaGrade50Passes)->Unit(benchmark::kMillisecond);

// The parts of the cycle: the refill of the grid widget, the save, the rows of the grid.
void BM_MostraGradeTecnica50Passes(benchmark::State& state) {
  aplicacao_bench();
  Laminador l;
  JanelaGrade janela;
  PainelGradeTecnica painel(janela);
  painel.estado() = tudo_aberto();
  janela.prj = [&]() -> Projeto& { return *l.prj; };
  for (auto _ : state) painel.preenche_grade_tecnica();
}
BENCHMARK(BM_MostraGradeTecnica50Passes)->Unit(benchmark::kMicrosecond);

void BM_GravaProjeto50Passes(benchmark::State& state) {
  Laminador l;
  for (auto _ : state) grava_projeto(*l.prj);
}
BENCHMARK(BM_GravaProjeto50Passes)->Unit(benchmark::kMillisecond);

void BM_PreencheGradeTecnica50Passes(benchmark::State& state) {
  Laminador l;
  EstadoGradeTecnica estado = tudo_aberto();
  for (auto _ : state) benchmark::DoNotOptimize(preenche_grade_tecnica(*l.prj, estado).linhas.size());
}
BENCHMARK(BM_PreencheGradeTecnica50Passes)->Unit(benchmark::kMicrosecond);

}  // namespace
