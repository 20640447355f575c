/*
 * Checks the conversions between numbers and text with a decimal comma, and the rounding and
 * integer cuts beside them. Masks and plain_number turn values into text. Three readers go the
 * other way: leading_number takes what it can from the start of a text, and the parse_number
 * functions accept the whole text or nothing. Most tests walk a table of inputs and expected
 * results, so a new case is one more row.
 */
#include "platform/vbnum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace platform {
namespace {

struct MaskCase {
  double value;
  const char* mask;
  const char* expected;
};

// A 0 in the mask forces a digit and a # shows one just when needed, so 0.5 gives "0,50" with
// "##0.00" but ",50" with "###.00". The decimal comma stays even when no digit follows it: 5 with
// "###.#" is "5,". Digits beyond the mask's places are not cut off: 1234 with "###" is "1234".
TEST(FormatMask, MasksOfTheProgram) {
  // Halves go away from zero, judged on the decimal digits and not on the binary value: 1.005 is
  // stored slightly below itself and still gives "1,01". Large values keep 15 significant digits,
  // so 123456789012345678 ends in 346.000.
  const std::vector<MaskCase> cases = {
      // grids
      {0, "###,##0.00", "0,00"},
      {1234.5, "###,##0.00", "1.234,50"},
      {-1234567.891, "###,##0.00", "-1.234.567,89"},
      {999.995, "###,##0.00", "1.000,00"},
      {100, "###,##0.00", "100,00"},
      {1e15, "###,##0.00", "1.000.000.000.000.000,00"},
      {1234.5, "###,##0", "1.235"},
      {999, "###,##0", "999"},
      {1000000, "###,##0", "1.000.000"},
      {0.4, "###,##0", "0"},
      {3.14159265, "###,##0.00000", "3,14159"},
      {1234.5678901, "###,##0.000000", "1.234,567890"},
      {1234567.25, "###,##0.0", "1.234.567,3"},
      {0.00005, "###,##0.0000", "0,0001"},
      // drawings
      {0.5, "###.00", ",50"},
      {0, "###.00", ",00"},
      {-0.5, "###.00", "-,50"},
      {12.345, "###.00", "12,35"},
      {1234.5, "###.00", "1234,50"},
      {0.5, "##0.00", "0,50"},
      {2.675, "##0.00", "2,68"},
      {12.25, "###0.0", "12,3"},
      {0.04, "###0.0", "0,0"},
      {7.5, "###0", "8"},
      {6.5, "###0", "7"},
      {0, "###0", "0"},
      {3.456, "###0.00", "3,46"},
      {45, "##0.0", "45,0"},
      {-0.05, "##0.0", "-0,1"},
      // reports and tool windows
      {0.25, "0.0", "0,3"},
      {0, "0.0", "0,0"},
      {1.005, "0.00", "1,01"},
      {0.125, "0.00", "0,13"},
      {-0.125, "0.00", "-0,13"},
      {0.04, "##.0", ",0"},
      {0.05, "##.0", ",1"},
      {123.45, "##.0", "123,5"},
      {0.5, "##.00", ",50"},
      {0, "###.0", ",0"},
      {5.5, "00.00", "05,50"},
      {123.456, "00.00", "123,46"},
      {0, "00.00", "00,00"},
      {0, "###", ""},
      {0.4, "###", ""},
      {0.5, "###", "1"},
      {1234, "###", "1234"},
      {-7.5, "###", "-8"},
      {12345.6, "#####", "12346"},
      {0, "#####", ""},
      {0.25, "######.0", ",3"},
      {0, "######.0", ",0"},
      {1234.56, "######.0", "1234,6"},
      {0.25, "#0.0", "0,3"},
      {0.85, "#.00", ",85"},
      {0, "#.00", ",00"},
      {3, "#.00", "3,00"},
      {0, "#####.0", ",0"},
      {5, "###.#", "5,"},
      {5.25, "###.#", "5,3"},
      {0, "###.#", ","},
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {0.5, "0", "1"},
      {0, "0", "0"},
      {1234567, "0", "1234567"},
      {5, "00", "05"},
      {123, "00", "123"},
      {0, "#", ""},
      {7, "#", "7"},
      {0.5, ".0", ",5"},
      {12, ".0", "12,0"},
      {0, "#.0", ",0"},
      {42, "##", "42"},
      {9999.5, "####", "10000"},
      // very large and very small values
      {1e20, "###,##0", "100.000.000.000.000.000.000"},
      {123456789012345678.0, "###,##0", "123.456.789.012.346.000"},
      {1e-20, "0.00", "0,00"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(format_mask(c.value, c.mask), c.expected) << c.value << " with " << c.mask;
}

// The sign is decided after rounding: -0.001 becomes 0,00, whereas -0.5 with "###.00" keeps its
// minus as "-,50".
TEST(FormatMask, ValueThatRoundsToZeroHasNoSign) {
  EXPECT_EQ(format_mask(-0.4, "###"), "");
  EXPECT_EQ(format_mask(-0.001, "0.00"), "0,00");
  EXPECT_EQ(format_mask(-0.0, "##.00"), ",00");
}

// Without a mask the number comes out in plain form. Infinity and NaN give an empty text.
TEST(FormatMask, EmptyMaskOrValueNotFinite) {
  EXPECT_EQ(format_mask(2.5, ""), "2,5");
  EXPECT_EQ(format_mask(std::numeric_limits<double>::infinity(), "0.00"), "");
  EXPECT_EQ(format_mask(std::nan(""), "###"), "");
}

TEST(FormatMask, LiteralsAroundTheDigits) {
  EXPECT_EQ(format_mask(12.34, "R ###0.0"), "R 12,3");
  EXPECT_EQ(format_mask(45, "##0.0°"), "45,0°");
}

TEST(FormatMask, TextReadsAsItsNumberElseComesBackUnchanged) {
  EXPECT_EQ(format_mask(std::string("12,5"), "0.00"), "12,50");
  EXPECT_EQ(format_mask(std::string("0"), "###"), "");
  EXPECT_EQ(format_mask(std::string(""), "0.00"), "");
  EXPECT_EQ(format_mask(std::string("abc"), "0.00"), "abc");
}

struct ReadCase {
  const char* text;
  double expected;
};

// Comma and point both serve as the decimal mark, and a second mark ends the number: "1,5.3" is
// 1.5. Blanks between digits are skipped, so "1 2" is 12. An exponent without digits is ignored, D
// works like E, and a value too large for a double reads as 0, not infinity.
TEST(LeadingNumber, ReadsTheNumberAtTheStart) {
  const std::vector<ReadCase> cases = {
      {"452,5", 452.5}, {"452.5", 452.5}, {"12abc", 12},     {"abc", 0},      {" -3.5e2x", -350},
      {"", 0},          {"-", 0},         {".", 0},          {".5", 0.5},     {"5.", 5},
      {"1,5.3", 1.5},   {"1.5,3", 1.5},   {"+7", 7},         {"1 2", 12},     {"\t-8", -8},
      {"650 mm", 650},  {"1e", 1},        {"1e+", 1},        {"2E3", 2000},   {"2D3", 2000},
      {"1e400", 0},     {"1e-400", 0},    {"--5", 0},        {"0x1A", 0},     {"e5", 0},
      {"007", 7},       {"-0,25", -0.25}, {"1e-2mm", 0.01},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(leading_number(c.text), c.expected) << '"' << c.text << '"';
}

TEST(LeadingNumber, VeryLongTextsAreRead) {
  EXPECT_DOUBLE_EQ(leading_number("1" + std::string(400, '0')), 0);  // too large
  EXPECT_DOUBLE_EQ(leading_number("0," + std::string(400, '0') + "1"), 0);
  EXPECT_DOUBLE_EQ(leading_number(std::string(100000, '7') + "x"), 0);
  EXPECT_DOUBLE_EQ(leading_number("3" + std::string(100000, ' ') + "4"), 34);
}

// Here the point just groups digits and its position is not checked, so "1.5" is 15. It needs a
// digit before it, which is why ".5" is refused while ",5" is read. Blanks are accepted around the
// number but not inside it. Too small a value becomes 0, too large a one is refused.
TEST(ParseNumberPt, StrictPortugueseFormat) {
  const std::vector<ReadCase> good = {
      {"1.234,5", 1234.5}, {"1,5", 1.5},        {"  12  ", 12}, {"-0,5", -0.5}, {"+3", 3},
      {",5", 0.5},         {"5,", 5},           {"1.5", 15},    {"1.234.567", 1234567},
      {"1,5e3", 1500},     {"2E-2", 0.02},      {"1e-999", 0},  {"0", 0},
  };
  for (const auto& c : good) {
    auto v = parse_number_pt(c.text);
    // Must stop the test on failure, because the next line dereferences the optional.
    ASSERT_TRUE(v.has_value()) << '"' << c.text << '"';
    EXPECT_DOUBLE_EQ(*v, c.expected) << '"' << c.text << '"';
    EXPECT_TRUE(is_numeric_pt(c.text));
  }
  for (const char* bad : {"1,2,3", "", "   ", ".5", "abc", "12abc", "1e", "1,5.3", "- 5", "1e999", ".", ",", "-",
                          "1 000", "--1", "1,5e"}) {
    EXPECT_FALSE(parse_number_pt(bad).has_value()) << '"' << bad << '"';
    EXPECT_FALSE(is_numeric_pt(bad)) << '"' << bad << '"';
  }
}

TEST(ParseNumberPt, StrictConversionRaisesOnText) {
  EXPECT_DOUBLE_EQ(to_number_pt("1.234,5"), 1234.5);
  EXPECT_THROW(to_number_pt("x"), NumberError);
  EXPECT_THROW(to_number_pt(""), NumberError);
}

// The marks swap roles compared with the Portuguese reader: "1,5" is 15 here and 1.5 there.
TEST(ParseNumberEn, PointDecimalCommaGrouping) {
  EXPECT_DOUBLE_EQ(parse_number_en("1,234.5").value(), 1234.5);
  EXPECT_DOUBLE_EQ(parse_number_en("1.5").value(), 1.5);
  EXPECT_DOUBLE_EQ(parse_number_en("1,5").value(), 15);
  EXPECT_FALSE(parse_number_en("1.2.3").has_value());
  EXPECT_FALSE(parse_number_en("").has_value());
}

// Rounding to 15 digits hides binary noise: 0.1 + 0.2 prints as 0,3. A value that needs 16 integer
// digits switches to exponent form, so 123456789012345 stays plain and 1e15 becomes 1E+15; on the
// small side the switch falls between 0.0001 and 1e-5. NaN gives "0" here, but an empty text in
// format_mask.
TEST(PlainNumber, FifteenSignificantDigits) {
  struct Case {
    double value;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {0.5, "0,5"},
      {1e20, "1E+20"},
      {1e15, "1E+15"},
      {123456789012345, "123456789012345"},
      {1234567890123456, "1,23456789012346E+15"},
      {0.1 + 0.2, "0,3"},
      {1.0 / 3, "0,333333333333333"},
      {2.0 / 3, "0,666666666666667"},
      {-2.5, "-2,5"},
      {0, "0"},
      {-0.0, "0"},
      {100, "100"},
      {0.0001, "0,0001"},
      {1e-5, "1E-05"},
      {1.5e-7, "1,5E-07"},
      {1234567.125, "1234567,125"},
      {std::nan(""), "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(plain_number(c.value), c.expected) << c.value;
  EXPECT_EQ(plain_number(0.5, '.'), "0.5");
  EXPECT_EQ(plain_number(-1234.75, '.'), "-1234.75");
}

TEST(PlainNumber, ReadsBackAsTheSameNumber) {
  for (double v : {452.5, -0.001, 1e20, 1.5e-7, 123456.789, 1.0 / 3}) {
    auto back = parse_number_pt(plain_number(v));
    ASSERT_TRUE(back.has_value()) << plain_number(v);
    // Fifteen digits cannot restore every double exactly. 1/3 comes back as 0.333333333333333, off
    // by about 1e-15 of its value, so the tolerance is relative and ten times that.
    EXPECT_NEAR(*back, v, std::fabs(v) * 1e-14) << plain_number(v);
  }
}

// Unlike format_mask, a tie goes to the even digit: 0.125 gives 0.12 and 0.135 gives 0.14. The tie
// is judged on the decimal value, so 2.675 gives 2.68 although its double lies just below. With -1
// decimals, 12.5 is still rounded to a whole number, 12.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double value;
    int decimals;
    double expected;
  };
  const std::vector<Case> cases = {
      {2.5, 0, 2},        {3.5, 0, 4},         {-2.5, 0, -2},    {-3.5, 0, -4},   {0.5, 0, 0},
      {1.5, 0, 2},        {2.4999, 0, 2},      {2.5001, 0, 3},   {-0.4, 0, 0},    {1e300, 0, 1e300},
      {0.125, 2, 0.12},   {0.135, 2, 0.14},    {2.675, 2, 2.68}, {1.005, 2, 1.0}, {1.0051, 2, 1.01},
      {-0.125, 2, -0.12}, {1234.5678, 2, 1234.57}, {12.5, -1, 12}, {0.004, 2, 0},  {9.995, 2, 10.0},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(round_half_even(c.value, c.decimals), c.expected) << c.value << " to " << c.decimals;
}

}  // namespace
}  // namespace platform

// Converting a double outside the integer's range is undefined in C++, so the value has to be
// limited before the cast. NaN has no nearest end and becomes 0.
TEST(SaturatedInteger, CutTowardZeroWithinRangeElseTheNearestEnd) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double value;
    int esperado;
  } casos[] = {{2.9, 2}, {-2.9, -2}, {0, 0}, {1e300, std::numeric_limits<int>::max()},
               {-1e300, std::numeric_limits<int>::min()}, {nan, 0}, {2147483647.0, 2147483647}};
  for (const auto& c : casos) EXPECT_EQ(platform::saturated_integer<int>(c.value), c.esperado) << c.value;
  // The largest 64-bit integer has no exact double; the nearest one is 2^63, already out of range,
  // so the expected end is compared as an integer.
  EXPECT_EQ(platform::saturated_integer<std::int64_t>(1e300), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(platform::saturated_integer<std::int64_t>(-3.5), -3);
}
