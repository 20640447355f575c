/*
 * Drives the groove drawing window through the main window's own menu commands, with
 * InteracaoTeste standing in for the user. File paths are queued in arquivos and answers in
 * respostas, while the ao_executar hook is handed the dialog that is being run. The checks on the
 * open window sit inside that hook, so it has to be set before the menu action is triggered. What
 * the window leaves behind once closed, such as the checked mode or the crowned bottom, is tested
 * after the trigger returns.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QApplication>
#include <cstdlib>
#include <memory>

#include "app/janela_principal_teste.h"
#include "app/novo_calibra.h"
#include "drawing/desenho_do_canal_janela.h"
#include "drawing/modo_desenho.h"
#include "model/projeto.h"
#include "platform/qt/picture_box.h"
#include "support/arquivo_projeto.h"

namespace {

// Each test starts with the example project already opened from a temporary file. The two folders
// are declared before the window because members are destroyed in reverse order, so the folders
// outlive it.
class JanelaDesenho : public ::testing::Test {
 protected:
  void SetUp() override {
    usuario = std::make_shared<InteracaoTeste>();
    janela = std::make_unique<novo_calibra>(usuario);
    janela->cria_modos();
    const std::string caminho = projetos.arquivo("exemplo.tov");
    grava_exemplo(caminho);
    // The path must be in the queue, and the file on disk, before mnu_abrir_Click() runs, as no
    // user is there to pick one.
    usuario->arquivos.push_back(QString::fromStdString(caminho));
    janela->mnu_abrir_Click();
  }
  void TearDown() override {
    // The answers are laid in before the window is hidden and destroyed, so that a question put on
    // the way out finds a reply.
    usuario->respostas.assign(5, true);
    janela->hide();
    janela.reset();
  }
  PastaPrograma pasta;
  PastaTemporaria projetos;
  std::shared_ptr<InteracaoTeste> usuario;
  std::unique_ptr<novo_calibra> janela;
};

TEST_F(JanelaDesenho, OpensOnTheCurrentPassAndBringsTheModeBack) {
  ASSERT_TRUE(filho<QAction>(*janela, "mnu_modo_tecnico")->isChecked());
  janela->projeto().passe_atual = 7;  // "Quadrado"
  bool aberta = false;
  // The hook returns an int, so the checks inside it are EXPECT_ ones: a failing ASSERT_ returns
  // without a value and compiles only in a void function.
  usuario->ao_executar = [&](QDialog& d) {
    auto* w = dynamic_cast<DesenhoDoCanalJanela*>(&d);
    if (!w) return int(QDialog::Rejected);
    aberta = true;
    w->show();
    EXPECT_TRUE(filho<QAction>(*janela, "mnu_desenho")->isChecked());
    EXPECT_FALSE(filho<QAction>(*janela, "mnu_modo_tecnico")->isChecked());
    EXPECT_EQ(w->windowTitle(), "Imprimir desenho do canal");
    EXPECT_EQ(w->lista_vistas()->count(), 3);
    EXPECT_EQ(w->lista_vistas()->itemText(1), "Chapelona");
    EXPECT_TRUE(w->caixa_cotas()->isChecked());
    EXPECT_FALSE(w->caixa_abaulado()->isVisibleTo(w));  // not a box groove
    EXPECT_EQ(w->rotulo_tipo()->text(), "Quadrado");
    EXPECT_EQ(w->rotulo_titulo()->text(), "Canal : ");
    EXPECT_TRUE(w->desenho().contorno_tracado());
    // The outline is in the picture: some pixels are no longer the background.
    const QImage& img = w->picture().surface().image();
    // Looks at every second pixel of every second row and takes the top left pixel as the
    // background. More than 50 samples must differ, so a few stray marks do not pass for an
    // outline.
    int tracados = 0;
    for (int y = 0; y < img.height(); y += 2)
      for (int x = 0; x < img.width(); x += 2) tracados += img.pixel(x, y) != img.pixel(0, 0);
    EXPECT_GT(tracados, 50);
    if (const char* pasta = std::getenv("TOV_RENDER_DIR"))
      w->grab().save(QString::fromUtf8(pasta) + QStringLiteral("/janela_desenho_canal.png"));
    w->hide();
    return int(QDialog::Rejected);
  };
  ASSERT_TRUE(filho<QAction>(*janela, "mnu_desenho")->isEnabled());
  filho<QAction>(*janela, "mnu_desenho")->trigger();
  // A message shown to the user on the way counts as a failure, with its text in the report.
  for (const auto& m : usuario->mensagens) ADD_FAILURE() << m.texto.toStdString();
  // Without this flag the test would pass if the window never opened, since the checks inside the
  // hook would simply not run.
  EXPECT_TRUE(aberta);
  EXPECT_FALSE(filho<QAction>(*janela, "mnu_desenho")->isChecked());
  EXPECT_TRUE(filho<QAction>(*janela, "mnu_modo_tecnico")->isChecked());
}

TEST_F(JanelaDesenho, EnterConfirmsACrownedBottomTypedWithAComma) {
  janela->projeto().passe_atual = 2;  // "Caixa HV"
  usuario->ao_executar = [&](QDialog& d) {
    auto* w = dynamic_cast<DesenhoDoCanalJanela*>(&d);
    if (!w) return int(QDialog::Rejected);
    w->show();
    EXPECT_TRUE(w->caixa_abaulado()->isVisibleTo(w));
    // "Fundo Abaulado" and the captions of its group are shown whole, apart, inside the group.
    EXPECT_GE(w->caixa_abaulado()->width(), w->caixa_abaulado()->sizeHint().width());
    QWidget* grupo = w->caixa(CaixaAbaulado::FlechaCaixa)->parentWidget();
    // Starts as a null rectangle, which intersects nothing, so the first label passes. After that
    // each label is compared with the one found just before it.
    QRect anterior;
    for (QLabel* l : grupo->findChildren<QLabel*>()) {
      EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
      EXPECT_LE(l->geometry().right(), grupo->width()) << l->text().toStdString();
      EXPECT_FALSE(l->geometry().intersects(anterior)) << l->text().toStdString();
      anterior = l->geometry();
    }
    w->caixa_abaulado()->click();
    QLineEdit* flecha = w->caixa(CaixaAbaulado::FlechaCaixa);
    EXPECT_TRUE(flecha->isVisibleTo(w));
    flecha->setText("0,5");
    // The key press is sent straight to the edit box and handled before sendEvent() returns, so
    // the option can be read on the next line: "0,5" must have become 0.5.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(flecha, &enter);
    EXPECT_DOUBLE_EQ(w->desenho().opcoes().flecha_abaulado, 0.5);
    if (const char* pasta = std::getenv("TOV_RENDER_DIR"))
      w->grab().save(QString::fromUtf8(pasta) + QStringLiteral("/janela_desenho_abaulado.png"));
    // A view change keeps the crowned bottom.
    w->lista_vistas()->setCurrentIndex(2);
    // setCurrentIndex() alone does not emit activated(), which Qt keeps for a choice made by the
    // user, so the signal is emitted by hand.
    emit w->lista_vistas()->activated(2);
    EXPECT_TRUE(w->caixa_abaulado()->isChecked());
    EXPECT_FALSE(w->caixa(CaixaAbaulado::RaioCaixa)->text().isEmpty());
    w->hide();
    return int(QDialog::Rejected);
  };
  filho<QAction>(*janela, "mnu_desenho")->trigger();
  // Closed: the crowned bottom is off for the main window's views.
  auto* modo = janela->findChild<DesenhoDoCanalJanela*>();
  // The window is a child of the main window and still exists after closing, which lets its
  // options be read here.
  ASSERT_TRUE(modo);
  EXPECT_FALSE(modo->desenho().opcoes().fundo_abaulado);
}

}  // namespace

// A new project holds no pass: the window names no groove type ("Forma: 0") and no stand.
TEST(JanelaDesenhoProjetoNovo, NamesNoGrooveWhereThereIsNoPass) {
  // The fixture is not used because it would open the example project. The locals keep the same
  // order, so the main window is destroyed before the folders.
  PastaPrograma pasta;
  PastaTemporaria projetos;
  auto usuario = std::make_shared<InteracaoTeste>();
  auto janela = std::make_unique<novo_calibra>(usuario);
  janela->cria_modos();
  usuario->arquivos.push_back(QString::fromStdString(projetos.arquivo("novo.tov")));
  bool aberta = false;
  // Set before mnu_novo_Click(), because that command already runs a dialog of its own and the
  // hook has to dismiss it.
  usuario->ao_executar = [&](QDialog& d) {
    auto* w = dynamic_cast<DesenhoDoCanalJanela*>(&d);
    if (!w) return int(QDialog::Rejected);  // the data editor that a new project opens
    aberta = true;
    w->show();
    EXPECT_EQ(w->rotulo_tipo()->text(), "");
    for (QLabel* l : w->findChildren<QLabel*>()) {
      if (!l->isVisibleTo(w)) continue;
      EXPECT_NE(l->text(), "0");
      EXPECT_FALSE(l->text().startsWith("Gaiola")) << l->text().toStdString();
    }
    if (const char* pasta = std::getenv("TOV_RENDER_DIR"))
      w->grab().save(QString::fromUtf8(pasta) + QStringLiteral("/janela_desenho_projeto_novo.png"));
    w->hide();
    return int(QDialog::Rejected);
  };
  janela->mnu_novo_Click();
  ASSERT_TRUE(filho<QAction>(*janela, "mnu_desenho")->isEnabled());
  filho<QAction>(*janela, "mnu_desenho")->trigger();
  EXPECT_TRUE(aberta);
  usuario->respostas.assign(5, true);
  janela->hide();
}
