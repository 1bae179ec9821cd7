#pragma once
// A picture held by a form's Icon or a picture box's Picture: an image and a handle for the calls that
// pass pictures by handle (the notification-area icon).
#include <cstdint>
#include <memory>

#include "Surface.h"
#include "platform/Export.h"

namespace qv {

class QV_EXPORT Picture {
 public:
  explicit Picture(Surface image);
  const Surface& image() const { return m_image; }
  int width() const { return m_image.width(); }
  int height() const { return m_image.height(); }
  uint32_t Handle() const { return m_handle; }

 private:
  Surface m_image;
  uint32_t m_handle;
};

using PicturePtr = std::shared_ptr<const Picture>;

QV_EXPORT PicturePtr makePicture(Surface image);
// The picture behind a handle, while some holder keeps it alive; null otherwise.
QV_EXPORT PicturePtr pictureFromHandle(uint32_t handle);

}  // namespace qv
