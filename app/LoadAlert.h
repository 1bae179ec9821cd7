#pragma once
// When to tell the user about a high memory load: once the total load has stayed at or above the
// threshold for a number of refreshes in a row, once per crossing. After an alert the next one waits
// until the load has gone below the threshold less 5 points, so a load that hovers at the threshold
// does not raise one alert after another.
#include <cstdint>

namespace qv {

class LoadAlert {
 public:
  static constexpr int defaultThreshold = 90;  // percent
  static constexpr int defaultCount = 3;       // refreshes
  static constexpr int hysteresis = 5;         // points below the threshold that re-arm the alert

  explicit LoadAlert(int threshold = defaultThreshold, int count = defaultCount);

  // One refresh's total load; true when an alert is due now.
  bool feed(int64_t load);
  // A new threshold or count starts the watch afresh.
  void setThreshold(int threshold);
  void setCount(int count);
  int threshold() const { return m_threshold; }
  int count() const { return m_count; }

 private:
  int m_threshold;
  int m_count;
  int m_run = 0;       // refreshes in a row at or above the threshold
  bool m_armed = true;  // no alert given since the load last went below threshold - hysteresis
};

}  // namespace qv
