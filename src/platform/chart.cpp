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

namespace {

bool on_axis(const Series& s, bool secondary) { return s.secondary_axis == secondary; }

// The decimals a printf-style label format writes ("%.0f": 0); nullopt when it does not say.
std::optional<int> label_decimals(const std::string& format) {
  const auto pct = format.find('%');
  if (pct == std::string::npos) return std::nullopt;
  const auto dot = format.find('.', pct);
  if (dot == std::string::npos || dot + 1 >= format.size()) return std::nullopt;
  int n = 0;
  std::size_t i = dot + 1;
  for (; i < format.size() && format[i] >= '0' && format[i] <= '9'; ++i) n = n * 10 + (format[i] - '0');
  if (i == dot + 1 || i >= format.size() || (format[i] != 'f' && format[i] != 'l')) return std::nullopt;
  return n;
}

bool writable(double step, std::optional<int> decimals) {
  if (!decimals) return true;
  const double scaled = step * std::pow(10.0, *decimals);
  return std::abs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, scaled);
}

// Intervals of `step` from 0 up to at least `top`.
double intervals(double top, double step) { return std::ceil(top / step - 1e-9); }

}  // namespace

bool is_round_step(double step) {
  if (!(step > 0) || !std::isfinite(step)) return false;
  const double power = std::pow(10.0, std::floor(std::log10(step)));
  const double m = step / power;
  for (double r : {1.0, 2.0, 2.5, 5.0, 10.0})
    if (std::abs(m - r) < 1e-9 * r) return true;
  return false;
}

Axis shown_value_axis(const ChartDescription& d, bool secondary) {
  Axis a = secondary ? d.y2_axis : d.y_axis;
  if (d.type != ChartType::Categories || d.insufficient_data) return a;
  const bool bars = std::any_of(d.series.begin(), d.series.end(), [&](const Series& s) {
    return s.style == SeriesStyle::Bars && on_axis(s, secondary);
  });
  if (!bars) return a;
  if (a.min && *a.min > 0) a.min = 0.0;
  if (a.max && *a.max < 0) a.max = 0.0;
  if (!a.min || !a.max) return a;
  if (*a.min < 0) {
    const bool negative = std::any_of(d.series.begin(), d.series.end(), [&](const Series& s) {
      return on_axis(s, secondary) && std::any_of(s.values.begin(), s.values.end(), [](const std::optional<double>& v) {
               return v && *v < 0;
             });
    });
    if (negative) return a;
    a.min = 0.0;
  }
  const double top = *a.max;
  if (!(top > 0) || !std::isfinite(top)) return a;
  const int divisions = a.tick_count >= 2 ? a.tick_count - 1 : 5;
  const std::optional<int> decimals = label_decimals(a.label_format);
  const double described = top / divisions;
  double step = 0;
  if (is_round_step(described) && writable(described, decimals)) {
    step = described;
  } else {
    // From well below the described step upwards, the first round step that needs at most one
    // division more.
    const double power = std::pow(10.0, std::floor(std::log10(described)) - 1);
    for (int e = 0; e < 6 && step == 0; ++e)
      for (double m : {1.0, 2.0, 2.5, 5.0}) {
        const double s = m * power * std::pow(10.0, e);
        if (writable(s, decimals) && intervals(top, s) <= divisions + 1) {
          step = s;
          break;
        }
      }
    if (step == 0) return a;
  }
  const double n = intervals(top, step);
  a.max = n * step;
  a.tick_count = static_cast<int>(n) + 1;
  return a;
}

std::vector<CutBar> cut_bars(const ChartDescription& d) {
  std::vector<CutBar> cut;
  if (d.type != ChartType::Categories || d.insufficient_data) return cut;
  const Axis shown[2] = {shown_value_axis(d, false), shown_value_axis(d, true)};
  for (std::size_t i = 0; i < d.series.size(); ++i) {
    const Series& s = d.series[i];
    if (s.style != SeriesStyle::Bars || s.stack_group != 0) continue;
    const Axis& a = shown[s.secondary_axis ? 1 : 0];
    if (!a.max) continue;
    const double top = *a.max;
    for (std::size_t r = 0; r < d.categories.size() && r < s.values.size(); ++r) {
      const auto& v = s.values[r];
      if (v && std::isfinite(*v) && *v > top + 1e-9 * std::max(1.0, std::abs(top))) cut.push_back({i, r, *v});
    }
  }
  return cut;
}

std::string cut_bar_text(double value) { return format_mask(value, "###,##0.00"); }

std::vector<bool> shown_labels(const std::vector<double>& widths, double slot, double gap, bool inside) {
  const std::size_t n = widths.size();
  std::vector<bool> shown(n, true);
  if (n == 0 || !(slot > 0) || !std::isfinite(slot)) return shown;
  const double widest = *std::max_element(widths.begin(), widths.end());
  if (!(widest + gap > slot)) return shown;
  const double need = std::ceil((widest + gap) / slot - 1e-9);
  const std::size_t k = need > static_cast<double>(n) ? n : static_cast<std::size_t>(need);
  auto fits = [&](std::size_t i) {
    if (!inside) return true;
    const double half = widths[i] / 2;
    return (static_cast<double>(i) + 0.5) * slot + 1e-9 >= half &&
           (static_cast<double>(n - i) - 0.5) * slot + 1e-9 >= half;
  };
  std::fill(shown.begin(), shown.end(), false);
  std::size_t first = 0;
  while (first < n && !fits(first)) ++first;
  if (first == n) return shown;
  std::size_t last_shown = first;
  for (std::size_t i = first; i < n; i += k)
    if (fits(i)) {
      shown[i] = true;
      last_shown = i;
    }
  std::size_t last = n - 1;
  while (last > last_shown && !fits(last)) --last;
  if (last > last_shown) {
    if (last - last_shown >= k) {
      shown[last] = true;
    } else if (last_shown != first) {
      shown[last_shown] = false;
      shown[last] = true;
    }
  }
  return shown;
}

std::vector<std::string> thinned_labels(const std::vector<std::string>& labels, const std::vector<bool>& shown) {
  std::vector<std::string> out(labels.size());
  for (std::size_t i = 0; i < labels.size(); ++i)
    if (i >= shown.size() || shown[i]) out[i] = labels[i];
  return out;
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
