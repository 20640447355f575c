// A modal dialog open over a window ends when that window goes, by any way: the program is left
// with no modal state and no event loop of a window that is gone.
#include "platform/qt/fim_dos_dialogos.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <QProcess>
#include <QThread>
#include <QToolTip>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct Saida {
  const char* nome;
  std::function<void(QDialog&)> fecha;
};

}  // namespace

TEST(FimDosDialogos, AModalDialogEndsWhenTheWindowItBelongsToCloses) {
  instala_regra_dos_dialogos();
  const Saida saidas[] = {
      {"barra de título", [](QDialog& j) { QCloseEvent e; QApplication::sendEvent(&j, &e); }},
      {"close", [](QDialog& j) { j.close(); }},
      {"reject", [](QDialog& j) { j.reject(); }},
      {"accept", [](QDialog& j) { j.accept(); }},
      {"hide", [](QDialog& j) { j.hide(); }},
      // The window system destroyed its screen window (a window manager's close that asks nothing).
      {"destruída pelo sistema", [](QDialog& j) { janela_destruida_pelo_sistema(&j); }},
  };
  for (const Saida& s : saidas) {
    SCOPED_TRACE(s.nome);
    QMainWindow principal;
    principal.show();
    QDialog janela(&principal);  // the drawing window
    QDialog dialogo(&janela);    // its print setup
    QDialog pergunta(&dialogo);  // a question over it
    bool dialogo_terminou = false, pergunta_terminou = false, preso = false;
    // Should a dialog stay open, the watchdog ends every loop so that the test reports it.
    QTimer vigia;
    vigia.setSingleShot(true);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
      preso = true;
      pergunta.done(0);
      dialogo.done(0);
      janela.done(0);
    });
    vigia.start(5000);
    QTimer::singleShot(0, &janela, [&] {
      QTimer::singleShot(0, &dialogo, [&] {
        QTimer::singleShot(0, &pergunta, [&] {
          // The window goes while the dialog and the question over it are open.
          s.fecha(janela);
        });
        pergunta.exec();
        pergunta_terminou = true;
      });
      dialogo.exec();
      dialogo_terminou = true;
    });
    janela.exec();
    vigia.stop();
    EXPECT_FALSE(preso);
    EXPECT_TRUE(pergunta_terminou);
    EXPECT_TRUE(dialogo_terminou);
    EXPECT_FALSE(dialogo.isVisible());
    EXPECT_FALSE(pergunta.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(dialogo.result(), QDialog::Rejected);
  }
}

TEST(FimDosDialogos, AModelessWindowOverTheWindowStays) {
  instala_regra_dos_dialogos();
  QMainWindow principal;
  principal.show();
  QDialog janela(&principal);
  janela.show();
  QDialog ferramenta(&janela);  // modeless: a window of its own, not a modal state
  ferramenta.show();
  QDialog dialogo(&janela);
  dialogo.setModal(true);
  dialogo.show();
  janela.hide();
  EXPECT_FALSE(dialogo.isVisible());
  EXPECT_TRUE(ferramenta.isVisible());
  EXPECT_TRUE(principal.isVisible());
}

// Qt's X11 platform replaces a shown window's screen window when its flags change (a tooltip is
// made to stay on top as it shows), and the widget's own kept id then names the one it destroyed:
// the end of that one is no end of the window. Run in a child under the X11 platform, where the
// replacement happens; skipped where there is no X display.
TEST(FimDosDialogos, AWindowWhoseScreenWindowQtReplacedStaysShown) {
  if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "sem servidor X (DISPLAY)";
  QProcess filho;
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  filho.setProcessEnvironment(ambiente);
  filho.setProcessChannelMode(QProcess::MergedChannels);
  filho.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_also_run_disabled_tests"),
               QStringLiteral("--gtest_filter=FimDosDialogosX11.DISABLED_*")});
  ASSERT_TRUE(filho.waitForFinished(60000));
  const QString saida = QString::fromLocal8Bit(filho.readAll());
  if (saida.contains(QStringLiteral("could not connect to display")) ||
      saida.contains(QStringLiteral("platform plugin")))
    GTEST_SKIP() << "o servidor X não atende";
  EXPECT_EQ(filho.exitCode(), 0) << saida.toStdString();
  EXPECT_TRUE(saida.contains(QStringLiteral("[  PASSED  ]"))) << saida.toStdString();
  EXPECT_FALSE(saida.contains(QStringLiteral("[  FAILED  ]"))) << saida.toStdString();
}

namespace {

// Lets the X server's events for what was just done reach the program.
void deixa_o_servidor_responder() {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 500) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
  }
}

}  // namespace

TEST(FimDosDialogosX11, DISABLED_AWindowMadeToStayOnTopStaysShown) {
  QWidget janela;
  janela.show();
  deixa_o_servidor_responder();
  const WId antes = janela.windowHandle()->winId();
  janela.windowHandle()->setFlags(janela.windowHandle()->flags() | Qt::WindowStaysOnTopHint);
  janela.windowHandle()->hide();
  janela.windowHandle()->show();
  deixa_o_servidor_responder();
  if (janela.windowHandle()->winId() == antes) GTEST_SKIP() << "a plataforma não trocou a janela da tela";
  EXPECT_TRUE(janela.isVisible());
}

TEST(FimDosDialogosX11, DISABLED_ATooltipStaysShown) {
  QWidget janela;
  janela.resize(200, 100);
  janela.show();
  deixa_o_servidor_responder();
  QToolTip::showText(janela.mapToGlobal(QPoint(20, 20)), QStringLiteral("uma dica"), &janela);
  deixa_o_servidor_responder();
  EXPECT_TRUE(QToolTip::isVisible());
  QToolTip::hideText();
}
