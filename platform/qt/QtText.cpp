#include "QtText.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "QtImage.h"

namespace qv {

QFont toQFont(const FontSpec& font, double dpiY) {
  QFont f(QString::fromStdString(font.name));
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * dpiY / 72.0))));
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setStrikeOut(font.strikethru);
  f.setStyleStrategy(QFont::NoAntialias);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

int qtTextWidth(const FontSpec& font, const std::string& text, double dpiY) {
  return QFontMetrics(toQFont(font, dpiY)).horizontalAdvance(QString::fromStdString(text));
}

int qtTextHeight(const FontSpec& font, double dpiY) { return QFontMetrics(toQFont(font, dpiY)).height(); }

void qtDrawText(Surface& surface, const FontSpec& font, double dpiY, int x, int y, const std::string& text,
                uint32_t color, bool opaque, uint32_t back) {
  QImage image = imageOf(surface);
  if (image.isNull()) return;
  const QFont qfont = toQFont(font, dpiY);
  const QFontMetrics metrics(qfont);
  const QString qtext = QString::fromStdString(text);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  if (opaque)
    painter.fillRect(x, y, metrics.horizontalAdvance(qtext), metrics.height(), QColor::fromRgb(Surface::toRaw(back)));
  painter.setFont(qfont);
  painter.setPen(QColor::fromRgb(Surface::toRaw(color)));
  painter.drawText(x, y + metrics.ascent(), qtext);
}

}  // namespace qv
