// Number reading, rounding and formatting as the project texts need them: the interface is
// Portuguese (comma decimal separator, dot grouping) on any machine locale.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace platform {

// Raised where a text that must read as a number does not (the strict conversion).
struct NumberError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The leading number of a text: blanks skipped, an optional sign, digits, one decimal separator
// ('.' or ','), an optional exponent; reading stops at the first other character. A text that
// does not begin with a number gives 0.
double leading_number(const std::string& text);

// Strict conversion in the Portuguese regional format: comma decimal separator, dot as digit
// grouping, surrounding blanks allowed. nullopt when the text does not read as a number.
std::optional<double> parse_number_pt(const std::string& text);
// The same, raising NumberError when the text is not a number.
double to_number_pt(const std::string& text);
// Strict conversion with the point as decimal separator and the comma as grouping (English format).
std::optional<double> parse_number_en(const std::string& text);

// The plain text of a number: at most 15 significant digits, no grouping, no trailing zeros,
// the given decimal separator. 0.5 gives "0,5" (with ','), 1e20 gives "1E+20".
std::string plain_number(double value, char decimal_separator = ',');

// Half-to-even rounding to a number of decimal places.
double round_half_even(double value, int decimals = 0);

// Formats a number with a mask such as "###,##0.00", "##.00", "0.0" or "###": '0' a digit always
// shown, '#' a digit shown when significant, ',' grouping, '.' the decimal point. The output uses
// the Portuguese separators (',' decimal, '.' grouping). Rounding is half away from zero.
std::string format_mask(double value, const std::string& mask);

}  // namespace platform
