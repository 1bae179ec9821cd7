#pragma once
// Text in the runtime's fonts, measured and drawn with Qt: the text role of the Qt host (and of the
// tests, the widgets' own host and the benchmarks). Fonts, widths and drawn texts are kept between calls (see
// TextCache.h), so these are for the GUI thread only.
#include <QFont>
#include <string>

#include "runtime/forms/Font.h"
#include "runtime/forms/TextRole.h"

namespace qv {

// The Qt font for a FontSpec at the screen's dots per inch, drawn without antialiasing so that text
// pixels are exactly the colour asked for, and with the spacing of FontSpec::spacing.
QFont toQFont(const FontSpec& font, double dpiY);
int qtTextWidth(const FontSpec& font, const std::string& text, double dpiY);
int qtTextHeight(const FontSpec& font, double dpiY);
void qtDrawText(Surface& surface, const FontSpec& font, double dpiY, int x, int y, const std::string& text,
                uint32_t color, bool opaque, uint32_t back);

// The text role in Qt's fonts, with the digit grouping of the user's locale.
class QtTextRole : public TextRole {
 public:
  int textWidth(const FontSpec& font, const std::string& text, double dpiY) override {
    return qtTextWidth(font, text, dpiY);
  }
  int textHeight(const FontSpec& font, double dpiY) override { return qtTextHeight(font, dpiY); }
  void drawText(Surface& surface, const FontSpec& font, double dpiY, int x, int y, const std::string& text,
                uint32_t color, bool opaque, uint32_t back) override {
    qtDrawText(surface, font, dpiY, x, y, text, color, opaque, back);
  }
  std::string thousandsSeparator() override;
};

}  // namespace qv
