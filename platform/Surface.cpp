#include "Surface.h"

#include <algorithm>
#include <cassert>

namespace qv {

Surface::Surface(int width, int height, uint32_t fill)
    : m_image(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32) {
  this->fill(fill);
}

uint32_t Surface::pixel(int x, int y) const {
  // Checked only when asserts are compiled in; otherwise the caller must ensure it, as plotPixel
  // does with contains.
  assert(contains(x, y));
  return fromRaw(row(y)[x]);
}

void Surface::setPixel(int x, int y, uint32_t color) {
  assert(contains(x, y));
  row(y)[x] = toRaw(color);
}

void Surface::fill(uint32_t color) {
  if (!m_image.isNull()) m_image.fill(toRaw(color));
}

void Surface::fillRect(int x, int y, int w, int h, uint32_t color) {
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  // For x = -3 and w = 10, x0 is 0 and x1 is 7, so columns 0 to 6 are filled.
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
  m_image = std::move(bigger.m_image);
}

}  // namespace qv
