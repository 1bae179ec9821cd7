#pragma once
// Qt's "Windows" style with the two things it draws unlike the classic desktop: option buttons are
// antialiased circles there, and a scroll bar's small arrow buttons lose their arrows. Here both are
// pixel art in the palette's bevel colours: the option button a 12 x 12 sunken well (dark and shadow
// arcs at its top left, light and midlight at its bottom right, the base inside, a 4 x 4 dot), and
// the arrows solid triangles sized to their buttons. Check boxes and option buttons keep their classic
// 13 and 12 pixels at every dots per inch.
#include <QProxyStyle>

namespace qv {

class ClassicStyle : public QProxyStyle {
 public:
  ClassicStyle();
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
};

}  // namespace qv
