// The texts a chart shows, as its items hold them after the layout.
#pragma once

#include <QChart>
#include <QGraphicsTextItem>
#include <QString>

#include <vector>

// Every visible text item of the chart, children included.
inline std::vector<QGraphicsTextItem*> itens_texto_visiveis(QChart* c) {
  std::vector<QGraphicsTextItem*> r;
  const QList<QGraphicsItem*> filhos = c->childItems();
  std::vector<QGraphicsItem*> pilha(filhos.begin(), filhos.end());
  while (!pilha.empty()) {
    QGraphicsItem* i = pilha.back();
    pilha.pop_back();
    for (QGraphicsItem* f : i->childItems()) pilha.push_back(f);
    if (auto* t = dynamic_cast<QGraphicsTextItem*>(i); t && t->isVisible()) r.push_back(t);
  }
  return r;
}

// Every visible text of the chart (a text cut short ends in an ellipsis there).
inline std::vector<QString> textos_mostrados(QChart* c) {
  std::vector<QString> r;
  for (QGraphicsTextItem* t : itens_texto_visiveis(c)) r.push_back(t->toPlainText());
  return r;
}
