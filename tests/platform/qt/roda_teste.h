// A notch of the mouse wheel as the desktop gives it: to the window under the pointer, which hands
// it to the widget there (or to the open popup), marked as coming from the user, so that it takes
// every step of the application's delivery (focus by the wheel, a wheel a widget leaves going on to
// its parent).
#pragma once

#include <QApplication>
#include <QPointF>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

// `entalhes` notches over point `ponto` of `w` (its middle when none): negative turns the wheel
// towards the user, which scrolls down. False when the widget's window is not on screen.
inline bool roda_sobre(QWidget* w, int entalhes, QPointF ponto = {-1, -1}) {
  if (ponto.x() < 0) ponto = QPointF(w->width() / 2.0, w->height() / 2.0);
  QWidget* janela = w->window();
  QWindow* tela = janela->windowHandle();
  if (!tela || !janela->isVisible()) return false;
  QWheelEvent e(w->mapTo(janela, ponto), w->mapToGlobal(ponto), QPoint(), QPoint(0, 120 * entalhes), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&e);
  QApplication::instance()->notify(tela, &e);
  QApplication::processEvents();
  return true;
}
