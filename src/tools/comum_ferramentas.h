// What the tool windows share: the column of command buttons and the red text of a refused field.
#pragma once

#include <QColor>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include <initializer_list>

// The buttons stacked from the top, none of them pressed by Enter in the window's fields.
inline QVBoxLayout* coluna_botoes(std::initializer_list<QPushButton*> botoes) {
  auto* coluna = new QVBoxLayout;
  for (QPushButton* b : botoes) {
    b->setAutoDefault(false);
    coluna->addWidget(b);
  }
  coluna->addStretch(1);
  return coluna;
}

// The field's text in red (a value refused) or back in black.
inline void cor_texto(QLineEdit* e, bool vermelho) {
  QPalette p = e->palette();
  p.setColor(QPalette::Text, vermelho ? QColor(255, 0, 0) : QColor(0, 0, 0));
  e->setPalette(p);
}
