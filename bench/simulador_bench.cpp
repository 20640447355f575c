// One step of the simulator's gap slider on the 50-pass project, as the user makes it (a click on
// the groove beside the thumb, a page step, alternately on either side): the gap of the current
// pass written, the mill recalculated, the whole project saved and the simulator's picture and
// panel redrawn. Offscreen, in the main window with its modes.
#include <benchmark/benchmark.h>

#include <QAbstractSlider>
#include <QAction>
#include <QDialog>
#include <QMouseEvent>
#include <QSlider>

#include <cstdlib>
#include <memory>
#include <string>

#include "aplicacao_bench.h"
#include "platform/qt/interacao.h"
#include "app/novo_calibra.h"
#include "laminador_50_bench.h"
#include "model/banco_projeto.h"
#include "model/campos.h"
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
  const auto luz = [&janela] { return janela.projeto().dados_passe[25][col_passe::luz]; };
  bool sobe = true;
  for (auto _ : state) {
    const QPointF ao_lado(sobe ? sl1->width() - 3 : 3, sl1->height() / 2.0);
    QMouseEvent aperta(QEvent::MouseButtonPress, ao_lado, sl1->mapToGlobal(ao_lado), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QMouseEvent solta(QEvent::MouseButtonRelease, ao_lado, sl1->mapToGlobal(ao_lado), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    const std::string antes = luz();
    QApplication::sendEvent(sl1, &aperta);
    QApplication::sendEvent(sl1, &solta);
    // A step that wrote no gap measured nothing.
    if (luz() == antes) {
      state.SkipWithError("the slider's step wrote no gap");
      break;
    }
    sobe = !sobe;
  }
  // The last step's gap is in the file: the steps saved.
  Projeto lido;
  le_projeto_gravado(lido, caminho);
  if (lido.dados_passe[25][col_passe::luz] != luz()) state.SkipWithError("the slider's step saved no gap");
  state.counters["passes"] = janela.projeto().passes_analisados;
  janela.hide();
}

}  // namespace

BENCHMARK(BM_PassoLuzSimulador50Passes)->Unit(benchmark::kMillisecond);
