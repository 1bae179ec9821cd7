#include "MemoryFigures.h"

#include <cstdio>

#include "platform/Numbers.h"

namespace qv {

int64_t readFigure(const std::string& text) { return CLngLng(Val(text)); }

int32_t loadPercent(int64_t total, int64_t free) {
  if (total == 0) return 0;
  const int64_t used = total - free;
  return CLng(static_cast<double>(used) / static_cast<double>(total) * 100.0);
}

OLE_COLOR meterColor(int64_t load) {
  if (load >= 90) return kRed;
  if (load > 70) return kYellow;
  return kGreen;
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
