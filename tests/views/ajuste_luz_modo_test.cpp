// The gap-adjustment mode in the main window, offscreen: entering it on the example project, its
// strip, picture and grid, an arrow step, the limit and a pass step.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>

#include <memory>

#include "app/janela_principal_teste.h"
#include "app/novo_calibra.h"
#include "model/projeto.h"
#include "platform/qt/grade.h"
#include "platform/qt/picture_box.h"
#include "support/arquivo_projeto.h"
#include "views/janela_teste.h"
#include "views/modo_ajuste_luz.h"
#include "views/simulador_seta.h"

namespace {

class AjusteLuzNaJanela : public JanelaTeste {
 protected:
  void SetUp() override {
    JanelaTeste::SetUp();
    janela->cria_modos();
    janela->resize(1280, 860);
    janela->show();
    abre_exemplo();
    ajuste = janela->modo<ModoAjusteLuz>();
    ASSERT_NE(ajuste, nullptr);
    janela->projeto().passe_atual = 3;
    filho<QAction>(*janela, "mnu_modo_ajuste_luz")->trigger();
  }

  ModoAjusteLuz* ajuste = nullptr;
};

TEST_F(AjusteLuzNaJanela, EntrarMostraOPasseEAGradeDosSeguintes) {
  Projeto& prj = janela->projeto();
  EXPECT_TRUE(filho<QAction>(*janela, "mnu_modo_ajuste_luz")->isChecked());
  EXPECT_FALSE(filho<QSplitter>(*janela, "divisor_ajuste_luz")->isHidden());
  EXPECT_TRUE(janela->painel_visivel(AreaPainel::BarraAjusteLuz));
  EXPECT_TRUE(janela->painel_visivel(AreaPainel::VistaAjusteLuz));
  EXPECT_FALSE(janela->painel_visivel(AreaPainel::ValoresSimulador));
  EXPECT_TRUE(filho<QSplitter>(*janela, "divisor_tecnico")->isHidden());
  EXPECT_TRUE(janela->windowTitle().startsWith("Sistema TOV - Modo Ajuste de Luz - exemplo.tov"));
  EXPECT_EQ(prj.passe_atual, 3);
  // Pass 3 ("Caixa H", gap 18 on stand D1 with spring 1,5).
  EXPECT_EQ(filho<QLineEdit>(*janela, "txt_luz")->text(), "18");
  EXPECT_EQ(filho<QSlider>(*janela, "slider_luz")->value(), 18);
  EXPECT_EQ(filho<QSlider>(*janela, "slider_luz")->maximum(), 50);
  EXPECT_EQ(filho<QLabel>(*janela, "luz_sem_cedagem_ajuste")->text(), "16,5");
  EXPECT_EQ(filho<QSpinBox>(*janela, "udluz")->value(), 95);
  EXPECT_EQ(filho<QLabel>(*janela, "lbludluz")->text(), "95");
  // Rows 4 to 11 after the header.
  platform::GridControl& fg = ajuste->fgajusteluz();
  ASSERT_EQ(fg.Rows(), 9);
  EXPECT_EQ(fg.TextMatrix(0, 0), "Passe ");
  EXPECT_EQ(fg.TextMatrix(1, 0), "3");
  EXPECT_EQ(fg.TextMatrix(1, 1), "LT");
  EXPECT_EQ(fg.TextMatrix(8, 0), "10");
  EXPECT_TRUE(janela->statusBar()->currentMessage().startsWith("LT = Mesa Lisa HV CG = Passe Canteador "));
  grava_png(*janela, "ajuste_luz.png");
}

TEST_F(AjusteLuzNaJanela, SetaDireitaGravaRecarregaEMantemOPasse) {
  Projeto& prj = janela->projeto();
  filho<SetaClicavel>(*janela, "seta_direita_ajuste")->clicked();
  EXPECT_EQ(prj.passe_atual, 3);
  EXPECT_EQ(prj.dados_passe[3][1], "18,1");
  EXPECT_EQ(filho<QLineEdit>(*janela, "txt_luz")->text(), "18,1");
  EXPECT_EQ(filho<QLabel>(*janela, "luz_sem_cedagem_ajuste")->text(), "16,6");
}

TEST_F(AjusteLuzNaJanela, LimiteMarcaALinhasEFicaNoPasse) {
  Projeto& prj = janela->projeto();
  platform::GridControl& fg = ajuste->fgajusteluz();
  filho<QSpinBox>(*janela, "udluz")->setValue(1);
  EXPECT_EQ(prj.dados_equip[3][18], "1");
  EXPECT_EQ(filho<QLabel>(*janela, "lbludluz")->text(), "1");
  // Every calculated pass fills its groove by more than 1 %; flat rolls have no groove to fill.
  for (int r = 1; r < fg.Rows(); ++r) {
    const bool plano = fg.TextMatrix(r, 1) == "LT";
    EXPECT_EQ(fg.foreColor(r, 0), plano ? 0 : 255) << r;
    if (plano) EXPECT_EQ(fg.TextMatrix(r, 3), "") << r;
  }
  // Another pass keeps its own limit.
  janela->vai_para_passe(6);
  EXPECT_EQ(filho<QSpinBox>(*janela, "udluz")->value(), 95);
  EXPECT_EQ(fg.Rows(), 6);
  EXPECT_EQ(filho<QLineEdit>(*janela, "txt_luz")->text().toStdString(), prj.dados_passe[6][1]);
}

TEST_F(AjusteLuzNaJanela, CaixaDaLuzGuardaOPontoEDeixaDeForaAsLetras) {
  QLineEdit* txt = filho<QLineEdit>(*janela, "txt_luz");
  txt->clear();
  txt->setFocus();
  for (QChar c : QStringLiteral("7.5a,2")) {
    QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(txt, &e);
  }
  EXPECT_EQ(txt->text(), "7.5,2");
}

// What is typed is what is taken: a dot typed for the decimal comma is the comma; a gap outside
// the grid's range is refused aloud with that range, the box keeps it, marked, and nothing is
// written; the refusal ends with the step to another pass.
TEST_F(AjusteLuzNaJanela, LuzDigitadaComPontoOuForaDaFaixa) {
  Projeto& prj = janela->projeto();
  QLineEdit* txt = filho<QLineEdit>(*janela, "txt_luz");
  auto enter = [&](const QString& texto) {
    txt->setFocus();
    txt->selectAll();
    for (QChar c : texto) {
      QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(txt, &e);
    }
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(txt, &e);
  };
  auto no_arquivo = [&] {
    Projeto lido;
    le_projeto_gravado(lido, caminho);
    return lido.dados_passe[3][1];
  };
  enter(QStringLiteral("30.5"));
  EXPECT_EQ(prj.dados_passe[3][1], "30,5");
  EXPECT_EQ(no_arquivo(), "30,5");
  EXPECT_EQ(txt->text(), "30,5");

  struct Caso {
    const char* texto;
    const char* dito;
  };
  for (const Caso& c : {Caso{"0", "maior que 0 e até 300"}, Caso{"-5", "maior que 0 e até 300"},
                        Caso{"1308", "300"}, Caso{"301", "300"}}) {
    janela->statusBar()->clearMessage();
    enter(QString::fromLatin1(c.texto));
    EXPECT_EQ(prj.dados_passe[3][1], "30,5") << c.texto;
    EXPECT_EQ(no_arquivo(), "30,5") << c.texto;
    EXPECT_EQ(txt->text(), QString::fromLatin1(c.texto));
    EXPECT_TRUE(janela->statusBar()->currentMessage().contains(QString::fromUtf8(c.dito)))
        << c.texto << ": " << janela->statusBar()->currentMessage().toStdString();
    EXPECT_TRUE(txt->styleSheet().contains("255, 0, 0")) << c.texto;
  }
  // An arrow steps from the gap in force, not from the refused text.
  filho<SetaClicavel>(*janela, "seta_direita_ajuste")->clicked();
  EXPECT_EQ(prj.dados_passe[3][1], "30,6");
  EXPECT_EQ(txt->text(), "30,6");
  EXPECT_FALSE(txt->styleSheet().contains("255, 0, 0"));
  enter(QStringLiteral("0"));
  janela->vai_para_passe(6);
  EXPECT_FALSE(janela->statusBar()->currentMessage().contains("300"))
      << janela->statusBar()->currentMessage().toStdString();
  EXPECT_FALSE(txt->styleSheet().contains("255, 0, 0"));
}

// The exit bar is always drawn in this mode, without turning the user's switch on for the others.
TEST_F(AjusteLuzNaJanela, BarraDeSaidaSempreDesenhadaSemMudarAChave) {
  janela->estado().mostra_barra_saida = false;
  const QImage com_chave_desligada = (janela->atualiza_vista_atual(), ajuste->figura().surface().image().copy());
  EXPECT_FALSE(janela->estado().mostra_barra_saida);
  janela->estado().mostra_barra_saida = true;
  janela->atualiza_vista_atual();
  EXPECT_EQ(ajuste->figura().surface().image(), com_chave_desligada);
}

}  // namespace
