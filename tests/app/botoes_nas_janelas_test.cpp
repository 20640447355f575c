// Return on a focused button presses it, as Space does, in every mode of the main window and in
// every window the program opens, each push button found among the window's widgets (so that one
// added later is tried too). The press is seen without its effects: the button is made checkable
// for the try, its signals held, so that a press shows as its check.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

#include <string>

#include "app/percurso_janelas.h"

namespace {

class BotoesNasJanelas : public PercursoJanelas {
 protected:
  bool interessa(QWidget* w) const override {
    return (qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w)) && w->focusPolicy() != Qt::NoFocus;
  }

  void experimenta(QWidget* widget, const std::string& onde, bool) override {
    auto* b = static_cast<QAbstractButton*>(widget);
    if (!b->isEnabled()) return;
    const std::string nome = onde + " > " + b->objectName().toStdString() + " \"" + b->text().toStdString() + "\"";
    const bool marcavel = b->isCheckable();
    const bool marcado = b->isChecked();
    const QSignalBlocker bloqueio(b);
    b->setCheckable(true);
    for (const auto& [tecla_nome, key, mod] : {std::tuple{"Return", Qt::Key_Return, Qt::NoModifier},
                                              std::tuple{"Enter", Qt::Key_Enter, Qt::KeypadModifier}}) {
      b->setChecked(false);
      b->setFocus(Qt::TabFocusReason);
      QApplication::processEvents();
      if (!b->hasFocus()) {
        ++tabela_["botão"]["sem foco"];
        break;
      }
      ++tabela_["botão"][tecla_nome];
      tecla(b, key, mod, QStringLiteral("\r"));
      EXPECT_TRUE(b->isChecked()) << nome << ": " << tecla_nome << " did not press the focused button";
      confere(nullptr, "", nome + ", " + tecla_nome);
    }
    b->setChecked(marcado);
    b->setCheckable(marcavel);
  }
};

TEST_F(BotoesNasJanelas, ReturnNoBotaoComFocoOPressiona) {
  percorre_janelas();
  EXPECT_GT(tabela_["botão"]["Return"], 10);
}

}  // namespace
