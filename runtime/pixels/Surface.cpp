#include "runtime/pixels/Surface.h"

#include <algorithm>
#include <cassert>

namespace qv {

Surface::Surface(int width, int height, uint32_t fill)
    : m_width(std::max(width, 0)),
      m_height(std::max(height, 0)),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), toRaw(fill)) {}

uint32_t Surface::pixel(int x, int y) const {
  assert(contains(x, y));
  return fromRaw(row(y)[x]);
}

void Surface::setPixel(int x, int y, uint32_t color) {
  assert(contains(x, y));
  row(y)[x] = toRaw(color);
}

void Surface::fill(uint32_t color) { std::fill(m_pixels.begin(), m_pixels.end(), toRaw(color)); }

void Surface::fillRect(int x, int y, int w, int h, uint32_t color) {
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + w, width()), y1 = std::min(y + h, height());
  const uint32_t raw = toRaw(color);
  for (int yy = y0; yy < y1; ++yy) {
    uint32_t* line = row(yy);
    std::fill(line + x0, line + std::max(x0, x1), raw);
  }
}

void Surface::resize(int w, int h, uint32_t fillColor) {
  w = std::max(w, 0);
  h = std::max(h, 0);
  if (w == width() && h == height()) return;
  Surface bigger(w, h, fillColor);
  const int cw = std::min(w, width()), ch = std::min(h, height());
  for (int y = 0; y < ch; ++y) std::copy(row(y), row(y) + cw, bigger.row(y));
  *this = std::move(bigger);
}

bool Surface::operator==(const Surface& other) const {
  if (m_width != other.m_width || m_height != other.m_height) return false;
  return std::equal(m_pixels.begin(), m_pixels.end(), other.m_pixels.begin(),
                    [](uint32_t a, uint32_t b) { return ((a ^ b) & 0x00FFFFFFu) == 0; });
}

}  // namespace qv
