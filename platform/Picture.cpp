/*
 * Numbers each picture and maps its handle to a weak pointer, so makePicture registers what
 * pictureFromHandle later finds without the map keeping it alive.
 */
#include "Picture.h"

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

Picture::Picture(Surface image) : m_image(std::move(image)), m_handle(nextHandle()) {}

PicturePtr makePicture(Surface image) {
  auto picture = std::make_shared<const Picture>(std::move(image));
  auto& pictures = registry();
  // Sweeping dead entries before each insertion stops the map from growing with every picture ever
  // made.
  std::erase_if(pictures, [](const auto& entry) { return entry.second.expired(); });
  pictures[picture->Handle()] = picture;
  return picture;
}

PicturePtr pictureFromHandle(uint32_t handle) {
  auto it = registry().find(handle);
  return it == registry().end() ? nullptr : it->second.lock();
}

}  // namespace qv
