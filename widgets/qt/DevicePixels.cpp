#include "DevicePixels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qv::qtw {

QImage atDeviceRatio(const QImage& picture, qreal ratio) {
  const QImage source = picture.convertToFormat(QImage::Format_RGB32);
  const int w = static_cast<int>(std::ceil(source.width() * ratio - 1e-9));
  const int h = static_cast<int>(std::ceil(source.height() * ratio - 1e-9));
  QImage device(std::max(w, 0), std::max(h, 0), QImage::Format_RGB32);
  const auto under = [ratio](int d, int size) {
    return std::clamp(static_cast<int>(std::floor((d + 0.5) / ratio)), 0, size - 1);
  };
  std::vector<int> columns(static_cast<size_t>(device.width()));
  for (int x = 0; x < device.width(); ++x) columns[static_cast<size_t>(x)] = under(x, source.width());
  for (int y = 0; y < device.height(); ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(under(y, source.height())));
    auto* to = reinterpret_cast<QRgb*>(device.scanLine(y));
    for (int x = 0; x < device.width(); ++x) to[x] = from[columns[static_cast<size_t>(x)]];
  }
  device.setDevicePixelRatio(ratio);
  return device;
}

void drawWholeFactor(QPainter& painter, qreal ratio, int deviceLeft, int deviceTop, const QImage& picture,
                     int factor) {
  QImage scaled = factor == 1 ? picture
                              : picture.scaled(picture.width() * factor, picture.height() * factor,
                                               Qt::IgnoreAspectRatio, Qt::FastTransformation);
  scaled.setDevicePixelRatio(ratio);
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(QPointF(deviceLeft / ratio, deviceTop / ratio), scaled);
  painter.restore();
}

}  // namespace qv::qtw
