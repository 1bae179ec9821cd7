#pragma once
// A font as the runtime's font properties describe it, and the text measuring and drawing that the
// drawing surfaces and self-sizing labels share. The host does the measuring and drawing (the Qt
// host with Qt's fonts), so nothing here needs a font library.
#include <string>

#include "runtime/pixels/Surface.h"
#include "runtime/pixels/Export.h"

namespace qv {

// The largest FontSize, in points, that a form, picture box or label takes.
inline constexpr double kMaxFontSize = 2160;
// The size itself when it lies in (0, kMaxFontSize]; else raises error 380.
QV_EXPORT double checkedFontSize(double points);

struct QV_EXPORT FontSpec {
  std::string name = defaultFontName();
  double size = 8.25;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethru = false;

  bool operator==(const FontSpec&) const = default;
  // The face used where a form or control names none of its own, its letters set closer (below).
  static std::string defaultFontName() { return "Liberation Sans"; }
  // The spacing of the default face, in percent of its letters' own advances. The layouts' label boxes
  // are sized to their captions in the face they were drawn for, which runs up to 3.5 % narrower than
  // Liberation Sans, and at 96 dpi an 8-point text is drawn at 11 pixels, 3 % above its size. At 95 %
  // every caption keeps inside its box at 96, 120 and 144 dpi, in the face's own hinted letters.
  // (Condensing the letters themselves does worse: hinted, each letter's advance snaps to whole
  // pixels at the condensed size, which at 11 pixels makes the text wider; unhinted across, letters
  // land unevenly.)
  static constexpr int defaultFontSpacing = 95;
  // The spacing this font is drawn with, in percent: defaultFontSpacing for the default face (its
  // name in any case), 100 for any other.
  int spacing() const;
};

// Text extent in pixels, as the installed host measures it.
QV_EXPORT int textWidthPx(const FontSpec& font, const std::string& text, double dpiY);
QV_EXPORT int textHeightPx(const FontSpec& font, double dpiY);
// Draws text with its top-left at (x, y) through the host; with opaque set, the text's cell is filled
// with back first.
QV_EXPORT void drawText(Surface& surface, const FontSpec& font, double dpiY, int x, int y, const std::string& text,
                        uint32_t color, bool opaque, uint32_t back);

}  // namespace qv
