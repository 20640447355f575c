// The Qt renderer of a chart description (platform/chart.h), drawn with Qt Charts: a widget that
// shows a description as a chart control did, and functions that draw one into a QPainter
// rectangle or a QImage (for printed pages and pictures).
#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QWidget>
#include <QString>
#include <vector>

#include "platform/chart.h"

class QPainter;

QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
QT_END_NAMESPACE

namespace platform {

// A new Qt chart showing the description (the caller owns it).
QChart* build_chart(const ChartDescription& d);

// Draws the description into `target` of the painter. The chart is laid out at `layout_size`
// (pixels, as on a screen: fonts and markers keep their size there) and scaled into the target;
// an empty layout size lays it out at the target's own size.
void draw_chart(QPainter& painter, const QRectF& target, const ChartDescription& d,
                QSizeF layout_size = {});

// A category label as the chart writes it under its bars: its text and place (chart coordinates).
// Labels that cannot all be written are thinned; the first and the last are always written.
struct WrittenLabel {
  QString text;
  QRectF rect;
};
std::vector<WrittenLabel> written_category_labels(QChart* chart);
// The labels of the vertical value axis on `side` (Qt::AlignLeft or Qt::AlignRight), one per
// division point labelled, from the minimum up, with their places (chart coordinates). Where the
// axis's divisions give more labels than fit, the chart writes these itself (thinned to one even
// step, see shown_value_ticks) and the axis keeps its range and every division, each with its tick
// and grid line; else the axis writes them.
std::vector<WrittenLabel> written_value_labels(QChart* chart, Qt::Alignment side);
bool value_labels_thinned(QChart* chart, Qt::Alignment side);

// The description drawn into a new image of that size (white background under the chart).
QImage chart_image(const ChartDescription& d, QSize size);

// The chart control: shows one description at a time and keeps the data grid of the one shown,
// which a next description with keep_grid builds on.
class ChartView : public QWidget {
  Q_OBJECT
 public:
  explicit ChartView(QWidget* parent = nullptr);
  ~ChartView() override;

  // Shows the description (merged with the kept grid when it asks for it).
  void show_chart(const ChartDescription& d);
  // A text the tooltip adds below the chart's title (what the chart's axes and colours mean).
  void set_tooltip_note(const QString& note);
  // Empties the control: no title, no series, an empty grid.
  void clear();
  // The description as shown (after the merge) and its data grid.
  const ChartDescription& shown() const { return shown_; }
  ChartGrid grid() const { return grid_of(shown_); }
  // Whether a description has been shown since the control was made or cleared.
  bool has_chart() const { return has_chart_; }

  // The chart as an image of the widget's size (or the given one).
  QImage image(QSize size = {}) const;
  // The chart as a picture on the clipboard.
  void copy_to_clipboard() const;

  QSize sizeHint() const override { return {320, 240}; }

 private:
  void update_tooltip();
  void install(QChart* chart);
  // Takes the values and value ranges of a chart of the same shape into the chart shown.
  bool update_in_place(const ChartDescription& d);

  QChartView* view_ = nullptr;
  ChartDescription shown_;
  QString tooltip_note_;
  bool has_chart_ = false;
};

}  // namespace platform
