// The in-memory data set a printed report is bound to: text fields appended by name, each with a
// size limit and nullable, and rows kept in the order they were added (no key, no index, no sort).
// Field names are matched without regard to letter case.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// A field that does not exist or a value longer than its field.
struct ReportDataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ReportData {
 public:
  // Appends a text field of at most `size` characters (UTF-8 characters, not bytes). A name that
  // exists already (in any case) is refused.
  void add_field(const std::string& name, std::size_t size = 100);
  const std::vector<std::string>& fields() const { return names_; }
  // Index of a field by name in any case; -1 when there is none.
  int field_index(const std::string& name) const;

  // Adds an empty row (every field null); later sets go to it.
  void add_row();
  // Sets a field of the last row added. ReportDataError for a missing row or field, or a text
  // longer than the field (the field keeps its value).
  void set(const std::string& field, std::optional<std::string> value);

  std::size_t row_count() const { return rows_.size(); }
  // The value of a field in a row; nullopt for null, an unknown field or a row out of range.
  std::optional<std::string> value(std::size_t row, const std::string& field) const;
  const std::optional<std::string>& value(std::size_t row, int field) const;

 private:
  std::vector<std::string> names_;
  std::vector<std::string> folded_;
  std::vector<std::size_t> sizes_;
  std::vector<std::vector<std::optional<std::string>>> rows_;
};

// ASCII letters in lower case; every other byte kept (names of fields and controls).
std::string fold_name(const std::string& name);
// Number of UTF-8 characters of a text.
std::size_t utf8_length(const std::string& text);

}  // namespace platform
