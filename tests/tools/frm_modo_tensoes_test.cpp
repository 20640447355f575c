#include "tools/frm_modo_tensoes.h"

#include <gtest/gtest.h>

#include "model/projeto.h"
#include "platform/qt/chart_view.h"
#include "support/fixture_projeto.h"

namespace {

TEST(FrmModoTensoes, MostraOGraficoDasTensoes) {
  auto p = exemplo_calculado(2);
  frm_modo_tensoes w(*p);
  EXPECT_EQ(w.windowTitle().toStdString(), "TOV - Modo Tensões");
  EXPECT_EQ(w.graf1->shown().categories.size(), 11u);
  EXPECT_EQ(w.graf1->shown().series.size(), 4u);
  const QByteArray pasta = qgetenv("TOV_SHOTS");
  if (!pasta.isEmpty()) {
    w.show();
    w.grab().save(QString::fromUtf8(pasta) + "/modo_tensoes.png");
  }
}

}  // namespace
