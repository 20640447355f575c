// What the tool windows share: the column of command buttons. A refused field is marked with the
// shared value rule's red box (platform/qt/caixa_valor.h).
#pragma once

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
