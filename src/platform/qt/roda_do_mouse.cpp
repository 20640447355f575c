#include "platform/qt/roda_do_mouse.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>

namespace {

// The widget that holds the value the wheel would change: the outermost value widget among `w` and
// its ancestors in its window (the text box inside a spin box or an editable list belongs to it).
// A list opened from a combo box is a window of its own: scrolling it chooses nothing.
QWidget* controle_sob(QWidget* w) {
  QWidget* achado = nullptr;
  for (QWidget* p = w; p; p = p->parentWidget()) {
    if (controle_de_valor(p)) achado = p;
    if (p->isWindow()) break;
  }
  return achado;
}

// The wheel gives the keyboard to no value widget.
void tira_foco_da_roda(QWidget* w) {
  if ((w->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus) w->setFocusPolicy(Qt::StrongFocus);
}

// Offers the wheel to the ancestors of `controle`, nearest first, as the application offers a wheel
// that a widget leaves: the first that takes it (a grid, a page, a window that scrolls) scrolls.
// A widget laid over a scroll area's cells (not inside its viewport) hands it to the viewport, which
// is what scrolls. `ponto` is the pointer in the coordinates of controle's parent.
void passa_adiante(QWidget* controle, QPointF ponto, const QWheelEvent& e) {
  QWidget* filho = controle;
  for (QWidget* pai = controle->parentWidget(); pai; pai = pai->parentWidget()) {
    QWidget* alvo = pai;
    QPointF no_alvo = ponto;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(pai); area && area->viewport() && filho != area->viewport()) {
      alvo = area->viewport();
      no_alvo = alvo->mapFrom(pai, ponto);
    }
    QWheelEvent copia(no_alvo, e.globalPosition(), e.pixelDelta(), e.angleDelta(), e.buttons(), e.modifiers(),
                      e.phase(), e.inverted(), e.source(), e.pointingDevice());
    copia.setTimestamp(e.timestamp());
    const bool tratado = QCoreApplication::sendEvent(alvo, &copia);
    if (tratado && copia.isAccepted()) return;
    if (pai->isWindow() || pai->testAttribute(Qt::WA_NoMousePropagation)) return;
    ponto = pai->mapToParent(ponto);
    filho = pai;
  }
}

// A wheel that reaches a scroll area itself comes from a widget laid over its cells (a grid's box,
// which takes no wheel), or from its viewport when that could not scroll: the area would scroll
// nothing, so the viewport is offered it. Taken when it scrolled; else it goes on to the parents.
bool rola_area(QAbstractScrollArea& area, QWheelEvent& e) {
  QWidget* vp = area.viewport();
  if (!vp) return false;
  QWheelEvent copia(vp->mapFrom(&area, e.position()), e.globalPosition(), e.pixelDelta(), e.angleDelta(), e.buttons(),
                    e.modifiers(), e.phase(), e.inverted(), e.source(), e.pointingDevice());
  copia.setTimestamp(e.timestamp());
  if (!QCoreApplication::sendEvent(vp, &copia) || !copia.isAccepted()) return false;
  e.accept();
  return true;
}

class RegraDaRoda : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* objeto, QEvent* e) override {
    if (!objeto->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(objeto);
    if (e->type() == QEvent::Polish) {
      if (controle_de_valor(w)) tira_foco_da_roda(w);
      return false;
    }
    if (e->type() != QEvent::Wheel) return false;
    auto* roda = static_cast<QWheelEvent*>(e);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) return rola_area(*area, *roda);
    QWidget* controle = controle_sob(w);
    if (!controle) return false;
    tira_foco_da_roda(controle);
    if (QWidget* pai = controle->parentWidget()) passa_adiante(controle, w->mapTo(pai, roda->position()), *roda);
    // Taken here: the value widget never sees it, and the application offers it to no one else.
    roda->accept();
    return true;
  }
};

}  // namespace

bool controle_de_valor(const QObject* objeto) {
  if (!objeto || !objeto->isWidgetType()) return false;
  if (qobject_cast<const QComboBox*>(objeto) || qobject_cast<const QAbstractSpinBox*>(objeto)) return true;
  return qobject_cast<const QAbstractSlider*>(objeto) && !qobject_cast<const QScrollBar*>(objeto);
}

void instala_regra_da_roda() {
  static QPointer<RegraDaRoda> instalada;
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || instalada) return;
  instalada = new RegraDaRoda(app);
  app->installEventFilter(instalada);
}
