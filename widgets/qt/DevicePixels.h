#pragma once
// How the Qt widgets put their pictures onto a screen of any scale: never blended, every picture
// pixel a block of whole device pixels in its own colour. Internal to the library; a function of the
// picture and the ratio alone, so any face that shows the same pictures (a Qt Quick item) maps them
// the same way.
#include <QImage>
#include <QPainter>
#include <QRect>

namespace qv::qtw {

// The picture at a device pixel ratio: each device pixel shows the picture pixel under its centre,
// so that at a whole ratio every picture pixel is a ratio x ratio square and at a fractional one a
// block one device pixel wider or narrower than its neighbours. The result is ceil(size x ratio)
// device pixels, with that ratio set.
QImage atDeviceRatio(const QImage& picture, qreal ratio);

// A picture scaled by a whole factor of device pixels, its top-left at a whole device pixel
// (deviceLeft, deviceTop) of a painter on a device of that ratio: each picture pixel a factor x
// factor square of device pixels.
void drawWholeFactor(QPainter& painter, qreal ratio, int deviceLeft, int deviceTop, const QImage& picture, int factor);

}  // namespace qv::qtw
