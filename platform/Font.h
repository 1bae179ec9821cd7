#pragma once
// A font as the runtime's font properties describe it, and the text measuring and drawing that the
// drawing surfaces and self-sizing labels share.
#include <QFont>
#include <string>

#include "Surface.h"

namespace qv {

struct FontSpec {
  std::string name = defaultFontName();
  double size = 8.25;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethru = false;

  bool operator==(const FontSpec&) const = default;
  // The face used where a form or control names none of its own. Its widths are close to those the
  // layouts were drawn for, so captions fit their boxes (DejaVu Sans runs about a tenth wider).
  static std::string defaultFontName() { return "Liberation Sans"; }
};

// The Qt font for a FontSpec at the screen's dots per inch, drawn without antialiasing so that text
// pixels are exactly the colour asked for.
QFont toQFont(const FontSpec& font, double dpiY);
// Text extent in pixels.
int textWidthPx(const FontSpec& font, const std::string& text, double dpiY);
int textHeightPx(const FontSpec& font, double dpiY);
// Draws text with its top-left at (x, y); with opaque set, the text's cell is filled with back first.
void drawText(Surface& surface, const FontSpec& font, double dpiY, int x, int y, const std::string& text,
              uint32_t color, bool opaque, uint32_t back);

}  // namespace qv
