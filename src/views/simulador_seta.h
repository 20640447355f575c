// The arrow buttons of the simulator's and the gap-adjustment mode's slider rows: a picture that
// answers a click of the left mouse button released over it.
#pragma once

#include <QLabel>

class SetaClicavel : public QLabel {
  Q_OBJECT
 public:
  // `esquerda`: the left arrow (a step down), else the right one.
  SetaClicavel(bool esquerda, const char* nome, QWidget* pai);

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
};
