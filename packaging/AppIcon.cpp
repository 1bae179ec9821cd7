/*
 * Turns one piece of pixel art into icon output: a square raster image resampled by integer
 * division, or SVG text built row by row from runs of equal colour. Both only read the art through
 * pixel(), so a single Surface can serve every size in turn.
 */
#include "AppIcon.h"

#include <QTextStream>

namespace qv {

QImage scaledAppIcon(const Surface& art, int size) {
  QImage out(size, size, QImage::Format_RGB32);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Multiplying before dividing keeps the fraction: at size 22, x = 21 gives 21 * 32 / 22 =
      // 30, so art column 31 is not used.
      const uint32_t color = art.pixel(x * art.width() / size, y * art.height() / size);
      out.setPixel(x, y, Surface::toRaw(color));
    }
  return out;
}

QString appIconSvg(const Surface& art) {
  QString text;
  QTextStream svg(&text);
  svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" << art.width() << "\" height=\""
      << art.height() << "\" viewBox=\"0 0 " << art.width() << ' ' << art.height()
      << "\" shape-rendering=\"crispEdges\">\n";
  for (int y = 0; y < art.height(); ++y) {
    for (int x = 0; x < art.width();) {
      const uint32_t color = art.pixel(x, y);
      // end stops one past the run; the bound is tested first, so pixel() is not asked beyond the
      // row.
      int end = x + 1;
      while (end < art.width() && art.pixel(end, y) == color) ++end;
      // 0x00BBGGRR to #rrggbb.
      const QString fill = QStringLiteral("#%1%2%3")
                               .arg(color & 0xFFu, 2, 16, QLatin1Char('0'))
                               .arg(color >> 8 & 0xFFu, 2, 16, QLatin1Char('0'))
                               .arg(color >> 16 & 0xFFu, 2, 16, QLatin1Char('0'));
      svg << "  <rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << end - x << "\" height=\"1\" fill=\"" << fill
          << "\"/>\n";
      x = end;
    }
  }
  svg << "</svg>\n";
  return text;
}

}  // namespace qv
