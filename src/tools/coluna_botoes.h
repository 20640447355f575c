// The column of command buttons down the right of a tool window.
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
