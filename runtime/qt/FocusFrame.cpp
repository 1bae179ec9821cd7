#include "runtime/qt/FocusFrame.h"

#include <QPainter>
#include <QWidget>

namespace qv {

void paintFocusFrame(QPainter& painter, const QWidget& widget) {
  if (!widget.hasFocus()) return;
  const QRect frame = widget.rect().adjusted(1, 1, -2, -2);
  if (frame.width() < 2 || frame.height() < 2) return;
  painter.save();
  painter.setClipping(false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
  painter.drawRect(frame);
  painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
  painter.drawRect(frame);
  painter.restore();
}

}  // namespace qv
