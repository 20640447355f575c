// One step of the current pass in the technical panel: the neighbouring rolled pass found through
// the pass keys, the strip of its train and page computed, and the train picture repainted. On the
// 50-row continuous mill and on the 49-pass open three-high mill with stands that do not roll.
// Target: well under a frame (< 5 ms).
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "usuario_automatico_bench.h"
#include "model/arquivos_projeto.h"
#include "platform/qt/interacao.h"
#include "app/novo_calibra.h"
#include "model/banco_projeto.h"
#include "model/navegacao/faixas.h"
#include "model/navegacao/passos.h"
#include "model/projeto.h"
#include "support/laminador_navegacao.h"
#include "support/arquivo_projeto.h"
#include "support/projeto_50_passes.h"
#include "platform/ini.h"
#include "views/modo_trens.h"
#include "views/trens_faixa.h"

namespace {

void aplicacao() {
  if (QApplication::instance()) return;
  if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char nome[] = "tov_bench";
  static char* argv[] = {nome, nullptr};
  new QApplication(argc, argv);
}

std::unique_ptr<Projeto> continuo_50() {
  auto prj = std::make_unique<Projeto>();
  monta_laminador_50_passes(*prj);
  return prj;
}

// Steps forward to the last rolled pass, then back to the first, and again.
void passo(benchmark::State& st, Projeto& prj, bool repinta) {
  aplicacao();
  FaixaTrens faixa;
  faixa.resize(640, 320);
  QImage imagem(faixa.size(), QImage::Format_ARGB32_Premultiplied);
  EstadoFaixaGaiolas e;
  if (passes_laminados(prj).size() < 40) st.SkipWithError("the mill rolls too few passes");
  prj.passe_atual = static_cast<std::int16_t>(seleciona_trem(prj, e, faixa.largura_twips(), 1, 1).value_or(2));
  Sentido sentido = Sentido::Proximo;
  for (auto _ : st) {
    auto novo = passo_faixa(prj, e, faixa.largura_twips(), prj.passe_atual, sentido, false);
    if (!novo) {
      sentido = sentido == Sentido::Proximo ? Sentido::Anterior : Sentido::Proximo;
      novo = passo_faixa(prj, e, faixa.largura_twips(), prj.passe_atual, sentido, false);
    }
    if (novo) prj.passe_atual = static_cast<std::int16_t>(*novo);
    FaixaGaiolas f = monta_faixa(prj, e, faixa.largura_twips(), prj.passe_atual);
    if (repinta) {
      faixa.mostra(std::move(f), [&prj] { return QString::fromStdString(legenda_dados_passe(prj, FiguraLegenda::Trem, "")); });
      QPainter p(&imagem);
      faixa.render(&p);
    }
    benchmark::DoNotOptimize(prj.passe_atual);
  }
}

void BM_PassoContinuo50(benchmark::State& st) {
  auto prj = continuo_50();
  passo(st, *prj, st.range(0) != 0);
}
BENCHMARK(BM_PassoContinuo50)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PassoTrio50(benchmark::State& st) {
  auto prj = laminador_trio_50_passes();
  passo(st, *prj, st.range(0) != 0);
}
BENCHMARK(BM_PassoTrio50)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The whole command in the main window with the 50-row mill open in the technical mode: the step,
// the strip, and the technical refresh of the new pass (grid and picture). With argument 1, only
// the train panels' part of it: both strips brought to a new pass and repainted.
void BM_PassoNaJanela50(benchmark::State& st) {
  aplicacao();
  char modelo[] = "/tmp/tov-navegacao-XXXXXX";
  if (!::mkdtemp(modelo)) throw std::runtime_error("mkdtemp");
  const std::string pasta = modelo;
  ::setenv("TOV_HOME", pasta.c_str(), 1);
  const std::string arquivo = pasta + "/cinquenta.tov";
  grava_laminador_50_passes(arquivo);
  const std::string ini = pasta + "/TOV.ini";
  platform::ini_write("BoasVindas", "abrir", "nao", ini);
  platform::ini_write("Preferencias", "aoiniciar", "1", ini);
  platform::ini_write("UltimoProjetoAberto", "arquivo", arquivo, ini);
  {
    novo_calibra janela(std::make_shared<UsuarioAutomatico>());
    janela.encerra_programa = [] {};
    janela.cria_modos();
    janela.resize(1280, 800);
    janela.show();
    janela.Form_Load();
    QApplication::processEvents();
    if (janela.estado().projeto_aberto != 1) st.SkipWithError("the project did not open");
    QAction* proximo = janela.findChild<QAction*>(QStringLiteral("mnu_proximo_passe"));
    QAction* anterior = janela.findChild<QAction*>(QStringLiteral("mnu_passe_anterior"));
    ModoTrens* trens = janela.modo<ModoTrens>();
    bool frente = true;
    for (auto _ : st) {
      Projeto& prj = janela.projeto();
      const int antes = prj.passe_atual;
      if (st.range(0) == 0) {
        (frente ? proximo : anterior)->trigger();
      } else if (const auto p = passe_vizinho(prj, antes, frente ? Sentido::Proximo : Sentido::Anterior)) {
        prj.passe_atual = static_cast<std::int16_t>(p->linha);
        trens->passe_alterado(p->linha);
      }
      QApplication::processEvents();
      if (prj.passe_atual == antes) frente = !frente;
    }
    janela.hide();
  }
  std::filesystem::remove_all(pasta);
}
BENCHMARK(BM_PassoNaJanela50)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
