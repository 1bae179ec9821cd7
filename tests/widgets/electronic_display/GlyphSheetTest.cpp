// The glyph sheets and the cell lookup.
#include <gtest/gtest.h>

#include "widgets/electronic_display/GlyphSheet.h"

namespace qv::electronic_display {
namespace {

TEST(GlyphSheet, CellOriginsFollowCodeOrder) {
  struct Case {
    const char* character;
    CellOrigin origin;
  } cases[] = {{" ", {0, 0}},     {"2", {324, 0}},  {"3", {0, 27}},
               {"A", {252, 27}},  {"~", {324, 108}}, {"\xE9", {198, 270}}};  // code 233 lands below the sheet
  for (const auto& c : cases) EXPECT_EQ(GetCellOrigin(c.character), c.origin) << c.character;
}

TEST(GlyphSheet, BothVariantsShareLayoutAndGlyphs) {
  const Surface& grid = glyphSheet(true)->image();
  const Surface& plain = glyphSheet(false)->image();
  for (const Surface* s : {&grid, &plain}) {
    EXPECT_EQ(s->width(), 345);
    EXPECT_EQ(s->height(), 136);
  }
  // "A" (cell 252,27): its fourth dot row is 1F, five lit 2 x 2 dots at x = 3k, y = 3 * 4 + 1.
  for (int k = 1; k <= 5; ++k)
    for (const Surface* s : {&grid, &plain})
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) EXPECT_EQ(s->pixel(252 + 3 * k + dx, 27 + 13 + dy), 0xFFFFFFu) << k;
  // Its first dot row is 0E: dot column 1 unlit, 2 lit.
  EXPECT_EQ(grid.pixel(252 + 3, 27 + 4), 0xC0C0C0u);
  EXPECT_EQ(grid.pixel(252 + 4, 27 + 5), 0xC0C0C0u);
  EXPECT_EQ(grid.pixel(252 + 4, 27 + 4), 0x000000u);  // only the diagonal pair marks an unlit dot
  EXPECT_EQ(grid.pixel(252 + 6, 27 + 4), 0xFFFFFFu);
  EXPECT_EQ(plain.pixel(252 + 3, 27 + 4), 0x000000u);

  for (int y = 0; y < 136; ++y) {
    for (int x = 0; x < 345; ++x) {
      const uint32_t g = grid.pixel(x, y), p = plain.pixel(x, y);
      ASSERT_TRUE(p == 0 || p == 0xFFFFFFu) << x << "," << y;
      ASSERT_TRUE(g == 0 || g == 0xFFFFFFu || g == 0xC0C0C0u) << x << "," << y;
      ASSERT_EQ(g == 0xFFFFFFu, p == 0xFFFFFFu) << x << "," << y;
    }
  }
  // The extra column carries grid marks for dot column 114; the bottom row is blank.
  for (int row = 0; row < 5; ++row) {
    for (int j = 0; j < 9; ++j) {
      EXPECT_EQ(grid.pixel(342, 27 * row + 3 * j + 1), 0xC0C0C0u);
      EXPECT_EQ(grid.pixel(343, 27 * row + 3 * j + 2), 0xC0C0C0u);
    }
  }
  for (int x = 0; x < 345; ++x) EXPECT_EQ(grid.pixel(x, 135), 0u) << x;
  // The space cell is all grid marks: dot (k, j) at (3k, 3j + 1) for the whole 6 x 9 matrix.
  int marks = 0;
  for (int y = 0; y < 27; ++y)
    for (int x = 0; x < 18; ++x) marks += grid.pixel(x, y) == 0xC0C0C0u;
  EXPECT_EQ(marks, 6 * 9 * 2);
}

}  // namespace
}  // namespace qv::electronic_display
