#pragma once
// The program's clock: real local time, and one QTimer per armed runtime Timer.
#include <QObject>
#include <map>
#include <memory>

#include "runtime/forms/Clock.h"
#include "runtime/pixels/Export.h"

class QTimer;

namespace qv {

class QV_EXPORT QtClock : public QObject, public Clock {
  Q_OBJECT
 public:
  QtClock();
  ~QtClock() override;

  LocalDateTime localNow() override;
  void timerChanged(Timer& timer) override;
  void timerAsleepChanged(Timer& timer) override;
  void timerDestroyed(Timer& timer) override;

  // Whether the timer is armed, for tests and diagnostics.
  bool armed(const Timer& timer) const;

 private:
  QTimer& qtimerOf(Timer& timer);

  std::map<Timer*, std::unique_ptr<QTimer>> m_timers;
  std::map<const Timer*, int64_t> m_countStart;  // steady ms at which each timer's count last began
  QTimer* m_firing = nullptr;  // the QTimer whose timeout is being handled
  LocalDateTime m_read{};       // the last reading of the local time
  uint64_t m_readDispatch = 0;  // the dispatch it was read in, 0 for none
};

}  // namespace qv
