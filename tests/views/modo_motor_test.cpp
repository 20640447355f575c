// The motor mode's chart grid on the 49-pass mill: four columns of small charts, whose rpm axis
// labels and captions are written whole.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QTabBar>
#include <QValueAxis>

#include <string>

#include "modos/estado.h"
#include "platform/qt/chart_view.h"
#include "platform/qt/textos_grafico.h"
#include "support/exemplos_anteriores.h"
#include "support/exemplos_programa.h"
#include "views/janela_teste.h"
#include "views/modo_motor.h"

namespace {

class ModoMotor49Passes : public JanelaTeste {
 protected:
  void SetUp() override {
    JanelaTeste::SetUp();
    janela->cria_modos();
    const std::string arquivo = projetos.arquivo("Laminador contínuo de 49 passes.tov");
    grava_exemplo_programa({"Laminador contínuo de 49 passes.tov", monta_anterior_49_passes, exemplos_programa()[4].nota}, arquivo);
    janela->resize(1280, 800);
    janela->show();
    abre_pelo_menu(arquivo);
    QApplication::processEvents();
    ASSERT_EQ(janela->estado().projeto_aberto, 1);
  }
};

// Every train's tab, every chart of the grid: no axis label cut short ("1...."), no caption cut
// short ("Red..."): the rpm labels are fewer where they do not all fit, the captions wrap.
TEST_F(ModoMotor49Passes, RotulosELegendasInteiros) {
  filho<QAction>(*janela, "mnu_modo_motor")->trigger();
  QApplication::processEvents();
  ModoMotor& m = *janela->modo<ModoMotor>();
  ASSERT_EQ(m.abas().count(), 3);
  int graficos = 0;
  for (int aba = 0; aba < m.abas().count(); ++aba) {
    m.abas().setCurrentIndex(aba);
    QApplication::processEvents();
    ASSERT_GE(m.copias().size(), 14u);
    for (platform::ChartView* copia : m.copias()) {
      if (!copia->isVisible() || !copia->has_chart() || copia->shown().series.empty()) continue;
      SCOPED_TRACE(copia->objectName().toStdString());
      ++graficos;
      QChart* c = copia->findChild<QChartView*>()->chart();
      for (QAbstractAxis* a : c->axes()) EXPECT_FALSE(a->labelsTruncated()) << a->alignment();
      // The rpm axis still writes its ends.
      auto* rpm = qobject_cast<QValueAxis*>(c->axes(Qt::Horizontal).front());
      ASSERT_TRUE(rpm);
      EXPECT_GE(rpm->tickCount(), 2);
      bool legenda = false;
      for (const QString& t : textos_mostrados(c)) {
        EXPECT_FALSE(t.contains(QStringLiteral("...")) || t.contains(QChar(0x2026))) << t.toStdString();
        legenda = legenda || t.contains(QStringLiteral("Redução"));
      }
      EXPECT_TRUE(legenda);
    }
    grava_png(*janela, ("modo_motor_49_trem" + std::to_string(aba + 1) + ".png").c_str());
  }
  EXPECT_GE(graficos, 40);
}

}  // namespace
