#pragma once
// The arithmetic of the sampling cycle: the memory table of a sample, loads, and the texts of the
// date and time readouts. The meters' colour rule is in MeterColors.h.
#include <cstdint>
#include <string>

#include "MonitorState.h"
#include "memory/MemorySample.h"
#include "runtime/forms/Clock.h"
#include "runtime/pixels/Colors.h"

namespace qv {

// MemStats of one sample: the six sizes (a figure the sample lacks counts 0, one beyond the table's
// signed 64-bit range its largest value), the total load as the sample gives it (without a free
// figure none is free), the three loads and the three used sizes worked out from the sizes.
MemTable memStatsOf(const MemorySample& sample);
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
