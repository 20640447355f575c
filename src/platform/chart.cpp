/*
 * Works out what a chart shows beyond its raw description: cells carried over from the chart
 * before, bars cut by a manual range, labels thinned out to fit, and the title text. Nothing is
 * stored between calls, so the caller holds the grid that apply_kept_grid merges in. Taking that
 * grid with grid_of from the merged description, not the raw one, is what lets a value survive
 * several charts in a row.
 */
#include "platform/chart.h"

#include <algorithm>
#include <cmath>

#include "platform/vbnum.h"

namespace platform {

Rgb rgb_from_bgr(std::uint32_t bgr) {
  // 0x00FF8000 gives red 0, green 128, blue 255; the top byte is ignored.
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
  // Every cell starts empty, so a series with fewer values than categories leaves its last rows as
  // nullopt.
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
    // Only grows the list, so that values[r] below is valid for every category. Cells are matched
    // by place, not by series or category name.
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
      // The tolerance keeps rounding noise from marking a bar as cut: with a top of 200 it is
      // 2e-7. NaN and infinite values are never listed.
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
  // Compared as a double first, because casting a value too large for size_t is undefined. A
  // widest label of 50 with gap 6 on slots of 20 needs 2.8 slots, so k is 3.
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
    // With 9 labels and k = 3, the loop wrote 0, 3 and 6; 8 is too close to 6 and replaces it,
    // leaving 0, 3 and 8.
    shown[last_shown] = false;
    shown[last] = true;
  }
  return shown;
}

namespace {

// Whether a step of values is round: 1, 2, 2.5 or 5 times a power of ten.
bool round_step(double step) {
  if (!(step > 0) || !std::isfinite(step)) return false;
  const double m = step / std::pow(10.0, std::floor(std::log10(step)));
  // 250 gives m = 2.5 and is round, 300 gives 3 and is not. The 10 catches a step that rounding
  // leaves just under a power of ten.
  for (double r : {1.0, 2.0, 2.5, 5.0, 10.0})
    if (std::abs(m - r) < 1e-6 * r) return true;
  return false;
}

// The tolerance is a fraction of a step. The step must not be zero; the caller tests it with
// round_step first.
bool multiple_of(double value, double step) {
  const double q = value / step;
  return std::abs(q - std::round(q)) < 1e-6;
}

}  // namespace

std::vector<int> shown_value_ticks(double min, double max, int divisions, double length, double label_length,
                                   double gap) {
  std::vector<int> shown;
  if (divisions < 1) return shown;
  const double each = length / divisions;
  const double need = label_length + gap;
  if (each >= need) {
    for (int i = 0; i <= divisions; ++i) shown.push_back(i);
    return shown;
  }
  const double steps = std::isfinite(each) && each > 0 ? std::ceil(need / each - 1e-9) : divisions;
  const int fits = steps >= divisions ? divisions : std::max(1, static_cast<int>(steps));
  // Capped at the number of divisions, so no step tried is longer than the axis.
  const int widest = std::min(divisions, static_cast<int>(std::floor(fits * 2.5)));
  const double d = (max - min) / divisions;
  auto value = [&](int i) { return min + i * d; };
  auto from = [&](int first, int k) {
    std::vector<int> r;
    for (int i = first; i <= divisions; i += k) r.push_back(i);
    return r;
  };
  // A round step of values, counted from the division on a multiple of it, with three labels at least.
  for (int k = fits; k <= widest; ++k) {
    if (!round_step(k * d)) continue;
    for (int first = 0; first < k && first <= divisions; ++first)
      if (multiple_of(value(first), k * d)) {
        // For -20 to 100 in 12 divisions with fits = 3, steps of 30 and 40 fail and 50 passes at k
        // = 5; counting starts at division 2, writing 0, 50 and 100.
        std::vector<int> r = from(first, k);
        if (r.size() >= 3) return r;
        // Further starts below k cannot lie on a multiple of the same step, so the next k is
        // tried.
        break;
      }
  }
  // A step that reaches from the minimum to the maximum.
  for (int k = fits; k <= widest; ++k)
    if (divisions % k == 0) return from(0, k);
  // The smallest step that fits, counted from zero where it is a division, else from the minimum.
  int first = 0;
  if (max > min && min <= 0 && max >= 0) {
    const double z = (0 - min) / d;
    // The remainder moves back from zero to the earliest point that still hits it. For -40 to 70
    // in 11 divisions with fits = 3, zero is division 4, so first is 1 and the labels are -30, 0,
    // 30 and 60.
    if (std::abs(z - std::round(z)) < 1e-6) first = static_cast<int>(std::round(z)) % fits;
  }
  return from(first, fits);
}

std::string shown_title(const ChartDescription& d) {
  if (d.insufficient_data) return kInsufficientDataText;
  std::string t;
  t.reserve(d.title.size());
  for (std::size_t i = 0; i < d.title.size(); ++i) {
    char ch = d.title[i];
    if (ch == '\r') {
      t += '\n';
      // Skips the '\n' of a "\r\n" pair, which would otherwise add an empty line.
      if (i + 1 < d.title.size() && d.title[i + 1] == '\n') ++i;
    } else {
      t += ch;
    }
  }
  return t;
}

}  // namespace platform
