#include "runtime/qt/TextCache.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <functional>

#include "runtime/qt/QtText.h"

namespace qv {

namespace {

constexpr QRgb kBlack = 0xFF000000u;
constexpr QRgb kWhite = 0xFFFFFFFFu;

std::size_t mix(std::size_t seed, std::size_t value) {
  return seed ^ (value + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2));
}

// Draws text at the mask's origin twice, white on black and black on white, and keeps the pixels
// that took the pen colour in both. Any pixel of another colour (a blended edge, a glyph in colours of
// its own), one that differs between the two, or ink at the edge of the margin means the mask would
// not give today's drawing, so the text is left to be drawn directly.
TextMask renderMask(const TextCache::Font& font, const QString& text) {
  TextMask mask;
  const int advance = font.metrics.horizontalAdvance(text);
  // The line box and the glyphs' own bounds, with room around them for what neither counts
  // (underline and strikeout, hinting that moves a stem a pixel or two).
  QRect box = QRect(0, 0, std::max(advance, 1), std::max(font.height, 1)) |
              font.metrics.boundingRect(text).translated(0, font.ascent);
  const int pad = std::max(4, font.height / 2);
  box.adjust(-pad, -pad, pad, pad);
  const int w = box.width(), h = box.height();
  if (static_cast<long long>(w) * h > TextCache::kMaxMaskPixels) return mask;
  QImage onBlack(w, h, QImage::Format_RGB32);
  QImage onWhite(w, h, QImage::Format_RGB32);
  onBlack.fill(kBlack);
  onWhite.fill(kWhite);
  paintText(onBlack, font.font, -box.left(), -box.top() + font.ascent, text, kWhite);
  paintText(onWhite, font.font, -box.left(), -box.top() + font.ascent, text, kBlack);
  mask.left = w;
  mask.top = h;
  for (int r = 0; r < h; ++r) {
    const auto* a = reinterpret_cast<const QRgb*>(onBlack.constScanLine(r));
    const auto* b = reinterpret_cast<const QRgb*>(onWhite.constScanLine(r));
    int runStart = -1;
    for (int c = 0; c <= w; ++c) {
      bool ink = false;
      if (c < w) {
        ink = a[c] == kWhite;
        if ((!ink && a[c] != kBlack) || b[c] != (ink ? kBlack : kWhite)) return TextMask{};
        if (ink && (r == 0 || r == h - 1 || c == 0 || c == w - 1)) return TextMask{};
      }
      if (ink && runStart < 0) runStart = c;
      if (!ink && runStart >= 0) {
        mask.spans.push_back(TextSpan{r + box.top(), runStart + box.left(), c - runStart});
        mask.left = std::min(mask.left, runStart + box.left());
        mask.right = std::max(mask.right, c + box.left());
        mask.top = std::min(mask.top, r + box.top());
        mask.bottom = std::max(mask.bottom, r + 1 + box.top());
        runStart = -1;
      }
    }
  }
  if (mask.spans.empty()) mask.left = mask.top = mask.right = mask.bottom = 0;
  mask.spans.shrink_to_fit();
  mask.exact = true;
  return mask;
}

}  // namespace

void paintText(QImage& image, const QFont& font, int x, int baselineY, const QString& text, QRgb pen) {
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setFont(font);
  painter.setPen(QColor::fromRgb(pen));
  painter.drawText(x, baselineY, text);
}

std::size_t TextCache::FontKeyHash::operator()(const FontKey& key) const {
  std::size_t seed = std::hash<std::string>{}(key.face.name);
  seed = mix(seed, std::hash<double>{}(key.face.size));
  seed = mix(seed, std::hash<double>{}(key.dpiY));
  return mix(seed, static_cast<std::size_t>(key.face.bold) | static_cast<std::size_t>(key.face.italic) << 1 |
                       static_cast<std::size_t>(key.face.underline) << 2 |
                       static_cast<std::size_t>(key.face.strikethru) << 3);
}

std::size_t TextCache::TextKeyHash::operator()(const TextKey& key) const {
  return mix(std::hash<std::string>{}(key.text), std::hash<std::uint64_t>{}(key.font));
}

TextCache::TextCache() = default;

const TextCache::Font& TextCache::font(const FontSpec& face, double dpiY) {
  FontKey key{face, dpiY};
  if (const Font* found = m_fonts.find(key)) return *found;
  QFont qfont = toQFont(face, dpiY);
  QFontMetrics metrics(qfont);
  const int ascent = metrics.ascent(), height = metrics.height();
  Font resolved{m_nextFontId++, std::move(qfont), metrics, ascent, height};
  // A key that equals nothing, itself included (a size or resolution that is not a number), could
  // never be found or dropped again: it is resolved for this call only.
  if (!(key == key)) {
    m_unkeyed.reset();
    return m_unkeyed.emplace(std::move(resolved));
  }
  return m_fonts.put(key, std::move(resolved));
}

int TextCache::width(const Font& font, const std::string& text) {
  if (text.size() > kMaxCachedText) return font.metrics.horizontalAdvance(QString::fromStdString(text));
  TextKey key{font.id, text};
  if (const int* found = m_widths.find(key)) return *found;
  return m_widths.put(key, font.metrics.horizontalAdvance(QString::fromStdString(text)));
}

const TextMask& TextCache::mask(const Font& font, const std::string& text) {
  if (text.size() > kMaxCachedText) return m_uncached;
  TextKey key{font.id, text};
  if (const TextMask* found = m_masks.find(key)) return *found;
  TextMask mask = renderMask(font, QString::fromStdString(text));
  const std::size_t fixedBytes = sizeof(TextMask) + sizeof(TextKey) + text.size();
  mask.bytes = fixedBytes + mask.spans.size() * sizeof(TextSpan);
  // A text of very many runs would crowd out all the others: it is drawn directly instead.
  if (mask.bytes > kMaskBytes / 8) {
    mask = TextMask{};
    mask.bytes = fixedBytes;
  }
  // Room by count and by bytes, oldest first.
  while (m_masks.size() > 0 && (m_masks.size() >= kMasks || m_maskBytes + mask.bytes > kMaskBytes)) {
    m_maskBytes -= m_masks.oldest()->bytes;
    m_masks.dropOldest();
  }
  m_maskBytes += mask.bytes;
  return m_masks.put(key, std::move(mask));
}

void TextCache::clear() {
  m_fonts.clear();
  m_widths.clear();
  m_masks.clear();
  m_maskBytes = 0;
  m_unkeyed.reset();
}

TextCache& textCache() {
  static TextCache cache;
  // Fonts must not outlive the application: its end empties the cache, and a later application
  // (as in tests) starts it again.
  static bool clearsAtExit = false;
  if (!clearsAtExit) {
    clearsAtExit = true;
    qAddPostRoutine([] {
      cache.clear();
      clearsAtExit = false;
    });
  }
  return cache;
}

}  // namespace qv
