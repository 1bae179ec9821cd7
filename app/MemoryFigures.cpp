#include "MemoryFigures.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>

#include "runtime/forms/Numbers.h"

namespace qv {

namespace {
int64_t tableFigure(const std::optional<uint64_t>& bytes) {
  constexpr uint64_t largest = uint64_t{std::numeric_limits<int64_t>::max()};
  return static_cast<int64_t>(std::min(bytes.value_or(0), largest));
}
}  // namespace

MemTable memStatsOf(const MemorySample& sample) {
  MemTable stats{};
  stats[mem::TotalPhys] = tableFigure(sample.totalPhys);
  stats[mem::AvailPhys] = tableFigure(sample.availPhys);
  stats[mem::TotalVirtual] = tableFigure(sample.totalVirtual);
  stats[mem::AvailVirtual] = tableFigure(sample.availVirtual);
  stats[mem::TotalPageFile] = tableFigure(sample.totalPageFile);
  stats[mem::AvailPageFile] = tableFigure(sample.availPageFile);
  // The total load is worked out from the figures as the machine gave them, before they are
  // brought into the table's range.
  const uint64_t total = sample.totalPhys.value_or(0);
  stats[mem::MemoryLoad] = static_cast<int64_t>(
      sample.memoryLoad.value_or(percentHalfEven(total - std::min(sample.availPhys.value_or(0), total), total)));
  stats[mem::PhysLoad] = loadPercent(stats[mem::TotalPhys], stats[mem::AvailPhys]);
  stats[mem::VirtualLoad] = loadPercent(stats[mem::TotalVirtual], stats[mem::AvailVirtual]);
  stats[mem::PageFileLoad] = loadPercent(stats[mem::TotalPageFile], stats[mem::AvailPageFile]);
  stats[mem::UsedPhys] = stats[mem::TotalPhys] - stats[mem::AvailPhys];
  stats[mem::UsedVirtual] = stats[mem::TotalVirtual] - stats[mem::AvailVirtual];
  stats[mem::UsedPageFile] = stats[mem::TotalPageFile] - stats[mem::AvailPageFile];
  return stats;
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
  // Hours 0 and 12 both show as 12, and 13 shows as 01 PM.
  const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
  char text[24];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d %s", hour12, t.minute % 100, t.second % 100,
                t.hour < 12 ? "AM" : "PM");
  return text;
}

}  // namespace qv
