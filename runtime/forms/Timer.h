#pragma once
// A timer: while Enabled and Interval > 0, its Timer event fires every Interval milliseconds on the
// host's clock. Setting Interval or Enabled starts the count again.
#include <functional>

#include "runtime/forms/Control.h"
#include "runtime/pixels/Export.h"

namespace qv {

class QV_EXPORT Timer : public Control {
 public:
  Timer(Form& form, std::string name, int16_t index = -1);
  ~Timer() override;
  std::string TypeName() const override { return "Timer"; }
  // A timer is not visible and has no Visible member.
  bool Visible() const override { noMember("Visible"); }
  void setVisible(bool) override { noMember("Visible"); }

  int32_t Interval() const { return m_interval; }
  // A negative interval raises error 380.
  void setInterval(int32_t ms);
  bool Enabled() const override { return m_enabled; }
  void setEnabled(bool value) override;

  // Asleep, a timer does not wake the program, but keeps its schedule: woken again, its next tick
  // comes when it would have come had it run on (a whole number of Intervals after its count began).
  bool Asleep() const { return m_asleep; }
  void setAsleep(bool value);

  std::function<void()> onTimer;
  // From the clock: the interval has passed.
  void fire();

 private:
  int32_t m_interval = 0;
  bool m_enabled = true;
  bool m_asleep = false;
};

}  // namespace qv
