#pragma once
// The widget of a picture box: its border, its surface inside the border, the line controls it holds,
// and the mouse events of the box.
#include <QWidget>

#include "runtime/qt/ClickTracker.h"
#include "runtime/qt/ShownAreas.h"

namespace qv {

class PictureBox;

class PictureBoxWidget : public QWidget {
 public:
  PictureBoxWidget(PictureBox& box, QWidget* parent);
  void detach() { m_box = nullptr; }
  PictureBox* box() const { return m_box; }
  // The part of the widget whose pixels differ from those it was last asked to show: empty when
  // none does. A small box that fills its widget keeps a copy of them for this; a readout redrawn
  // with the same figure then costs no repaint, and one digit changed repaints that digit. Others
  // count as changed all over.
  QRect changedArea();
  // What it shows was moved, not painted from the box's pixels: the next check must not match.
  void forgetShownPixels() { m_shown.forget(); }
  // Copies the box's pixels of `region` (widget coordinates; a widget point lands at that point
  // minus `offset`) straight into `window`, an image of one pixel per surface pixel; false, with
  // nothing done, where a painter must draw them (see copyIntoWindowImage).
  bool copyInto(QImage& window, QPoint offset, const QRegion& region);
  // Whether Qt may still owe the box a paint it was asked for (an update, a scroll, a change of a
  // control beside it): until it comes, the box's pixels must not be moved behind Qt's back.
  bool paintDue() const { return m_paintDue; }
  void markPaintDue() { m_paintDue = true; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // The mouse position in the box's scale units.
  QPointF scalePoint(const QMouseEvent& event) const;
  // Copies the picture's pixels of the repainted area straight into the window's image, where that
  // is all the repaint needs; false (nothing done) where a painter must do it.
  bool copyIntoWindowImage(const QPaintEvent& event);

  PictureBox* m_box;
  ClickTracker m_click;
  ShownAreas m_shown;  // the pixels last asked to show (small boxes only)
  bool m_paintDue = true;
};

}  // namespace qv
