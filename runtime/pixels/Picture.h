#pragma once
// A picture held by a form's Icon or a picture box's Picture: an image and a handle for the calls that
// pass pictures by handle (the notification-area icon). An icon may hold the same picture drawn for
// other sizes too, as an icon file does, so that a small icon is drawn on its own pixel grid.
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/pixels/Surface.h"
#include "runtime/pixels/Export.h"

namespace qv {

class QV_EXPORT Picture {
 public:
  // sizes: the same picture drawn at other square sizes; a size of its own image or one given twice
  // counts once, the first given.
  explicit Picture(Surface image, std::vector<Surface> sizes = {});
  const Surface& image() const { return m_image; }
  int width() const { return m_image.width(); }
  int height() const { return m_image.height(); }
  uint32_t Handle() const { return m_handle; }
  // The picture at side x side pixels: the image drawn for that size when there is one, else the image
  // sampled from its nearest pixels, never smoothed (side clamped to 1 or more).
  Surface imageAt(int side) const;
  // The square sizes the picture is drawn for, its own image's among them when that is square.
  std::vector<int> drawnSizes() const;

 private:
  Surface m_image;
  std::vector<Surface> m_sizes;  // drawn for other sizes, square, each size once
  uint32_t m_handle;
};

using PicturePtr = std::shared_ptr<const Picture>;

QV_EXPORT PicturePtr makePicture(Surface image, std::vector<Surface> sizes = {});
// The picture behind a handle, while some holder keeps it alive; null otherwise.
QV_EXPORT PicturePtr pictureFromHandle(uint32_t handle);

}  // namespace qv
