#pragma once
// Copies a rectangle of an image onto a painter in bands of rows. Qt's raster engine hands a copy of
// some hundred rows or more out to its thread pool, and every thread it starts keeps a stack and a
// memory arena of its own for the rest of the run: for the few full-window repaints of a small
// window that is memory spent to save no visible time. The pixels are the same however the copy is cut.
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <algorithm>

namespace qv {

// Rows per band: the most the engine copies on the calling thread (it splits a copy of 96 rows or
// more), so that a graph-sized copy is still one call.
inline constexpr int kCopyBandRows = 95;

inline void drawImageInBands(QPainter& painter, QPoint target, const QImage& image, const QRect& source) {
  for (int y = source.top(); y <= source.bottom(); y += kCopyBandRows) {
    const QRect band(source.left(), y, source.width(), std::min(kCopyBandRows, source.bottom() + 1 - y));
    painter.drawImage(target + QPoint(0, y - source.top()), image, band);
  }
}

}  // namespace qv
