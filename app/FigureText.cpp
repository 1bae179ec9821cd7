#include "FigureText.h"

#include <cmath>
#include <cstdlib>

#include "runtime/forms/Numbers.h"

namespace qv {

namespace {
NumberFormat& currentFormat() {
  static NumberFormat format;
  return format;
}

constexpr const char* kUnits[] = {"B", "KiB", "MiB", "GiB", "TiB", "PiB", "EiB"};
constexpr int kLastUnit = 6;

// The unit an amount is shown in: the largest power of 1024 it reaches, moved up one where rounding
// would show 1024 of a unit.
int unitOf(int64_t bytes) {
  // The magnitude is taken as a double because the most negative int64_t has no positive
  // counterpart.
  const double magnitude = std::fabs(static_cast<double>(bytes));
  int unit = 0;
  while (unit < kLastUnit && magnitude >= std::ldexp(1.0, 10 * (unit + 1))) ++unit;
  // Bytes are never rounded, and EiB has no larger unit to move to, so both are left out. For
  // 1048575 bytes the loop stops at KiB, where the rounded figure would be 1024; moving up gives
  // "1.0 MiB" instead.
  if (unit > 0 && unit < kLastUnit) {
    const double scaled = magnitude / std::ldexp(1.0, 10 * unit);
    const double shown = scaled < 100 ? roundHalfEven(scaled * 10) / 10 : roundHalfEven(scaled);
    if (shown >= 1024) ++unit;
  }
  return unit;
}

// The number of bytes in a unit, with one decimal below 100 and none from there.
std::string scaledText(int64_t bytes, int unit, const NumberFormat& format) {
  if (unit == 0) return groupedNumber(bytes, format);
  const double scaled = static_cast<double>(bytes) / std::ldexp(1.0, 10 * unit);
  if (std::fabs(scaled) >= 100) return groupedNumber(static_cast<int64_t>(roundHalfEven(scaled)), format);
  const auto tenths = static_cast<int64_t>(roundHalfEven(scaled * 10));
  // The sign is written apart from the digits, since a value such as -0.5 has a whole part of 0
  // that cannot carry it.
  const int64_t whole = std::llabs(tenths) / 10, fraction = std::llabs(tenths) % 10;
  return std::string(tenths < 0 ? "-" : "") + std::to_string(whole) + format.decimalPoint + std::to_string(fraction);
}
}  // namespace

const NumberFormat& figureFormat() { return currentFormat(); }
void setFigureFormat(const NumberFormat& format) { currentFormat() = format; }

std::string groupedNumber(int64_t value, const NumberFormat& format) {
  // Digits of the magnitude, built without negating the value (its most negative has no positive).
  std::string digits;
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0);
  std::string text = value < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    // A separator goes in wherever a multiple of three digits remains: 1234567 gets one before the
    // 2 and one before the 5. The test on i keeps 123456 from starting with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) text += format.groupSeparator;
    text += digits[i];
  }
  return text;
}

std::string binaryAmount(int64_t bytes, const NumberFormat& format) {
  const int unit = unitOf(bytes);
  return scaledText(bytes, unit, format) + " " + kUnits[unit];
}

std::string amountOfTotal(int64_t part, int64_t total, const NumberFormat& format) {
  // The total alone picks the unit, so a small part can fall below 1: 512 MiB of 16 GiB reads "0.5
  // of 16.0 GiB".
  const int unit = unitOf(total);
  return scaledText(part, unit, format) + " of " + scaledText(total, unit, format) + " " + kUnits[unit];
}

std::string byteFigureText(int64_t bytes, const NumberFormat& format) {
  return groupedNumber(bytes, format) + (bytes == 1 || bytes == -1 ? " byte = " : " bytes = ") +
         binaryAmount(bytes, format);
}

std::string trayTipText(const std::array<int64_t, 13>& stats, const NumberFormat& format) {
  std::string tip = "Quorvane 95 Pro";
  // The indexes follow the order of mem::Slot: 6 to 9 are the loads, 1 and 0 the available and
  // total physical memory. A change to that order has to be made here too.
  tip += "\nTotal load: " + groupedNumber(stats[6], format) + " %";
  tip += "\nPhysical load: " + groupedNumber(stats[7], format) + " %";
  tip += "\nVirtual load: " + groupedNumber(stats[8], format) + " %";
  tip += "\nPaging load: " + groupedNumber(stats[9], format) + " %";
  tip += "\nPhysical: " + amountOfTotal(stats[1], stats[0], format) + " free";
  return tip;
}

}  // namespace qv
