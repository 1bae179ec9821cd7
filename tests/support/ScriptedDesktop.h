#pragma once
// The desktop of the tests: screens as the test sets them, and a record of the window-order, task-list
// and quit calls. A form with a real Qt view is put into or out of the always-on-top band as the
// program's host does it.
#include <utility>
#include <vector>

#include "runtime/forms/Desktop.h"

namespace qv::test {

class ScriptedDesktop : public Desktop {
 public:
  void setTopmost(Form& form, bool topmost) override;
  bool windowOrderSupported() override { return windowOrderIsSupported; }
  void setTaskVisible(bool visible) override { taskVisibleCalls.push_back(visible); }
  ScreenInfo screen() override { return screenInfo; }
  std::vector<ScreenRect> screens() override { return screenRects.empty() ? Desktop::screens() : screenRects; }
  void quit() override { ++quitCalls; }

  ScreenInfo screenInfo;
  std::vector<ScreenRect> screenRects;  // several monitors; empty: screenInfo's one at the origin
  bool windowOrderIsSupported = true;   // false: a Wayland session without X11
  std::vector<std::pair<Form*, bool>> topmostCalls;
  std::vector<bool> taskVisibleCalls;
  int quitCalls = 0;
};

}  // namespace qv::test
