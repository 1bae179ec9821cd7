#include "runtime/qt/QtText.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "runtime/qt/QtImage.h"
#include "runtime/qt/TextCache.h"

namespace qv {

namespace {

// Beyond this distance from the surface a position is left to Qt's own painting as it always was.
constexpr long long kMaskedReach = 1LL << 20;

// The first way of drawing, kept for what the cache can't draw exactly.
void drawDirectly(Surface& surface, const TextCache::Font& font, int x, int y, const std::string& text,
                  uint32_t color, bool opaque, uint32_t back) {
  QImage image = imageOf(surface);
  const QString qtext = QString::fromStdString(text);
  if (opaque) {
    QPainter painter(&image);
    painter.fillRect(x, y, font.metrics.horizontalAdvance(qtext), font.height, QColor::fromRgb(Surface::toRaw(back)));
  }
  paintText(image, font.font, x, y + font.ascent, qtext, Surface::toRaw(color));
}

// Sets the mask's pixels, drawn at (x, y), that lie inside the surface to the raw word.
void blitMask(Surface& surface, const TextMask& mask, long long x, long long y, uint32_t raw) {
  const long long w = surface.width(), h = surface.height();
  if (x + mask.right <= 0 || x + mask.left >= w || y + mask.bottom <= 0 || y + mask.top >= h) return;
  for (const TextSpan& span : mask.spans) {
    const long long r = y + span.dy;
    if (r < 0 || r >= h) continue;
    const long long x0 = std::max(x + span.dx, 0LL), x1 = std::min(x + span.dx + span.length, w);
    if (x0 < x1) std::fill(surface.row(static_cast<int>(r)) + x0, surface.row(static_cast<int>(r)) + x1, raw);
  }
}

}  // namespace

QFont toQFont(const FontSpec& font, double dpiY) {
  QFont f(QString::fromStdString(font.name));
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * dpiY / 72.0))));
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setStrikeOut(font.strikethru);
  f.setStyleStrategy(QFont::NoAntialias);
  f.setHintingPreference(QFont::PreferFullHinting);
  if (const int spacing = font.spacing(); spacing != 100) f.setLetterSpacing(QFont::PercentageSpacing, spacing);
  return f;
}

int qtTextWidth(const FontSpec& font, const std::string& text, double dpiY) {
  TextCache& cache = textCache();
  return cache.width(cache.font(font, dpiY), text);
}

int qtTextHeight(const FontSpec& font, double dpiY) { return textCache().font(font, dpiY).height; }

// Text drawn without antialiasing takes the pen colour or leaves a pixel as it was, and moves
// whole pixels with its position; so a text's pixels, found once, are set again in any colour at any
// point, clipped to the surface, as Qt would have painted them.
void qtDrawText(Surface& surface, const FontSpec& font, double dpiY, int x, int y, const std::string& text,
                uint32_t color, bool opaque, uint32_t back) {
  if (surface.width() == 0 || surface.height() == 0) return;
  TextCache& cache = textCache();
  const TextCache::Font& resolved = cache.font(font, dpiY);
  static const TextMask kDrawDirectly;
  const bool inReach = std::llabs(x) <= kMaskedReach && std::llabs(y) <= kMaskedReach;
  const TextMask& mask = inReach ? cache.mask(resolved, text) : kDrawDirectly;
  if (!mask.exact) {
    drawDirectly(surface, resolved, x, y, text, color, opaque, back);
    return;
  }
  if (opaque) surface.fillRect(x, y, cache.width(resolved, text), resolved.height, back);
  blitMask(surface, mask, x, y, Surface::toRaw(color));
}

std::string QtTextRole::thousandsSeparator() {
  // Qt reads the user's locale from the environment without touching the process's C locale.
  return QLocale::system().groupSeparator().toStdString();
}

}  // namespace qv
