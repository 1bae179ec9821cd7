// The glyph strip against hand-drawn maps of the segments: every pixel of a few cells in both rows.
#include <gtest/gtest.h>
#include <ostream>

#include <array>
#include <set>
#include <string>

#include "widgets/lcd/GlyphStrip.h"

namespace qv::test {
namespace {

using lcd::stripBlack;
using lcd::stripGrey;
using lcd::stripWhite;

// Every pixel of a wide cell, labelled with the segment it belongs to ('.' for none).
constexpr std::array<const char*, 25> wideMap{
    "..............",  // 0
    "..aaaaaaaaaa..",  // 1
    ".f.aaaaaaaa.b.",  // 2
    ".ff.aaaaaa.bb.",  // 3
    ".fff......bbb.",  // 4
    ".fff......bbb.",  // 5
    ".fff......bbb.",  // 6
    ".fff......bbb.",  // 7
    ".fff......bbb.",  // 8
    ".fff......bbb.",  // 9
    ".fff......bbb.",  // 10
    "..f.gggggg.b..",  // 11
    "...gggggggg...",  // 12
    "..e.gggggg.c..",  // 13
    ".eee......ccc.",  // 14
    ".eee......ccc.",  // 15
    ".eee......ccc.",  // 16
    ".eee......ccc.",  // 17
    ".eee......ccc.",  // 18
    ".eee......ccc.",  // 19
    ".eee......ccc.",  // 20
    ".ee.dddddd.cc.",  // 21
    ".e.dddddddd.c.",  // 22
    "..dddddddddd..",  // 23
    "..............",  // 24
};

// The narrow shapes: p point, o colon dots, t the comma's tick.
constexpr std::array<const char*, 25> narrowMap{
    ".....", ".....", ".ttt.", ".ttt.", ".tt..", ".t...", ".....", ".ooo.", ".ooo.", ".ooo.",
    ".....", ".....", ".....", ".....", ".....", ".....", ".....", ".ooo.", ".ooo.", ".ooo.",
    ".....", ".ppp.", ".ppp.", ".ppp.", ".....",
};

// Grey falls where x + y is odd for these shapes, where it is even for the others (b, c, p, o).
bool dotsOnOddSum(char shape) { return std::string("adefgt").find(shape) != std::string::npos; }

// The colour a pixel of a shape must have, from the rules.
uint32_t expectedColor(char shape, bool lit, int x, int y, bool dottedRow) {
  if (shape == '.') return stripBlack;
  if (lit) return stripWhite;
  if (!dottedRow) return stripBlack;
  const bool odd = (x + y) % 2 == 1;
  return odd == dotsOnOddSum(shape) ? stripGrey : stripBlack;
}

struct CellCase {
  const char* name;
  bool wide;
  int index;
  const char* litShapes;  // the shapes drawn lit; every other shape of the map is unlit
  const char* shapesOfCell;
};

void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }

constexpr CellCase cellCases[] = {
    {"eight", true, 8, "abcdefg", "abcdefg"},
    {"one", true, 1, "bc", "abcdefg"},
    {"seven", true, 7, "abc", "abcdefg"},
    {"minus", true, 10, "g", "abcdefg"},
    {"blank", true, 11, "", "abcdefg"},
    {"letterA", true, 12, "abcefg", "abcdefg"},
    {"letterP", true, 13, "abefg", "abcdefg"},
    {"pointLit", false, 0, "p", "p"},
    {"pointUnlit", false, 1, "", "p"},
    {"colonLit", false, 2, "o", "o"},
    {"colonUnlit", false, 3, "", "o"},
    {"tickLit", false, 4, "t", "t"},
    {"tickUnlit", false, 5, "", "t"},
};

class GlyphStripCell : public ::testing::TestWithParam<CellCase> {};

TEST_P(GlyphStripCell, EveryPixelFollowsTheShapesInBothRows) {
  const CellCase& c = GetParam();
  Surface strip(lcd::stripWidth, lcd::stripHeight, rgb(1, 2, 3));
  lcd::paintGlyphStrip(strip);
  const int left = c.wide ? lcd::wideCellWidth * c.index : lcd::narrowCellsLeft + lcd::narrowCellWidth * c.index;
  const int width = c.wide ? lcd::wideCellWidth : lcd::narrowCellWidth;
  const auto& map = c.wide ? wideMap : narrowMap;
  const std::string lit = c.litShapes;
  const std::string own = c.shapesOfCell;
  for (const int top : {0, 25}) {
    for (int y = 0; y < 25; ++y) {
      for (int x = 0; x < width; ++x) {
        char shape = map[static_cast<size_t>(y)][x];
        if (own.find(shape) == std::string::npos) shape = '.';  // the narrow map holds three cells' shapes
        const bool isLit = lit.find(shape) != std::string::npos;
        ASSERT_EQ(strip.pixel(left + x, top + y), expectedColor(shape, isLit, x, y, top == 0))
            << c.name << " row " << top << " at x " << x << ", y " << y;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cells, GlyphStripCell, ::testing::ValuesIn(cellCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GlyphStrip, HoldsOnlyBlackWhiteAndGreyAndBothRowsLightTheSamePixels) {
  Surface strip(lcd::stripWidth, lcd::stripHeight, rgb(1, 2, 3));
  lcd::paintGlyphStrip(strip);
  const std::set<uint32_t> allowed{stripBlack, stripWhite, stripGrey};
  for (int y = 0; y < 25; ++y) {
    for (int x = 0; x < lcd::stripWidth; ++x) {
      const uint32_t dotted = strip.pixel(x, y), plain = strip.pixel(x, y + 25);
      ASSERT_TRUE(allowed.count(dotted)) << x << ", " << y;
      ASSERT_TRUE(plain == stripBlack || plain == stripWhite) << x << ", " << y + 25;
      ASSERT_EQ(dotted == stripWhite, plain == stripWhite) << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace qv::test
