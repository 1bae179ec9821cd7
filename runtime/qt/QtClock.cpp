#include "runtime/qt/QtClock.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>

#include "runtime/qt/RuntimeCall.h"
#include "runtime/forms/Dispatch.h"
#include "runtime/forms/Timer.h"

namespace qv {

QtClock::QtClock() = default;
QtClock::~QtClock() = default;

LocalDateTime QtClock::localNow() {
  // Reading the local time checks the zone file each time; the handlers of one dispatch (the clock
  // readouts and their descriptions) all mean the same moment, so they share one reading.
  const uint64_t dispatch = currentDispatch();
  if (dispatch != 0 && dispatch == m_readDispatch) return m_read;
  const QDateTime now = QDateTime::currentDateTime();
  const QDate d = now.date();
  const QTime t = now.time();
  m_read = {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec()};
  m_readDispatch = dispatch;
  return m_read;
}

namespace {
int64_t steadyMs() {
  static const QElapsedTimer origin = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return origin.elapsed();
}
}  // namespace

QTimer& QtClock::qtimerOf(Timer& timer) {
  auto& qtimer = m_timers[&timer];
  if (!qtimer) {
    qtimer = std::make_unique<QTimer>();
    // Coarse timing (within 5 % of the interval, without drift) lets timers that fall due close
    // together fire in one wake-up and share one paint: a refresh or a clock tick then rides on a
    // graph step's paint instead of costing a paint of its own.
    qtimer->setTimerType(Qt::CoarseTimer);
    Timer* target = &timer;
    QObject::connect(qtimer.get(), &QTimer::timeout, this, [this, target] {
      QTimer* const firing = m_timers[target].get();
      // The first tick after waking came early in the count; from here on it ticks every Interval.
      if (firing->interval() != target->Interval() && target->Interval() > 0) firing->start(target->Interval());
      QTimer* const previous = m_firing;
      m_firing = firing;
      // A handler's error goes no further than this tick; the timer keeps running.
      RuntimeCall::run([target] { target->fire(); });
      m_firing = previous;
    });
  }
  return *qtimer;
}

void QtClock::timerChanged(Timer& timer) {
  if (!timer.Enabled() || timer.Interval() <= 0) {
    // Stopping the QTimer (rather than deleting it) keeps this safe from inside its own timeout.
    if (auto it = m_timers.find(&timer); it != m_timers.end()) it->second->stop();
    return;
  }
  m_countStart[&timer] = steadyMs();
  QTimer& qtimer = qtimerOf(timer);
  if (timer.Asleep()) {
    qtimer.stop();
    return;
  }
  // start() restarts the count from now, as setting Interval or Enabled does.
  qtimer.start(timer.Interval());
}

void QtClock::timerAsleepChanged(Timer& timer) {
  if (timer.Asleep() || !timer.Enabled() || timer.Interval() <= 0) {
    if (auto it = m_timers.find(&timer); it != m_timers.end()) it->second->stop();
    return;
  }
  const int64_t now = steadyMs();
  const int64_t start = m_countStart.try_emplace(&timer, now).first->second;
  qtimerOf(timer).start(static_cast<int>(msToNextTick(start, now, timer.Interval())));
}

void QtClock::timerDestroyed(Timer& timer) {
  auto it = m_timers.find(&timer);
  if (it == m_timers.end()) return;
  std::unique_ptr<QTimer> qtimer = std::move(it->second);
  m_timers.erase(it);
  m_countStart.erase(&timer);
  qtimer->stop();
  if (qtimer.get() == m_firing) {
    // A handler unloaded the form that owns the firing timer: let Qt finish the timeout first.
    qtimer->disconnect();
    qtimer.release()->deleteLater();
    m_firing = nullptr;
  }
}

bool QtClock::armed(const Timer& timer) const {
  auto it = m_timers.find(const_cast<Timer*>(&timer));
  return it != m_timers.end() && it->second->isActive();
}

}  // namespace qv
