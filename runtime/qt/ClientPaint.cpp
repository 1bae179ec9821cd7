#include "runtime/qt/ClientPaint.h"

#include "runtime/qt/BandedCopy.h"

namespace qv {

void paintImageInClient(QPainter& painter, const QRegion& region, const QRect& client, const QImage& image,
                        const QColor& back) {
  const QPoint origin = client.topLeft();
  for (const QRect& area : region) {
    const QRect inside = area & client;
    if (inside.isEmpty()) continue;
    const QRect part = inside.translated(-origin) & image.rect();
    // RGB32 covers all it draws: the back colour is needed only beside a smaller image.
    if (part.translated(origin) != inside) painter.fillRect(inside, back);
    if (!part.isEmpty()) drawImageInBands(painter, part.topLeft() + origin, image, part);
  }
}

}  // namespace qv
