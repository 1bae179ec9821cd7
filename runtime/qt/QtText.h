#pragma once
// Text in the runtime's fonts, measured and drawn with Qt: what the Qt host (and the test host)
// answer when the runtime asks for text. Fonts, widths and drawn texts are kept between calls (see
// TextCache.h), so these are for the GUI thread only.
#include <QFont>
#include <string>

#include "runtime/forms/Font.h"

namespace qv {

// The Qt font for a FontSpec at the screen's dots per inch, drawn without antialiasing so that text
// pixels are exactly the colour asked for, and with the spacing of FontSpec::spacing.
QFont toQFont(const FontSpec& font, double dpiY);
int qtTextWidth(const FontSpec& font, const std::string& text, double dpiY);
int qtTextHeight(const FontSpec& font, double dpiY);
void qtDrawText(Surface& surface, const FontSpec& font, double dpiY, int x, int y, const std::string& text,
                uint32_t color, bool opaque, uint32_t back);

}  // namespace qv
