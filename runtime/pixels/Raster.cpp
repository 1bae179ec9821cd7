#include "runtime/pixels/Raster.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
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

template <PenMode M>
using Mode = std::integral_constant<PenMode, M>;

// Calls body with the operation's pen mode as a compile-time constant, so that each row loop below is
// a plain loop over the one truth table with its switch folded away.
template <typename Body>
void withMode(RasterOp op, Body&& body) {
  switch (op) {
    case RasterOp::SrcCopy: body(Mode<penModeOf(RasterOp::SrcCopy)>{}); break;
    case RasterOp::NotSrcCopy: body(Mode<penModeOf(RasterOp::NotSrcCopy)>{}); break;
    case RasterOp::SrcAnd: body(Mode<penModeOf(RasterOp::SrcAnd)>{}); break;
    case RasterOp::SrcPaint: body(Mode<penModeOf(RasterOp::SrcPaint)>{}); break;
    case RasterOp::Blackness: body(Mode<penModeOf(RasterOp::Blackness)>{}); break;
    case RasterOp::Whiteness: body(Mode<penModeOf(RasterOp::Whiteness)>{}); break;
    case RasterOp::Invert: body(Mode<penModeOf(RasterOp::Invert)>{}); break;
    case RasterOp::Xor: body(Mode<penModeOf(RasterOp::Xor)>{}); break;
  }
}

// One row through the truth table; the arguments come by value so that the loop bound and pointers
// stay in registers while the row is written.
template <PenMode M>
void combineRow(const uint32_t* s, uint32_t* d, int n) {
  for (int c = 0; c < n; ++c) d[c] = combineBits(M, modeUsesPen(M) ? s[c] : 0u, d[c]) | kOpaque;
}

// The same with each destination pixel's source column taken from columns.
template <PenMode M>
void combineSampledRow(const uint32_t* s, const int* columns, uint32_t* d, int n) {
  for (int c = 0; c < n; ++c) d[c] = combineBits(M, modeUsesPen(M) ? s[columns[c]] : 0u, d[c]) | kOpaque;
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
    withMode(op, [&](auto mode) { combineRow<decltype(mode)::value>(s, d, cw); });
  }
}

void stretchBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, int sw, int sh,
                RasterOp op) {
  if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
  // Unstretched, every destination pixel takes the source pixel at the same offset, with the same
  // clipping: a plain transfer, row by row (a readout's digit cells at their drawn size).
  if (w == sw && h == sh) {
    bitBlt(dst, x, y, w, h, src, sx, sy, op);
    return;
  }
  const bool usesSource = rasterOpUsesSource(op);
  const Surface* from = &src;
  Surface snapshot;
  if (usesSource && &dst == &src) {
    snapshot = src;
    from = &snapshot;
  }
  // Clip once: the destination offsets inside dst whose source point lies inside src. The source
  // offset only grows with the destination offset, so each survivor set is one range.
  const auto sourceX = [&](int j) { return sx + static_cast<int>(static_cast<int64_t>(j) * sw / w); };
  const auto sourceY = [&](int i) { return sy + static_cast<int>(static_cast<int64_t>(i) * sh / h); };
  int j0 = std::max(0, -x), j1 = std::min(w, dst.width() - x);
  int i0 = std::max(0, -y), i1 = std::min(h, dst.height() - y);
  if (usesSource) {
    while (j0 < j1 && sourceX(j0) < 0) ++j0;
    while (j1 > j0 && sourceX(j1 - 1) >= from->width()) --j1;
    while (i0 < i1 && sourceY(i0) < 0) ++i0;
    while (i1 > i0 && sourceY(i1 - 1) >= from->height()) --i1;
  }
  if (j0 >= j1 || i0 >= i1) return;
  std::vector<int> sourceColumn(static_cast<size_t>(j1 - j0));
  for (int j = j0; j < j1; ++j) sourceColumn[static_cast<size_t>(j - j0)] = usesSource ? sourceX(j) : 0;
  const int n = j1 - j0;
  // Inner loop: every index below is inside both surfaces.
  for (int i = i0; i < i1; ++i) {
    uint32_t* d = dst.row(y + i) + x + j0;
    const uint32_t* s = usesSource ? from->row(sourceY(i)) : nullptr;
    withMode(op, [&](auto mode) { combineSampledRow<decltype(mode)::value>(s, sourceColumn.data(), d, n); });
  }
}

uint32_t applyPenMode(int16_t drawMode, uint32_t pen, uint32_t dst) {
  return combineBits(static_cast<PenMode>(drawMode), pen, dst) & 0x00FFFFFFu;
}

void plotPixel(Surface& dst, int x, int y, uint32_t color, int16_t drawMode) {
  if (!dst.contains(x, y)) return;
  dst.setPixel(x, y, drawMode == kCopyPenMode ? color : applyPenMode(drawMode, color, dst.pixel(x, y)));
}

void drawLine(Surface& dst, int x0, int y0, int x1, int y1, uint32_t color, int16_t drawMode) {
  walkLine(x0, y0, x1, y1, [&](int x, int y) { plotPixel(dst, x, y, color, drawMode); });
}

}  // namespace qv
