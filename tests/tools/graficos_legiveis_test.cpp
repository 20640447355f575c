// Every chart window, on every example mill, as the user sees it: each value and stand label whole
// and readable, at the window's default size and, where the window can grow, on a large screen.
#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/calculo.h"
#include "calc/graficos/lista_graficos.h"
#include "model/constantes.h"
#include "model/projeto.h"
#include "platform/qt/chart_textos_legiveis.h"
#include "platform/qt/chart_view.h"
#include "platform/strings.h"
#include "support/exemplos_programa.h"
#include "tools/frm_graficos.h"
#include "tools/frm_modo_tensoes.h"
#include "tools/frm_modo_velocidade.h"

namespace {

std::unique_ptr<Projeto> exemplo(const ExemploPrograma& e) {
  auto prj = std::make_unique<Projeto>();
  e.monta(*prj);
  inicializa_tabelas_constantes(prj->constantes);
  calcula_laminador(*prj);
  return prj;
}

QChartView* vista_de(platform::ChartView* g) { return g->findChild<QChartView*>(); }

void confere(platform::ChartView* g) {
  SCOPED_TRACE(g->shown().title);
  confere_textos_legiveis(vista_de(g), g->shown());
}

// The large screen a window is maximised on.
const QSize kTelaGrande(1600, 1000);

// The tension window of every example, as it opens and maximised: "Laminador de barras" needs a
// scale of -66 to 66 in 66 divisions, more labels than its height holds.
TEST(GraficosLegiveis, ModoTensoes) {
  for (const ExemploPrograma& e : exemplos_programa()) {
    SCOPED_TRACE(e.arquivo);
    auto prj = exemplo(e);
    frm_modo_tensoes w(*prj);
    w.show();
    QApplication::processEvents();
    confere(w.graf1);
    if (const char* dir = std::getenv("TOV_PNG_DIR"))
      w.grab().save(QString::fromUtf8(dir) + "/tensoes_" + QString::fromUtf8(e.arquivo) + ".png");
    w.resize(kTelaGrande);
    QApplication::processEvents();
    confere(w.graf1);
  }
}

// Every chart of the chart window (every group and list entry) of every example, at the window's
// size (it does not grow).
TEST(GraficosLegiveis, JanelaDeGraficos) {
  for (const ExemploPrograma& e : exemplos_programa()) {
    SCOPED_TRACE(e.arquivo);
    auto prj = exemplo(e);
    std::vector<RegistroReducaoMedia> reducoes(1);
    frm_graficos w(*prj, reducoes, false);
    w.show();
    QApplication::processEvents();
    for (auto [g, opcao] : {std::pair{GrupoGraficos::Deformacao, w.opt_deformacao},
                            std::pair{GrupoGraficos::Producao, w.opt_producao},
                            std::pair{GrupoGraficos::Esforcos, w.opt_esforcos},
                            std::pair{GrupoGraficos::Parametros, w.opt_parametros}}) {
      opcao->click();
      for (int i = 0; i < w.lista_graficos->count(); ++i) {
        w.lista_graficos->setCurrentIndex(i);
        w.lista_graficos_Click();
        QApplication::processEvents();
        confere(w.graf1);
        if (const char* dir = std::getenv("TOV_PNG_DIR"))
          w.grab().save(QString::fromUtf8(dir) + "/graficos_" + QString::fromUtf8(e.arquivo) + "_" +
                        QString::number(static_cast<int>(g)) + "_" + QString::number(i) + ".png");
      }
    }
  }
}

// The speed mode's two charts, as the window opens and maximised.
TEST(GraficosLegiveis, ModoVelocidade) {
  for (const ExemploPrograma& e : exemplos_programa()) {
    SCOPED_TRACE(e.arquivo);
    auto prj = exemplo(e);
    frm_modo_velocidade w(*prj, [](bool) {});
    w.show();
    QApplication::processEvents();
    confere(w.graf1);
    confere(w.graf2);
    w.resize(kTelaGrande);
    QApplication::processEvents();
    confere(w.graf1);
    confere(w.graf2);
  }
}

}  // namespace
