// Test helper: the stand names a chart writes under its bars, checked as the user reads them.
#pragma once

#include <QChart>
#include <QChartView>
#include <QImage>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/qt/chart_view.h"

// The labels written under the bars of the chart on `vista`: the first and the last category
// always, each whole (inside the chart, apart from its neighbours) and drawn in dark pixels.
// Returns how many are written.
inline std::size_t confere_rotulos_escritos(QChartView* vista, const std::vector<std::string>& categorias) {
  QChart* c = vista->chart();
  const std::vector<platform::WrittenLabel> escritos = platform::written_category_labels(c);
  if (categorias.empty()) return escritos.size();
  EXPECT_FALSE(escritos.empty());
  if (escritos.empty()) return 0;
  EXPECT_EQ(escritos.front().text.toStdString(), categorias.front());
  EXPECT_EQ(escritos.back().text.toStdString(), categorias.back());
  const QImage imagem = vista->grab().toImage();
  for (std::size_t i = 0; i < escritos.size(); ++i) {
    const platform::WrittenLabel& l = escritos[i];
    SCOPED_TRACE(l.text.toStdString());
    EXPECT_TRUE(c->rect().contains(l.rect));
    if (i > 0) {
      EXPECT_LE(escritos[i - 1].rect.right(), l.rect.left());
    }
    const QRect r = vista->mapFromScene(c->mapToScene(l.rect)).boundingRect() & imagem.rect();
    int escuros = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) escuros += qGray(imagem.pixel(x, y)) < 128;
    EXPECT_GT(escuros, 3);
  }
  return escritos.size();
}
