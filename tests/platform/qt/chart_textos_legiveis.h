// Test helper: a chart's axis labels as the user reads them on the rendered chart.
#pragma once

#include <QChart>
#include <QChartView>
#include <QImage>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <QLocale>

#include <algorithm>
#include <cmath>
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

// Whether the pixel is a light neutral grey, as grid lines are drawn.
inline bool cinza_de_grade(const QColor& p) {
  const int sat = std::max({p.red(), p.green(), p.blue()}) - std::min({p.red(), p.green(), p.blue()});
  return sat < 8 && qGray(p.rgb()) >= 180 && qGray(p.rgb()) <= 248;
}

// Whether a grid line runs across the plot at the picture's row y (or the rows beside it): on
// that row most of the plot that bars leave free is grid grey.
inline bool linha_de_grade(const QImage& imagem, const QRect& area, int y) {
  for (int yy = y - 1; yy <= y + 1; ++yy) {
    if (yy < area.top() || yy > area.bottom()) continue;
    int cinzas = 0, neutros = 0;
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor p = imagem.pixelColor(x, yy);
      const int sat = std::max({p.red(), p.green(), p.blue()}) - std::min({p.red(), p.green(), p.blue()});
      neutros += sat < 8;
      cinzas += cinza_de_grade(p);
    }
    if (neutros > 0 && cinzas * 2 > neutros) return true;
  }
  return false;
}

// Every axis label of the chart on `vista` (showing the description `d`) is whole text (no "…"),
// apart from its neighbours and drawn. Each value axis keeps every division the description gives
// with its tick (and its grid line, where the axis shows grid lines); its labels stand on
// divisions at one even step, each writing the value of its division. The stand labels are those
// of the categories and take the value labels' colour. The chart must be laid out on the screen
// (shown).
inline void confere_textos_legiveis(QChartView* vista, const platform::ChartDescription& d) {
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
  const QLocale local(QLocale::Portuguese, QLocale::Brazil);
  auto para_imagem = [&](QPointF p) { return vista->mapFromScene(c->mapToScene(p)); };
  QColor valores(Qt::white);
  for (QAbstractAxis* a : c->axes(Qt::Vertical)) {
    auto* v = qobject_cast<QValueAxis*>(a);
    if (!v || !v->isVisible() || !v->labelsVisible()) continue;
    const bool esquerdo = v->alignment() == Qt::AlignLeft;
    SCOPED_TRACE(esquerdo ? "eixo esquerdo" : "eixo direito");
    const platform::Axis& descrito = esquerdo ? d.y_axis : d.y2_axis;
    const int divisoes = (descrito.tick_count >= 2 ? descrito.tick_count : v->tickCount()) - 1;
    ASSERT_GE(divisoes, 1);
    const double passo = (v->max() - v->min()) / divisoes;
    auto y_da_divisao = [&](int i) { return plot.bottom() - plot.height() * i / divisoes; };
    EXPECT_FALSE(v->labelsTruncated());
    const std::vector<platform::WrittenLabel> rotulos = platform::written_value_labels(c, v->alignment());
    ASSERT_GE(rotulos.size(), 2u);
    std::vector<long> pontos;
    for (std::size_t i = 0; i < rotulos.size(); ++i) {
      const platform::WrittenLabel& l = rotulos[i];
      SCOPED_TRACE(l.text.toStdString());
      EXPECT_FALSE(l.text.isEmpty());
      EXPECT_TRUE(c->rect().contains(l.rect));
      if (i > 0) {
        EXPECT_LE(l.rect.bottom(), rotulos[i - 1].rect.top() + 0.01);
      }
      // On a division, writing that division's value (to the decimals written).
      const double divisao = (plot.bottom() - l.rect.center().y()) / plot.height() * divisoes;
      EXPECT_NEAR(divisao, std::round(divisao), 0.05);
      pontos.push_back(std::lround(divisao));
      bool ok = false;
      const double valor = local.toDouble(l.text, &ok);
      EXPECT_TRUE(ok);
      const int virgula = static_cast<int>(l.text.indexOf(QLatin1Char(',')));
      const int casas = virgula < 0 ? 0 : static_cast<int>(l.text.size()) - virgula - 1;
      EXPECT_NEAR(valor, v->min() + pontos.back() * passo, 0.51 * std::pow(10.0, -casas));
      const QColor escuro = pixel_mais_escuro(vista, imagem, l.rect);
      EXPECT_LT(qGray(escuro.rgb()), 128);
      if (qGray(escuro.rgb()) < qGray(valores.rgb())) valores = escuro;
    }
    for (std::size_t i = 2; i < pontos.size(); ++i)
      EXPECT_EQ(pontos[i] - pontos[i - 1], pontos[1] - pontos[0]) << "labels at divisions " << pontos[i - 2] << ", "
                                                                 << pontos[i - 1] << ", " << pontos[i];
    // Every division between the ends: its tick beside the plot, and its grid line across it.
    const QRect area = vista->mapFromScene(c->mapToScene(plot.adjusted(2, 0, -2, 0))).boundingRect() & imagem.rect();
    for (int i = 1; i < divisoes; ++i) {
      SCOPED_TRACE("division " + std::to_string(i));
      const double y = y_da_divisao(i);
      // The tick: the few pixels off the axis line, left of a left axis, right of a right one.
      const QPointF de = esquerdo ? QPointF(plot.left() - 4.5, y - 1) : QPointF(plot.right() + 3, y - 1);
      const QRectF marca(de, QSizeF(1.5, 2));
      EXPECT_LT(qGray(pixel_mais_escuro(vista, imagem, marca).rgb()), 245) << "no tick";
      if (esquerdo && d.y_axis.grid) {
        EXPECT_TRUE(linha_de_grade(imagem, area, para_imagem(QPointF(plot.left(), y)).y())) << "no grid line";
      }
    }
  }
  if (!d.categories.empty()) {
    confere_rotulos_escritos(vista, d.categories);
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
