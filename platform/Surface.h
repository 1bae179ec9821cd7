#pragma once
// A surface owns the pixels of a picture box, a form's background or a work picture: an RGB32 image.
// Colours in and out are 0x00BBGGRR; the raster routines borrow surfaces by reference.
#include <QImage>
#include <cstdint>

namespace qv {

class Surface {
 public:
  Surface() = default;
  Surface(int width, int height, uint32_t fill = 0);

  int width() const { return m_image.width(); }
  int height() const { return m_image.height(); }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width() && y < height(); }

  // 0x00BBGGRR of one pixel; the point must lie inside.
  uint32_t pixel(int x, int y) const;
  void setPixel(int x, int y, uint32_t color);
  // Raw pixels for the raster routines: 0xFFRRGGBB words, one row after another.
  const uint32_t* row(int y) const { return reinterpret_cast<const uint32_t*>(m_image.constScanLine(y)); }
  uint32_t* row(int y) { return reinterpret_cast<uint32_t*>(m_image.scanLine(y)); }

  void fill(uint32_t color);
  // Fills the rectangle, clipped to the surface.
  void fillRect(int x, int y, int width, int height, uint32_t color);
  // New size; the top-left part that fits is kept, the rest is filled with fill.
  void resize(int width, int height, uint32_t fill);

  QImage& image() { return m_image; }
  const QImage& image() const { return m_image; }

  bool operator==(const Surface& other) const { return m_image == other.m_image; }

  static uint32_t toRaw(uint32_t color) {
    return 0xFF000000u | (color & 0xFFu) << 16 | (color & 0xFF00u) | (color >> 16 & 0xFFu);
  }
  static uint32_t fromRaw(uint32_t raw) { return (raw & 0xFFu) << 16 | (raw & 0xFF00u) | (raw >> 16 & 0xFFu); }

 private:
  QImage m_image;
};

}  // namespace qv
