#pragma once
// The host's desktop: its screens, where the program's windows stand in the window order and on the
// task list, and the end of the program's message loop. Where none is installed there is one screen
// of 1024 x 768 pixels at 96 dots per inch, nothing is kept on top and nothing ends.
#include <vector>

#include "runtime/pixels/Export.h"
#include "runtime/pixels/Installed.h"

namespace qv {

class Form;

struct ScreenInfo {
  int widthPx = 1024;
  int heightPx = 768;
  double dpiX = 96.0;
  double dpiY = 96.0;
};

// One monitor's place on the desktop, in pixels; the origin is the top left of the primary one.
struct ScreenRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const ScreenRect&) const = default;
};

class QV_EXPORT Desktop {
 public:
  virtual ~Desktop() = default;

  // Window order: into or out of the always-on-top band, neither moved nor activated.
  virtual void setTopmost(Form& form, bool topmost);
  // Whether the desktop lets a program keep a window on top and place it itself: an X11 session
  // does, a Wayland compositor places windows itself and keeps none on top for a program.
  virtual bool windowOrderSupported() { return true; }
  // Whether the program shows on the task list.
  virtual void setTaskVisible(bool visible);
  virtual ScreenInfo screen() { return {}; }
  // Every monitor, the primary one first; by default the primary screen alone, at the origin.
  virtual std::vector<ScreenRect> screens();
  // Ends the program's message loop.
  virtual void quit() {}
};

// Installed.h: nullptr puts the screen-only desktop back; returns the one installed before.
QV_EXPORT Desktop& desktop();
QV_EXPORT Desktop* setDesktop(Desktop* role);
using ScopedDesktop = Scoped<Desktop, setDesktop>;

}  // namespace qv
