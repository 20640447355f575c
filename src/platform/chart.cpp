#include "platform/chart.h"

#include <algorithm>
#include <cmath>

#include "platform/vbnum.h"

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

std::vector<CutBar> cut_bars(const ChartDescription& d) {
  std::vector<CutBar> cut;
  if (d.type != ChartType::Categories || d.insufficient_data) return cut;
  for (std::size_t i = 0; i < d.series.size(); ++i) {
    const Series& s = d.series[i];
    if (s.style != SeriesStyle::Bars || s.stack_group != 0) continue;
    const Axis& a = s.secondary_axis ? d.y2_axis : d.y_axis;
    if (!a.min || !a.max) continue;
    const double top = *a.max;
    for (std::size_t r = 0; r < d.categories.size() && r < s.values.size(); ++r) {
      const auto& v = s.values[r];
      if (v && std::isfinite(*v) && *v > top + 1e-9 * std::max(1.0, std::abs(top))) cut.push_back({i, r, *v});
    }
  }
  return cut;
}

std::string cut_bar_text(double value) { return format_mask(value, "###,##0.00"); }

std::vector<bool> shown_labels(const std::vector<double>& widths, double slot, double gap) {
  const std::size_t n = widths.size();
  std::vector<bool> shown(n, true);
  if (n == 0 || !(slot > 0) || !std::isfinite(slot)) return shown;
  const double widest = *std::max_element(widths.begin(), widths.end());
  if (!(widest + gap > slot)) return shown;
  const double need = std::ceil((widest + gap) / slot - 1e-9);
  const std::size_t k = need > static_cast<double>(n) ? n : static_cast<std::size_t>(need);
  std::fill(shown.begin(), shown.end(), false);
  std::size_t last_shown = 0;
  for (std::size_t i = 0; i < n; i += k) {
    shown[i] = true;
    last_shown = i;
  }
  const std::size_t last = n - 1;
  if (last == last_shown) return shown;
  if (last - last_shown >= k) {
    shown[last] = true;
  } else if (last_shown != 0) {
    shown[last_shown] = false;
    shown[last] = true;
  }
  return shown;
}

std::vector<int> shown_value_ticks(double min, double max, int divisions, double length, double label_length,
                                   double gap) {
  std::vector<int> shown;
  if (divisions < 1) return shown;
  const double each = length / divisions;
  const double need = label_length + gap;
  int k = 1;
  if (!(each >= need)) {
    const double steps = std::isfinite(each) && each > 0 ? std::ceil(need / each - 1e-9) : divisions;
    k = steps >= divisions ? divisions : std::max(1, static_cast<int>(steps));
  }
  // Zero, where it is a division point.
  int zero = -1;
  if (max > min && min <= 0 && max >= 0) {
    const double z = (0 - min) / (max - min) * divisions;
    const double r = std::round(z);
    if (std::abs(z - r) < 1e-6) zero = static_cast<int>(r);
  }
  const int anchor = zero >= 0 ? zero : 0;
  for (int i = 0; i <= divisions; ++i) {
    const bool end = i == 0 || i == divisions;
    const bool on_step = (i - anchor) % k == 0;
    const bool clear_of_ends = i >= k && divisions - i >= k;
    if (end || (on_step && clear_of_ends)) shown.push_back(i);
  }
  return shown;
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
