#pragma once
// On a display of fewer than 24 bits per pixel, Qt draws the runtime's crisp (non-antialiased) text
// into the window cut through the middle, with ghost copies half a window to the side. A widget
// with this effect draws into a 32-bit picture first, where that text comes out right, and the
// picture then goes onto the window unchanged.
#include <QGraphicsEffect>

namespace qv {

class TrueColorEffect : public QGraphicsEffect {
 public:
  using QGraphicsEffect::QGraphicsEffect;

  // Whether the window's text needs the effect: the primary screen has fewer than 24 bits per pixel.
  static bool needed();

 protected:
  void draw(QPainter* painter) override;
};

}  // namespace qv
