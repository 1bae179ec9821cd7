#include "runtime/forms/Numbers.h"

#include <cfenv>
#include <charconv>
#include <cmath>
#include <limits>

#include "runtime/forms/RuntimeError.h"

namespace qv {

double roundHalfEven(double value) {
  // std::nearbyint honours the current rounding mode, which is round-to-nearest-even unless
  // somebody changed it; compute explicitly so that nothing outside can change the result.
  const double floorValue = std::floor(value);
  const double diff = value - floorValue;
  if (diff > 0.5) return floorValue + 1.0;
  if (diff < 0.5) return floorValue;
  return std::fmod(floorValue, 2.0) == 0.0 ? floorValue : floorValue + 1.0;
}

namespace {

template <typename Int>
Int roundToRange(double value) {
  if (std::isnan(value)) raiseError(errOverflow);
  const double r = roundHalfEven(value);
  if (r < static_cast<double>(std::numeric_limits<Int>::min()) ||
      r > static_cast<double>(std::numeric_limits<Int>::max()))
    raiseError(errOverflow);
  return static_cast<Int>(r);
}

}  // namespace

int16_t CInt(double value) { return roundToRange<int16_t>(value); }
int32_t CLng(double value) { return roundToRange<int32_t>(value); }

int64_t CLngLng(double value) {
  if (std::isnan(value)) raiseError(errOverflow);
  const double r = roundHalfEven(value);
  // 2^63 is exactly representable; anything at or above it does not fit.
  if (r < -9223372036854775808.0 || r >= 9223372036854775808.0) raiseError(errOverflow);
  return static_cast<int64_t>(r);
}

int16_t checkedInt16(int64_t value) {
  if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
    raiseError(errOverflow);
  return static_cast<int16_t>(value);
}

int32_t checkedInt32(int64_t value) {
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
    raiseError(errOverflow);
  return static_cast<int32_t>(value);
}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the leading decimal number at the start of text (after blanks were skipped), 0 if none.
size_t numberLength(std::string_view text) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const size_t digitsStart = i;
  while (i < text.size() && isDigit(text[i])) ++i;
  size_t mantissaDigits = i - digitsStart;
  if (i < text.size() && text[i] == '.') {
    size_t j = i + 1;
    while (j < text.size() && isDigit(text[j])) ++j;
    mantissaDigits += j - i - 1;
    if (mantissaDigits > 0) i = j;
  }
  if (mantissaDigits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const size_t expStart = j;
    while (j < text.size() && isDigit(text[j])) ++j;
    if (j > expStart) i = j;
  }
  return i;
}

// The number numberLength found, always with '.' as its decimal point: strtod would follow the
// process locale, which Qt takes from the environment, so "2010.5" would read as 2010 on a desktop
// that writes decimal commas.
double parsePrefix(std::string_view text, size_t length) {
  std::string_view number = text.substr(0, length);
  const bool negative = number.front() == '-';
  if (number.front() == '+' || negative) number.remove_prefix(1);
  // The probes' figures are whole numbers: up to 15 digits are exact in a double as they stand.
  if (number.size() <= 15 && number.find_first_not_of("0123456789") == std::string_view::npos) {
    int64_t whole = 0;
    for (const char digit : number) whole = whole * 10 + (digit - '0');
    return negative ? -static_cast<double>(whole) : static_cast<double>(whole);
  }
  double value = 0.0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Past the range of a double: infinity, or zero for a vanishing magnitude, as strtod gives.
    const size_t exponent = number.find_first_of("eE");
    const bool tiny = exponent != std::string_view::npos && number[exponent + 1] == '-';
    value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
  }
  return negative ? -value : value;
}

}  // namespace

double Val(std::string_view text) {
  size_t start = 0;
  while (start < text.size() && isBlank(text[start])) ++start;
  text.remove_prefix(start);
  const size_t length = numberLength(text);
  return length == 0 ? 0.0 : parsePrefix(text, length);
}

double parseNumberStrict(std::string_view text) {
  size_t start = 0;
  while (start < text.size() && isBlank(text[start])) ++start;
  size_t end = text.size();
  while (end > start && isBlank(text[end - 1])) --end;
  const std::string_view body = text.substr(start, end - start);
  const size_t length = numberLength(body);
  if (length == 0 || length != body.size()) raiseError(errTypeMismatch);
  return parsePrefix(body, length);
}

std::string formatNumber(double value) {
  if (value == 0.0) return "0";
  if (std::isnan(value) || std::isinf(value)) raiseError(errOverflow);
  if (value == std::trunc(value) && std::fabs(value) < 1e15) {
    return formatNumber(static_cast<int64_t>(value));
  }
  // Fifteen significant digits and a '.' point whatever the locale, as "%.15g" gives in the C locale.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  return std::string(buffer, result.ptr);
}

std::string formatNumber(int64_t value) { return std::to_string(value); }

}  // namespace qv
