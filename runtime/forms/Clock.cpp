#include "runtime/forms/Clock.h"

#include <algorithm>

#include "runtime/forms/Timer.h"

namespace qv {

int64_t daysFromCivil(int year, int month, int day) {
  // Howard Hinnant's days_from_civil.
  year -= month <= 2;
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(year - era * 400);
  const unsigned doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

LocalDateTime localFromEpochMs(int64_t epochMs) {
  int64_t days = epochMs >= 0 ? epochMs / 86400000 : -((-epochMs + 86399999) / 86400000);
  int64_t msOfDay = epochMs - days * 86400000;
  LocalDateTime t;
  t.hour = static_cast<int>(msOfDay / 3600000);
  t.minute = static_cast<int>(msOfDay / 60000 % 60);
  t.second = static_cast<int>(msOfDay / 1000 % 60);
  t.millisecond = static_cast<int>(msOfDay % 1000);
  // civil_from_days.
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(days - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  t.year = static_cast<int>(y + (t.month <= 2));
  return t;
}

int64_t epochMsFromLocal(const LocalDateTime& t) {
  return daysFromCivil(t.year, t.month, t.day) * 86400000 + t.hour * 3600000LL + t.minute * 60000LL +
         t.second * 1000LL + t.millisecond;
}

VirtualClock::VirtualClock() : VirtualClock(LocalDateTime{1996, 9, 11, 15, 7, 9, 0}) {}
VirtualClock::VirtualClock(LocalDateTime start) : m_startEpochMs(epochMsFromLocal(start)) {}

LocalDateTime VirtualClock::localNow() { return localFromEpochMs(m_startEpochMs + m_nowMs); }

void VirtualClock::setLocalTime(LocalDateTime now) { m_startEpochMs = epochMsFromLocal(now) - m_nowMs; }

int64_t msToNextTick(int64_t startMs, int64_t nowMs, int64_t intervalMs) {
  if (intervalMs <= 0) return 0;
  if (nowMs < startMs) return startMs - nowMs;
  return intervalMs - (nowMs - startMs) % intervalMs;
}

void VirtualClock::timerChanged(Timer& timer) {
  timerDestroyed(timer);
  if (!timer.Enabled() || timer.Interval() <= 0) return;
  m_countStart[&timer] = m_nowMs;
  if (!timer.Asleep()) m_armed.push_back({&timer, m_nowMs + timer.Interval(), m_nextOrder++});
}

void VirtualClock::timerAsleepChanged(Timer& timer) {
  std::erase_if(m_armed, [&](const Armed& a) { return a.timer == &timer; });
  if (timer.Asleep() || !timer.Enabled() || timer.Interval() <= 0) return;
  const auto start = m_countStart.try_emplace(&timer, m_nowMs).first->second;
  m_armed.push_back({&timer, m_nowMs + msToNextTick(start, m_nowMs, timer.Interval()), m_nextOrder++});
}

void VirtualClock::timerDestroyed(Timer& timer) {
  std::erase_if(m_armed, [&](const Armed& a) { return a.timer == &timer; });
  m_countStart.erase(&timer);
}

bool VirtualClock::armed(const Timer& timer) const {
  return std::any_of(m_armed.begin(), m_armed.end(), [&](const Armed& a) { return a.timer == &timer; });
}

void VirtualClock::advance(int64_t ms) {
  const int64_t target = m_nowMs + ms;
  for (;;) {
    auto next = std::min_element(m_armed.begin(), m_armed.end(), [](const Armed& a, const Armed& b) {
      return a.dueMs != b.dueMs ? a.dueMs < b.dueMs : a.order < b.order;
    });
    if (next == m_armed.end() || next->dueMs > target) break;
    Timer* timer = next->timer;
    m_nowMs = next->dueMs;
    // Re-arm before firing, so that a handler that changes the timer replaces this schedule.
    next->dueMs = m_nowMs + timer->Interval();
    next->order = m_nextOrder++;
    timer->fire();
  }
  m_nowMs = target;
}

Clock& clock() { return seamOf<Clock, VirtualClock>().get(); }
Clock* setClock(Clock* clock) { return seamOf<Clock, VirtualClock>().install(clock); }

}  // namespace qv
