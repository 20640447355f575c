// A chart as plain data: what a chart control shows (categories or XY points, series with their
// colours and markers, axes, title, legend), built by the program's routines without any widget
// and drawn by the Qt renderer in platform/qt/chart_view.h.
//
// A chart control kept its data grid (one row per category, one column per series) from one chart
// to the next: a cell that the next chart did not write kept its former value. A description asks
// for that explicitly with `keep_grid`; apply_kept_grid() does the merge.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;
  bool operator==(const Rgb&) const = default;
};

// A colour written &H00BBGGRR& (the lowest byte red).
Rgb rgb_from_bgr(std::uint32_t bgr);

enum class ChartType {
  Categories,  // values over a category (text) axis
  XY,          // points with an X and a Y value each
};

enum class SeriesStyle {
  Line,    // a line through the values or points, in order
  Bars,    // bars per category (category charts)
  Area,    // filled area under the line (category charts)
  Points,  // markers only, no line
};

enum class PenStyle { Solid, Dash, Dot, DashDot, None };

enum class MarkerStyle {
  None,
  Circle,
  Square,
  Ball,  // a shaded round marker
};

struct Marker {
  MarkerStyle style = MarkerStyle::None;
  double size = 8;               // pixels of the laid-out chart
  std::optional<Rgb> fill;       // nullopt: the series' colour
  bool operator==(const Marker&) const = default;
};

// One point of an XY series; an empty X or Y is an empty cell of the grid: no point drawn (and the
// line is broken there).
struct XYPoint {
  std::optional<double> x;
  std::optional<double> y;
  std::optional<Marker> marker;  // this point's own marker; nullopt: the series' marker
  bool operator==(const XYPoint&) const = default;
};

struct Series {
  std::string name;  // shown in the legend
  SeriesStyle style = SeriesStyle::Line;
  std::optional<Rgb> color;  // nullopt: the renderer's default colour for the series' place
  PenStyle pen = PenStyle::Solid;
  double pen_width = 2;
  Marker marker;  // every point's marker unless a point has its own
  // Drawn against the secondary (right-hand) Y axis instead of the primary one.
  bool secondary_axis = false;
  // Bars or areas of series with the same non-zero group are stacked on one another.
  int stack_group = 0;
  // Category charts: one value per category, an empty value is an empty cell (no bar, no point).
  // Values beyond the last category are not drawn; missing ones count as empty.
  std::vector<std::optional<double>> values;
  // XY charts: the points in order.
  std::vector<XYPoint> points;
  bool operator==(const Series&) const = default;
};

struct Axis {
  std::string title;
  double title_font_size = 9;     // points
  bool visible = true;
  // Manual range: both ends set. Otherwise the range follows the data.
  std::optional<double> min;
  std::optional<double> max;
  bool grid = true;               // major grid lines
  bool minor_grid = false;
  std::string label_format;       // printf-style label format ("%.0f"); empty: the default
  int tick_count = 0;             // number of major ticks; 0: the default
  bool operator==(const Axis&) const = default;
};

enum class LegendPosition { Top, Bottom, Left, Right };

// Text of the insufficient-data state.
inline constexpr const char* kInsufficientDataText = "Dados insuficientes";

struct ChartDescription {
  ChartType type = ChartType::Categories;
  // Title lines are separated by '\n' (a carriage return is taken as a line break too).
  std::string title;
  double title_font_size = 10;  // points
  bool title_word_wrap = true;
  std::vector<std::string> categories;  // category charts
  std::vector<Series> series;
  Axis x_axis;
  Axis y_axis;
  Axis y2_axis;  // secondary Y axis: shown when a series uses it or when secondary_axis_shown
  bool secondary_axis_shown = false;
  bool legend = false;
  LegendPosition legend_position = LegendPosition::Bottom;
  std::optional<Rgb> plot_background;  // nullopt: the renderer's default
  std::optional<Rgb> background;       // the whole chart's background
  // The "Dados insuficientes" state: that text as the title, no series and no axes drawn.
  bool insufficient_data = false;
  // Category charts: a cell this description leaves empty keeps the value that the chart drawn
  // before on the same control had in that row and column (see apply_kept_grid).
  bool keep_grid = false;
  bool operator==(const ChartDescription&) const = default;
};

// The data grid of a category chart: rows are categories, columns series; empty cells are nullopt.
struct ChartGrid {
  std::vector<std::vector<std::optional<double>>> cells;  // cells[row][column]
  int rows() const { return static_cast<int>(cells.size()); }
  int columns() const { return cells.empty() ? 0 : static_cast<int>(cells.front().size()); }
  std::optional<double> at(int row, int column) const;
  bool operator==(const ChartGrid&) const = default;
};

// The grid a description shows: one row per category, one column per series (XY charts and the
// insufficient-data state have an empty grid).
ChartGrid grid_of(const ChartDescription& d);

// The description as drawn after `kept`, the grid of the chart drawn before on the same control:
// with keep_grid, every empty cell of a category series (within its categories) takes the kept
// value of its row and column when there is one. Without keep_grid the description as it stands.
ChartDescription apply_kept_grid(ChartDescription d, const ChartGrid& kept);

// A bar of an unstacked bar series whose value lies above the top of its value axis (a manual
// range): it is drawn up to that top, with a mark that it is cut and its value written beside it.
struct CutBar {
  std::size_t series = 0;  // place of the series in the description
  std::size_t row = 0;     // category
  double value = 0;
  bool operator==(const CutBar&) const = default;
};
std::vector<CutBar> cut_bars(const ChartDescription& d);
// The value of a cut bar as written beside it ("###,##0.00").
std::string cut_bar_text(double value);

// Which category labels are written, for labels of widths `widths` centred on slots of `slot`
// each: all of them when each fits its slot with `gap` to spare. Else every k-th one from the first,
// k the smallest step at which the widest label fits, and the last one always, in place of a
// written one less than k before it (never in place of the first; when only the first and the
// last are left and they do not fit side by side, the first alone).
std::vector<bool> shown_labels(const std::vector<double>& widths, double slot, double gap);

// Which division points of a value axis carry a written label: the axis runs from `min` to `max`
// in `divisions` equal divisions over `length` (pixels), and each label takes `label_length` of it
// plus `gap`. Points are counted from the minimum (0) to the maximum (`divisions`). All of them when
// they fit; else every k-th point, at one even step, k no less than the labels need and at most
// 2.5 times that: the first k whose step of values is round (1, 2, 2.5 or 5 times a power of ten),
// counted from a point on a multiple of it, that writes three labels or more; else the first k that
// reaches from the minimum to the maximum; else the smallest k that fits, counted from zero where
// zero is a division point, else from the minimum. Every division keeps its tick and grid line.
std::vector<int> shown_value_ticks(double min, double max, int divisions, double length, double label_length,
                                   double gap);

// The title as shown: "Dados insuficientes" in that state, else the title with '\r' and "\r\n"
// turned into '\n'.
std::string shown_title(const ChartDescription& d);

}  // namespace platform
