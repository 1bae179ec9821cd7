#pragma once
// A surface owns the pixels of a picture box, a form's background or a work picture: an RGB32 image
// held in memory of its own, which the Qt backend shows by wrapping it, not by copying it.
// Colours in and out are 0x00BBGGRR; the raster routines borrow surfaces by reference.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/pixels/Export.h"

namespace qv {

class QV_EXPORT Surface {
 public:
  Surface() = default;
  Surface(int width, int height, uint32_t fill = 0);

  int width() const { return m_width; }
  int height() const { return m_height; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width() && y < height(); }

  // 0x00BBGGRR of one pixel; the point must lie inside.
  uint32_t pixel(int x, int y) const;
  void setPixel(int x, int y, uint32_t color);
  // Raw pixels for the raster routines: 0xFFRRGGBB words, one row after another, no padding.
  const uint32_t* row(int y) const { return m_pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width); }
  uint32_t* row(int y) { return m_pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width); }
  // All rows at once; bytesPerLine() apart.
  const uint32_t* bits() const { return m_pixels.data(); }
  uint32_t* bits() { return m_pixels.data(); }
  int bytesPerLine() const { return m_width * static_cast<int>(sizeof(uint32_t)); }

  void fill(uint32_t color);
  // Fills the rectangle, clipped to the surface.
  void fillRect(int x, int y, int width, int height, uint32_t color);
  // New size; the top-left part that fits is kept, the rest is filled with fill.
  void resize(int width, int height, uint32_t fill);

  // Same size and the same colours; the unused top byte of a raw word does not count.
  bool operator==(const Surface& other) const;

  static uint32_t toRaw(uint32_t color) {
    return 0xFF000000u | (color & 0xFFu) << 16 | (color & 0xFF00u) | (color >> 16 & 0xFFu);
  }
  static uint32_t fromRaw(uint32_t raw) { return (raw & 0xFFu) << 16 | (raw & 0xFF00u) | (raw >> 16 & 0xFFu); }

 private:
  int m_width = 0;
  int m_height = 0;
  std::vector<uint32_t> m_pixels;
};

}  // namespace qv
