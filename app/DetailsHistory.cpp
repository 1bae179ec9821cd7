#include "DetailsHistory.h"

namespace qv {

void DetailsHistory::add(const HistoryPoint& point) {
  if (!m_points.empty() && point.atMs < m_points.back().atMs) m_points.clear();
  m_points.push_back(point);
  while (m_points.front().atMs < point.atMs - kSpanMs) m_points.pop_front();
}

int64_t localMs(const LocalDateTime& t) {
  // Days from the civil date (the proleptic Gregorian calendar), then the time of day.
  const int64_t y = t.year - (t.month <= 2 ? 1 : 0);
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yearOfEra = y - era * 400;
  const int64_t m = t.month;
  const int64_t dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + t.day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  const int64_t days = era * 146097 + dayOfEra - 719468;
  return ((days * 24 + t.hour) * 60 + t.minute) * 60'000 + t.second * 1000 + t.millisecond;
}

}  // namespace qv
