// A modal dialog open over a window ends when that window goes, by any way: the program is left
// with no modal state and no event loop of a window that is gone.
#include "platform/qt/fim_dos_dialogos.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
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
