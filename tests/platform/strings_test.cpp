/*
 * Checks the numbered texts from both ends: lookup through texto and text_by_number, then the
 * parser that turns tab-separated lines into entries. The parser is run on the embedded table,
 * which must be clean and sorted, and on a small sample with deliberate mistakes.
 */
#include "platform/strings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct Known {
  int number;
  const char* text;
};

// Texts as the program shows them; blanks at either end are part of the text.
const Known kKnown[] = {
    {15, "Passe "},
    {16, " de "},
    {43, "Ângulo "},
    {265, "Passe "},
    {269, "Tipo de Canal "},
    {339, "Relação de Transmissão      "},
    {353, "Oval"},
    {360, "Caixa HV"},
    {368, "Quadrado Auto-Centrante"},
    {371, "Slit"},
    {372, "Quadrado"},
    {374, "1006 a 1015"},
    {381, "4320  Cr Ni Mo"},
    {389, "86XX  Cr Ni Mo"},
    {452, "Erro"},
    {466, " de "},
    {507, "mm"},
    {706, "Formato de arquivo inválido"},
    {707, "Arquivo não possui dados"},
    {808, "Sim"},
    {809, "Não"},
    {897, " Produção com gap"},
};

TEST(StringTable, KnownTexts) {
  for (const auto& k : kKnown) {
    EXPECT_EQ(texto(k.number), k.text) << "text " << k.number;
    EXPECT_EQ(platform::text_by_number(k.number), k.text) << "text " << k.number;
  }
}

TEST(StringTable, NumberWithoutTextGivesEmptyText) {
  for (int n : {-5, 0, 999999, 2147483647}) EXPECT_EQ(platform::text_by_number(n), "") << n;
  // The empty text is one shared object, not a fresh temporary.
  EXPECT_EQ(&platform::text_by_number(-5), &platform::text_by_number(999999));
}

// The second argument is added to the first before the lookup: 352 + 100 reads text 452. Comparing
// addresses shows that both functions return the same stored object, which equal contents alone
// would not prove.
TEST(StringTable, LanguageOffsetIsAddedToTheNumber) {
  EXPECT_EQ(texto(352, 100), "Erro");
  EXPECT_EQ(&texto(352, 100), &platform::text_by_number(452));
  EXPECT_EQ(&texto(809), &platform::text_by_number(809));
  EXPECT_EQ(&texto(265, 1000), &platform::text_by_number(1265));
  // The yes/no answers are looked up in the Spanish block too.
  EXPECT_EQ(texto(808, 1000), "Si");
  EXPECT_EQ(texto(809, 1000), "No");
}

TEST(StringTable, GrooveNamesAndSteelsArePresent) {
  for (int n = 353; n <= 372; ++n) EXPECT_FALSE(texto(n).empty()) << "groove name " << n;
  for (int n = 374; n <= 389; ++n) EXPECT_FALSE(texto(n).empty()) << "steel " << n;
}

TEST(StringTable, EmbeddedTableIsWellFormed) {
  auto table = platform::parse_string_table(platform::embedded_string_table());
  // The message after << is evaluated just when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(table.bad_lines.empty()) << "first bad line " << table.bad_lines.front();
  EXPECT_GT(table.entries.size(), 500u);
  std::set<int> seen;
  // Starting below zero lets the first entry have any number from 0 up; after that each number
  // must be larger than the one before.
  int previous = -1;
  for (const auto& e : table.entries) {
    EXPECT_TRUE(seen.insert(e.number).second) << "duplicate number " << e.number;
    EXPECT_GT(e.number, previous) << "out of order at " << e.number;
    previous = e.number;
    EXPECT_FALSE(e.text.empty()) << "empty text " << e.number;
  }
}

TEST(StringTable, ParsesEscapesBlanksAndComments) {
  const std::string data =
      "# comment\n"
      "\n"
      "1\tPasse \n"
      "2\t de \r\n"
      "3\ta\\tb\\nc\\\\d\\re\n"
      "4\t\n"
      "5\tback\\\\\n"
      "6\tunknown \\x stays\n"
      "x7\tbad\n"
      "8 no tab\n"
      "\tno number\n"
      "99999999999\ttoo big\n"
      "9\tlast line without newline";
  auto t = platform::parse_string_table(data);
  ASSERT_EQ(t.entries.size(), 7u);
  // The carriage return that ends the line of entry 2 is dropped, but the one written as an escape
  // in entry 3 is kept. An unknown escape keeps its backslash, and a number followed by a tab and
  // nothing else is an entry with empty text.
  const char* expected[] = {"Passe ", " de ", "a\tb\nc\\d\re", "", "back\\", "unknown \\x stays",
                            "last line without newline"};
  const int numbers[] = {1, 2, 3, 4, 5, 6, 9};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(t.entries[i].number, numbers[i]);
    EXPECT_EQ(t.entries[i].text, expected[i]) << numbers[i];
  }
  EXPECT_EQ(t.bad_lines, (std::vector<int>{9, 10, 11, 12}));
}

TEST(StringTable, EmptyInputParsesToNothing) {
  auto t = platform::parse_string_table("");
  EXPECT_TRUE(t.entries.empty());
  EXPECT_TRUE(t.bad_lines.empty());
}

}  // namespace
