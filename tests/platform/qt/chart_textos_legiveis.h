// Test helper: a chart's axis labels as the user reads them on the rendered chart.
#pragma once

#include <QChart>
#include <QChartView>
#include <QImage>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/qt/chart_view.h"
#include "platform/qt/rotulos_escritos.h"
#include "platform/qt/textos_grafico.h"

// The darkest pixel of the rectangle (chart coordinates) in the picture of `vista`; white when
// the rectangle is empty.
inline QColor pixel_mais_escuro(QChartView* vista, const QImage& imagem, const QRectF& rect) {
  const QRect r = vista->mapFromScene(vista->chart()->mapToScene(rect)).boundingRect() & imagem.rect();
  QColor escuro(Qt::white);
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QColor c = imagem.pixelColor(x, y);
      if (qGray(c.rgb()) < qGray(escuro.rgb())) escuro = c;
    }
  return escuro;
}

// Every axis label of the chart on `vista` is whole text (no "…"), apart from its neighbours and
// drawn; each value axis is labelled at both ends, and its grid lines stay apart (no grey band);
// the stand labels are those of `categorias` (checked when given) and take the value labels'
// colour. The chart must be laid out on the screen (shown).
inline void confere_textos_legiveis(QChartView* vista, const std::vector<std::string>& categorias) {
  QChart* c = vista->chart();
  const QImage imagem = vista->grab().toImage();
  // Every text the chart writes (an axis's own labels left transparent, where the chart writes
  // them itself, are not seen).
  for (QGraphicsTextItem* t : itens_texto_visiveis(c)) {
    if (t->defaultTextColor().alpha() == 0) continue;
    const QString texto = t->toPlainText();
    EXPECT_FALSE(texto.contains(QChar(0x2026)) || texto.contains(QStringLiteral("..."))) << texto.toStdString();
  }
  const QRectF plot = c->plotArea();
  QColor valores(Qt::white);
  for (QAbstractAxis* a : c->axes(Qt::Vertical)) {
    auto* v = qobject_cast<QValueAxis*>(a);
    if (!v || !v->isVisible() || !v->labelsVisible()) continue;
    SCOPED_TRACE(v->alignment() == Qt::AlignLeft ? "eixo esquerdo" : "eixo direito");
    EXPECT_FALSE(v->labelsTruncated());
    const std::vector<platform::WrittenLabel> rotulos = platform::written_value_labels(c, v->alignment());
    ASSERT_GE(rotulos.size(), 2u);
    EXPECT_NEAR(rotulos.front().rect.center().y(), plot.bottom(), 1);
    EXPECT_NEAR(rotulos.back().rect.center().y(), plot.top(), 1);
    for (std::size_t i = 0; i < rotulos.size(); ++i) {
      const platform::WrittenLabel& l = rotulos[i];
      SCOPED_TRACE(l.text.toStdString());
      EXPECT_FALSE(l.text.isEmpty());
      EXPECT_TRUE(c->rect().contains(l.rect));
      if (i > 0) {
        EXPECT_LE(l.rect.bottom(), rotulos[i - 1].rect.top() + 0.01);
      }
      const QColor escuro = pixel_mais_escuro(vista, imagem, l.rect);
      EXPECT_LT(qGray(escuro.rgb()), 128);
      if (qGray(escuro.rgb()) < qGray(valores.rgb())) valores = escuro;
    }
    // The grid lines across the plot (rows grey over a quarter of its width, the bars left out):
    // at most one per label, each apart from the next.
    const QRect area = vista->mapFromScene(c->mapToScene(plot.adjusted(2, 2, -2, -2))).boundingRect() & imagem.rect();
    int linhas = 0, branco = 0, y0 = -1;
    bool em_linha = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      int cinzas = 0;
      for (int x = area.left(); x <= area.right(); ++x) {
        const QColor p = imagem.pixelColor(x, y);
        const int sat = std::max({p.red(), p.green(), p.blue()}) - std::min({p.red(), p.green(), p.blue()});
        cinzas += sat < 8 && qGray(p.rgb()) >= 180 && qGray(p.rgb()) <= 248;
      }
      const bool cinza = cinzas * 4 > area.width();
      if (cinza && !em_linha) {
        if (linhas > 0) {
          EXPECT_GE(branco, 3) << "grid lines at y " << y0 << " and " << y << " run together";
        }
        ++linhas;
        y0 = y;
        branco = 0;
      }
      if (!cinza) ++branco;
      em_linha = cinza;
    }
    EXPECT_LE(linhas, static_cast<int>(rotulos.size()));
  }
  if (!categorias.empty()) {
    confere_rotulos_escritos(vista, categorias);
    QColor gaiolas(Qt::white);
    for (const platform::WrittenLabel& l : platform::written_category_labels(c)) {
      const QColor escuro = pixel_mais_escuro(vista, imagem, l.rect);
      if (qGray(escuro.rgb()) < qGray(gaiolas.rgb())) gaiolas = escuro;
    }
    // The stand labels in the value labels' colour (the darkest pixel of each kind is its colour).
    if (valores != QColor(Qt::white)) {
      EXPECT_LE(std::abs(gaiolas.red() - valores.red()), 12) << gaiolas.name().toStdString() << " " << valores.name().toStdString();
      EXPECT_LE(std::abs(gaiolas.green() - valores.green()), 12);
      EXPECT_LE(std::abs(gaiolas.blue() - valores.blue()), 12);
    }
  }
}
