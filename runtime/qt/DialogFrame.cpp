#include "runtime/qt/DialogFrame.h"

#include "runtime/qt/QtConvert.h"

namespace qv {

namespace {
// One ring: top and left in light (to one pixel short of the far corners), bottom and right in dark
// over their whole length, as a raised edge is drawn.
void paintRing(QPainter& painter, const QRect& r, OLE_COLOR light, OLE_COLOR dark) {
  const QColor lightColor = toQColor(light), darkColor = toQColor(dark);
  painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), lightColor);
  painter.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), lightColor);
  painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), darkColor);
  painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), darkColor);
}
}  // namespace

void paintDialogFrame(QPainter& painter, const QRect& outer) {
  paintRing(painter, outer, SystemColor::Light3D, SystemColor::DarkShadow3D);
  paintRing(painter, outer.adjusted(1, 1, -1, -1), SystemColor::Highlight3D, SystemColor::ButtonShadow);
  paintRing(painter, outer.adjusted(2, 2, -2, -2), SystemColor::ButtonFace, SystemColor::ButtonFace);
}

}  // namespace qv
