// A key as the keyboard gives it to the focused widget: the shortcut check first (which an open
// list's drop-down takes Return on), then the press and the release, marked as coming from the user.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

inline void tecla(QWidget* w, int key, Qt::KeyboardModifiers mod = Qt::NoModifier, const QString& texto = {}) {
  QPointer<QWidget> alvo = w;
  QKeyEvent verifica(QEvent::ShortcutOverride, key, mod, texto);
  verifica.ignore();
  QSpontaneKeyEvent::setSpontaneous(&verifica);
  QApplication::instance()->notify(w, &verifica);
  for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
    if (!alvo) break;
    QKeyEvent e(t, key, mod, texto);
    QSpontaneKeyEvent::setSpontaneous(&e);
    QApplication::instance()->notify(alvo, &e);
  }
  QApplication::processEvents();
}
