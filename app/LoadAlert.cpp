#include "LoadAlert.h"

#include <algorithm>

namespace qv {

LoadAlert::LoadAlert(int threshold, int count) : m_threshold(std::clamp(threshold, 1, 100)), m_count(std::max(1, count)) {}

double LoadAlert::rearmBelow() const { return m_threshold - std::min<double>(hysteresis, m_threshold / 2.0); }

bool LoadAlert::feed(double load) {
  if (load < rearmBelow()) m_armed = true;
  if (load < m_threshold) {
    m_run = 0;
    return false;
  }
  if (!m_armed) return false;
  if (++m_run < m_count) return false;
  m_run = 0;
  m_armed = false;
  return true;
}

void LoadAlert::setThreshold(int threshold) {
  m_threshold = std::clamp(threshold, 1, 100);
  m_run = 0;
  m_armed = true;
}

void LoadAlert::setCount(int count) {
  m_count = std::max(1, count);
  m_run = 0;
}

}  // namespace qv
