/*
 * Turns the embedded bytes into a lookup from number to text. The bytes are split into lines, each
 * accepted line becomes an entry with its escapes resolved, and the first text lookup builds a map
 * that later lookups share. That map is built once and not changed afterwards, so the references
 * handed out stay valid until the program's statics are destroyed.
 */
#include "platform/strings.h"

#include <cstddef>
#include <unordered_map>

// The table file, embedded at build time (NUL-terminated; the size excludes the NUL).
extern const unsigned char tov_strings_pt[];
extern const std::size_t tov_strings_pt_size;

namespace platform {

namespace {

std::string unescape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    // A backslash before another letter, or at the very end, is kept as it stands. Both characters
    // of a known pair are consumed, so an escaped backslash followed by n gives a backslash and an
    // n, not a line feed.
    if (c == '\\' && i + 1 < s.size()) {
      char n = s[i + 1];
      if (n == 't') { out += '\t'; ++i; continue; }
      if (n == 'n') { out += '\n'; ++i; continue; }
      if (n == 'r') { out += '\r'; ++i; continue; }
      if (n == '\\') { out += '\\'; ++i; continue; }
    }
    out += c;
  }
  return out;
}

// The number before the tab: digits only, of a size an int holds.
bool read_number(std::string_view s, int& number) {
  // Nine digits reach at most 999999999, which a 32-bit int holds, so the sum below cannot
  // overflow.
  if (s.empty() || s.size() > 9) return false;
  int n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  number = n;
  return true;
}

const std::unordered_map<int, std::string>& table() {
  static const std::unordered_map<int, std::string> map = [] {
    std::unordered_map<int, std::string> m;
    StringTable parsed = parse_string_table(embedded_string_table());
    for (auto& e : parsed.entries) {
      m.emplace(e.number, std::move(e.text));  // the first line of a number holds
    }
    return m;
  }();
  return map;
}

}  // namespace

StringTable parse_string_table(std::string_view data) {
  StringTable table;
  std::size_t pos = 0;
  int line_number = 0;
  while (pos < data.size()) {
    std::size_t end = data.find('\n', pos);
    if (end == std::string_view::npos) end = data.size();
    std::string_view line = data.substr(pos, end - pos);
    // For a last line without a line feed this passes the size and ends the loop.
    pos = end + 1;
    ++line_number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    std::size_t tab = line.find('\t');
    int number = 0;
    if (tab == std::string_view::npos || !read_number(line.substr(0, tab), number)) {
      table.bad_lines.push_back(line_number);
      continue;
    }
    // Only the first tab separates; later ones belong to the text.
    table.entries.push_back({number, unescape(line.substr(tab + 1))});
  }
  return table;
}

std::string_view embedded_string_table() {
  return {reinterpret_cast<const char*>(tov_strings_pt), tov_strings_pt_size};
}

const std::string& text_by_number(int number) {
  static const std::string empty;
  const auto& m = table();
  auto it = m.find(number);
  return it == m.end() ? empty : it->second;
}

}  // namespace platform
