#include "runtime/forms/TextRole.h"

#include <algorithm>
#include <cmath>

#include "runtime/pixels/Surface.h"

namespace qv {

namespace {
int pixelSize(const FontSpec& font, double dpiY) {
  return std::max(1, static_cast<int>(std::lround(font.size * dpiY / 72.0)));
}
}  // namespace

int TextRole::textWidth(const FontSpec& font, const std::string& text, double dpiY) {
  return static_cast<int>(text.size()) * std::max(1, pixelSize(font, dpiY) / 2);
}

int TextRole::textHeight(const FontSpec& font, double dpiY) { return pixelSize(font, dpiY) * 6 / 5; }

void TextRole::drawText(Surface& surface, const FontSpec& font, double dpiY, int x, int y, const std::string& text,
                        uint32_t, bool opaque, uint32_t back) {
  if (opaque) surface.fillRect(x, y, textWidth(font, text, dpiY), textHeight(font, dpiY), back);
}

TextRole& textRole() { return seamOf<TextRole>().get(); }
TextRole* setTextRole(TextRole* role) { return seamOf<TextRole>().install(role); }

}  // namespace qv
