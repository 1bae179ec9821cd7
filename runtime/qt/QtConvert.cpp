#include "runtime/qt/QtConvert.h"

#include <QPen>
#include <initializer_list>

#include "runtime/forms/App.h"
#include "runtime/forms/Form.h"
#include "runtime/forms/Numbers.h"
#include "runtime/forms/LineControl.h"

namespace qv {

QColor toQColor(OLE_COLOR color) {
  const uint32_t c = resolveColor(color);
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>(c >> 8 & 0xFF), static_cast<int>(c >> 16 & 0xFF));
}

uint32_t fromQColor(const QColor& color) { return rgb(color.red(), color.green(), color.blue()); }

namespace {
// The runtime's masks give bit 0 to the first flag listed, bit 1 to the second and bit 2 to the third.
template <typename Flags, typename Flag>
int16_t maskOf(Flags held, std::initializer_list<Flag> order) {
  int16_t mask = 0, bit = 1;
  for (const Flag flag : order) {
    if (held & flag) mask |= bit;
    bit = static_cast<int16_t>(bit << 1);
  }
  return mask;
}
}  // namespace

int16_t buttonMask(Qt::MouseButtons buttons) {
  return maskOf(buttons, {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton});
}

int16_t shiftMask(Qt::KeyboardModifiers modifiers) {
  return maskOf(modifiers, {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier});
}

void paintLines(QPainter& painter, const Form& form, const Object* container, QPoint origin) {
  const double tx = Screen::TwipsPerPixelX(), ty = Screen::TwipsPerPixelY();
  auto px = [](double twips, double perPixel) { return static_cast<int>(roundHalfEven(twips / perPixel)); };
  if (!form.hasLineControls()) return;
  bool saved = false;  // most paints have no line to draw: no state to keep then
  for (int i = 0; i < form.ControlsCount(); ++i) {
    const Control& control = form.Controls(i);
    if (control.Container() != container) continue;  // cheaper than the cast, which most would fail
    auto* line = dynamic_cast<const LineControl*>(&control);
    if (!line || !line->Visible()) continue;
    if (!saved) {
      painter.save();
      painter.setRenderHint(QPainter::Antialiasing, false);
      saved = true;
    }
    QPen pen(toQColor(line->BorderColor()));
    pen.setWidth(std::max<int>(1, line->BorderWidth()));
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    painter.drawLine(origin + QPoint(px(line->x1Twips(), tx), px(line->y1Twips(), ty)),
                     origin + QPoint(px(line->x2Twips(), tx), px(line->y2Twips(), ty)));
  }
  if (saved) painter.restore();
}

}  // namespace qv
