#include "Font.h"

#include "Host.h"
#include "RuntimeError.h"

namespace qv {

double checkedFontSize(double points) {
  // Written so that a NaN, which compares false with everything, is refused too.
  if (!(points > 0 && points <= kMaxFontSize)) raiseInvalidPropertyValue();
  return points;
}

int textWidthPx(const FontSpec& font, const std::string& text, double dpiY) {
  return host().textWidth(font, text, dpiY);
}

int textHeightPx(const FontSpec& font, double dpiY) { return host().textHeight(font, dpiY); }

void drawText(Surface& surface, const FontSpec& font, double dpiY, int x, int y, const std::string& text,
              uint32_t color, bool opaque, uint32_t back) {
  if (surface.width() == 0 || surface.height() == 0) return;
  host().drawText(surface, font, dpiY, x, y, text, color, opaque, back);
}

}  // namespace qv
