// Start-up of the program: the main window is created, its load event opens the example project
// as the last project (upgrade, load, calculation, load and calculation again), and Exit saves,
// compacts and ends. Also the start and end without a project. Offscreen, with a program folder of
// its own.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "usuario_automatico_bench.h"
#include "aplicacao_bench.h"
#include "model/arquivos_projeto.h"
#include "platform/qt/interacao.h"
#include "app/novo_calibra.h"
#include "model/banco_projeto.h"
#include "model/gravacao_interno.h"
#include "model/projeto.h"
#include "platform/ini.h"
#include "support/fixture_projeto.h"

namespace {

// A program folder whose settings open `projeto` at start-up ("" for no start action).
std::string pasta_programa(const std::string& projeto) {
  char modelo[] = "/tmp/tov-inicio-XXXXXX";
  if (!::mkdtemp(modelo)) throw std::runtime_error("mkdtemp");
  const std::string pasta = modelo;
  ::setenv("TOV_HOME", pasta.c_str(), 1);
  const std::string ini = pasta + "/TOV.ini";
  platform::ini_write("BoasVindas", "abrir", "nao", ini);
  if (!projeto.empty()) {
    platform::ini_write("Preferencias", "aoiniciar", "1", ini);
    platform::ini_write("UltimoProjetoAberto", "arquivo", projeto, ini);
  }
  return pasta;
}

void inicia_e_sai(benchmark::State& state, bool com_projeto) {
  aplicacao_bench();
  std::string pasta = pasta_programa("");
  std::string arquivo;
  if (com_projeto) {
    arquivo = pasta + "/exemplo.tov";
    auto prj = std::make_unique<Projeto>();
    cria_arquivo_projeto_novo(*prj, arquivo);
    monta_projeto_exemplo(*prj);
    grava_projeto(*prj);
    prj->conexao_projeto->close();
    platform::ini_write("Preferencias", "aoiniciar", "1", pasta + "/TOV.ini");
    platform::ini_write("UltimoProjetoAberto", "arquivo", arquivo, pasta + "/TOV.ini");
  }
  auto usuario = std::make_shared<UsuarioAutomatico>();
  for (auto _ : state) {
    novo_calibra janela(usuario);
    janela.encerra_programa = [] {};
    janela.Form_Load();
    QApplication::processEvents();
    if (com_projeto && janela.estado().projeto_aberto != 1) state.SkipWithError("o projeto não abriu");
    janela.mnu_sair_Click();
  }
  std::filesystem::remove_all(pasta);
}

// The first open of a project in the window: the window is built first (not timed), then Open
// runs on the example file. Only the first open of a process pays for the memory and caches it
// touches first: run this benchmark alone (--benchmark_filter) to time that.
void BM_PrimeiraAberturaNaJanela(benchmark::State& state) {
  aplicacao_bench();
  const std::string pasta = pasta_programa("");
  const std::string arquivo = pasta + "/exemplo.tov";
  {
    auto prj = std::make_unique<Projeto>();
    cria_arquivo_projeto_novo(*prj, arquivo);
    monta_projeto_exemplo(*prj);
    grava_projeto(*prj);
    prj->conexao_projeto->close();
  }
  auto usuario = std::make_shared<UsuarioAutomatico>();
  for (auto _ : state) {
    state.PauseTiming();
    auto janela = std::make_unique<novo_calibra>(usuario);
    janela->encerra_programa = [] {};
    janela->Form_Load();
    QApplication::processEvents();
    janela->estado().caminho_a_abrir = arquivo;
    state.ResumeTiming();
    janela->mnu_abrir_Click();
    state.PauseTiming();
    if (janela->estado().projeto_aberto != 1) state.SkipWithError("o projeto não abriu");
    janela->mnu_sair_Click();
    janela.reset();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(pasta);
}

void BM_InicioComProjetoESaida(benchmark::State& state) { inicia_e_sai(state, true); }
void BM_InicioSemProjetoESaida(benchmark::State& state) { inicia_e_sai(state, false); }

}  // namespace

BENCHMARK(BM_PrimeiraAberturaNaJanela)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_InicioComProjetoESaida)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_InicioSemProjetoESaida)->Unit(benchmark::kMillisecond)->Iterations(10);
