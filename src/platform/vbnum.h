// Number reading, rounding and formatting as the project texts need them: the interface is
// Portuguese (comma decimal separator, dot grouping) on any machine locale.
#pragma once

#include <cmath>
#include <limits>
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
// Whether the text reads as a number in the Portuguese format (what parse_number_pt accepts).
bool is_numeric_pt(const std::string& text);

// The plain text of a number: at most 15 significant digits, no grouping, no trailing zeros,
// the given decimal separator. 0.5 gives "0,5" (with ','), 1e20 gives "1E+20", 1e-5 gives "1E-05".
// A value that is not finite gives "0".
std::string plain_number(double value, char decimal_separator = ',');

// Half-to-even rounding to a number of decimal places. With 0 places the exact binary value
// decides (2.5 -> 2, 3.5 -> 4); with more, the value as read to 15 significant digits decides
// (0.125 -> 0.12 at 2 places). Negative places count as 0.
double round_half_even(double value, int decimals = 0);

// A number as an integer of type T, cut toward zero like a cast; beyond T's range the nearest end
// of it, and NaN 0 (a plain cast of such a value is undefined).
template <class T>
T saturated_integer(double value) {
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if (value >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(value);
}

// Formats a number with a mask such as "###,##0.00", "##.00", "0.0" or "###": '0' a digit always
// shown, '#' a digit shown when significant, ',' grouping, '.' the decimal point. The output uses
// the Portuguese separators (',' decimal, '.' grouping). Rounding is half away from zero, of the
// value as read to 15 significant digits. A zero integer part under '#' prints no digit (0 under
// "###" is "", 0.5 under "##.00" is ",50"); '#' decimals print only when significant, and the
// decimal separator stays even when none is (5 under "###.#" is "5,"). A value that rounds to zero
// prints no sign. Other characters are copied: before the first digit as a prefix, else as a suffix.
// An empty mask gives the plain number; a value that is not finite gives "".
std::string format_mask(double value, const std::string& mask);
// A text put through a mask: a text that reads as a number (Portuguese format) is formatted as
// that number; any other text, the empty one included, comes back unchanged.
std::string format_mask(const std::string& text, const std::string& mask);

}  // namespace platform
