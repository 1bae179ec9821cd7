#pragma once
// The pixels one drawing call touched, so that a view repaints only those: a rectangle in surface
// pixels. Drawing calls report a rectangle that covers every pixel they may have changed.
#include <algorithm>

namespace qv {

struct DirtyRect {
  int x = 0, y = 0, width = 0, height = 0;

  // The rectangle from one corner pixel to the other, both included, in any order.
  static DirtyRect spanning(int x0, int y0, int x1, int y1) {
    return {std::min(x0, x1), std::min(y0, y1), (x0 > x1 ? x0 - x1 : x1 - x0) + 1, (y0 > y1 ? y0 - y1 : y1 - y0) + 1};
  }
  bool empty() const { return width <= 0 || height <= 0; }
  // Grown by n pixels on every side, as a pen n pixels either side of the centre line paints.
  DirtyRect grown(int n) const { return {x - n, y - n, width + 2 * n, height + 2 * n}; }
  DirtyRect translated(int dx, int dy) const { return {x + dx, y + dy, width, height}; }
  // The part inside a surface of w x h pixels.
  DirtyRect clipped(int w, int h) const {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + width, w), y1 = std::min(y + height, h);
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
  }
  bool operator==(const DirtyRect&) const = default;
};

}  // namespace qv
