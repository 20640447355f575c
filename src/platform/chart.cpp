#include "platform/chart.h"

#include <algorithm>

namespace platform {

Rgb rgb_from_bgr(std::uint32_t bgr) {
  return {static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
          static_cast<int>((bgr >> 16) & 0xFF)};
}

std::optional<double> ChartGrid::at(int row, int column) const {
  if (row < 0 || row >= rows()) return std::nullopt;
  const auto& r = cells[static_cast<std::size_t>(row)];
  if (column < 0 || column >= static_cast<int>(r.size())) return std::nullopt;
  return r[static_cast<std::size_t>(column)];
}

ChartGrid grid_of(const ChartDescription& d) {
  ChartGrid g;
  if (d.type != ChartType::Categories || d.insufficient_data) return g;
  g.cells.assign(d.categories.size(), std::vector<std::optional<double>>(d.series.size()));
  for (std::size_t c = 0; c < d.series.size(); ++c) {
    const auto& values = d.series[c].values;
    for (std::size_t r = 0; r < d.categories.size() && r < values.size(); ++r) g.cells[r][c] = values[r];
  }
  return g;
}

ChartDescription apply_kept_grid(ChartDescription d, const ChartGrid& kept) {
  if (!d.keep_grid || d.type != ChartType::Categories || d.insufficient_data) return d;
  for (std::size_t c = 0; c < d.series.size(); ++c) {
    auto& values = d.series[c].values;
    if (values.size() < d.categories.size()) values.resize(d.categories.size());
    for (std::size_t r = 0; r < d.categories.size(); ++r) {
      if (!values[r]) values[r] = kept.at(static_cast<int>(r), static_cast<int>(c));
    }
  }
  return d;
}

Axis shown_value_axis(const ChartDescription& d, bool secondary) {
  Axis a = secondary ? d.y2_axis : d.y_axis;
  if (d.type != ChartType::Categories || d.insufficient_data) return a;
  const bool bars = std::any_of(d.series.begin(), d.series.end(), [&](const Series& s) {
    return s.style == SeriesStyle::Bars && s.secondary_axis == secondary;
  });
  if (!bars) return a;
  if (a.min && *a.min > 0) a.min = 0.0;
  if (a.max && *a.max < 0) a.max = 0.0;
  return a;
}

std::string shown_title(const ChartDescription& d) {
  if (d.insufficient_data) return kInsufficientDataText;
  std::string t;
  t.reserve(d.title.size());
  for (std::size_t i = 0; i < d.title.size(); ++i) {
    char ch = d.title[i];
    if (ch == '\r') {
      t += '\n';
      if (i + 1 < d.title.size() && d.title[i + 1] == '\n') ++i;
    } else {
      t += ch;
    }
  }
  return t;
}

}  // namespace platform
