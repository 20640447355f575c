// Return on a focused check box or option toggles it (as Space does), in every mode of the main
// window and in every window the program opens, each one found among the window's widgets (so that
// one added later is tried too): no other button is pressed for it (a window's default button), no
// window opens and the window stays open. A second Return puts it back.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPointer>
#include <QRadioButton>

#include <string>
#include <vector>

#include "app/percurso_janelas.h"

namespace {

// Counts the windows shown while it is installed (a dialog a key would open).
class JanelasMostradas : public QObject {
 public:
  JanelasMostradas() { QApplication::instance()->installEventFilter(this); }
  ~JanelasMostradas() override { QApplication::instance()->removeEventFilter(this); }
  bool eventFilter(QObject* objeto, QEvent* e) override {
    if (e->type() == QEvent::Show && qobject_cast<QDialog*>(objeto)) ++mostradas;
    return false;
  }
  int mostradas = 0;
};

class MarcasNasJanelas : public PercursoJanelas {
 protected:
  bool interessa(QWidget* w) const override {
    return (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) && w->focusPolicy() != Qt::NoFocus;
  }

  void experimenta(QWidget* widget, const std::string& onde, bool) override {
    QPointer<QAbstractButton> b = static_cast<QAbstractButton*>(widget);
    if (!b->isEnabled()) return;
    const std::string nome = onde + " > " + b->objectName().toStdString() + " \"" + b->text().toStdString() + "\"";
    QPointer<QWidget> janela_dele = b->window();
    // Every other button of the window, watched for a press.
    int outros = 0;
    std::vector<QMetaObject::Connection> ligacoes;
    for (QAbstractButton* o : janela_dele->findChildren<QAbstractButton*>())
      if (o != b) ligacoes.push_back(QObject::connect(o, &QAbstractButton::clicked, o, [&outros] { ++outros; }));
    const bool radio = qobject_cast<QRadioButton*>(b.data()) != nullptr;
    for (const auto& [tecla_nome, key, mod] : {std::tuple{"Return", Qt::Key_Return, Qt::NoModifier},
                                              std::tuple{"Enter", Qt::Key_Enter, Qt::KeypadModifier}}) {
      if (!b || !b->isVisible() || !b->isEnabled()) break;
      b->setFocus(Qt::TabFocusReason);
      QApplication::processEvents();
      if (!b->hasFocus()) {
        ++tabela_["marca"]["sem foco"];
        break;
      }
      ++tabela_["marca"][tecla_nome];
      const bool antes = b->isChecked();
      JanelasMostradas janelas;
      tecla(b, key, mod, QStringLiteral("\r"));
      ASSERT_TRUE(b && janela_dele && janela_dele->isVisible()) << nome << ", " << tecla_nome << ": the window closed";
      EXPECT_EQ(outros, 0) << nome << ", " << tecla_nome << ": another button was pressed";
      EXPECT_EQ(janelas.mostradas, 0) << nome << ", " << tecla_nome << ": a window opened";
      // Toggled, or left as it was; an option already chosen stays chosen.
      if (b->isChecked() != antes && !radio) {
        b->setFocus(Qt::TabFocusReason);  // the window may have sent the keyboard on (to the box it shows)
        QApplication::processEvents();
        tecla(b, key, mod, QStringLiteral("\r"));
        EXPECT_EQ(b->isChecked(), antes) << nome << ", " << tecla_nome << ": a second Return did not put it back";
      }
      EXPECT_EQ(outros, 0) << nome << ", " << tecla_nome << ": another button was pressed";
      outros = 0;
    }
    for (const auto& l : ligacoes) QObject::disconnect(l);
  }
};

TEST_F(MarcasNasJanelas, ReturnNaCaixaDeMarcarAMarcaOuNadaFaz) {
  percorre_janelas();
  EXPECT_GT(tabela_["marca"]["Return"], 0);
}

}  // namespace
