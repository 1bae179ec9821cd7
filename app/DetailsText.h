#pragma once
// The details window's figures as people read them, for its tips, notes and assistive technology:
// byte counts grouped the locale's way with their binary amount, percents of pressure with two
// decimals, rates a second, the compression ratio, and the words for what a machine does not give.
#include <cstdint>
#include <optional>
#include <string>

#include "FigureText.h"
#include "memory/MemoryDetails.h"

namespace qv {

// A count of bytes as the text functions take it: beyond the signed 64-bit range, its largest value.
int64_t byteCount(uint64_t bytes);
// "12.34 %": a share in percent with two decimals, the locale's decimal point.
std::string percentFigure(double percent, const NumberFormat& format = figureFormat());
// "1,234,567 bytes a second = 1.2 MiB", whole bytes.
std::string rateFigure(double bytesPerSecond, const NumberFormat& format = figureFormat());
// "3.1 : 1", one decimal.
std::string ratioFigure(double ratio, const NumberFormat& format = figureFormat());
// The readout's own text of a ratio, "3.1" (the LCD's point is always a point).
std::string ratioReadout(double ratio);
// "Some tasks stalled on memory 12.34 % of the last 10 seconds" (full: "All tasks ...").
std::string pressureTip(bool full, int seconds, double percent, const NumberFormat& format = figureFormat());
// "v2 cgroup /user.slice/...": the cgroup's version and path.
std::string cgroupLine(const CgroupDetails& cgroup);
// "v2 cgroup session-2.scope": the version and the last step of the path, for a line too short for it.
std::string cgroupName(const CgroupDetails& cgroup);
// "Events: limit reached 0, out of memory 0, killed 0, over high 12"; the counters the cgroup gives.
std::string cgroupEventsLine(const CgroupEvents& events, const NumberFormat& format = figureFormat());
// The start of an event's line that fits a board of cells characters, "..." ending a cut one.
std::string boardStill(const std::string& line, int cells);
// What the history holds, for its tip and a screen reader.
std::string historySummary(std::size_t points, int64_t highestLoad, double worstPressure,
                           std::optional<int64_t> lastLoad, std::optional<double> lastPressure,
                           const NumberFormat& format = figureFormat());

}  // namespace qv
