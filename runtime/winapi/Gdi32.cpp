#include "runtime/winapi/Gdi32.h"

#include "runtime/pixels/DirtyRect.h"
#include "runtime/forms/DrawingSurface.h"

namespace qv {

int32_t BitBlt(HDC dst, int32_t x, int32_t y, int32_t width, int32_t height, HDC src, int32_t sx, int32_t sy,
               uint32_t rop) {
  const auto op = rasterOpFromCode(rop);
  if (!dst || !op) return 0;
  if (rasterOpUsesSource(*op) && !src) return 0;
  Surface& target = dst->target();
  bitBlt(target, x, y, width, height, src ? src->target() : target, sx, sy, *op);
  // A plain copy of a surface onto itself is a scroll, which a view can do by moving what it shows.
  if (src && &src->target() == &target && *op == RasterOp::SrcCopy)
    dst->moved(DirtyRect{sx, sy, width, height}, x - sx, y - sy);
  else
    dst->changed(DirtyRect{x, y, width, height});
  return 1;
}

int32_t StretchBlt(HDC dst, int32_t x, int32_t y, int32_t width, int32_t height, HDC src, int32_t sx, int32_t sy,
                   int32_t srcWidth, int32_t srcHeight, uint32_t rop) {
  const auto op = rasterOpFromCode(rop);
  if (!dst || !op) return 0;
  if (rasterOpUsesSource(*op) && !src) return 0;
  Surface& target = dst->target();
  stretchBlt(target, x, y, width, height, src ? src->target() : target, sx, sy, srcWidth, srcHeight, *op);
  dst->changed(DirtyRect{x, y, width, height});
  return 1;
}

int32_t MoveToEx(HDC dc, int32_t x, int32_t y, POINTAPI* old) {
  if (!dc) return 0;
  if (old) *old = {dc->currentX, dc->currentY};
  dc->currentX = x;
  dc->currentY = y;
  return 1;
}

int32_t LineTo(HDC dc, int32_t x, int32_t y) {
  if (!dc) return 0;
  drawLine(dc->target(), dc->currentX, dc->currentY, x, y, dc->penColor(), dc->drawMode());
  const DirtyRect area = DirtyRect::spanning(dc->currentX, dc->currentY, x, y);
  dc->currentX = x;
  dc->currentY = y;
  dc->changed(area);
  return 1;
}

}  // namespace qv
