#pragma once
// The runtime's number rules, used everywhere a figure crosses between text, fractions and integers:
// halves round to even, text reads as its leading decimal number, Booleans are 16-bit with true = -1.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include "runtime/pixels/Export.h"

namespace qv {

// A runtime Boolean where its 16-bit form is visible: settings, flags compared with -1, widget interfaces.
using VBool = int16_t;
inline constexpr VBool vbTrue = -1;
inline constexpr VBool vbFalse = 0;

inline constexpr VBool toVBool(bool value) { return value ? vbTrue : vbFalse; }
inline constexpr bool isTrue(VBool value) { return value != 0; }

// Nearest integer, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), as a double.
QV_EXPORT double roundHalfEven(double value);

// part of whole in whole percent, halves to even, in exact integer arithmetic (a double misses
// exact halves such as 23 of 40); 0 for a whole of 0. Every load the program shows is this.
inline uint64_t percentHalfEven(uint64_t part, uint64_t whole) {
  if (whole == 0) return 0;
  // Keep 100 * part within 64 bits; the figures lose nothing that shows in a whole percent.
  while (whole > std::numeric_limits<uint64_t>::max() / 100 || part > std::numeric_limits<uint64_t>::max() / 100) {
    whole >>= 1;
    part >>= 1;
  }
  if (whole == 0) return 0;
  const uint64_t scaled = part * 100;
  uint64_t percent = scaled / whole;
  const uint64_t remainder = scaled % whole;
  // Twice the remainder against the whole, without overflowing: remainder < whole.
  const bool aboveHalf = remainder > whole - remainder;
  const bool half = remainder == whole - remainder;
  if (aboveHalf || (half && percent % 2 == 1)) ++percent;
  return percent;
}

// Conversions of a number to a 16-bit or 32-bit integer, halves to even; out of range raises error 6.
QV_EXPORT int16_t CInt(double value);
QV_EXPORT int32_t CLng(double value);
// The same for 64-bit figures (memory sizes); out of range raises error 6.
QV_EXPORT int64_t CLngLng(double value);

// 16-bit arithmetic that raises error 6 on overflow, where the program relies on that width.
QV_EXPORT int16_t checkedInt16(int64_t value);
QV_EXPORT int32_t checkedInt32(int64_t value);

// The leading decimal number of a text: leading blanks, an optional sign, digits, an optional
// fraction and exponent. A text without one (empty, "yes") reads 0.
QV_EXPORT double Val(std::string_view text);

// Strict conversion of a whole text to a number, as a Variant holding a string is converted:
// surrounding blanks allowed, anything else raises error 13.
QV_EXPORT double parseNumberStrict(std::string_view text);

// The general number format: digits, a leading "-" for negatives, no separators, no blanks,
// a "." and decimals only when the value has a fraction (at most 15 significant digits).
QV_EXPORT std::string formatNumber(double value);
QV_EXPORT std::string formatNumber(int64_t value);
inline std::string formatNumber(int32_t value) { return formatNumber(static_cast<int64_t>(value)); }
inline std::string formatNumber(int16_t value) { return formatNumber(static_cast<int64_t>(value)); }

}  // namespace qv
