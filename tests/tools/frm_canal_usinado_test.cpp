#include "tools/frm_canal_usinado.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>

#include "model/campos.h"
#include "model/projeto.h"
#include "support/fixture_projeto.h"

namespace {

// The example project on a pass of the given groove type.
std::unique_ptr<Projeto> no_passe(const char* tipo) {
  auto p = exemplo_calculado(2);
  p->dados_equip[5][col_equip::tipo_canal] = tipo;
  p->passe_atual = 5;
  return p;
}

TEST(FrmCanalUsinado, QuadroPeloTipoDoCanal) {
  struct {
    const char* tipo;
    const char* quadro;
    bool tb1, tb2;
  } casos[] = {{"Oval", "Frame1", false, false},          {"Redondo Torce na Saída", "Frame1", false, false},
               {"Oval Sueco", "Frame2", false, false},    {"Dogbone", "Frame3", true, false},
               {"Diamante Horizontal", "Frame4", false, false}, {"Oval Caixa HV", "Frame5", false, true},
               {"Slit", "", true, true}};
  for (const auto& k : casos) {
    auto p = no_passe(k.tipo);
    frm_canal_usinado j(*p, {});
    for (QGroupBox* f : {j.Frame1, j.Frame2, j.Frame3, j.Frame4, j.Frame5})
      EXPECT_EQ(!f->isHidden(), f->objectName() == QLatin1String(k.quadro)) << k.tipo << " " << f->objectName().toStdString();
    EXPECT_EQ(!j.tb1->isHidden(), k.tb1) << k.tipo;
    EXPECT_EQ(!j.tb2->isHidden(), k.tb2) << k.tipo;
  }
}

// Calcular converts, writes the current pass, commits once and closes.
TEST(FrmCanalUsinado, CalcularGravaEConfirma) {
  auto p = no_passe("Oval");
  int confirmacoes = 0;
  frm_canal_usinado j(*p, [&] { ++confirmacoes; });
  j.caixa("txt_raiof")->setText("20");
  j.caixa("txt_profu")->setText("8");
  j.caixa("txt_luz")->setText("4");
  EXPECT_TRUE(j.Command1_Click());
  EXPECT_EQ(confirmacoes, 1);
  EXPECT_EQ(p->dados_passe[5][3], "34,64");
  EXPECT_EQ(p->dados_passe[5][4], "20,00");
  EXPECT_EQ(p->dados_passe[5][1], "4");
  EXPECT_EQ(j.result(), QDialog::Accepted);
}

// A refused box is emptied and gets the focus; nothing is written, nothing committed.
TEST(FrmCanalUsinado, CaixaRecusadaFicaVaziaEComFoco) {
  auto p = no_passe("Oval");
  const auto antes = p->dados_passe[5];
  int confirmacoes = 0;
  frm_canal_usinado j(*p, [&] { ++confirmacoes; });
  j.show();
  j.activateWindow();
  j.caixa("txt_raiof")->setText("4");
  j.caixa("txt_profu")->setText("8");
  j.caixa("txt_luz")->setText("4");
  EXPECT_FALSE(j.Command1_Click());
  EXPECT_TRUE(j.caixa("txt_raiof")->text().isEmpty());
  EXPECT_EQ(j.focusWidget(), j.caixa("txt_raiof"));
  EXPECT_EQ(p->dados_passe[5], antes);
  EXPECT_EQ(confirmacoes, 0);
}

TEST(FrmCanalUsinado, TipoSemConversaoNaoFazNada) {
  auto p = no_passe("Passe Canteador");
  const auto antes = p->dados_passe[5];
  int confirmacoes = 0;
  frm_canal_usinado j(*p, [&] { ++confirmacoes; });
  EXPECT_FALSE(j.Command1_Click());
  EXPECT_EQ(p->dados_passe[5], antes);
  EXPECT_EQ(confirmacoes, 0);
}

// Typing a centre height greys out the centre width and angle, and the other way round.
TEST(FrmCanalUsinado, CaixasDoCentroDoDogbone) {
  auto p = no_passe("Dogbone");
  frm_canal_usinado j(*p, {});
  j.caixa("Text2")->setText("12");
  j.verifica_dogbone();
  EXPECT_FALSE(j.caixa("Text1")->isEnabled());
  EXPECT_FALSE(j.caixa("Text6")->isEnabled());
  j.caixa("Text2")->clear();
  j.verifica_dogbone();
  EXPECT_TRUE(j.caixa("Text1")->isEnabled());
  EXPECT_TRUE(j.caixa("Text2")->isEnabled());
  j.caixa("Text6")->setText("120");
  j.verifica_dogbone();
  EXPECT_FALSE(j.caixa("Text2")->isEnabled());
}

// The visual help grows the window and shows the sketch; unchecking shrinks it and clears it.
TEST(FrmCanalUsinado, AjudaVisual) {
  auto p = no_passe("Dogbone");
  frm_canal_usinado j(*p, {});
  const int fechada = j.height();
  j.tb1->setChecked(true);
  j.tb1_Click();
  EXPECT_GT(j.height(), fechada);
  ASSERT_FALSE(j.Image1->pixmap().isNull());
  j.tb1->setChecked(false);
  j.tb1_Click();
  EXPECT_TRUE(j.Image1->pixmap().isNull());
}

TEST(FrmCanalUsinado, EnterNaCaixaAlternaAOutra) {
  auto p = no_passe("Caixa H");
  frm_canal_usinado j(*p, {});
  j.caixa("txt_ang_lat_2")->setText("5");
  j.txt_ang_lat_2_Enter();
  EXPECT_FALSE(j.caixa("txt_larg_fundo_2")->isEnabled());
  j.caixa("txt_ang_lat_2")->setText("0");
  j.txt_ang_lat_2_Enter();
  EXPECT_TRUE(j.caixa("txt_larg_fundo_2")->isEnabled());
  j.caixa("txt_ang_lat_2")->setText("-5");
  j.txt_ang_lat_2_Enter();
  EXPECT_TRUE(j.caixa("txt_larg_fundo_2")->isEnabled());
}

}  // namespace

namespace {
// Writes the window of each frame to PNG when TOV_SHOTS names a folder (for looking at it).
TEST(FrmCanalUsinado, Imagens) {
  const QByteArray pasta = qgetenv("TOV_SHOTS");
  if (pasta.isEmpty()) GTEST_SKIP();
  for (const char* tipo : {"Oval", "Caixa H", "Dogbone", "Diamante Horizontal", "Oval Caixa HV"}) {
    auto p = no_passe(tipo);
    frm_canal_usinado j(*p, {});
    if (j.tb1->isVisible() || !j.tb1->isHidden()) {
      j.tb1->setChecked(true);
      j.tb1_Click();
    }
    if (!j.tb2->isHidden()) {
      j.tb2->setChecked(true);
      j.tb2_Click();
    }
    j.adjustSize();
    j.grab().save(QString::fromUtf8(pasta) + "/usinado_" + QString::fromUtf8(tipo).replace(' ', '_') + ".png");
  }
}
}  // namespace
