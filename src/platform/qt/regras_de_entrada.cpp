#include "platform/qt/regras_de_entrada.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSlider>

#include "platform/qt/deslizante.h"
#include "platform/qt/roda_do_mouse.h"

namespace {

// The list a key reaches: the list itself, or the text line of an editable list.
QComboBox* lista_de(QObject* objeto) {
  if (auto* c = qobject_cast<QComboBox*>(objeto)) return c;
  if (auto* linha = qobject_cast<QLineEdit*>(objeto)) return qobject_cast<QComboBox*>(linha->parentWidget());
  return nullptr;
}

// Whether `e`, on the closed list `c`, is a key the list would answer by stepping its item (or by
// choosing the item its text begins with).
bool tecla_que_muda(const QComboBox& c, const QKeyEvent& e) {
  const Qt::KeyboardModifiers mod = e.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  switch (e.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
      // Ctrl with an arrow steps the completion of an editable list's text, not its item.
      return !(c.isEditable() && (mod & Qt::ControlModifier));
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return true;
    case Qt::Key_Home:
    case Qt::Key_End:
      return !c.isEditable();  // an editable list's text line moves its cursor
    default:
      break;
  }
  if (c.isEditable() || (mod & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) return false;
  const QString t = e.text();
  return !t.isEmpty() && t.at(0).isPrint() && !t.at(0).isSpace();  // Space opens the list by itself
}

// The list whose drop-down shows `objeto` (the drop-down itself or its items' view).
QComboBox* lista_do_menu(QObject* objeto) {
  auto* w = qobject_cast<QWidget*>(objeto);
  if (!w) return nullptr;
  if (qobject_cast<QAbstractItemView*>(w)) w = w->parentWidget();
  auto* c = w ? qobject_cast<QComboBox*>(w->parentWidget()) : nullptr;
  return c && c->view() && c->view()->parentWidget() == w ? c : nullptr;
}

// A character typed on a closed list highlights, in the list it opened, the next item after the
// current one (the first when none) that begins with it, going round, as the open list's own
// search does: it chooses nothing.
void realca_o_que_comeca(QComboBox& c, const QString& t) {
  const QAbstractItemModel* m = c.model();
  for (int k = 0; k < c.count(); ++k) {
    const int i = (c.currentIndex() + 1 + k) % c.count();
    const QModelIndex item = m->index(i, c.modelColumn(), c.rootModelIndex());
    if ((m->flags(item) & Qt::ItemIsEnabled) && c.itemText(i).startsWith(t, Qt::CaseInsensitive)) {
      c.view()->setCurrentIndex(item);
      return;
    }
  }
}

class RegraDasListas : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* objeto, QEvent* e) override {
    // An empty list opens with nothing highlighted, however it opens: its items' view, which would
    // make its first item the current one as it takes the focus, is left without one, so that only
    // an item the user moves to or points at is highlighted, and Return chooses nothing before.
    if (e->type() == QEvent::Show || e->type() == QEvent::FocusIn) {
      QComboBox* c = lista_do_menu(objeto);
      if (!c || c->currentIndex() >= 0) return false;
      if (e->type() == QEvent::Show) {
        c->view()->selectionModel()->clear();
        return false;
      }
      if (objeto != c->view()) return false;
      c->view()->viewport()->update();
      return true;
    }
    if (e->type() != QEvent::KeyPress) return false;
    QComboBox* c = lista_de(objeto);
    if (!c || !c->isEnabled()) return false;
    if (lista_aberta(*c)) {
      // The open list's keys are its items' view's: one that reaches the list itself (its drop-down
      // not holding the keyboard) moves the highlight there, and never steps the list's item.
      auto* tecla = static_cast<QKeyEvent*>(e);
      if (!tecla_que_muda(*c, *tecla)) return false;
      QKeyEvent copia(QEvent::KeyPress, tecla->key(), tecla->modifiers(), tecla->text(), tecla->isAutoRepeat());
      QApplication::sendEvent(c->view(), &copia);
      tecla->accept();
      return true;
    }
    // The completion list of an editable list's text takes its own keys.
    if (const QCompleter* completa = c->completer(); completa && completa->popup() && completa->popup()->isVisible())
      return false;
    auto* tecla = static_cast<QKeyEvent*>(e);
    if (!tecla_que_muda(*c, *tecla)) return false;
    tecla->accept();
    if (c->count() > 0 && c->isVisible()) {
      c->showPopup();
      if (const QString t = tecla->text(); !c->isEditable() && !t.isEmpty() && t.at(0).isPrint() && lista_aberta(*c))
        realca_o_que_comeca(*c, t);
    }
    return true;  // taken here: the list never steps its item on it
  }
};

class RegraDosBotoes : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* objeto, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    if (!qobject_cast<QAbstractButton*>(objeto)) return false;
    auto* tecla = static_cast<QKeyEvent*>(e);
    if (tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter) return false;
    if ((tecla->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    auto* botao = static_cast<QAbstractButton*>(objeto);
    if (!botao->hasFocus() || !botao->isEnabled() || !botao->isVisible()) return false;
    tecla->accept();
    if (!tecla->isAutoRepeat()) botao->click();
    return true;
  }
};

class RegraDosDeslizantes : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* objeto, QEvent* e) override {
    // Polish comes once to every widget before it is first shown.
    if (e->type() == QEvent::Polish)
      if (auto* s = qobject_cast<QSlider*>(objeto)) aplica_regra_do_deslizante(s);
    return false;
  }
};

template <class Regra>
void instala() {
  static QPointer<Regra> instalada;
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || instalada) return;
  instalada = new Regra(app);
  app->installEventFilter(instalada);
}

}  // namespace

bool lista_aberta(const QComboBox& lista) { return lista.view() && lista.view()->isVisible(); }

void instala_regra_das_listas() { instala<RegraDasListas>(); }

void instala_regra_dos_botoes() { instala<RegraDosBotoes>(); }

void instala_regra_dos_deslizantes() { instala<RegraDosDeslizantes>(); }

void instala_regras_de_entrada() {
  instala_regra_da_roda();
  instala_regra_das_listas();
  instala_regra_dos_botoes();
  instala_regra_dos_deslizantes();
}
