#pragma once
// One clock for every timer and for "now": real time in the program, a virtual clock in tests.
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>
#include "runtime/pixels/Export.h"
#include "runtime/pixels/Installed.h"

namespace qv {

class Timer;

// A local date and time, as the date and time readouts show it.
struct QV_EXPORT LocalDateTime {
  int year = 1970;
  int month = 1;   // 1 to 12
  int day = 1;     // 1 to 31
  int hour = 0;    // 0 to 23
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  bool operator==(const LocalDateTime&) const = default;
};

class QV_EXPORT Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalDateTime localNow() = 0;
  // A timer's Enabled or Interval changed: (re)arm it for Interval ms from now, or disarm it.
  virtual void timerChanged(Timer& timer) = 0;
  // A timer went to sleep (disarm it, keeping its count) or woke (arm it for its next tick in phase).
  virtual void timerAsleepChanged(Timer& timer) = 0;
  // A timer is going away: forget it.
  virtual void timerDestroyed(Timer& timer) = 0;
};

// The clock of the tests: time stands still until advance() moves it, firing what falls due in order.
class QV_EXPORT VirtualClock : public Clock {
 public:
  VirtualClock();
  explicit VirtualClock(LocalDateTime start);

  LocalDateTime localNow() override;
  void timerChanged(Timer& timer) override;
  void timerAsleepChanged(Timer& timer) override;
  void timerDestroyed(Timer& timer) override;
  // Whether the timer will fire as time moves on.
  bool armed(const Timer& timer) const;
  // How many timers will fire as time moves on.
  std::size_t armedCount() const { return m_armed.size(); }

  // Moves time on by ms milliseconds, firing every timer that falls due on the way, earliest first
  // (timers due together fire in the order they were armed). A handler may change any timer.
  void advance(int64_t ms);
  void setLocalTime(LocalDateTime now);
  int64_t elapsedMs() const { return m_nowMs; }

 private:
  struct Armed {
    Timer* timer;
    int64_t dueMs;
    uint64_t order;
  };
  std::vector<Armed> m_armed;
  std::map<const Timer*, int64_t> m_countStart;  // when each timer's count last began
  int64_t m_nowMs = 0;
  int64_t m_startEpochMs = 0;  // local time at m_nowMs == 0, as ms since 1970-01-01 00:00
  uint64_t m_nextOrder = 0;
};

// The clock every timer runs on: the program installs Qt's (runtime/qt/QtClock.h); until then, and
// where nothing is installed, a virtual clock that stands still (Installed.h: nullptr puts it back;
// returns the one installed before).
QV_EXPORT Clock& clock();
QV_EXPORT Clock* setClock(Clock* clock);
using ScopedClock = Scoped<Clock, setClock>;

// The wait from nowMs to the next tick of a timer whose count began at startMs: in (0, intervalMs].
int64_t msToNextTick(int64_t startMs, int64_t nowMs, int64_t intervalMs);

// Days since 1970-01-01 of a civil date, and back; for clocks that count in milliseconds.
QV_EXPORT int64_t daysFromCivil(int year, int month, int day);
QV_EXPORT LocalDateTime localFromEpochMs(int64_t epochMs);
QV_EXPORT int64_t epochMsFromLocal(const LocalDateTime& t);

}  // namespace qv
