#include "runtime/pixels/Recolor.h"

#include <algorithm>

namespace qv {

void recolorMask(const Surface& mask, Surface& target, OLE_COLOR fore, OLE_COLOR back) {
  const uint32_t foreRaw = Surface::toRaw(resolveColor(fore));
  const uint32_t backRaw = Surface::toRaw(resolveColor(back));
  const int w = std::min(mask.width(), target.width());
  const int h = std::min(mask.height(), target.height());
  for (int y = 0; y < h; ++y) {
    const uint32_t* s = mask.row(y);
    uint32_t* d = target.row(y);
    for (int x = 0; x < w; ++x) d[x] = (s[x] & foreRaw) | (~s[x] & backRaw) | 0xFF000000u;
  }
}

}  // namespace qv
