#pragma once
// What the Qt host keeps between text calls so that measuring and drawing the same few texts again
// (a meter's figure, a caption) costs a lookup: the resolved fonts, the widths of texts, and the
// pixels each drawn text covers. Every part is bounded; the least recently used entries make room.
//
// Used from the GUI thread only (fonts and painting are GUI-thread work in Qt), so there are no locks.
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRgb>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/qt/LruCache.h"
#include "runtime/forms/Font.h"

namespace qv {

// Draws text in the one way every text of the runtime is drawn: no antialiasing, the pen colour
// pen, the baseline at (x, baselineY).
void paintText(QImage& image, const QFont& font, int x, int baselineY, const QString& text, QRgb pen);

// One run of pixels a drawn text covers, from the top-left point it was drawn at.
struct TextSpan {
  int dy;      // row
  int dx;      // first column
  int length;  // pixels
};

// The pixels a text covers when drawn at (0, 0), whatever its colour; or, when that drawing can't be
// captured exactly (glyphs in colours of their own, blended edges, a text too large to keep), the
// word to draw it directly.
struct TextMask {
  bool exact = false;
  std::vector<TextSpan> spans;  // row by row, left to right
  int left = 0, top = 0, right = 0, bottom = 0;  // the spans' bounds, right and bottom exclusive
  std::size_t bytes = 0;  // what the entry holds, against the cache's budget
};

class TextCache {
 public:
  // A resolved font; id names it in the other caches for as long as it stays cached.
  struct Font {
    std::uint64_t id;
    QFont font;
    QFontMetrics metrics;
    int ascent;
    int height;
  };

  static constexpr std::size_t kFonts = 8;
  static constexpr std::size_t kWidths = 512;
  static constexpr std::size_t kMasks = 128;
  static constexpr std::size_t kMaskBytes = std::size_t{1} << 20;
  // Longer texts are measured and drawn directly, so no key grows without bound.
  static constexpr std::size_t kMaxCachedText = 256;
  // A text whose drawing (with its margin) covers more pixels than this is drawn directly.
  static constexpr long long kMaxMaskPixels = 1LL << 20;

  TextCache();

  // The reference holds until the next call of font().
  const Font& font(const FontSpec& face, double dpiY);
  int width(const Font& font, const std::string& text);
  // The reference holds until the next call of mask().
  const TextMask& mask(const Font& font, const std::string& text);

  std::size_t fontCount() const { return m_fonts.size(); }
  std::size_t widthCount() const { return m_widths.size(); }
  std::size_t maskCount() const { return m_masks.size(); }
  std::size_t maskBytes() const { return m_maskBytes; }
  void clear();

 private:
  struct FontKey {
    FontSpec face;
    double dpiY;
    bool operator==(const FontKey&) const = default;
  };
  struct FontKeyHash {
    std::size_t operator()(const FontKey& key) const;
  };
  struct TextKey {
    std::uint64_t font;
    std::string text;
    bool operator==(const TextKey&) const = default;
  };
  struct TextKeyHash {
    std::size_t operator()(const TextKey& key) const;
  };

  LruCache<FontKey, Font, FontKeyHash> m_fonts{kFonts};
  LruCache<TextKey, int, TextKeyHash> m_widths{kWidths};
  LruCache<TextKey, TextMask, TextKeyHash> m_masks{kMasks};
  std::size_t m_maskBytes = 0;
  std::uint64_t m_nextFontId = 1;
  TextMask m_uncached;  // the answer for a text too long to keep
  std::optional<Font> m_unkeyed;  // the font of a key that can't be kept
};

// The Qt host's one cache.
TextCache& textCache();

}  // namespace qv
