/*
 * Builds the tension window on a calculated project and checks the chart through two routes: the
 * description the chart control holds, and the Qt axis and labels it draws from that. Each test
 * can also save a picture when its environment variable is set.
 */
#include "tools/frm_modo_tensoes.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <gtest/gtest.h>

#include "calc/calculo.h"
#include "model/constantes.h"
#include "support/exemplos_programa.h"

#include "model/projeto.h"
#include "platform/qt/chart_view.h"
#include "support/fixture_projeto.h"
#include "platform/qt/rotulos_escritos.h"

namespace {

TEST(FrmModoTensoes, MostraOGraficoDasTensoes) {
  auto p = exemplo_calculado(2);
  frm_modo_tensoes w(*p);
  EXPECT_EQ(w.windowTitle().toStdString(), "TOV - Modo Tensões");
  // Ten stands, passes 2 to 11, plus the closing row "Lim" give 11 categories.
  EXPECT_EQ(w.graf1->shown().categories.size(), 11u);
  EXPECT_EQ(w.graf1->shown().series.size(), 4u);
  const QByteArray pasta = qgetenv("TOV_SHOTS");
  if (!pasta.isEmpty()) {
    w.show();
    w.grab().save(QString::fromUtf8(pasta) + "/modo_tensoes.png");
  }
}

// The 49-stand mill: the stand names under the chart are thinned to what fits, written whole, from
// the first stand to the row "Lim".
TEST(FrmModoTensoes, QuarentaENoveGaiolasNomesLegiveis) {
  auto prj = std::make_unique<Projeto>();
  exemplos_programa()[4].monta(*prj);
  // The constant tables are filled before the calculation runs on this hand-built project.
  inicializa_tabelas_constantes(prj->constantes);
  calcula_laminador(*prj);
  frm_modo_tensoes w(*prj);
  w.show();
  const QImage imagem = w.grab().toImage();
  QChart* c = w.graf1->findChild<QChartView*>()->chart();
  auto* gaiolas = qobject_cast<QBarCategoryAxis*>(c->axes(Qt::Horizontal).front());
  // The cast gives null for another axis type, so the test stops here before using it.
  ASSERT_TRUE(gaiolas);
  // Thinning affects only the written names; the axis keeps every category.
  EXPECT_EQ(gaiolas->count(), static_cast<qsizetype>(w.graf1->shown().categories.size()));
  EXPECT_GE(confere_rotulos_escritos(w.graf1->findChild<QChartView*>(), w.graf1->shown().categories), 8u);
  if (const char* dir = std::getenv("TOV_PNG_DIR")) imagem.save(QString::fromUtf8(dir) + "/tensoes_49.png");
}

}  // namespace
