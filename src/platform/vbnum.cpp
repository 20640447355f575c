#include "platform/vbnum.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace platform {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A non-negative number as decimal digits: value = 0.d1d2d3... x 10^point, with no leading
// zero in `digits` (an empty `digits` is zero).
struct Decimal {
  std::string digits;
  int point = 0;
};

// The magnitude of a finite value read to 15 significant digits, trailing zeros dropped.
Decimal to_decimal(double value) {
  Decimal d;
  value = std::fabs(value);
  if (value == 0.0) return d;
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
  std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));  // d.ddddddddddddddde±XX
  std::size_t e = s.find('e');
  for (std::size_t i = 0; i < e; ++i)
    if (is_digit(s[i])) d.digits.push_back(s[i]);
  int exponent = 0;
  std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), exponent);
  d.point = exponent + 1;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

enum class Rounding { half_away_from_zero, half_even };

// Rounds to `decimals` places after the decimal point.
void round_decimal(Decimal& d, int decimals, Rounding mode) {
  long keep = static_cast<long>(d.point) + decimals;  // digits that stay
  if (keep >= static_cast<long>(d.digits.size())) return;
  if (keep < 0) {  // the first dropped digit lies below a zero: less than half
    d.digits.clear();
    return;
  }
  const std::size_t k = static_cast<std::size_t>(keep);
  bool up;
  const char first = d.digits[k];
  if (mode == Rounding::half_away_from_zero) {
    up = first >= '5';
  } else if (first != '5') {
    up = first > '5';
  } else {
    // trailing zeros are dropped, so any digit after the 5 makes it more than a half
    bool more = d.digits.size() > k + 1;
    bool odd = k > 0 && ((d.digits[k - 1] - '0') % 2 == 1);
    up = more || odd;
  }
  d.digits.resize(k);
  if (up) {
    std::size_t i = k;
    while (i > 0 && d.digits[i - 1] == '9') {
      d.digits[i - 1] = '0';
      --i;
    }
    if (i == 0) {
      d.digits.insert(d.digits.begin(), '1');
      ++d.point;
    } else {
      ++d.digits[i - 1];
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.point = 0;
}

// The digit at 0-based place `index` of 0.d1d2d3... (a place outside the digits is 0).
char digit_at(const Decimal& d, long index) {
  if (index < 0 || index >= static_cast<long>(d.digits.size())) return '0';
  return d.digits[static_cast<std::size_t>(index)];
}

// Reads a cleaned number text ("-123.45e-6": digits, at most one '.', optional exponent).
// Sets `overflow` when the value is too large for a double; a too small one reads 0.
double read_clean(const std::string& clean, bool& overflow) {
  overflow = false;
  double v = 0.0;
  auto res = std::from_chars(clean.data(), clean.data() + clean.size(), v);
  if (res.ec == std::errc::result_out_of_range) {
    // Decide by the decimal exponent of the first significant digit.
    std::size_t e = clean.find_first_of("eE");
    std::string mant = clean.substr(0, e);
    long exponent = 0;
    if (e != std::string::npos) {
      std::string_view ex(clean.c_str() + e + 1);
      // the exponent text may be very long: clamp it
      bool neg = !ex.empty() && ex[0] == '-';
      for (char c : ex)
        if (is_digit(c) && exponent < 100000000) exponent = exponent * 10 + (c - '0');
      if (neg) exponent = -exponent;
    }
    std::size_t first = mant.find_first_of("123456789");
    if (first == std::string::npos) return 0.0;
    std::size_t dot = mant.find('.');
    if (dot == std::string::npos) dot = mant.size();
    // the value is 0.d... x 10^(magnitude + exponent)
    long magnitude = first < dot ? static_cast<long>(dot - first) : 1 - static_cast<long>(first - dot);
    overflow = magnitude + exponent > 0;
    return 0.0;
  }
  if (!std::isfinite(v)) {
    overflow = true;
    return 0.0;
  }
  return v;
}

std::string_view trim_blanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Strict reading: [sign] digits with grouping characters in the integer part, one decimal
// separator, optional exponent; nothing else but blanks around.
std::optional<double> parse_strict(const std::string& text, char decimal, char grouping) {
  std::string_view s = trim_blanks(text);
  std::string clean;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') clean.push_back('-');
    ++i;
  }
  int mantissa_digits = 0;
  bool previous_digit = false;
  for (; i < s.size(); ++i) {
    if (is_digit(s[i])) {
      clean.push_back(s[i]);
      ++mantissa_digits;
      previous_digit = true;
    } else if (s[i] == grouping && previous_digit) {
      previous_digit = false;
    } else {
      break;
    }
  }
  if (i < s.size() && s[i] == decimal) {
    clean.push_back('.');
    for (++i; i < s.size() && is_digit(s[i]); ++i) {
      clean.push_back(s[i]);
      ++mantissa_digits;
    }
  }
  if (mantissa_digits == 0) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    clean.push_back('e');
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
      if (s[i] == '-') clean.push_back('-');
      ++i;
    }
    int exponent_digits = 0;
    for (; i < s.size() && is_digit(s[i]); ++i, ++exponent_digits) clean.push_back(s[i]);
    if (exponent_digits == 0) return std::nullopt;
  }
  if (i != s.size()) return std::nullopt;
  bool overflow = false;
  double v = read_clean(clean, overflow);
  if (overflow) return std::nullopt;
  return v;
}

bool is_blank_for_val(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

double leading_number(const std::string& text) {
  // Blanks are ignored wherever they stand, as the classic Val did ("1 2" reads 12).
  std::string clean;
  std::size_t i = 0;
  const std::size_t n = text.size();
  auto skip = [&] {
    while (i < n && is_blank_for_val(text[i])) ++i;
  };
  skip();
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') clean.push_back('-');
    ++i;
  }
  int mantissa_digits = 0;
  bool seen_point = false;
  for (skip(); i < n; ++i, skip()) {
    char c = text[i];
    if (is_digit(c)) {
      clean.push_back(c);
      ++mantissa_digits;
    } else if ((c == '.' || c == ',') && !seen_point) {
      seen_point = true;
      clean.push_back('.');
    } else {
      break;
    }
  }
  if (mantissa_digits == 0) return 0.0;
  if (i < n && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    std::string exponent = "e";
    ++i;
    skip();
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      if (text[i] == '-') exponent.push_back('-');
      ++i;
    }
    int exponent_digits = 0;
    for (skip(); i < n && is_digit(text[i]); ++i, skip()) {
      exponent.push_back(text[i]);
      ++exponent_digits;
    }
    if (exponent_digits > 0) clean += exponent;
  }
  bool overflow = false;
  double v = read_clean(clean, overflow);
  return overflow ? 0.0 : v;
}

std::optional<double> parse_number_pt(const std::string& text) { return parse_strict(text, ',', '.'); }

std::optional<double> parse_number_en(const std::string& text) { return parse_strict(text, '.', ','); }

bool is_numeric_pt(const std::string& text) { return parse_number_pt(text).has_value(); }

double to_number_pt(const std::string& text) {
  auto v = parse_number_pt(text);
  if (!v) throw NumberError("not a number: \"" + text + "\"");
  return *v;
}

std::string plain_number(double value, char decimal_separator) {
  if (!std::isfinite(value) || value == 0.0) return "0";
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
  std::string s(buf, res.ptr);
  for (char& c : s) {
    if (c == '.') c = decimal_separator;
    else if (c == 'e') c = 'E';
  }
  return s;
}

double round_half_even(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  if (decimals <= 0) {
    double f = std::floor(value);
    double diff = value - f;
    if (diff > 0.5) return f + 1.0;
    if (diff < 0.5) return f;
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
  }
  Decimal d = to_decimal(value);
  round_decimal(d, decimals, Rounding::half_even);
  if (d.digits.empty()) return value < 0 ? -0.0 : 0.0;
  std::string clean = value < 0 ? "-0." : "0.";
  clean += d.digits;
  clean += "e" + std::to_string(d.point);
  bool overflow = false;
  return read_clean(clean, overflow);
}

std::string format_mask(double value, const std::string& mask) {
  if (!std::isfinite(value)) return "";
  if (mask.empty()) return plain_number(value);

  // Read the mask.
  std::string prefix, suffix;
  int int_places = 0, int_forced = 0;  // forced: places from the first '0' of the integer part
  int frac_places = 0, frac_forced = 0;  // forced: places up to the last '0' after the point
  bool grouping = false, has_point = false, seen_placeholder = false;
  for (char c : mask) {
    if (c == '0' || c == '#') {
      seen_placeholder = true;
      if (has_point) {
        ++frac_places;
        if (c == '0') frac_forced = frac_places;
      } else {
        ++int_places;
        if (c == '0' && int_forced == 0) int_forced = 1;
        else if (int_forced > 0) ++int_forced;
      }
    } else if (c == '.' && !has_point) {
      has_point = true;
      seen_placeholder = true;
    } else if (c == ',' && !has_point) {
      grouping = true;
    } else {
      (seen_placeholder ? suffix : prefix).push_back(c);
    }
  }

  Decimal d = to_decimal(value);
  round_decimal(d, frac_places, Rounding::half_away_from_zero);

  std::string int_digits;
  for (long i = 0; i < d.point; ++i) int_digits.push_back(digit_at(d, i));
  if (static_cast<int>(int_digits.size()) < int_forced)
    int_digits.insert(0, static_cast<std::size_t>(int_forced) - int_digits.size(), '0');
  std::string frac_digits;
  for (int i = 0; i < frac_places; ++i) frac_digits.push_back(digit_at(d, d.point + i));
  while (static_cast<int>(frac_digits.size()) > frac_forced && frac_digits.back() == '0')
    frac_digits.pop_back();

  if (grouping && int_digits.size() > 3) {
    std::string grouped;
    std::size_t lead = int_digits.size() % 3;
    if (lead == 0) lead = 3;
    grouped = int_digits.substr(0, lead);
    for (std::size_t i = lead; i < int_digits.size(); i += 3) {
      grouped.push_back('.');
      grouped += int_digits.substr(i, 3);
    }
    int_digits = grouped;
  }

  std::string out;
  if (value < 0 && !d.digits.empty()) out.push_back('-');
  out += prefix;
  out += int_digits;
  if (has_point) {
    out.push_back(',');
    out += frac_digits;
  }
  out += suffix;
  return out;
}

std::string format_mask(const std::string& text, const std::string& mask) {
  auto v = parse_number_pt(text);
  if (!v) return text;
  return format_mask(*v, mask);
}

}  // namespace platform
