#pragma once
// A click as the runtime counts it: the left button pressed on a widget and let go over it again.
#include <QMouseEvent>
#include <QRect>

namespace qv {

class ClickTracker {
 public:
  // A press, or the second press of a double click: a click starts if it is the left button's.
  void press(const QMouseEvent& event) { m_pressed = event.button() == Qt::LeftButton; }
  // Whether this release ends a click: the left button, pressed before, let go inside area.
  bool release(const QMouseEvent& event, const QRect& area) {
    const bool click = m_pressed && event.button() == Qt::LeftButton && area.contains(event.position().toPoint());
    m_pressed = false;
    return click;
  }

 private:
  bool m_pressed = false;
};

}  // namespace qv
