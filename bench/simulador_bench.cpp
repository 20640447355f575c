// One step of the simulator's gap slider on the 50-pass project, as the user makes it: the gap of
// the current pass written, the whole project saved, the mill recalculated and the simulator's
// picture and panel redrawn. Offscreen, in the main window with its modes.
#include <benchmark/benchmark.h>

#include <QAbstractSlider>
#include <QAction>
#include <QDialog>
#include <QSlider>

#include <cstdlib>
#include <memory>
#include <string>

#include "aplicacao_bench.h"
#include "platform/qt/interacao.h"
#include "app/novo_calibra.h"
#include "laminador_50_bench.h"
#include "model/banco_projeto.h"
#include "model/constantes.h"
#include "model/projeto.h"
#include "support/arquivo_projeto.h"
#include "support/projeto_50_passes.h"

namespace {

// Opens the one file it is given and closes every other window.
class UsuarioSimulador : public InteracaoUsuario {
 public:
  explicit UsuarioSimulador(std::string arquivo) : arquivo_(std::move(arquivo)) {}
  void mensagem(QWidget*, const QString&, const QString&, Icone) override {}
  bool pergunta(QWidget*, const QString&, const QString&) override { return true; }
  QString arquivo_abrir(QWidget*, const QString&, const QString&, const QString&) override {
    return QString::fromStdString(arquivo_);
  }
  QString dialogo_salvar(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
  int executa(QDialog&) override { return QDialog::Rejected; }
  bool abre_arquivo_externo(const QString&) override { return false; }

 private:
  std::string arquivo_;
};

void BM_PassoLuzSimulador50Passes(benchmark::State& state) {
  aplicacao_bench();
  PastaTemporaria pasta;
  ::setenv("TOV_HOME", pasta.caminho().c_str(), 1);
  const std::string caminho = pasta.arquivo("laminador50.tov");
  {
    auto prj = std::make_unique<Projeto>();
    grava_laminador_50_passes(*prj, caminho);
    prj->conexao_projeto->close();
  }
  auto usuario = std::make_shared<UsuarioSimulador>(caminho);
  novo_calibra janela(usuario);
  janela.encerra_programa = [] {};
  janela.cria_modos();
  janela.resize(1280, 860);
  janela.show();
  janela.mnu_abrir_Click();
  janela.projeto().passe_atual = 25;
  janela.findChild<QAction*>(QStringLiteral("mnu_modo_simulador"))->trigger();
  QSlider* sl1 = janela.findChild<QSlider*>(QStringLiteral("sl1"));
  if (!sl1 || janela.projeto().passe_atual != 25) {
    state.SkipWithError("simulator not shown");
    return;
  }
  bool sobe = true;
  for (auto _ : state) {
    sl1->triggerAction(sobe ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
    sobe = !sobe;
  }
  state.counters["passes"] = janela.projeto().passes_analisados;
  janela.hide();
}

}  // namespace

BENCHMARK(BM_PassoLuzSimulador50Passes)->Unit(benchmark::kMillisecond);
