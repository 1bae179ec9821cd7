#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "runtime/pixels/Raster.h"

namespace qv {
namespace {

// A 2 x 2 fixture holding every pair of source and destination bits in each channel byte.
Surface twoByTwo(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  Surface s(2, 2);
  s.setPixel(0, 0, a);
  s.setPixel(1, 0, b);
  s.setPixel(0, 1, c);
  s.setPixel(1, 1, d);
  return s;
}

// Each copy operation by its boolean definition over one source bit s and one destination bit d.
struct OperationCase {
  uint32_t code;
  bool (*rule)(bool s, bool d);
};
const OperationCase kOperations[] = {
    {SRCCOPY, [](bool s, bool) { return s; }},
    {NOTSRCCOPY, [](bool s, bool) { return !s; }},
    {SRCAND, [](bool s, bool d) { return s && d; }},
    {SRCPAINT, [](bool s, bool d) { return s || d; }},
    {SRCINVERT, [](bool s, bool d) { return s != d; }},
    {DSTINVERT, [](bool, bool d) { return !d; }},
    {BLACKNESS, [](bool, bool) { return false; }},
    {WHITENESS, [](bool, bool) { return true; }},
};

// A 2 x 2 pair of pictures whose four pixels hold the four (source, destination) bit pairs, every bit
// of a pixel alike; pixel (x, y) has source bit y and destination bit x.
constexpr uint32_t bitsOf(bool b) { return b ? 0xFFFFFFu : 0u; }

TEST(Raster, EveryOperationFollowsItsTruthTableInBothTransfers) {
  using Transfer = void (*)(Surface&, const Surface&, RasterOp);
  const struct {
    const char* name;
    Transfer run;
  } transfers[] = {
      {"bitBlt", [](Surface& d, const Surface& s, RasterOp op) { bitBlt(d, 0, 0, 2, 2, s, 0, 0, op); }},
      {"stretchBlt", [](Surface& d, const Surface& s, RasterOp op) { stretchBlt(d, 0, 0, 2, 2, s, 0, 0, 2, 2, op); }},
      {"stretchBlt halving", [](Surface& d, const Surface& s, RasterOp op) {
         // A 4 x 4 source sampled at its even points holds the same bits.
         Surface big(4, 4);
         for (int y = 0; y < 4; ++y)
           for (int x = 0; x < 4; ++x) big.setPixel(x, y, s.pixel(x / 2, y / 2));
         stretchBlt(d, 0, 0, 2, 2, big, 0, 0, 4, 4, op);
       }},
  };
  for (const auto& transfer : transfers) {
    for (const auto& c : kOperations) {
      Surface src = twoByTwo(bitsOf(false), bitsOf(false), bitsOf(true), bitsOf(true));
      Surface dst = twoByTwo(bitsOf(false), bitsOf(true), bitsOf(false), bitsOf(true));
      transfer.run(dst, src, *rasterOpFromCode(c.code));
      for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
          EXPECT_EQ(dst.pixel(x, y), bitsOf(c.rule(y == 1, x == 1)))
              << transfer.name << " " << std::hex << c.code << " s=" << y << " d=" << x;
    }
  }
  EXPECT_FALSE(rasterOpFromCode(0x12345678).has_value());
}

TEST(Raster, OperationsActOnEachPixelAlone) {
  Surface src = twoByTwo(0xFFFFFF, 0x000000, 0xC0C0C0, 0x123456);
  Surface dst = twoByTwo(0x00FF00, 0x00FF00, 0x3F3F3F, 0xFFFFFF);
  bitBlt(dst, 0, 0, 2, 2, src, 0, 0, RasterOp::SrcAnd);
  EXPECT_EQ(dst.pixel(0, 0), 0x00FF00u);
  EXPECT_EQ(dst.pixel(1, 0), 0x000000u);
  EXPECT_EQ(dst.pixel(0, 1), 0x000000u);
  EXPECT_EQ(dst.pixel(1, 1), 0x123456u);
}

struct ClipCase {
  const char* name;
  int x, y, w, h, sx, sy;
};

// A source whose every pixel differs: red counts the columns from 1, green the rows.
Surface numbered(int width, int height) {
  Surface s(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) s.setPixel(x, y, static_cast<uint32_t>(0x010000 * (x + 1) + 0x100 * (y + 1)));
  return s;
}

constexpr uint32_t kUnwritten = 0x0000FF;

// Checks every pixel of dst, all kUnwritten before one copy from src into the w x h rectangle at
// (x0, y0), against the clipping rule: a pixel is written where it lies in that rectangle and its
// source point, sourceOf(i, j) for the offset (i, j) into the rectangle, lies in the source.
template <class SourceOf>
void expectClippedCopy(const Surface& dst, const Surface& src, int x0, int y0, int w, int h, SourceOf sourceOf,
                       const std::string& what) {
  for (int y = 0; y < dst.height(); ++y) {
    for (int x = 0; x < dst.width(); ++x) {
      const int i = x - x0, j = y - y0;
      const bool inRect = i >= 0 && j >= 0 && i < w && j < h;
      const auto [fromX, fromY] = sourceOf(i, j);
      const uint32_t expected = inRect && src.contains(fromX, fromY) ? src.pixel(fromX, fromY) : kUnwritten;
      EXPECT_EQ(dst.pixel(x, y), expected) << what << " at " << x << "," << y;
    }
  }
}

// Copies a numbered 6 x 5 source into a 5 x 4 destination and checks every destination pixel against
// the clipping rule: written only where the destination point lies in the destination and the source
// point in the source.
TEST(Raster, ClipsToBothPicturesAtEveryEdge) {
  const ClipCase cases[] = {
      {"inside", 1, 1, 2, 2, 1, 1},          {"past dst left", -2, 0, 4, 2, 0, 0},
      {"past dst right", 3, 0, 4, 2, 0, 0},  {"past dst top", 0, -2, 2, 4, 0, 0},
      {"past dst bottom", 0, 2, 2, 4, 0, 0}, {"past src left", 0, 0, 4, 2, -2, 0},
      {"past src right", 0, 0, 4, 2, 4, 0},  {"past src top", 0, 0, 2, 4, 0, -3},
      {"past src bottom", 0, 0, 2, 4, 0, 3}, {"both sides", -1, -1, 9, 9, -1, -1},
      {"nothing overlaps", 6, 0, 2, 2, 0, 0}, {"zero size", 0, 0, 0, 3, 0, 0},
  };
  const Surface src = numbered(6, 5);
  for (const auto& c : cases) {
    Surface dst(5, 4, kUnwritten);
    bitBlt(dst, c.x, c.y, c.w, c.h, src, c.sx, c.sy, RasterOp::SrcCopy);
    expectClippedCopy(dst, src, c.x, c.y, c.w, c.h, [&](int i, int j) { return std::pair{c.sx + i, c.sy + j}; },
                      c.name);
  }
}

TEST(Raster, BlacknessIgnoresTheSource) {
  Surface dst(4, 3, 0xFFFFFF);
  Surface tiny(1, 1);
  bitBlt(dst, 2, 0, 2, 3, tiny, 50, 50, RasterOp::Blackness);
  EXPECT_EQ(dst.pixel(1, 2), 0xFFFFFFu);
  EXPECT_EQ(dst.pixel(2, 0), 0u);
  EXPECT_EQ(dst.pixel(3, 2), 0u);
}

// A copy of a picture onto itself equals the same copy through a scratch picture.
TEST(Raster, CopyOntoItselfReadsTheSourceWholeFirst) {
  struct Shift {
    const char* name;
    int dx, dy;
  } shifts[] = {{"left", -2, 0}, {"right", 2, 0}, {"up", 0, -1}, {"down", 0, 1}, {"diagonal", 3, -2}};
  for (const auto& s : shifts) {
    Surface picture(7, 5);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 7; ++x) picture.setPixel(x, y, static_cast<uint32_t>(x * 31 + y * 7 + 1));
    Surface scratch = picture;
    Surface expected = picture;
    bitBlt(expected, s.dx, s.dy, 7, 5, scratch, 0, 0, RasterOp::SrcCopy);
    bitBlt(picture, s.dx, s.dy, 7, 5, picture, 0, 0, RasterOp::SrcCopy);
    EXPECT_TRUE(picture == expected) << s.name;
  }
}

TEST(Raster, StretchSamplesTheNearestSourcePixel) {
  Surface src = twoByTwo(0x000001, 0x000002, 0x000003, 0x000004);
  Surface up(4, 4);
  stretchBlt(up, 0, 0, 4, 4, src, 0, 0, 2, 2, RasterOp::SrcCopy);
  const uint32_t expectedUp[4][4] = {{1, 1, 2, 2}, {1, 1, 2, 2}, {3, 3, 4, 4}, {3, 3, 4, 4}};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(up.pixel(x, y), expectedUp[y][x]) << x << "," << y;

  Surface wide(6, 1);
  for (int x = 0; x < 6; ++x) wide.setPixel(x, 0, static_cast<uint32_t>(x + 10));
  Surface down(3, 1);
  stretchBlt(down, 0, 0, 3, 1, wide, 0, 0, 6, 1, RasterOp::SrcCopy);
  EXPECT_EQ(down.pixel(0, 0), 10u);
  EXPECT_EQ(down.pixel(1, 0), 12u);
  EXPECT_EQ(down.pixel(2, 0), 14u);

  // Clipped like a block transfer: a destination partly outside keeps the visible part's mapping.
  Surface clipped(2, 2, 0xFF);
  stretchBlt(clipped, -2, 0, 4, 4, src, 0, 0, 2, 2, RasterOp::SrcCopy);
  EXPECT_EQ(clipped.pixel(0, 0), 2u);
  EXPECT_EQ(clipped.pixel(1, 1), 2u);
}

// Stretches a numbered 3 x 3 source to twice its size (and copies it at its own size) into a 5 x 4
// destination and checks every destination pixel against the rule: the nearest source point of each
// destination point, written only where the destination point lies in the destination and that source
// point in the source.
TEST(Raster, StretchClipsToBothPicturesAtEveryEdge) {
  const ClipCase cases[] = {
      {"inside", 0, 0, 4, 4, 0, 0},          {"past dst left", -3, 0, 6, 6, 0, 0},
      {"past dst right", 2, 0, 6, 6, 0, 0},  {"past dst top", 0, -3, 6, 6, 0, 0},
      {"past dst bottom", 0, 1, 6, 6, 0, 0}, {"past src left", 0, 0, 6, 6, -2, 0},
      {"past src right", 0, 0, 6, 6, 2, 0},  {"past src top", 0, 0, 6, 6, 0, -1},
      {"past src bottom", 0, 0, 6, 6, 0, 2}, {"both sides", -1, -1, 8, 8, -1, -1},
      {"nothing overlaps", 0, 0, 6, 6, 3, 0},
  };
  const Surface src = numbered(3, 3);
  for (const int scale : {2, 1}) {
    for (const auto& c : cases) {
      const int sw = c.w / scale, sh = c.h / scale;
      Surface dst(5, 4, kUnwritten);
      stretchBlt(dst, c.x, c.y, sw * scale, sh * scale, src, c.sx, c.sy, sw, sh, RasterOp::SrcCopy);
      // Each source point stands scale times over in each direction.
      expectClippedCopy(
          dst, src, c.x, c.y, sw * scale, sh * scale,
          [&](int i, int j) { return std::pair{c.sx + i / scale, c.sy + j / scale}; },
          std::string(c.name) + ", scale " + std::to_string(scale));
    }
  }
}

TEST(Raster, LinesStopShortOfTheirEndPoint) {
  Surface s(6, 6, 0);
  drawLine(s, 1, 1, 4, 1, 0xFF);
  EXPECT_EQ(s.pixel(1, 1), 0xFFu);
  EXPECT_EQ(s.pixel(3, 1), 0xFFu);
  EXPECT_EQ(s.pixel(4, 1), 0u);
  drawLine(s, 5, 0, 5, 6, 0xFF00);  // reaches the last row, as a full-height line does
  EXPECT_EQ(s.pixel(5, 5), 0xFF00u);
  drawLine(s, 0, 5, 0, 5, 0xFF0000);  // a zero-length line draws nothing
  EXPECT_EQ(s.pixel(0, 5), 0u);
  drawLine(s, -3, 3, 9, 3, 0x7F);  // clipped, no crash
  EXPECT_EQ(s.pixel(0, 3), 0x7Fu);
}

}  // namespace
}  // namespace qv
