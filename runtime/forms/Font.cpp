#include "runtime/forms/Font.h"

#include <algorithm>
#include <cctype>

#include "runtime/forms/TextRole.h"
#include "runtime/forms/RuntimeError.h"

namespace qv {

double checkedFontSize(double points) {
  // Written so that a NaN, which compares false with everything, is refused too.
  if (!(points > 0 && points <= kMaxFontSize)) raiseInvalidPropertyValue();
  return points;
}

int FontSpec::spacing() const {
  const std::string face = defaultFontName();
  const bool isDefault = std::equal(name.begin(), name.end(), face.begin(), face.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
  return isDefault ? defaultFontSpacing : 100;
}

int textWidthPx(const FontSpec& font, const std::string& text, double dpiY) {
  return textRole().textWidth(font, text, dpiY);
}

int textHeightPx(const FontSpec& font, double dpiY) { return textRole().textHeight(font, dpiY); }

void drawText(Surface& surface, const FontSpec& font, double dpiY, int x, int y, const std::string& text,
              uint32_t color, bool opaque, uint32_t back) {
  if (surface.width() == 0 || surface.height() == 0) return;
  textRole().drawText(surface, font, dpiY, x, y, text, color, opaque, back);
}

}  // namespace qv
