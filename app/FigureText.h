#pragma once
// Memory figures as people read them, for tooltips and assistive technology: byte counts grouped by
// the locale's digit separator, amounts in binary units (KiB, MiB, GiB, ...), and the notification
// icon's tip. The readouts themselves keep their plain decimal text.
#include <array>
#include <cstdint>
#include <string>

namespace qv {

// The locale's separators. The program sets them once from the desktop's locale; tests set their own.
struct NumberFormat {
  std::string groupSeparator = ",";
  std::string decimalPoint = ".";
};
const NumberFormat& figureFormat();
void setFigureFormat(const NumberFormat& format);

// 140737488355328 -> "140,737,488,355,328" (groups of three digits).
std::string groupedNumber(int64_t value, const NumberFormat& format = figureFormat());
// An amount of bytes in the largest binary unit that keeps it at 1 or more: one decimal below 100,
// whole numbers from 100 ("7.2 GiB", "128 TiB"), halves to even; under 1 KiB in bytes ("512 B").
std::string binaryAmount(int64_t bytes, const NumberFormat& format = figureFormat());
// "7.2 of 23.5 GiB": both in the total's unit, so that the two read side by side.
std::string amountOfTotal(int64_t part, int64_t total, const NumberFormat& format = figureFormat());
// "140,737,488,355,328 bytes = 128 TiB".
std::string byteFigureText(int64_t bytes, const NumberFormat& format = figureFormat());
// The notification icon's tip: the title, the four loads and free of total physical memory.
std::string trayTipText(const std::array<int64_t, 13>& stats, const NumberFormat& format = figureFormat());

}  // namespace qv
