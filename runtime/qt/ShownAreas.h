#pragma once
// What a large surface last sent to the screen in the areas that are drawn again and again (a form's
// meters, drawn every refresh), so that a drawing which leaves every pixel as it was sends nothing.
// It keeps the pixels of a few areas only: an area drawn once costs a copy and nothing more, and one
// that overlaps a kept area replaces it, since the screen there changes.
#include <QRect>
#include <cstdint>
#include <vector>


namespace qv {

class Surface;

class ShownAreas {
 public:
  // Kept in all, so that a window's copies stay small beside the window's own pixels.
  static constexpr int kMostPixels = 65536;
  static constexpr size_t kMostAreas = 8;

  // The part of `area` of `image` (in the image's pixels) whose pixels differ from what was shown
  // there when the same area was last asked about: empty when none does, the bounding rectangle of
  // those that do, or the whole area when there is nothing to compare with (a new area, or one that
  // reaches outside the image). It then remembers the new pixels, where they fit.
  QRect changedPart(const Surface& image, const QRect& area);
  // The screen may show anything now (a new size or look): nothing kept is known to be shown.
  void forget() { m_kept.clear(); }

 private:
  struct Kept {
    QRect area;
    std::vector<uint32_t> pixels;
  };
  void copyIn(const Surface& image, Kept& kept) const;
  // The bounding rectangle of the pixels that differ; empty when none does.
  QRect differences(const Surface& image, const Kept& kept) const;

  std::vector<Kept> m_kept;
};

}  // namespace qv
