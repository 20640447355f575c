/*
 * Shows a fixed 16 by 16 pixel arrow and turns a mouse release into a clicked signal.
 */
#include "views/simulador_seta.h"

#include <QMouseEvent>

#include "modos/icones.h"

SetaClicavel::SetaClicavel(bool esquerda, const char* nome, QWidget* pai) : QLabel(pai) {
  setObjectName(QString::fromLatin1(nome));
  setFixedSize(16, 16);
  setPixmap(seta_deslizante(esquerda));
  setCursor(Qt::PointingHandCursor);
}

void SetaClicavel::mouseReleaseEvent(QMouseEvent* e) {
  QLabel::mouseReleaseEvent(e);
  // Qt sends the release to the pressed widget even after the pointer has left it; the rect test
  // lets the user cancel by dragging away.
  if (isEnabled() && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}
