#pragma once
// The frame a label or picture box that the keyboard stopped on shows: a dotted line one pixel inside
// its edge, dark and light dots in turn, so it shows on a black readout and on a grey face alike.
class QPainter;
class QWidget;

namespace qv {

// Draws the frame where the widget has the focus; nothing otherwise.
void paintFocusFrame(QPainter& painter, const QWidget& widget);

}  // namespace qv
