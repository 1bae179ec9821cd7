#pragma once
// The widget of a picture box: its border, its surface inside the border, the line controls it holds,
// and the mouse events of the box.
#include <QWidget>
#include <cstdint>
#include <vector>

#include "runtime/qt/ClickTracker.h"

namespace qv {

class PictureBox;

class PictureBoxWidget : public QWidget {
 public:
  PictureBoxWidget(PictureBox& box, QWidget* parent);
  void detach() { m_box = nullptr; }
  PictureBox* box() const { return m_box; }
  // Whether the box's pixels are those it was last asked to show. A small box that fills its
  // widget keeps a copy of them for this; a readout redrawn with the same figure then costs no
  // repaint. Others always count as changed.
  bool showsItsPixelsAlready();
  // What it shows was moved, not painted from the box's pixels: the next check must not match.
  void forgetShownPixels() { m_shown.clear(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  // The mouse position in the box's scale units.
  QPointF scalePoint(const QMouseEvent& event) const;
  // Copies the picture's pixels of the repainted area straight into the window's image, where that
  // is all the repaint needs; false (nothing done) where a painter must do it.
  bool copyIntoWindowImage(const QPaintEvent& event);

  PictureBox* m_box;
  ClickTracker m_click;
  std::vector<uint32_t> m_shown;  // the pixels last asked to show (small boxes only)
  int m_shownWidth = 0;
  int m_wheel = 0;  // eighths of a degree turned and not yet a whole notch (a touchpad's small steps)
};

}  // namespace qv
