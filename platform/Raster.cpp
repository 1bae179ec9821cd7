#include "Raster.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace qv {

std::optional<RasterOp> rasterOpFromCode(uint32_t code) {
  switch (code) {
    case SRCCOPY: return RasterOp::SrcCopy;
    case NOTSRCCOPY: return RasterOp::NotSrcCopy;
    case SRCAND: return RasterOp::SrcAnd;
    case SRCPAINT: return RasterOp::SrcPaint;
    case SRCINVERT: return RasterOp::Xor;
    case DSTINVERT: return RasterOp::Invert;
    case BLACKNESS: return RasterOp::Blackness;
    case WHITENESS: return RasterOp::Whiteness;
    default: return std::nullopt;
  }
}

bool rasterOpUsesSource(RasterOp op) {
  return op != RasterOp::Blackness && op != RasterOp::Whiteness && op != RasterOp::Invert;
}

namespace {

struct Span {
  int begin, end;  // half-open range of destination offsets 0..n that survive clipping
};

// The offsets i in [0, n) for which dst + i lies in [0, dstSize) and src + i in [0, srcSize).
Span clipSpan(int n, int dst, int dstSize, int src, int srcSize, bool usesSource) {
  int begin = std::max(0, -dst);
  int end = std::min(n, dstSize - dst);
  if (usesSource) {
    begin = std::max(begin, -src);
    end = std::min(end, srcSize - src);
  }
  return {begin, std::max(begin, end)};
}

}  // namespace

namespace {

// One row of an operation; the switch stands outside the loop so that each loop is a plain one.
void applyRow(RasterOp op, const uint32_t* s, uint32_t* d, int n) {
  switch (op) {
    case RasterOp::SrcCopy:
      for (int c = 0; c < n; ++c) d[c] = s[c] | 0xFF000000u;
      break;
    case RasterOp::NotSrcCopy:
      for (int c = 0; c < n; ++c) d[c] = ~s[c] | 0xFF000000u;
      break;
    case RasterOp::SrcAnd:
      for (int c = 0; c < n; ++c) d[c] = (d[c] & s[c]) | 0xFF000000u;
      break;
    case RasterOp::SrcPaint:
      for (int c = 0; c < n; ++c) d[c] = d[c] | s[c] | 0xFF000000u;
      break;
    case RasterOp::Xor:
      for (int c = 0; c < n; ++c) d[c] = (d[c] ^ s[c]) | 0xFF000000u;
      break;
    case RasterOp::Blackness:
      for (int c = 0; c < n; ++c) d[c] = 0xFF000000u;
      break;
    case RasterOp::Whiteness:
      for (int c = 0; c < n; ++c) d[c] = 0xFFFFFFFFu;
      break;
    case RasterOp::Invert:
      for (int c = 0; c < n; ++c) d[c] = ~d[c] | 0xFF000000u;
      break;
  }
}

}  // namespace

void bitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, RasterOp op) {
  if (w <= 0 || h <= 0) return;
  const bool usesSource = rasterOpUsesSource(op);
  const Span cols = clipSpan(w, x, dst.width(), sx, src.width(), usesSource);
  const Span rows = clipSpan(h, y, dst.height(), sy, src.height(), usesSource);
  if (cols.begin >= cols.end || rows.begin >= rows.end) return;
  const int cw = cols.end - cols.begin, ch = rows.end - rows.begin;

  // A copy onto itself must behave as if the source were read whole first: walk the rows away from
  // the side being written, and take each source row into a buffer before writing its destination.
  const bool sameSurface = usesSource && &dst == &src;
  const bool bottomUp = sameSurface && y > sy;
  // A plain copy moves the words as they are: every surface word is opaque already, and memmove
  // copes with a row copied onto itself (the scrolls of the graph and the boards).
  if (op == RasterOp::SrcCopy) {
    for (int k = 0; k < ch; ++k) {
      const int r = bottomUp ? ch - 1 - k : k;
      std::memmove(dst.row(y + rows.begin + r) + x + cols.begin, src.row(sy + rows.begin + r) + sx + cols.begin,
                   static_cast<size_t>(cw) * sizeof(uint32_t));
    }
    return;
  }
  std::vector<uint32_t> rowBuffer(sameSurface ? static_cast<size_t>(cw) : 0);
  // Inner loop: every index below is inside both surfaces.
  for (int k = 0; k < ch; ++k) {
    const int r = bottomUp ? ch - 1 - k : k;
    uint32_t* d = dst.row(y + rows.begin + r) + x + cols.begin;
    const uint32_t* s = nullptr;
    if (usesSource) {
      s = src.row(sy + rows.begin + r) + sx + cols.begin;
      if (sameSurface) {
        std::copy(s, s + cw, rowBuffer.begin());
        s = rowBuffer.data();
      }
    }
    applyRow(op, s, d, cw);
  }
}

void stretchBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, int sw, int sh,
                RasterOp op) {
  if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
  const bool usesSource = rasterOpUsesSource(op);
  const Surface* from = &src;
  Surface snapshot;
  if (usesSource && &dst == &src) {
    snapshot = src;
    from = &snapshot;
  }
  const int dstWidth = dst.width(), dstHeight = dst.height();
  const int srcWidth = from->width(), srcHeight = from->height();
  // The destination columns inside dst, each with its source column (-1 where that lies outside).
  const int j0 = std::max(0, -x), j1 = std::min(w, dstWidth - x);
  if (j0 >= j1) return;
  std::vector<int> sourceColumn(static_cast<size_t>(j1 - j0));
  for (int j = j0; j < j1; ++j) {
    const int sxx = sx + static_cast<int>(static_cast<int64_t>(j) * sw / w);
    sourceColumn[static_cast<size_t>(j - j0)] = !usesSource ? 0 : sxx >= 0 && sxx < srcWidth ? sxx : -1;
  }
  for (int i = 0; i < h; ++i) {
    const int dy = y + i;
    const int syy = sy + static_cast<int>(static_cast<int64_t>(i) * sh / h);
    if (dy < 0 || dy >= dstHeight) continue;
    if (usesSource && (syy < 0 || syy >= srcHeight)) continue;
    uint32_t* d = dst.row(dy);
    const uint32_t* s = usesSource ? from->row(syy) : nullptr;
    for (int j = j0; j < j1; ++j) {
      const int sxx = sourceColumn[static_cast<size_t>(j - j0)];
      if (sxx < 0) continue;
      d[x + j] = applyRasterOp(op, s ? s[sxx] : 0u, d[x + j]);
    }
  }
}

uint32_t applyPenMode(int16_t drawMode, uint32_t pen, uint32_t dst) {
  pen &= 0x00FFFFFFu;
  dst &= 0x00FFFFFFu;
  uint32_t out = pen;
  switch (static_cast<PenMode>(drawMode)) {
    case PenMode::Black: out = 0; break;
    case PenMode::NotMergePen: out = ~(dst | pen); break;
    case PenMode::MaskNotPen: out = dst & ~pen; break;
    case PenMode::NotCopyPen: out = ~pen; break;
    case PenMode::MaskPenNot: out = pen & ~dst; break;
    case PenMode::Invert: out = ~dst; break;
    case PenMode::XorPen: out = dst ^ pen; break;
    case PenMode::NotMaskPen: out = ~(dst & pen); break;
    case PenMode::MaskPen: out = dst & pen; break;
    case PenMode::NotXorPen: out = ~(dst ^ pen); break;
    case PenMode::Nop: out = dst; break;
    case PenMode::MergeNotPen: out = dst | ~pen; break;
    case PenMode::CopyPen: out = pen; break;
    case PenMode::MergePenNot: out = pen | ~dst; break;
    case PenMode::MergePen: out = dst | pen; break;
    case PenMode::White: out = 0xFFFFFFu; break;
    default: out = pen; break;
  }
  return out & 0x00FFFFFFu;
}

void plotPixel(Surface& dst, int x, int y, uint32_t color, int16_t drawMode) {
  if (!dst.contains(x, y)) return;
  dst.setPixel(x, y, drawMode == 13 ? color : applyPenMode(drawMode, color, dst.pixel(x, y)));
}

void drawLine(Surface& dst, int x0, int y0, int x1, int y1, uint32_t color, int16_t drawMode) {
  walkLine(x0, y0, x1, y1, [&](int x, int y) { plotPixel(dst, x, y, color, drawMode); });
}

}  // namespace qv
