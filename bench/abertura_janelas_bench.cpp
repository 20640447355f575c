// Opening of each window on the 50-pass project, as the user's click does it: the main window has
// the project open and painted, the command runs from its menu item, the window is built, filled,
// shown and painted on the screen once (a report preview with its pages), then closed. One
// iteration each: the figure (wall time up to the painted window; the CPU time covers the whole
// command, closing included) is the window's first open in the process. Run one benchmark alone
// (--benchmark_filter=/Notas/ ...) for the first open in a fresh program, under a real display
// (QT_QPA_PLATFORM=xcb with DISPLAY set; bench/abertura_janelas.sh runs each one alone and prints
// the table); run together, the later ones find what the earlier ones loaded. The figure to beat is
// 100 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "aplicacao_bench.h"
#include "app/novo_calibra.h"
#include "laminador_50_bench.h"
#include "model/projeto.h"
#include "modos/estado.h"
#include "tools/frm_graficos.h"
#include "usuario_automatico_bench.h"

namespace {

// Runs the event loop until `janela` has been painted on the screen once (at most 5 s).
void espera_pintura(QWidget& janela) {
  struct Pintura : QObject {
    bool pintada = false;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) pintada = true;
      return false;
    }
  } filtro;
  janela.installEventFilter(&filtro);
  QElapsedTimer limite;
  limite.start();
  while (!filtro.pintada && limite.elapsed() < 5000) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  janela.removeEventFilter(&filtro);
}

// The time from the click to the first painted window of the command being measured: the clock
// starts with the command, and the moment is taken once the paint that shows the window is done.
QElapsedTimer relogio_clique;
qint64 pintada_em = -1;  // ns from the click; -1 until painted

void comeca_clique() {
  pintada_em = -1;
  relogio_clique.start();
}

// Called on a window's first paint event: the moment is taken after the paint under way (the
// whole window, flushed to the screen) is done.
void marca_pintura() {
  QMetaObject::invokeMethod(
      qApp, [] { if (pintada_em < 0) pintada_em = relogio_clique.nsecsElapsed(); }, Qt::QueuedConnection);
}

// The time of the iteration: up to the painted window (what closes and destroys it afterwards is
// not counted), or the whole command when no window showed.
void registra_tempo(benchmark::State& state) {
  const qint64 ns = pintada_em >= 0 ? pintada_em : relogio_clique.nsecsElapsed();
  state.SetIterationTime(static_cast<double>(ns) * 1e-9);
}

// Closes, once it has been painted, each new window that shows while it lives (a modal window
// that runs its own event loop: a file dialog, the chart's print preview).
class FechaJanelasNovas : public QObject {
 public:
  FechaJanelasNovas() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) ja_abertas_.push_back(w);
    qApp->installEventFilter(this);
  }
  ~FechaJanelasNovas() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Paint || !o->isWidgetType()) return false;
    QWidget* janela = static_cast<QWidget*>(o)->window();
    if (std::find(ja_abertas_.begin(), ja_abertas_.end(), janela) != ja_abertas_.end()) return false;
    ja_abertas_.push_back(janela);
    marca_pintura();
    QMetaObject::invokeMethod(janela, &QWidget::close, Qt::QueuedConnection);
    return false;
  }

 private:
  std::vector<QWidget*> ja_abertas_;
};

// Shows each modal window as the program does (its own event loop), and closes it once it has
// been painted on the screen; the file dialog of a new project is the program's own.
class UsuarioQueVe : public UsuarioAutomatico {
 public:
  QString dialogo_salvar(QWidget* pai, const QString& titulo, const QString& caminho_inicial,
                         const QString& filtro) override {
    struct Tela : InteracaoTela {
      using InteracaoTela::dialogo_salvar;
    };
    FechaJanelasNovas fecha;
    return Tela().dialogo_salvar(pai, titulo, caminho_inicial, filtro);
  }
  int executa(QDialog& janela) override {
    struct FechaAposPintura : QObject {
      QDialog* janela = nullptr;
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
          marca_pintura();
          QMetaObject::invokeMethod(janela, &QDialog::reject, Qt::QueuedConnection);
        }
        return false;
      }
    } filtro;
    filtro.janela = &janela;
    janela.installEventFilter(&filtro);
    QTimer::singleShot(5000, &janela, &QDialog::reject);
    const int r = janela.exec();
    janela.removeEventFilter(&filtro);
    return r;
  }
};

// The main window with the 50-pass project open, made once for every benchmark of the run.
novo_calibra& janela_com_50_passes() {
  static novo_calibra* janela = [] {
    aplicacao_bench();
    char modelo[] = "/tmp/tov-janelas-XXXXXX";
    if (!::mkdtemp(modelo)) throw std::runtime_error("mkdtemp");
    const std::string pasta = modelo;
    ::setenv("TOV_HOME", pasta.c_str(), 1);
    const std::string arquivo = pasta + "/laminador50.tov";
    {
      auto prj = std::make_unique<Projeto>();
      grava_laminador_50_passes(*prj, arquivo);
      prj->conexao_projeto->close();
    }
    // Never destroyed, like the application (see aplicacao_bench.h).
    auto* j = new novo_calibra(std::make_shared<UsuarioQueVe>());
    j->encerra_programa = [] {};
    j->cria_modos();
    j->resize(1200, 850);
    j->show();
    espera_pintura(*j);
    j->estado().caminho_a_abrir = arquivo;
    j->mnu_abrir_Click();
    QApplication::processEvents();
    return j;
  }();
  return *janela;
}

// Closes the windows a command left open (report previews are not modal).
void fecha_janelas_soltas(const QWidget& principal) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != &principal && w->isVisible()) w->close();
  QApplication::processEvents();
}

void abre(benchmark::State& state, const std::function<void(novo_calibra&)>& comando, const char* nome) {
  novo_calibra& janela = janela_com_50_passes();
  if (janela.estado().projeto_aberto != 1) {
    state.SkipWithError("o projeto não abriu");
    return;
  }
  for (auto _ : state) {
    comeca_clique();
    comando(janela);
    // A report preview is not modal: the command returns once it is shown.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != &janela && w->isVisible()) espera_pintura(*w);
    registra_tempo(state);
    state.PauseTiming();
    // With TOV_SHOTS naming a folder, a picture of each window left open.
    if (const char* pasta = std::getenv("TOV_SHOTS"))
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &janela && w->isVisible())
          w->grab().save(QString::fromUtf8(pasta) + QStringLiteral("/") + QString::fromUtf8(nome) + QStringLiteral(".png"));
    fecha_janelas_soltas(janela);
    state.ResumeTiming();
  }
}

struct JanelaMedida {
  const char* nome;
  std::function<void(novo_calibra&)> abre;
};

std::function<void(novo_calibra&)> comando(Comando c) {
  return [c](novo_calibra& j) { static_cast<JanelaModos&>(j).executa_comando(c); };
}

// The print preview of the chart window: the window is open and painted first (not timed), then
// its print button is clicked; the preview is modal and runs until it is closed.
void abre_impressao_grafico(benchmark::State& state) {
  novo_calibra& principal = janela_com_50_passes();
  if (principal.estado().projeto_aberto != 1) {
    state.SkipWithError("o projeto não abriu");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    frm_graficos janela(principal.projeto(), principal.estado().reducoes_medias, false, &principal);
    janela.show();
    espera_pintura(janela);
    state.ResumeTiming();
    {
      FechaJanelasNovas fecha;
      comeca_clique();
      janela.botao_imprimir_Click();
      registra_tempo(state);
    }
    state.PauseTiming();
    janela.close();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}

const bool registrados = [] {
  const JanelaMedida janelas[] = {
      {"RelatorioProjeto", comando(Comando::RelatorioProjeto)},
      {"RelatorioEquipamento", comando(Comando::RelatorioEquipamento)},
      {"RelatorioProcesso", comando(Comando::RelatorioProcesso)},
      {"RelatorioNotas", comando(Comando::RelatorioNotas)},
      {"RelatorioReducaoMedia", comando(Comando::RelatorioReducaoMedia)},
      {"CanalUsinado", comando(Comando::CanalUsinado)},
      {"ModoBlocos", comando(Comando::ModoBlocos)},
      {"EditorDados", comando(Comando::DadosProjeto)},
      {"Notas", [](novo_calibra& j) { j.abre_notas(); }},
      {"ModoVelocidade", comando(Comando::ModoVelocidade)},
      {"ModoTensoes", comando(Comando::ModoTensoes)},
      {"Graficos", comando(Comando::Graficos)},
      {"ReducaoMediaPasses", comando(Comando::ReducaoMediaPasses)},
      {"GraficoReducaoMedia", comando(Comando::GraficoReducaoMedia)},
      {"ModoAco", comando(Comando::ModoAco)},
      {"DesenhoCanal", comando(Comando::DesenhoCanal)},
      {"ImpressaoGrafico", {}},
      // Last: a new project closes the open one (here its file dialog is cancelled).
      {"Novo", [](novo_calibra& j) { j.mnu_novo_Click(); }},
  };
  for (const JanelaMedida& m : janelas) {
    auto f = m.abre;
    const char* nome = m.nome;
    benchmark::RegisterBenchmark((std::string("BM_AbreJanela50Passes/") + m.nome).c_str(),
                                 [f, nome](benchmark::State& s) {
                                   if (f) abre(s, f, nome);
                                   else abre_impressao_grafico(s);
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1);
  }
  return true;
}();

}  // namespace
