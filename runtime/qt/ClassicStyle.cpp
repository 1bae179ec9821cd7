#include "runtime/qt/ClassicStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>

namespace qv {

namespace {
// The option button's rings, row by row: 'o' the outer ring, 'i' the inner ring, 'w' the well, '.'
// outside. A ring pixel above the anti-diagonal (x + y < 11) takes the top-left colour.
constexpr const char* radioRows[12] = {
    "....oooo....", "..ooiiiioo..", ".oiiwwwwiio.", ".oiwwwwwwio.", "oiwwwwwwwwio", "oiwwwwwwwwio",
    "oiwwwwwwwwio", "oiwwwwwwwwio", ".oiwwwwwwio.", ".oiiwwwwiio.", "..ooiiiioo..", "....oooo....",
};

void drawRadio(const QStyleOption& option, QPainter& p) {
  const QPalette& pal = option.palette;
  const bool enabled = option.state & QStyle::State_Enabled;
  const bool down = option.state & QStyle::State_Sunken;
  const QColor well = enabled && !down ? pal.color(QPalette::Base) : pal.color(QPalette::Button);
  const QPoint origin = option.rect.topLeft() + QPoint((option.rect.width() - 12) / 2, (option.rect.height() - 12) / 2);
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) {
      const char c = radioRows[y][x];
      if (c == '.') continue;
      const bool topLeft = x + y < 11;
      QColor color = well;
      if (c == 'o') color = pal.color(topLeft ? QPalette::Dark : QPalette::Light);
      if (c == 'i') color = pal.color(topLeft ? QPalette::Shadow : QPalette::Midlight);
      p.fillRect(origin.x() + x, origin.y() + y, 1, 1, color);
    }
  if (option.state & QStyle::State_On) {
    const QColor dot = pal.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::Text);
    p.fillRect(origin.x() + 5, origin.y() + 4, 2, 4, dot);
    p.fillRect(origin.x() + 4, origin.y() + 5, 4, 2, dot);
  }
  p.restore();
}

// A solid triangle pointing the arrow's way, up to the classic four rows, centred, one pixel down and
// right while pressed.
void drawArrow(QStyle::PrimitiveElement element, const QStyleOption& option, QPainter& p) {
  const QRect r = option.rect;
  const bool vertical = element == QStyle::PE_IndicatorArrowUp || element == QStyle::PE_IndicatorArrowDown;
  const int across = vertical ? r.width() : r.height();
  // The "Windows" style hands its arrows a flat place (5 x 1 in a 13 x 9 button): the width sets the
  // size, and the triangle is centred on the place's middle.
  const int rows = std::clamp((across + 1) / 2, 1, 4);
  const int base = 2 * rows - 1;
  const int shift = (option.state & QStyle::State_Sunken) ? 1 : 0;
  const int x0 = r.x() + (vertical ? (r.width() - base) / 2 : (r.width() - rows) / 2) + shift;
  const int y0 = r.y() + (vertical ? (r.height() - rows) / 2 : (r.height() - base) / 2) + shift;
  auto paint = [&](QPoint offset, const QColor& color) {
    for (int i = 0; i < rows; ++i) {
      // Row i of the triangle, counted from its tip: 2i + 1 pixels.
      const int tip = element == QStyle::PE_IndicatorArrowUp || element == QStyle::PE_IndicatorArrowLeft ? i : rows - 1 - i;
      if (vertical)
        p.fillRect(x0 + rows - 1 - i + offset.x(), y0 + tip + offset.y(), 2 * i + 1, 1, color);
      else
        p.fillRect(x0 + tip + offset.x(), y0 + rows - 1 - i + offset.y(), 1, 2 * i + 1, color);
    }
  };
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  if (option.state & QStyle::State_Enabled) {
    paint({0, 0}, option.palette.color(QPalette::ButtonText));
  } else {
    // Disabled: etched, the light copy one pixel down and right under the grey one.
    paint({1, 1}, option.palette.color(QPalette::Light));
    paint({0, 0}, option.palette.color(QPalette::Dark));
  }
  p.restore();
}
}  // namespace

ClassicStyle::ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
  if (option && painter) {
    switch (element) {
      case PE_IndicatorRadioButton: drawRadio(*option, *painter); return;
      case PE_IndicatorArrowUp:
      case PE_IndicatorArrowDown:
      case PE_IndicatorArrowLeft:
      case PE_IndicatorArrowRight: drawArrow(element, *option, *painter); return;
      default: break;
    }
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

int ClassicStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  // The classic check box and option button are 13 and 12 pixels whatever the dots per inch; the
  // "Windows" style would scale them to the font (16 at 120 dpi).
  if (metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight) return 12;
  if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight) return 13;
  return QProxyStyle::pixelMetric(metric, option, widget);
}

}  // namespace qv
