#pragma once
// When to tell the user about a high memory load or pressure: once the figure has stayed at or above
// the threshold for a number of refreshes in a row, once per crossing. After an alert the next one
// waits until the figure has gone below the threshold less 5 points (less half the threshold where
// that is smaller, so a low threshold re-arms too), so a figure that hovers at the threshold does not
// raise one alert after another.
#include <cstdint>

namespace qv {

class LoadAlert {
 public:
  static constexpr int defaultThreshold = 90;  // percent
  static constexpr int defaultCount = 3;       // refreshes
  static constexpr int hysteresis = 5;         // points below the threshold that re-arm the alert

  explicit LoadAlert(int threshold = defaultThreshold, int count = defaultCount);

  // One refresh's figure (the total load, or the pressure), in percent; true when an alert is due now.
  bool feed(double figure);
  // Below this the alert is armed again.
  double rearmBelow() const;
  // A new threshold or count starts the watch afresh.
  void setThreshold(int threshold);
  void setCount(int count);
  int threshold() const { return m_threshold; }
  int count() const { return m_count; }

 private:
  int m_threshold;
  int m_count;
  int m_run = 0;       // refreshes in a row at or above the threshold
  bool m_armed = true;  // no alert given since the figure last went below rearmBelow()
};

}  // namespace qv
