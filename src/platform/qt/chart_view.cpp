#include "platform/qt/chart_view.h"

#include <QApplication>
#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLocale>
#include <QChartView>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGraphicsItem>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMimeData>
#include <QPainter>
#include <QPolygonF>
#include <QRegularExpression>
#include <QRadialGradient>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace platform {

namespace {

// Default colours of the series by their place, as a chart control's first series colours.
const Rgb kDefaultColours[] = {{0, 0, 255},   {255, 0, 0},   {0, 160, 0},   {255, 160, 0},
                               {128, 0, 128}, {0, 160, 160}, {128, 64, 0},  {255, 0, 255},
                               {0, 0, 128},   {128, 128, 0}, {64, 64, 64},  {0, 255, 0}};

QColor to_qcolor(const Rgb& c) { return QColor(c.red, c.green, c.blue); }

QColor series_colour(const Series& s, std::size_t index) {
  if (s.color) return to_qcolor(*s.color);
  return to_qcolor(kDefaultColours[index % std::size(kDefaultColours)]);
}

Qt::PenStyle to_pen_style(PenStyle p) {
  switch (p) {
    case PenStyle::Solid: return Qt::SolidLine;
    case PenStyle::Dash: return Qt::DashLine;
    case PenStyle::Dot: return Qt::DotLine;
    case PenStyle::DashDot: return Qt::DashDotLine;
    case PenStyle::None: return Qt::NoPen;
  }
  return Qt::SolidLine;
}

// The title as the chart's rich text: line breaks kept, and blanks after a blank kept too (rich
// text would fold a run of blanks into one).
QString title_html(const std::string& text) {
  const QString escaped = QString::fromStdString(text).toHtmlEscaped();
  QString t;
  QChar before;
  for (const QChar c : escaped) {
    if (c == QLatin1Char('\n'))
      t += QStringLiteral("<br>");
    else if (c == QLatin1Char(' ') && before == QLatin1Char(' '))
      t += QStringLiteral("&nbsp;");
    else
      t += c;
    before = c;
  }
  return t;
}

// The data range of an axis, and its shown range (manual ends win).
struct Range {
  double lo = std::numeric_limits<double>::infinity();
  double hi = -std::numeric_limits<double>::infinity();
  void add(double v) {
    if (!std::isfinite(v)) return;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  bool empty() const { return lo > hi; }
};

QValueAxis* value_axis(const Axis& a, Range data, bool nice) {
  auto* axis = new QValueAxis;
  if (data.empty()) data = {0, 1};
  if (data.lo == data.hi) {
    data.lo = std::min(0.0, data.lo);
    data.hi = data.hi == 0 ? 1 : std::max(0.0, data.hi);
  }
  const double lo = a.min.value_or(data.lo);
  const double hi = a.max.value_or(data.hi);
  axis->setRange(lo, hi > lo ? hi : lo + 1);
  if (nice && !a.min && !a.max) axis->applyNiceNumbers();
  axis->setVisible(a.visible);
  axis->setGridLineVisible(a.grid);
  axis->setMinorGridLineVisible(a.minor_grid);
  if (a.minor_grid) axis->setMinorTickCount(1);
  if (a.tick_count >= 2) axis->setTickCount(a.tick_count);
  if (!a.label_format.empty()) axis->setLabelFormat(QString::fromStdString(a.label_format));
  if (!a.title.empty()) {
    axis->setTitleText(QString::fromStdString(a.title));
    QFont f = axis->titleFont();
    f.setPointSizeF(a.title_font_size);
    axis->setTitleFont(f);
  }
  return axis;
}

void hide_from_legend(QChart* chart, QAbstractSeries* s) {
  for (QLegendMarker* m : chart->legend()->markers(s)) m->setVisible(false);
}

QBrush marker_brush(const Marker& m, const QColor& series_colour) {
  const QColor fill = m.fill ? to_qcolor(*m.fill) : series_colour;
  if (m.style != MarkerStyle::Ball) return QBrush(fill);
  QRadialGradient g(0.35, 0.35, 0.7);
  g.setCoordinateMode(QGradient::ObjectMode);
  g.setColorAt(0, fill.lighter(180));
  g.setColorAt(1, fill.darker(130));
  return QBrush(g);
}

// What each series was made of, for the axes to attach.
struct Built {
  std::vector<QAbstractSeries*> primary;
  std::vector<QAbstractSeries*> secondary;
  Range x, y, y2;
};

void add(QChart* chart, Built& b, QAbstractSeries* s, bool secondary, bool in_legend) {
  chart->addSeries(s);
  (secondary ? b.secondary : b.primary).push_back(s);
  if (!in_legend) hide_from_legend(chart, s);
}

// Lines through the points; an empty cell breaks the line into separate segments. Returns whether
// the series' legend entry has been given.
bool add_lines(QChart* chart, Built& b, const Series& s, const QColor& colour,
               const std::vector<std::pair<std::optional<double>, std::optional<double>>>& pts) {
  bool legend_given = false;
  QLineSeries* segment = nullptr;
  for (const auto& [x, y] : pts) {
    if (!x || !y) {
      segment = nullptr;
      continue;
    }
    if (!segment) {
      segment = new QLineSeries;
      segment->setName(QString::fromStdString(s.name));
      QPen pen(colour);
      pen.setWidthF(s.pen_width);
      pen.setStyle(to_pen_style(s.pen));
      segment->setPen(pen);
      add(chart, b, segment, s.secondary_axis, !legend_given && !s.name.empty());
      legend_given = legend_given || !s.name.empty();
    }
    segment->append(*x, *y);
  }
  return legend_given;
}

// Markers, one scatter series per distinct marker.
void add_markers(QChart* chart, Built& b, const Series& s, const QColor& colour,
                 const std::vector<std::pair<QPointF, Marker>>& pts, bool in_legend) {
  std::vector<std::pair<Marker, QScatterSeries*>> groups;
  for (const auto& [p, m] : pts) {
    if (m.style == MarkerStyle::None) continue;
    QScatterSeries* target = nullptr;
    for (auto& [gm, gs] : groups)
      if (gm == m) target = gs;
    if (!target) {
      target = new QScatterSeries;
      target->setName(QString::fromStdString(s.name));
      target->setMarkerShape(m.style == MarkerStyle::Square ? QScatterSeries::MarkerShapeRectangle
                                                            : QScatterSeries::MarkerShapeCircle);
      target->setMarkerSize(m.size);
      target->setBrush(marker_brush(m, colour));
      target->setPen(QPen(m.fill ? to_qcolor(*m.fill).darker(150) : colour.darker(150), 0.8));
      groups.emplace_back(m, target);
      add(chart, b, target, s.secondary_axis, in_legend && groups.size() == 1);
    }
    target->append(p);
  }
}

void build_xy(QChart* chart, const ChartDescription& d, Built& b) {
  for (std::size_t i = 0; i < d.series.size(); ++i) {
    const Series& s = d.series[i];
    const QColor colour = series_colour(s, i);
    std::vector<std::pair<std::optional<double>, std::optional<double>>> pts;
    std::vector<std::pair<QPointF, Marker>> marks;
    for (const XYPoint& p : s.points) {
      pts.emplace_back(p.x, p.y);
      if (p.x && p.y) {
        b.x.add(*p.x);
        (s.secondary_axis ? b.y2 : b.y).add(*p.y);
        marks.emplace_back(QPointF(*p.x, *p.y), p.marker.value_or(s.marker));
      }
    }
    bool legend_given = false;
    if (s.style != SeriesStyle::Points) legend_given = add_lines(chart, b, s, colour, pts);
    add_markers(chart, b, s, colour, marks, !legend_given && !s.name.empty());
  }
}

void build_categories(QChart* chart, const ChartDescription& d, Built& b, const std::vector<CutBar>& cut) {
  const std::size_t n = d.categories.size();
  // A cut bar stands up to the top of its axis.
  std::map<std::pair<std::size_t, std::size_t>, double> tops;
  for (const CutBar& c : cut) {
    const Axis& a = d.series[c.series].secondary_axis ? d.y2_axis : d.y_axis;
    if (a.max) tops[{c.series, c.row}] = *a.max;
  }
  auto value = [&](const Series& s, std::size_t r) -> std::optional<double> {
    return r < s.values.size() ? s.values[r] : std::nullopt;
  };
  // Bars: the unstacked ones side by side in one bar series per axis, each stack group in its own.
  std::map<std::pair<bool, int>, QAbstractBarSeries*> bar_series;
  // Areas: running sums per stack group.
  std::map<std::pair<bool, int>, std::vector<double>> area_base;
  std::map<std::pair<bool, int>, std::vector<double>> bar_sum_pos;
  for (std::size_t i = 0; i < d.series.size(); ++i) {
    const Series& s = d.series[i];
    const QColor colour = series_colour(s, i);
    Range& yr = s.secondary_axis ? b.y2 : b.y;
    switch (s.style) {
      case SeriesStyle::Bars: {
        const auto key = std::make_pair(s.secondary_axis, s.stack_group);
        auto& bs = bar_series[key];
        if (!bs) {
          bs = s.stack_group != 0 ? static_cast<QAbstractBarSeries*>(new QStackedBarSeries)
                                  : static_cast<QAbstractBarSeries*>(new QBarSeries);
        }
        auto* set = new QBarSet(QString::fromStdString(s.name));
        set->setObjectName(QString::number(i));  // the series' place in the description
        set->setColor(colour);
        set->setBorderColor(colour.darker(130));
        auto& sums = bar_sum_pos[key];
        sums.resize(n, 0);
        for (std::size_t r = 0; r < n; ++r) {
          double v = value(s, r).value_or(0);
          if (const auto top = tops.find({i, r}); top != tops.end()) v = top->second;
          set->append(v);
          if (s.stack_group != 0) {
            sums[r] += v;
            yr.add(sums[r]);
          } else {
            yr.add(v);
          }
          yr.add(0);
        }
        bs->append(set);
        break;
      }
      case SeriesStyle::Area: {
        const auto key = std::make_pair(s.secondary_axis, s.stack_group);
        std::vector<double> base(n, 0);
        if (s.stack_group != 0) {
          auto& acc = area_base[key];
          acc.resize(n, 0);
          base = acc;
          for (std::size_t r = 0; r < n; ++r) acc[r] += value(s, r).value_or(0);
        }
        auto* upper = new QLineSeries;
        auto* lower = new QLineSeries;
        for (std::size_t r = 0; r < n; ++r) {
          const double top = base[r] + value(s, r).value_or(0);
          upper->append(static_cast<double>(r), top);
          lower->append(static_cast<double>(r), base[r]);
          yr.add(top);
          yr.add(base[r]);
        }
        auto* area = new QAreaSeries(upper, lower);
        area->setName(QString::fromStdString(s.name));
        area->setColor(colour);
        QPen pen(colour.darker(130));
        pen.setStyle(to_pen_style(s.pen));
        area->setPen(pen);
        add(chart, b, area, s.secondary_axis, !s.name.empty());
        break;
      }
      case SeriesStyle::Line:
      case SeriesStyle::Points: {
        std::vector<std::pair<std::optional<double>, std::optional<double>>> pts;
        std::vector<std::pair<QPointF, Marker>> marks;
        for (std::size_t r = 0; r < n; ++r) {
          const auto v = value(s, r);
          pts.emplace_back(static_cast<double>(r), v);
          if (v) {
            yr.add(*v);
            marks.emplace_back(QPointF(static_cast<double>(r), *v), s.marker);
          }
        }
        bool legend_given = false;
        if (s.style == SeriesStyle::Line) legend_given = add_lines(chart, b, s, colour, pts);
        add_markers(chart, b, s, colour, marks, !legend_given && !s.name.empty());
        break;
      }
    }
  }
  for (auto& [key, bs] : bar_series) add(chart, b, bs, key.first, true);
}

// The font as the chart's own texts show it, in the scene's units: a size in points would be taken
// at the device's resolution when the scene is painted onto a printer page (a 7 pt text of the
// screen then covers a hundred points of paper), so the size is given in pixels of the screen.
QFont scene_font(QFont f) {
  if (f.pixelSize() <= 0) f.setPixelSize(std::max(1, QFontInfo(f).pixelSize()));
  return f;
}

// The marks of the cut bars: across each such bar, below the top of the plot, a white slanted band
// edged in dark lines, and the bar's value written beside it.
class CutMarks : public QGraphicsItem {
 public:
  struct Mark {
    QAbstractBarSeries* series = nullptr;
    int set = 0;  // place of the bar set in its series
    int row = 0;
    double top = 0;
    QString text;
  };
  CutMarks(QChart* chart, std::vector<Mark> marks) : QGraphicsItem(chart), chart_(chart), marks_(std::move(marks)) {
    setZValue(1000);
  }
  QRectF boundingRect() const override { return chart_->rect(); }
  void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
    const QRectF plot = chart_->plotArea();
    if (plot.isEmpty()) return;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    // The value is written in the value axis labels' font.
    QFont f = chart_->font();
    for (QAbstractAxis* a : chart_->axes(Qt::Vertical))
      if (a->alignment() == Qt::AlignLeft) f = a->labelsFont();
    f = scene_font(f);
    p->setFont(f);
    const QFontMetricsF fm(f);
    // Each cut bar's column, first, so that a value written beside one bar keeps off its neighbours.
    struct Coluna {
      double left, right;
    };
    std::vector<Coluna> colunas;
    for (const Mark& m : marks_) {
      const int sets = std::max<qsizetype>(1, m.series->count());
      const int categories = std::max(1, category_count());
      const double slot = plot.width() / categories;
      const double group = slot * m.series->barWidth();
      const double centre = chart_->mapToPosition(QPointF(m.row, m.top), m.series).x();
      const double width = group / sets;
      const double left = centre - group / 2 + m.set * width;
      colunas.push_back({left, left + width});
    }
    std::vector<QRectF> written;  // the value boxes already placed
    for (std::size_t i = 0; i < marks_.size(); ++i) {
      const Mark& m = marks_[i];
      const double left = colunas[i].left, right = colunas[i].right, width = right - left;
      const double y = plot.top() + std::min(12.0, plot.height() / 4);
      // The band across the bar.
      const double rise = std::min(4.0, width / 2 + 1);
      QPolygonF band;
      band << QPointF(left - 2, y + rise) << QPointF(right + 2, y - rise) << QPointF(right + 2, y - rise + 4)
           << QPointF(left - 2, y + rise + 4);
      p->setPen(Qt::NoPen);
      p->setBrush(Qt::white);
      p->drawPolygon(band);
      p->setPen(QPen(QColor(40, 40, 40), 1));
      p->drawLine(band[0], band[1]);
      p->drawLine(band[3], band[2]);
      // The value beside the bar: on the side with room for it, clear of the other cut bars and of
      // the values already written; where neither side is clear, a line lower.
      const double w = fm.horizontalAdvance(m.text) + 4, h = fm.height();
      auto livre = [&](const QRectF& c) {
        if (c.left() < plot.left() || c.right() > plot.right()) return false;
        for (std::size_t k = 0; k < colunas.size(); ++k)
          if (k != i && c.left() < colunas[k].right + 2 && c.right() > colunas[k].left - 2) return false;
        return std::none_of(written.begin(), written.end(), [&](const QRectF& o) { return o.intersects(c); });
      };
      QRectF caixa(right + 3, plot.top() + 1, w, h);
      if (caixa.right() > plot.right()) caixa.moveLeft(left - 3 - w);
      bool achou = false;
      for (std::size_t linha = 0; linha <= marks_.size() && !achou; ++linha)
        for (double x : {right + 3, left - 3 - w}) {
          const QRectF c(x, plot.top() + 1 + static_cast<double>(linha) * (h + 1), w, h);
          if (livre(c)) {
            caixa = c;
            achou = true;
            break;
          }
        }
      written.push_back(caixa);
      p->setPen(Qt::NoPen);
      p->setBrush(QColor(255, 255, 255, 230));
      p->drawRect(caixa);
      p->setPen(Qt::black);
      p->drawText(caixa, Qt::AlignCenter, m.text);
    }
    p->restore();
  }
  const std::vector<Mark>& marks() const { return marks_; }

 private:
  int category_count() const {
    for (QAbstractAxis* a : chart_->axes(Qt::Horizontal))
      if (auto* c = qobject_cast<QBarCategoryAxis*>(a)) return static_cast<int>(c->count());
    return 0;
  }
  QChart* chart_;
  std::vector<Mark> marks_;
};

// Labels made distinct: the axis keeps one of equal labels only, so a repeated label (a stand
// rolling several passes) gets zero-width spaces appended.
QStringList distinct_labels(const std::vector<std::string>& labels) {
  QStringList out;
  for (const auto& c : labels) {
    QString r = QString::fromStdString(c);
    while (out.contains(r)) r += QChar(0x200B);
    out.append(r);
  }
  return out;
}

const char* const kFullLabels = "tov_full_labels";
const char* const kTitleText = "tov_title_text";
const char* const kTickCount = "tov_tick_count";

// The category labels under the bars, written by the chart itself: the axis's own labels stay in
// place (transparent) for the room they take, because the axis leaves out a label at either end
// that is wider than its slot, and the first and the last stand are always written.
class CategoryLabels : public QGraphicsItem {
 public:
  CategoryLabels(QChart* chart, QBarCategoryAxis* axis) : QGraphicsItem(chart), chart_(chart), axis_(axis) {
    setZValue(999);
  }
  QRectF boundingRect() const override { return chart_->rect(); }
  void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
    if (!axis_->isVisible() || !axis_->labelsVisible()) return;
    p->save();
    p->setFont(font());
    p->setPen(QPen(label_colour_));
    for (const WrittenLabel& l : labels_) p->drawText(l.rect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, l.text);
    p->restore();
  }
  // The labels to write (empty: not written) laid out over the plot as it now stands.
  void lay_out(const QStringList& labels, const std::vector<bool>& written) {
    prepareGeometryChange();
    labels_.clear();
    const QRectF plot = chart_->plotArea();
    const int n = static_cast<int>(labels.size());
    if (plot.isEmpty() || n == 0) return;
    const QFontMetricsF fm(font());
    const double slot = plot.width() / n;
    const QRectF whole = chart_->rect();
    for (int i = 0; i < n; ++i) {
      if (static_cast<std::size_t>(i) < written.size() && !written[static_cast<std::size_t>(i)]) continue;
      const double w = fm.horizontalAdvance(labels[i]);
      double left = plot.left() + (i + 0.5) * slot - w / 2;
      // A label at either end that reaches past the chart's edge is moved in.
      left = std::max(left, whole.left() + 1);
      left = std::min(left, whole.right() - 1 - w);
      labels_.push_back({labels[i], QRectF(left, plot.bottom() + kLabelGap, w, fm.height())});
    }
    update();
  }
  void set_colour(const QColor& c) { label_colour_ = c; }
  QFont font() const { return scene_font(axis_->labelsFont()); }
  const std::vector<WrittenLabel>& labels() const { return labels_; }

 private:
  static constexpr double kLabelGap = 6;  // below the axis line, where the axis writes its labels
  QChart* chart_;
  QBarCategoryAxis* axis_;
  QColor label_colour_ = Qt::black;
  std::vector<WrittenLabel> labels_;
};

CategoryLabels* category_labels_of(QChart* chart) {
  for (QGraphicsItem* i : chart->childItems())
    if (auto* c = dynamic_cast<CategoryLabels*>(i)) return c;
  return nullptr;
}

const char* const kValueTicks = "tov_value_ticks";    // ticks the description gives a vertical value axis
const char* const kLabelsColour = "tov_labels_colour";  // the axis labels' colour as the theme gives it

// A value as the axis writes it at division steps of `step`: in its label format, or as the chart
// control writes a value without one (one decimal more than the step needs), in the chart's locale.
QString value_text(const QChart* chart, const QValueAxis* axis, double value, double step) {
  const QLocale local = chart->locale();
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("%\\.(\\d+)f")).match(axis->labelFormat());
  if (m.hasMatch()) return local.toString(value, 'f', m.captured(1).toInt());
  const int decimals =
      step > 0 && std::isfinite(step) ? std::max(static_cast<int>(-std::floor(std::log10(step))), 0) + 1 : 1;
  return local.toString(value, 'f', decimals);
}

// The labels of a vertical value axis whose divisions give more labels than fit: the axis itself
// keeps the described range and divisions, with a tick and a grid line at each (its own labels stay
// in place, transparent, for the room they take), and the chart writes the labels that fit, each
// whole, at one even step.
class ValueLabels : public QGraphicsItem {
 public:
  ValueLabels(QChart* chart, QValueAxis* axis) : QGraphicsItem(chart), chart_(chart), axis_(axis) {
    setZValue(2);
  }
  QRectF boundingRect() const override { return chart_->rect(); }
  void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
    if (!thinned_ || !axis_->isVisible() || !axis_->labelsVisible()) return;
    const bool left = axis_->alignment() == Qt::AlignLeft;
    p->save();
    p->setFont(font());
    p->setPen(QPen(axis_->property(kLabelsColour).value<QColor>()));
    for (const WrittenLabel& l : labels_)
      p->drawText(l.rect, (left ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextDontClip, l.text);
    p->restore();
  }
  // The division points to write (0 the minimum), laid out over the plot as it now stands; with
  // `thinned` the chart writes them, else the axis writes them all itself.
  void lay_out(const std::vector<int>& points, int divisions, bool thinned) {
    prepareGeometryChange();
    thinned_ = thinned;
    labels_.clear();
    const QRectF plot = chart_->plotArea();
    if (plot.isEmpty() || divisions < 1) return;
    const QFontMetricsF fm(font());
    const double lo = axis_->min(), hi = axis_->max(), step = (hi - lo) / divisions;
    const bool left = axis_->alignment() == Qt::AlignLeft;
    for (int i : points) {
      const double y = plot.bottom() - plot.height() * i / divisions;
      const QString text = value_text(chart_, axis_, lo + i * step, step);
      const double w = fm.horizontalAdvance(text);
      const double x = left ? plot.left() - kTick - 1 - w : plot.right() + kTick + 1;
      labels_.push_back({text, QRectF(x, y - fm.height() / 2, w, fm.height())});
    }
    update();
  }
  QFont font() const { return scene_font(axis_->labelsFont()); }
  QValueAxis* axis() const { return axis_; }
  bool thinned() const { return thinned_; }
  const std::vector<WrittenLabel>& labels() const { return labels_; }

 private:
  static constexpr double kTick = 4;  // the axis's tick length, between the plot and the labels
  QChart* chart_;
  QValueAxis* axis_;
  bool thinned_ = false;
  std::vector<WrittenLabel> labels_;
};

std::vector<ValueLabels*> value_labels_of(QChart* chart) {
  std::vector<ValueLabels*> r;
  for (QGraphicsItem* i : chart->childItems())
    if (auto* v = dynamic_cast<ValueLabels*>(i)) r.push_back(v);
  return r;
}

// The labels of each vertical value axis fitted to the plot's height: all its divisions labelled
// where they fit; else the chart writes those that fit, at one even step, over the axis's own
// divisions, each of them still ticked with its grid line. Whether an axis changed.
bool fit_vertical_value_labels(QChart* chart) {
  bool changed = false;
  for (ValueLabels* item : value_labels_of(chart)) {
    QValueAxis* v = item->axis();
    const int divisions = v->property(kValueTicks).toInt() - 1;
    const double length = chart->plotArea().height();
    if (divisions < 1 || !(length > 0)) continue;
    const QFontMetricsF fm(item->font());
    const std::vector<int> points = shown_value_ticks(v->min(), v->max(), divisions, length, fm.height(), 6);
    const bool thinned = static_cast<int>(points.size()) < divisions + 1;
    const QColor colour = thinned ? QColor(Qt::transparent) : v->property(kLabelsColour).value<QColor>();
    if (v->tickCount() != divisions + 1) {
      v->setTickCount(divisions + 1);
      changed = true;
    }
    if (v->labelsColor() != colour) {
      v->setLabelsColor(colour);
      changed = true;
    }
    item->lay_out(points, divisions, thinned);
  }
  return changed;
}

// The category labels thinned to what fits the plot's width: only every k-th one is written, the
// first and the last always, each whole.
void fit_category_labels(QChart* chart) {
  CategoryLabels* item = category_labels_of(chart);
  if (!item) return;
  for (QAbstractAxis* a : chart->axes(Qt::Horizontal)) {
    auto* cat = qobject_cast<QBarCategoryAxis*>(a);
    if (!cat) continue;
    const QStringList labels = cat->property(kFullLabels).toStringList();
    const QFontMetricsF fm(item->font());
    std::vector<double> widths;
    for (const QString& l : labels) widths.push_back(fm.horizontalAdvance(l));
    const double slot = labels.isEmpty() ? 0 : chart->plotArea().width() / static_cast<double>(labels.size());
    item->lay_out(labels, shown_labels(widths, slot, 8));
  }
}

// The title's lines broken at blanks so that each fits the chart's width (the title wraps words).
// Whether the title changed.
bool fit_title(QChart* chart) {
  const QVariant texto = chart->property(kTitleText);
  if (!texto.isValid()) return false;
  const double largura = chart->rect().width() - chart->margins().left() - chart->margins().right() - 16;
  if (!(largura > 0)) return false;
  const QFontMetricsF fm(scene_font(chart->titleFont()));
  std::string quebrado;
  const std::string t = texto.toString().toStdString();
  std::size_t inicio = 0;
  while (inicio <= t.size()) {
    const std::size_t fim = std::min(t.find('\n', inicio), t.size());
    const std::string linha = t.substr(inicio, fim - inicio);
    // Greedy: words and the runs of blanks between them; a break drops the blanks it falls on.
    std::string atual, blanks;
    std::size_t i = 0;
    while (i < linha.size()) {
      std::size_t j = i;
      while (j < linha.size() && linha[j] == ' ') ++j;
      blanks = linha.substr(i, j - i);
      std::size_t k = j;
      while (k < linha.size() && linha[k] != ' ') ++k;
      const std::string palavra = linha.substr(j, k - j);
      const std::string junto = atual + blanks + palavra;
      if (!atual.empty() && !palavra.empty() &&
          fm.horizontalAdvance(QString::fromStdString(junto)) > largura) {
        quebrado += atual + "\n";
        atual = palavra;
      } else {
        atual = junto;
      }
      i = k;
    }
    quebrado += atual;
    if (fim >= t.size()) break;
    quebrado += "\n";
    inicio = fim + 1;
  }
  // A title may take a third of the chart's height at most (two lines at the least): the lines past
  // that go, and the last one kept ends in an ellipsis, so that the plot is never drawn over it. The
  // view's tooltip holds the whole title.
  const double altura_linha = fm.lineSpacing();
  const int max_linhas = altura_linha > 0 ? std::max(2, static_cast<int>(chart->rect().height() / 3 / altura_linha)) : 2;
  QStringList linhas = QString::fromStdString(quebrado).split(QLatin1Char('\n'));
  if (linhas.size() > max_linhas) {
    const QString resto = linhas.mid(max_linhas - 1).join(QLatin1Char(' '));
    linhas = linhas.mid(0, max_linhas - 1);
    linhas << fm.elidedText(resto, Qt::ElideRight, largura);
    quebrado = linhas.join(QLatin1Char('\n')).toStdString();
  }
  const QString html = title_html(quebrado);
  if (chart->title() == html) return false;
  chart->setTitle(html);
  return true;
}

// A horizontal value axis whose labels would not fit between its ticks (the axis cuts them to
// "1...") takes fewer ticks, as many as leave each label whole. Whether a tick count changed.
bool fit_value_labels(QChart* chart) {
  bool mudou = false;
  for (QAbstractAxis* a : chart->axes(Qt::Horizontal)) {
    auto* v = qobject_cast<QValueAxis*>(a);
    if (!v || !v->labelsVisible()) continue;
    const int described = v->property(kTickCount).toInt();
    if (described < 2) continue;
    const QFontMetricsF fm(scene_font(v->labelsFont()));
    const QLocale local = chart->locale();
    auto texto = [&](double x) {
      const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("%\\.(\\d+)f")).match(v->labelFormat());
      return m.hasMatch() ? local.toString(x, 'f', m.captured(1).toInt()) : local.toString(x);
    };
    const double mais_largo =
        std::max({fm.horizontalAdvance(texto(v->min())), fm.horizontalAdvance(texto(v->max())),
                  fm.horizontalAdvance(texto((v->min() + v->max()) / 2))});
    const double largura = chart->plotArea().width();
    if (!(largura > 0)) continue;
    int ticks = described;
    while (ticks > 2 && largura / (ticks - 1) < mais_largo + 12) --ticks;
    if (v->tickCount() != ticks) {
      v->setTickCount(ticks);
      mudou = true;
    }
  }
  return mudou;
}

const char* const kFitting = "tov_fitting";

// The title, the value labels and the category labels fitted to the chart's size; a change that
// moves the plot is laid out at once, so the chart settles within one layout.
void fit_layout(QChart* chart) {
  if (chart->property(kFitting).toBool()) return;
  chart->setProperty(kFitting, true);
  for (int i = 0; i < 3; ++i) {
    const bool titulo = fit_title(chart);
    const bool marcas = fit_value_labels(chart);
    const bool valores = fit_vertical_value_labels(chart);
    if (!titulo && !marcas && !valores) break;
    if (chart->layout()) chart->layout()->activate();
  }
  fit_vertical_value_labels(chart);
  fit_category_labels(chart);
  chart->setProperty(kFitting, false);
}

}  // namespace

QChart* build_chart(const ChartDescription& d) {
  auto* chart = new QChart;
  // Axis labels in the program's number format: the comma as decimal separator, on any machine.
  chart->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
  chart->setLocalizeNumbers(true);
  chart->setMargins(QMargins(4, 4, 4, 4));
  chart->setBackgroundRoundness(0);
  if (d.background) {
    chart->setBackgroundBrush(to_qcolor(*d.background));
  } else {
    chart->setBackgroundBrush(Qt::white);
  }
  QFont tf = chart->titleFont();
  tf.setPointSizeF(d.insufficient_data ? std::max(10.0, d.title_font_size) : d.title_font_size);
  chart->setTitleFont(tf);
  chart->setTitle(title_html(shown_title(d)));
  if (d.title_word_wrap) chart->setProperty(kTitleText, QString::fromStdString(shown_title(d)));
  chart->legend()->setVisible(d.legend && !d.insufficient_data);
  switch (d.legend_position) {
    case LegendPosition::Top: chart->legend()->setAlignment(Qt::AlignTop); break;
    case LegendPosition::Bottom: chart->legend()->setAlignment(Qt::AlignBottom); break;
    case LegendPosition::Left: chart->legend()->setAlignment(Qt::AlignLeft); break;
    case LegendPosition::Right: chart->legend()->setAlignment(Qt::AlignRight); break;
  }
  if (d.plot_background) {
    chart->setPlotAreaBackgroundBrush(to_qcolor(*d.plot_background));
    chart->setPlotAreaBackgroundVisible(true);
  }
  if (d.insufficient_data) return chart;

  Built b;
  const std::vector<CutBar> cut = cut_bars(d);
  QAbstractAxis* x_axis = nullptr;
  if (d.type == ChartType::XY) {
    build_xy(chart, d, b);
    x_axis = value_axis(d.x_axis, b.x, true);
    x_axis->setProperty(kTickCount, static_cast<QValueAxis*>(x_axis)->tickCount());
  } else {
    build_categories(chart, d, b, cut);
    auto* cat = new QBarCategoryAxis;
    const QStringList rotulos = distinct_labels(d.categories);
    cat->append(rotulos);
    QStringList completos;
    for (const auto& c : d.categories) completos.append(QString::fromStdString(c));
    cat->setProperty(kFullLabels, completos);
    // The chart writes the labels itself (CategoryLabels); the axis keeps their room.
    cat->setLabelsColor(Qt::transparent);
    cat->setVisible(d.x_axis.visible);
    cat->setGridLineVisible(d.x_axis.grid);
    if (!d.x_axis.title.empty()) {
      cat->setTitleText(QString::fromStdString(d.x_axis.title));
      QFont f = cat->titleFont();
      f.setPointSizeF(d.x_axis.title_font_size);
      cat->setTitleFont(f);
    }
    if (!rotulos.empty()) cat->setRange(rotulos.front(), rotulos.back());
    x_axis = cat;
  }
  chart->addAxis(x_axis, Qt::AlignBottom);
  QValueAxis* y = value_axis(d.y_axis, b.y, true);
  chart->addAxis(y, Qt::AlignLeft);
  QValueAxis* y2 = nullptr;
  if (!b.secondary.empty() || d.secondary_axis_shown) {
    y2 = value_axis(d.y2_axis, b.y2, true);
    y2->setGridLineVisible(false);
    chart->addAxis(y2, Qt::AlignRight);
  }
  // The value labels' colour as the chart's theme gives it (set when the axis joins the chart):
  // the labels the chart writes itself, of either axis, take it.
  const QColor labels_colour = y->labelsColor();
  for (QValueAxis* v : {y, y2}) {
    if (!v) continue;
    v->setProperty(kValueTicks, v->tickCount());
    v->setProperty(kLabelsColour, v->labelsColor());
    v->setTruncateLabels(false);  // labels that do not fit are thinned, never cut short
    new ValueLabels(chart, v);    // the chart owns it
  }
  for (QAbstractSeries* s : b.primary) {
    s->attachAxis(x_axis);
    s->attachAxis(y);
  }
  for (QAbstractSeries* s : b.secondary) {
    s->attachAxis(x_axis);
    s->attachAxis(y2);
  }
  if (!cut.empty()) {
    std::vector<CutMarks::Mark> marks;
    for (const CutBar& c : cut)
      for (QAbstractSeries* s : chart->series())
        if (auto* bars = qobject_cast<QAbstractBarSeries*>(s)) {
          const QList<QBarSet*> sets = bars->barSets();
          for (int k = 0; k < sets.size(); ++k)
            if (sets[k]->objectName() == QString::number(c.series)) {
              const Axis& a = d.series[c.series].secondary_axis ? d.y2_axis : d.y_axis;
              marks.push_back({bars, k, static_cast<int>(c.row), a.max.value_or(0),
                               QString::fromStdString(cut_bar_text(c.value))});
            }
        }
    new CutMarks(chart, std::move(marks));  // the chart owns it
  }
  if (d.type == ChartType::Categories) {
    if (auto* cat = qobject_cast<QBarCategoryAxis*>(x_axis)) {
      auto* rotulos = new CategoryLabels(chart, cat);  // the chart owns it
      rotulos->set_colour(labels_colour);
    }
  }
  QObject::connect(chart, &QChart::plotAreaChanged, chart, [chart] { fit_layout(chart); });
  QObject::connect(chart, &QGraphicsWidget::geometryChanged, chart, [chart] { fit_layout(chart); });
  return chart;
}

void draw_chart(QPainter& painter, const QRectF& target, const ChartDescription& d, QSizeF layout_size) {
  if (target.isEmpty()) return;
  if (layout_size.isEmpty()) layout_size = target.size();
  QGraphicsScene scene;
  QChart* chart = build_chart(d);
  scene.addItem(chart);  // the scene owns it
  const QRectF area(QPointF(0, 0), layout_size);
  chart->setGeometry(area);
  if (chart->layout()) chart->layout()->activate();
  fit_layout(chart);
  if (chart->layout()) chart->layout()->activate();
  scene.setSceneRect(area);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  scene.render(&painter, target, area, Qt::IgnoreAspectRatio);
  painter.restore();
}

QImage chart_image(const ChartDescription& d, QSize size) {
  QImage img(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  draw_chart(p, QRectF(QPointF(0, 0), QSizeF(size)), d);
  p.end();
  return img;
}

ChartView::ChartView(QWidget* parent) : QWidget(parent) {
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(0, 0, 0, 0);
  view_ = new QChartView(this);
  view_->setRenderHint(QPainter::Antialiasing);
  lay->addWidget(view_);
  install(build_chart(ChartDescription{}));
}

ChartView::~ChartView() = default;

std::vector<WrittenLabel> written_category_labels(QChart* chart) {
  if (!chart) return {};
  const CategoryLabels* item = category_labels_of(chart);
  return item ? item->labels() : std::vector<WrittenLabel>{};
}

std::vector<WrittenLabel> written_value_labels(QChart* chart, Qt::Alignment side) {
  if (!chart) return {};
  for (const ValueLabels* item : value_labels_of(chart))
    if (item->axis()->alignment() == side) return item->labels();
  return {};
}

bool value_labels_thinned(QChart* chart, Qt::Alignment side) {
  if (!chart) return false;
  for (const ValueLabels* item : value_labels_of(chart))
    if (item->axis()->alignment() == side) return item->thinned();
  return false;
}

void ChartView::install(QChart* chart) {
  QChart* old = view_->chart();
  view_->setChart(chart);  // the view takes the new chart; the old one is ours to delete
  delete old;
}

namespace {

// Two category bar charts that differ only in their values and manual value ranges: the chart on
// the control can take the new values in place instead of being built again (a chart is built in
// milliseconds; the tool windows redraw theirs at every step).
bool same_bars(const ChartDescription& a, const ChartDescription& b) {
  if (a.type != ChartType::Categories || b.type != ChartType::Categories || a.insufficient_data ||
      b.insufficient_data || a.series.empty())
    return false;
  auto sem_faixa = [](Axis x) {
    x.min.reset();
    x.max.reset();
    return x;
  };
  if (!b.y_axis.min || !b.y_axis.max || sem_faixa(a.y_axis) != sem_faixa(b.y_axis) ||
      sem_faixa(a.y2_axis) != sem_faixa(b.y2_axis) || a.x_axis != b.x_axis)
    return false;
  if (a.title != b.title || a.title_font_size != b.title_font_size || a.title_word_wrap != b.title_word_wrap ||
      a.categories != b.categories || a.legend != b.legend || a.legend_position != b.legend_position ||
      a.plot_background != b.plot_background || a.background != b.background ||
      a.secondary_axis_shown != b.secondary_axis_shown || a.series.size() != b.series.size())
    return false;
  for (std::size_t i = 0; i < a.series.size(); ++i) {
    Series x = a.series[i], y = b.series[i];
    if (x.style != SeriesStyle::Bars || x.values.size() != y.values.size()) return false;
    if (y.secondary_axis && (!b.y2_axis.min || !b.y2_axis.max)) return false;
    x.values.clear();
    y.values.clear();
    if (!(x == y)) return false;
  }
  return true;
}

}  // namespace

bool ChartView::update_in_place(const ChartDescription& d) {
  QChart* chart = view_->chart();
  if (!chart || !has_chart_ || !same_bars(shown_, d)) return false;
  // Cut bars carry marks of their own: such a chart is built anew.
  if (!cut_bars(shown_).empty() || !cut_bars(d).empty()) return false;
  std::vector<QBarSet*> sets(d.series.size(), nullptr);
  for (QAbstractSeries* s : chart->series())
    if (auto* bars = qobject_cast<QAbstractBarSeries*>(s))
      for (QBarSet* set : bars->barSets()) {
        bool ok = false;
        const int i = set->objectName().toInt(&ok);
        if (ok && i >= 0 && static_cast<std::size_t>(i) < sets.size()) sets[static_cast<std::size_t>(i)] = set;
      }
  if (std::find(sets.begin(), sets.end(), nullptr) != sets.end()) return false;
  const std::size_t n = d.categories.size();
  for (std::size_t i = 0; i < d.series.size(); ++i)
    for (std::size_t r = 0; r < n && static_cast<int>(r) < sets[i]->count(); ++r)
      sets[i]->replace(static_cast<int>(r), r < d.series[i].values.size() ? d.series[i].values[r].value_or(0) : 0);
  for (QAbstractAxis* a : chart->axes(Qt::Vertical))
    if (auto* v = qobject_cast<QValueAxis*>(a)) {
      const Axis& x = a->alignment() == Qt::AlignRight ? d.y2_axis : d.y_axis;
      if (x.min && x.max) v->setRange(*x.min, *x.max > *x.min ? *x.max : *x.min + 1);
      if (x.tick_count >= 2) {
        v->setProperty(kValueTicks, x.tick_count);
        v->setTickCount(x.tick_count);
      }
    }
  fit_layout(chart);
  return true;
}

void ChartView::show_chart(const ChartDescription& d) {
  const ChartDescription novo = apply_kept_grid(d, grid_of(shown_));
  if (update_in_place(novo)) {
    shown_ = novo;
    return;
  }
  shown_ = novo;
  has_chart_ = true;
  install(build_chart(shown_));
  update_tooltip();
}

void ChartView::set_tooltip_note(const QString& note) {
  tooltip_note_ = note;
  update_tooltip();
}

void ChartView::update_tooltip() {
  // The whole title, also where the chart has cut it to its lines, then the note.
  QString text = QString::fromStdString(shown_title(shown_)).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  if (!tooltip_note_.isEmpty()) text += (text.isEmpty() ? QString() : QStringLiteral("\n\n")) + tooltip_note_;
  setToolTip(text);
}

void ChartView::clear() {
  shown_ = ChartDescription{};
  has_chart_ = false;
  install(build_chart(shown_));
}

QImage ChartView::image(QSize size) const {
  if (size.isEmpty()) size = this->size();
  return chart_image(shown_, size);
}

namespace {

// The chart's picture on the clipboard, drawn when it is first read (a paste) rather than when it
// is copied: the description and size are the ones of the copy.
class ImagemGraficoAdiada : public QMimeData {
 public:
  ImagemGraficoAdiada(ChartDescription d, QSize tamanho) : d_(std::move(d)), tamanho_(tamanho) {}
  QStringList formats() const override { return {formato()}; }
  bool hasFormat(const QString& f) const override { return f == formato(); }

 protected:
  QVariant retrieveData(const QString& f, QMetaType) const override {
    if (f != formato()) return {};
    if (imagem_.isNull()) imagem_ = chart_image(d_, tamanho_);
    return imagem_;
  }

 private:
  static QString formato() { return QStringLiteral("application/x-qt-image"); }
  ChartDescription d_;
  QSize tamanho_;
  mutable QImage imagem_;
};

}  // namespace

void ChartView::copy_to_clipboard() const {
  if (auto* cb = QApplication::clipboard()) cb->setMimeData(new ImagemGraficoAdiada(shown_, size()));
}

}  // namespace platform
