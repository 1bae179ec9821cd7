#pragma once
// The GDI calls the program makes, on device contexts of our drawing surfaces. Coordinates are pixels
// of the two surfaces; results follow GDI (non-zero for success) and are ignored by the program.
#include <cstdint>

#include "runtime/forms/DeviceContext.h"
#include "runtime/pixels/Raster.h"

namespace qv {

struct POINTAPI {
  int32_t x = 0;
  int32_t y = 0;
};

int32_t BitBlt(HDC dst, int32_t x, int32_t y, int32_t width, int32_t height, HDC src, int32_t sx, int32_t sy,
               uint32_t rop);
int32_t StretchBlt(HDC dst, int32_t x, int32_t y, int32_t width, int32_t height, HDC src, int32_t sx, int32_t sy,
                   int32_t srcWidth, int32_t srcHeight, uint32_t rop);
// Sets the current point; the old one goes to old when given.
int32_t MoveToEx(HDC dc, int32_t x, int32_t y, POINTAPI* old);
// Draws with the surface's pen from the current point up to, not including, (x, y), which becomes the
// current point.
int32_t LineTo(HDC dc, int32_t x, int32_t y);

}  // namespace qv
