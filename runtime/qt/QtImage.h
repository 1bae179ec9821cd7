#pragma once
// A surface's pixels seen as a QImage: the image shares the surface's memory, so painting on it
// draws into the surface and showing it copies nothing. It is valid until the surface is resized or
// destroyed, so make one where it is used and let it go at once.
#include <QImage>

#include "runtime/pixels/Surface.h"

namespace qv {

inline QImage imageOf(Surface& surface) {
  if (surface.width() == 0 || surface.height() == 0) return {};
  return QImage(reinterpret_cast<uchar*>(surface.bits()), surface.width(), surface.height(), surface.bytesPerLine(),
                QImage::Format_RGB32);
}

inline QImage imageOf(const Surface& surface) {
  if (surface.width() == 0 || surface.height() == 0) return {};
  return QImage(reinterpret_cast<const uchar*>(surface.bits()), surface.width(), surface.height(),
                surface.bytesPerLine(), QImage::Format_RGB32);
}

}  // namespace qv
