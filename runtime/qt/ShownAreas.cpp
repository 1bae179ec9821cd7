#include "runtime/qt/ShownAreas.h"

#include <algorithm>

#include "runtime/pixels/Surface.h"

namespace qv {

void ShownAreas::copyIn(const Surface& image, Kept& kept) const {
  const QRect& a = kept.area;
  kept.pixels.resize(static_cast<size_t>(a.width()) * static_cast<size_t>(a.height()));
  auto out = kept.pixels.begin();
  for (int y = a.top(); y <= a.bottom(); ++y) out = std::copy_n(image.row(y) + a.left(), a.width(), out);
}

QRect ShownAreas::differences(const Surface& image, const Kept& kept) const {
  const QRect& a = kept.area;
  QRect changed;
  auto in = kept.pixels.begin();
  for (int y = a.top(); y <= a.bottom(); ++y, in += a.width()) {
    const uint32_t* now = image.row(y) + a.left();
    if (std::equal(in, in + a.width(), now)) continue;  // most rows: one pass, no per-pixel work
    const auto [first, rest] = std::mismatch(in, in + a.width(), now);
    int last = a.width() - 1;
    while (in[last] == now[last]) --last;
    changed |= QRect(a.left() + static_cast<int>(first - in), y, last - static_cast<int>(first - in) + 1, 1);
  }
  return changed;
}

QRect ShownAreas::changedPart(const Surface& image, const QRect& area) {
  // Beside the image the window shows its back colour, which is not in these pixels.
  const bool inside = !area.isEmpty() && QRect(0, 0, image.width(), image.height()).contains(area);
  for (Kept& kept : m_kept) {
    if (!inside) break;
    if (kept.area != area) continue;
    const QRect changed = differences(image, kept);
    if (!changed.isEmpty()) copyIn(image, kept);
    return changed;
  }
  // A new area: what was kept under it is no longer what the screen shows.
  std::erase_if(m_kept, [&](const Kept& kept) { return kept.area.intersects(area); });
  int keptPixels = 0;
  for (const Kept& kept : m_kept) keptPixels += kept.area.width() * kept.area.height();
  if (inside && m_kept.size() < kMostAreas && keptPixels + area.width() * area.height() <= kMostPixels) {
    m_kept.push_back({area, {}});
    copyIn(image, m_kept.back());
  }
  return area;
}

}  // namespace qv
