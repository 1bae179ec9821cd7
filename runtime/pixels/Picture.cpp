#include "runtime/pixels/Picture.h"

#include <algorithm>
#include <map>

namespace qv {

namespace {
std::map<uint32_t, std::weak_ptr<const Picture>>& registry() {
  static std::map<uint32_t, std::weak_ptr<const Picture>> pictures;
  return pictures;
}
uint32_t nextHandle() {
  static uint32_t next = 0x1000;
  return next++;
}
}  // namespace

Picture::Picture(Surface image, std::vector<Surface> sizes) : m_image(std::move(image)), m_handle(nextHandle()) {
  for (Surface& drawn : sizes) {
    const int side = drawn.width();
    if (side == 0 || drawn.height() != side) continue;
    const std::vector<int> taken = drawnSizes();
    if (std::find(taken.begin(), taken.end(), side) != taken.end()) continue;
    m_sizes.push_back(std::move(drawn));
  }
}

std::vector<int> Picture::drawnSizes() const {
  std::vector<int> sides;
  if (m_image.width() > 0 && m_image.width() == m_image.height()) sides.push_back(m_image.width());
  for (const Surface& drawn : m_sizes) sides.push_back(drawn.width());
  return sides;
}

Surface Picture::imageAt(int side) const {
  side = std::max(side, 1);
  if (m_image.width() == side && m_image.height() == side) return m_image;
  for (const Surface& drawn : m_sizes)
    if (drawn.width() == side) return drawn;
  Surface out(side, side);
  if (m_image.width() == 0 || m_image.height() == 0) return out;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      out.setPixel(x, y,
                   m_image.pixel(static_cast<int>(int64_t{x} * m_image.width() / side),
                                 static_cast<int>(int64_t{y} * m_image.height() / side)));
  return out;
}

PicturePtr makePicture(Surface image, std::vector<Surface> sizes) {
  auto picture = std::make_shared<const Picture>(std::move(image), std::move(sizes));
  auto& pictures = registry();
  std::erase_if(pictures, [](const auto& entry) { return entry.second.expired(); });
  pictures[picture->Handle()] = picture;
  return picture;
}

PicturePtr pictureFromHandle(uint32_t handle) {
  auto it = registry().find(handle);
  return it == registry().end() ? nullptr : it->second.lock();
}

}  // namespace qv
