// The string table: numbered interface texts, looked up as number + language offset.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The text with this number (already offset by the caller's language), or "" when there is none.
const std::string& text_by_number(int number);

// One line of the table file.
struct StringTableEntry {
  int number = 0;
  std::string text;
};

// The table file read line by line. Each line is `number<TAB>text`; in the text `\t`, `\n`, `\r`
// and `\\` stand for a tab, a line feed, a carriage return and a backslash, and every other
// character (blanks at either end included) is taken as it stands. Empty lines and lines that
// begin with '#' are ignored; any other line that does not have this form is listed in
// `bad_lines` (1-based) and skipped.
struct StringTable {
  std::vector<StringTableEntry> entries;
  std::vector<int> bad_lines;
};
StringTable parse_string_table(std::string_view data);

// The table built into the program (the Portuguese block and any other block it carries).
std::string_view embedded_string_table();

}  // namespace platform

// The interface text `numero` in the language `deslocamento` (0 Portuguese, 1000, 2000, 3000).
inline const std::string& texto(int numero, int deslocamento = 0) {
  return platform::text_by_number(numero + deslocamento);
}
