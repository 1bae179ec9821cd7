#pragma once
// The host's text: measuring and drawing text in the runtime's fonts, and the user's digit grouping.
// The program installs Qt's (runtime/qt/QtText.h); where none is installed, text is measured at a
// fixed pitch of half the pixel size per character and only its opaque cell is drawn.
#include <cstdint>
#include <string>

#include "runtime/forms/Font.h"
#include "runtime/pixels/Export.h"
#include "runtime/pixels/Installed.h"

namespace qv {

class Surface;

class QV_EXPORT TextRole {
 public:
  virtual ~TextRole() = default;

  // Text in a font at dpiY dots per inch: its extent in pixels, and drawing it with its top-left at
  // (x, y), without antialiasing so that text pixels are exactly the colour asked for; with opaque
  // set, the text's cell is filled with back first.
  virtual int textWidth(const FontSpec& font, const std::string& text, double dpiY);
  virtual int textHeight(const FontSpec& font, double dpiY);
  virtual void drawText(Surface& surface, const FontSpec& font, double dpiY, int x, int y, const std::string& text,
                        uint32_t color, bool opaque, uint32_t back);
  // The digit group separator of the user's locale ("," where the host knows none).
  virtual std::string thousandsSeparator() { return ","; }
};

// Installed.h: nullptr puts the fixed-pitch text back; returns the one installed before.
QV_EXPORT TextRole& textRole();
QV_EXPORT TextRole* setTextRole(TextRole* role);
using ScopedTextRole = Scoped<TextRole, setTextRole>;

}  // namespace qv
