#include "AppIcon.h"

#include <QTextStream>

#include "app/Icons.h"
#include "runtime/qt/QtImage.h"

namespace qv {

QImage appIcon(int size) { return imageOf(idlePicture()->imageAt(size)).copy(); }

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
