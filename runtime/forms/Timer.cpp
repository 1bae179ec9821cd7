#include "runtime/forms/Timer.h"

#include "runtime/forms/Clock.h"
#include "runtime/forms/Dispatch.h"
#include "runtime/forms/RuntimeError.h"

namespace qv {

Timer::Timer(Form& form, std::string name, int16_t index) : Control(form, std::move(name), index) {}

Timer::~Timer() { clock().timerDestroyed(*this); }

void Timer::setInterval(int32_t ms) {
  if (ms < 0) raiseInvalidPropertyValue();
  m_interval = ms;
  clock().timerChanged(*this);
}

void Timer::setEnabled(bool value) {
  m_enabled = value;
  clock().timerChanged(*this);
}

void Timer::setAsleep(bool value) {
  if (value == m_asleep) return;
  m_asleep = value;
  clock().timerAsleepChanged(*this);
}

void Timer::fire() {
  if (!m_enabled || m_interval <= 0 || !onTimer) return;
  // The probes of one tick share one reading of the host.
  DispatchScope dispatch;
  onTimer();
}

}  // namespace qv
