#pragma once
// Exact raster routines on surfaces: block transfer, stretched transfer and lines, every pixel through
// one raster-operation function.
#include <cstdint>
#include <optional>

#include "runtime/pixels/PenMode.h"
#include "runtime/pixels/Surface.h"

namespace qv {

// The one truth table of every raster routine: a pen mode applied to whole words bit by bit (a value
// outside 1..16 copies the pen). The block transfers use it too, each RasterOp below being a pen mode
// with the source in the pen's place.
constexpr uint32_t combineBits(PenMode mode, uint32_t pen, uint32_t dst) {
  switch (mode) {
    case PenMode::Black: return 0;
    case PenMode::NotMergePen: return ~(dst | pen);
    case PenMode::MaskNotPen: return dst & ~pen;
    case PenMode::NotCopyPen: return ~pen;
    case PenMode::MaskPenNot: return pen & ~dst;
    case PenMode::Invert: return ~dst;
    case PenMode::XorPen: return dst ^ pen;
    case PenMode::NotMaskPen: return ~(dst & pen);
    case PenMode::MaskPen: return dst & pen;
    case PenMode::NotXorPen: return ~(dst ^ pen);
    case PenMode::Nop: return dst;
    case PenMode::MergeNotPen: return dst | ~pen;
    case PenMode::CopyPen: return pen;
    case PenMode::MergePenNot: return pen | ~dst;
    case PenMode::MergePen: return dst | pen;
    case PenMode::White: return 0xFFFFFFFFu;
  }
  return pen;
}

// The modes whose result does not depend on the pen (or source) bits.
constexpr bool modeUsesPen(PenMode mode) {
  return mode != PenMode::Black && mode != PenMode::White && mode != PenMode::Invert && mode != PenMode::Nop;
}

// The operations of the block transfers, named after their codes.
enum class RasterOp {
  SrcCopy,     // dst = src
  NotSrcCopy,  // dst = NOT src
  SrcAnd,      // dst = dst AND src
  SrcPaint,    // dst = dst OR src
  Blackness,   // dst = 0
  Whiteness,   // dst = all ones
  Invert,      // dst = NOT dst
  Xor,         // dst = dst XOR src
};

constexpr PenMode penModeOf(RasterOp op) {
  switch (op) {
    case RasterOp::SrcCopy: return PenMode::CopyPen;
    case RasterOp::NotSrcCopy: return PenMode::NotCopyPen;
    case RasterOp::SrcAnd: return PenMode::MaskPen;
    case RasterOp::SrcPaint: return PenMode::MergePen;
    case RasterOp::Blackness: return PenMode::Black;
    case RasterOp::Whiteness: return PenMode::White;
    case RasterOp::Invert: return PenMode::Invert;
    case RasterOp::Xor: return PenMode::XorPen;
  }
  return PenMode::CopyPen;
}

// The GDI codes of the operations the program uses.
inline constexpr uint32_t SRCCOPY = 0x00CC0020;
inline constexpr uint32_t NOTSRCCOPY = 0x00330008;
inline constexpr uint32_t SRCAND = 0x008800C6;
inline constexpr uint32_t SRCPAINT = 0x00EE0086;
inline constexpr uint32_t SRCINVERT = 0x00660046;
inline constexpr uint32_t DSTINVERT = 0x00550009;
inline constexpr uint32_t BLACKNESS = 0x00000042;
inline constexpr uint32_t WHITENESS = 0x00FF0062;

std::optional<RasterOp> rasterOpFromCode(uint32_t code);
constexpr bool rasterOpUsesSource(RasterOp op) { return modeUsesPen(penModeOf(op)); }

// Surface words are 0xFFRRGGBB; every result keeps the opaque top byte.
inline constexpr uint32_t kOpaque = 0xFF000000u;

// Copies w x h pixels from src at (sx, sy) to dst at (x, y). A pixel is written only where the
// destination point lies inside dst and the source point inside src (the source is not read for
// Blackness and the like). A copy of a surface onto itself behaves as if the source were read whole
// first. Non-positive sizes copy nothing.
void bitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, RasterOp op);

// Stretches the source rectangle sw x sh onto the destination rectangle w x h, sampling the nearest
// source pixel, with the same clipping rule as bitBlt.
void stretchBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, int sw, int sh,
                RasterOp op);

// A one-pixel line from (x0, y0) up to, not including, (x1, y1), with the pixels the usual
// Bresenham walk visits; pixels outside the surface are skipped. plot decides each pixel's colour.
template <typename Plot>
void walkLine(int x0, int y0, int x1, int y1, Plot&& plot) {
  const int dx = x1 > x0 ? x1 - x0 : x0 - x1;
  const int dy = y1 > y0 ? y1 - y0 : y0 - y1;
  const int stepX = x0 < x1 ? 1 : -1;
  const int stepY = y0 < y1 ? 1 : -1;
  int err = dx - dy;
  int x = x0, y = y0;
  while (x != x1 || y != y1) {
    plot(x, y);
    const int e2 = 2 * err;
    if (e2 > -dy) {
      err -= dy;
      x += stepX;
    }
    if (e2 < dx) {
      err += dx;
      y += stepY;
    }
  }
}

// One pixel of a pen mode on 0x00BBGGRR colours.
uint32_t applyPenMode(int16_t drawMode, uint32_t pen, uint32_t dst);

// A line in a pen colour (0x00BBGGRR) and drawing mode, up to but not including its end point.
void drawLine(Surface& dst, int x0, int y0, int x1, int y1, uint32_t color, int16_t drawMode = kCopyPenMode);
void plotPixel(Surface& dst, int x, int y, uint32_t color, int16_t drawMode = kCopyPenMode);

}  // namespace qv
