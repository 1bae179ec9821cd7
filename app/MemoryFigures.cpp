#include "MemoryFigures.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "runtime/forms/Numbers.h"

namespace qv {

int64_t readFigure(const std::string& text) {
  // A whole number is read exactly, up to the largest figure there is: a double holds neither
  // every figure above 2^53 nor 2^63 - 1, which the probes give for anything larger.
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  const size_t digits = i;
  uint64_t magnitude = 0;
  constexpr uint64_t limit = uint64_t{std::numeric_limits<int64_t>::max()};
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    const auto digit = static_cast<uint64_t>(text[i] - '0');
    magnitude = magnitude > (limit + 1 - digit) / 10 ? limit + 1 : magnitude * 10 + digit;
  }
  const bool whole = i > digits && (i == text.size() || (text[i] != '.' && text[i] != 'e' && text[i] != 'E'));
  if (!whole) {
    const double value = Val(text);
    if (value >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
    if (value <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return CLngLng(value);
  }
  if (negative) return magnitude > limit ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(magnitude);
  return static_cast<int64_t>(std::min(magnitude, limit));
}

int32_t loadPercent(int64_t total, int64_t free) {
  if (total <= 0) return 0;
  // More free than the total (no figure here does that) would be a load below 0.
  const auto used = static_cast<uint64_t>(total) - static_cast<uint64_t>(std::clamp<int64_t>(free, 0, total));
  return static_cast<int32_t>(percentHalfEven(used, static_cast<uint64_t>(total)));
}

std::string dateText(const LocalDateTime& t) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d-%02d-%02d", t.month % 100, t.day % 100, t.year % 100);
  return text;
}

std::string timeText(const LocalDateTime& t) {
  const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
  char text[24];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d %s", hour12, t.minute % 100, t.second % 100,
                t.hour < 12 ? "AM" : "PM");
  return text;
}

}  // namespace qv
