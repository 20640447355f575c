/*
 * Holds a table in memory whose column names match without regard to ASCII case. Names, folded
 * names and sizes are parallel vectors sharing one index, and each row has one cell per column in
 * that order. Writes go to the last row added, so a row must exist before the first one, while
 * reads can address any row.
 */
#include "platform/report_data.h"

#include <algorithm>

namespace platform {

std::string fold_name(const std::string& name) {
  std::string s = name;
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::size_t utf8_length(const std::string& text) {
  // Counts every byte except UTF-8 continuation bytes (10xxxxxx): "é" is C3 A9, and A9 is skipped,
  // giving 1.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void ReportData::add_field(const std::string& name, std::size_t size) {
  if (field_index(name) >= 0) throw ReportDataError("field exists: " + name);
  names_.push_back(name);
  folded_.push_back(fold_name(name));
  sizes_.push_back(size);
  // Rows already present gain an empty cell, so column indexes stay valid in them.
  for (auto& r : rows_) r.emplace_back();
}

int ReportData::field_index(const std::string& name) const {
  const std::string f = fold_name(name);
  for (std::size_t i = 0; i < folded_.size(); ++i)
    if (folded_[i] == f) return static_cast<int>(i);
  return -1;
}

void ReportData::add_row() { rows_.emplace_back(names_.size()); }

void ReportData::set(const std::string& field, std::optional<std::string> value) {
  if (rows_.empty()) throw ReportDataError("no row");
  const int i = field_index(field);
  if (i < 0) throw ReportDataError("no field: " + field);
  // The limit counts code points, not bytes; a null value skips the check.
  if (value && utf8_length(*value) > sizes_[static_cast<std::size_t>(i)])
    throw ReportDataError("value too long for " + field);
  rows_.back()[static_cast<std::size_t>(i)] = std::move(value);
}

std::optional<std::string> ReportData::value(std::size_t row, const std::string& field) const {
  const int i = field_index(field);
  if (i < 0 || row >= rows_.size()) return std::nullopt;
  return rows_[row][static_cast<std::size_t>(i)];
}

const std::optional<std::string>& ReportData::value(std::size_t row, int field) const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::optional<std::string> nulo;
  if (row >= rows_.size() || field < 0 || static_cast<std::size_t>(field) >= names_.size()) return nulo;
  return rows_[row][static_cast<std::size_t>(field)];
}

}  // namespace platform
