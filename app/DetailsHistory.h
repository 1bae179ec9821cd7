#pragma once
// The details window's history: the total memory load and the memory pressure over the last hour.
// It takes the load of the main window's refresh and one read of the pressure file, so it goes on
// while the details window is closed; while the monitor is hidden it takes a point only where the
// user asked for that, and then at most one a minute.
#include <cstdint>
#include <deque>
#include <optional>

#include "runtime/forms/Clock.h"

namespace qv {

struct HistoryPoint {
  int64_t atMs = 0;                // when it was taken (localMs)
  std::optional<int64_t> load;     // the total memory load, percent; empty where not given
  std::optional<double> pressure;  // some avg10 of the memory pressure, percent; empty where not given
  bool operator==(const HistoryPoint&) const = default;
};

class DetailsHistory {
 public:
  static constexpr int64_t kSpanMs = 3'600'000;       // what it keeps
  static constexpr int64_t kHiddenStepMs = 60'000;    // the time between points while hidden

  // Adds a point and lets go of those older than the span before it. A point before the newest
  // (the clock was set back) starts the history again.
  void add(const HistoryPoint& point);
  const std::deque<HistoryPoint>& points() const { return m_points; }

 private:
  std::deque<HistoryPoint> m_points;
};

// Milliseconds of a local date and time since 1970-01-01 00:00 local: the history's time line.
int64_t localMs(const LocalDateTime& t);

}  // namespace qv
