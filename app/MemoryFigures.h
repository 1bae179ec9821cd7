#pragma once
// The arithmetic of the sampling cycle: probe texts read as figures, loads, and the texts of the
// date and time readouts. The meters' colour rule is in MeterColors.h.
#include <cstdint>
#include <string>

#include "runtime/forms/Clock.h"
#include "runtime/pixels/Colors.h"

namespace qv {

// A probe's text as a figure: its leading decimal number (empty reads 0), rounded halves to even;
// beyond the 64-bit range the nearest end of it.
int64_t readFigure(const std::string& text);
// The load of a total and a free amount in percent, halves to even. A total of 0 (no paging file)
// has no load; it counts as 0.
int32_t loadPercent(int64_t total, int64_t free);
// "mm-dd-yy" and "HH:MM:SS AM/PM" on the 12-hour clock.
std::string dateText(const LocalDateTime& t);
std::string timeText(const LocalDateTime& t);

inline constexpr OLE_COLOR kRed = 0x0000FF;
inline constexpr OLE_COLOR kYellow = 0x00FFFF;
inline constexpr OLE_COLOR kGreen = 0x00FF00;

}  // namespace qv
