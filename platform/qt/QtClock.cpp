#include "QtClock.h"

#include <QDateTime>
#include <QTimer>

#include "RuntimeCall.h"
#include "platform/controls/Timer.h"

namespace qv {

QtClock::QtClock() = default;
QtClock::~QtClock() = default;

LocalDateTime QtClock::localNow() {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate d = now.date();
  const QTime t = now.time();
  return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec()};
}

void QtClock::timerChanged(Timer& timer) {
  if (!timer.Enabled() || timer.Interval() <= 0) {
    // Stopping the QTimer (rather than deleting it) keeps this safe from inside its own timeout.
    if (auto it = m_timers.find(&timer); it != m_timers.end()) it->second->stop();
    return;
  }
  auto& qtimer = m_timers[&timer];
  if (!qtimer) {
    qtimer = std::make_unique<QTimer>();
    qtimer->setTimerType(Qt::PreciseTimer);
    Timer* target = &timer;
    QObject::connect(qtimer.get(), &QTimer::timeout, this, [this, target] {
      QTimer* const previous = m_firing;
      m_firing = m_timers[target].get();
      // A handler's error goes no further than this tick; the timer keeps running.
      RuntimeCall::run([target] { target->fire(); });
      m_firing = previous;
    });
  }
  // start() restarts the count from now, as setting Interval or Enabled does.
  qtimer->start(timer.Interval());
}

void QtClock::timerDestroyed(Timer& timer) {
  auto it = m_timers.find(&timer);
  if (it == m_timers.end()) return;
  std::unique_ptr<QTimer> qtimer = std::move(it->second);
  m_timers.erase(it);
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
