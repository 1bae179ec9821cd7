#include "runtime/qt/ScrollBarWidget.h"

#include <QKeyEvent>
#include <algorithm>
#include <QPainter>
#include <QStyleOptionSlider>

#include "runtime/qt/QtConvert.h"
#include "runtime/pixels/Colors.h"

namespace qv {

ScrollBarWidget::ScrollBarWidget(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
  setFocusPolicy(Qt::StrongFocus);
}

void ScrollBarWidget::keyPressEvent(QKeyEvent* event) {
  SliderAction action = SliderNoAction;
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: action = SliderSingleStepSub; break;
    case Qt::Key_Down:
    case Qt::Key_Right: action = SliderSingleStepAdd; break;
    case Qt::Key_PageUp: action = SliderPageStepSub; break;
    case Qt::Key_PageDown: action = SliderPageStepAdd; break;
    case Qt::Key_Home: action = SliderToMinimum; break;
    case Qt::Key_End: action = SliderToMaximum; break;
    default: QScrollBar::keyPressEvent(event); return;
  }
  event->accept();
  // The action goes to the runtime through actionTriggered, as a click on the bar does.
  triggerAction(action);
}

void ScrollBarWidget::paintEvent(QPaintEvent* event) {
  QStyleOptionSlider option;
  initStyleOption(&option);
  const QRect box = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
  if (box.height() > 0) {
    QScrollBar::paintEvent(event);
    return;
  }
  QPainter painter(this);
  painter.fillRect(rect(), toQColor(SystemColor::ButtonFace));
  const int upper = height() / 2;
  const bool sunken = option.state & QStyle::State_Sunken;
  paintButton(painter, QRect(0, 0, width(), upper), true,
              sunken && option.activeSubControls == QStyle::SC_ScrollBarSubLine);
  paintButton(painter, QRect(0, height() - upper, width(), upper), false,
              sunken && option.activeSubControls == QStyle::SC_ScrollBarAddLine);
}

// A raised 3D button with a black arrow: light and highlight at the top and left, dark shadow and
// shadow at the bottom and right. Pressed, it is flat in the shadow colour and its arrow sits one
// pixel lower and to the right.
void ScrollBarWidget::paintButton(QPainter& p, const QRect& r, bool up, bool pressed) const {
  if (r.width() < 2 || r.height() < 2) return;
  const int x0 = r.left(), y0 = r.top(), x1 = r.right(), y1 = r.bottom();
  auto ring = [&](int inset, OLE_COLOR topLeft, OLE_COLOR bottomRight) {
    const int l = x0 + inset, t = y0 + inset, rr = x1 - inset, b = y1 - inset;
    if (rr < l || b < t) return;
    p.fillRect(l, t, rr - l + 1, 1, toQColor(topLeft));
    p.fillRect(l, t, 1, b - t + 1, toQColor(topLeft));
    p.fillRect(l, b, rr - l + 1, 1, toQColor(bottomRight));
    p.fillRect(rr, t, 1, b - t + 1, toQColor(bottomRight));
  };
  if (pressed) {
    ring(0, SystemColor::ButtonShadow, SystemColor::ButtonShadow);
  } else {
    ring(0, SystemColor::Light3D, SystemColor::DarkShadow3D);
    ring(1, SystemColor::Highlight3D, SystemColor::ButtonShadow);
  }
  // The arrow: a triangle a third of the narrower side tall, its base two rows wider per row.
  const int rows = std::max(1, std::min(r.width(), r.height()) / 3);
  const int base = 2 * rows - 1;
  const int shift = pressed ? 1 : 0;
  const int left = x0 + (r.width() - base) / 2 + shift;
  const int top = y0 + (r.height() - rows) / 2 + shift;
  const QColor ink = toQColor(isEnabled() ? SystemColor::ButtonText : SystemColor::ButtonShadow);
  for (int i = 0; i < rows; ++i) {
    const int span = 2 * i + 1;  // the tip row is one pixel wide
    const int y = up ? top + i : top + rows - 1 - i;
    p.fillRect(left + (base - span) / 2, y, span, 1, ink);
  }
}

}  // namespace qv
