#pragma once
// The frame a form draws itself when the window system gives it none (Form::drawnFrameWidth): a
// fixed-dialog form without caption or control box is a bare box to the window system, yet it shows
// its raised dialog frame around the client area.
#include <QPainter>
#include <QRect>

namespace qv {

// The raised dialog frame, 3 pixels wide, along the inside of outer: a raised edge (3D light over
// dark shadow, then 3D highlight over button shadow) and a ring of button face.
void paintDialogFrame(QPainter& painter, const QRect& outer);

}  // namespace qv
