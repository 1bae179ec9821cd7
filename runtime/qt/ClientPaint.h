#pragma once
// Paints a surface's image into the client area of a window or control, for the part of a repaint
// that lies there.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>

namespace qv {

// Draws the rectangles of region that fall inside client from image, whose top-left pixel lands at
// client's top-left, one image pixel per device-independent pixel; back shows where client is larger
// than the image. Only the rectangles asked for are drawn: a few outlines need not refill and copy
// the whole area.
void paintImageInClient(QPainter& painter, const QRegion& region, const QRect& client, const QImage& image,
                        const QColor& back);

}  // namespace qv
