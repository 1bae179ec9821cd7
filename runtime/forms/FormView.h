#pragma once
#include "runtime/pixels/DirtyRect.h"
#include "runtime/pixels/Export.h"
// What shows a form on screen. The runtime tells its view what changed; the Qt host implements it.
// A form without a view (work forms, headless tests) behaves the same, only nothing is shown.
namespace qv {

class Control;
class DrawingSurface;

struct QV_EXPORT FrameMargins {
  int left = 0, top = 0, right = 0, bottom = 0;
};

class QV_EXPORT FormView {
 public:
  virtual ~FormView() = default;
  virtual void show() = 0;
  virtual void hide() = 0;
  // Caption, icon, position or size of the form changed.
  virtual void formChanged() = 0;
  // A property of one control changed (geometry, text, visibility, value, colours, font).
  virtual void controlChanged(Control& control) = 0;
  // Only the tooltip or the accessible value of one control changed: nothing that is drawn.
  virtual void controlDescribed(Control& control) { controlChanged(control); }
  // The pixels of the form's or a picture box's surface changed.
  virtual void surfaceChanged(DrawingSurface& surface) = 0;
  // Only the pixels of area (surface pixels) changed.
  virtual void surfaceAreaChanged(DrawingSurface& surface, const DirtyRect& area) {
    (void)area;
    surfaceChanged(surface);
  }
  // The pixels of source were copied dx, dy pixels away on the same surface; both rectangles lie
  // inside it. A view may move what it shows rather than paint the target again.
  virtual void surfaceAreaMoved(DrawingSurface& surface, const DirtyRect& source, int dx, int dy) {
    surfaceAreaChanged(surface, source.translated(dx, dy));
  }
  // The window frame around the client area, in pixels; zero until the window system reports it.
  virtual FrameMargins frameMargins() const = 0;
};

}  // namespace qv
