// Where DrawCaption puts each cell: the three alignments, narrow cells, skipped characters and the
// unlit-segment row. Boxes are borderless and 25 pixels high, so cells are copied one to one.
#include <gtest/gtest.h>

#include "LcdFixture.h"

namespace qv::test {
namespace {

class DrawCaption : public LcdTest {
 protected:
  void SetUp() override {
    lcd.setAutoSize(2);
    lcd.setContainer(&form.picBox);
  }
  void widen(int w) { LcdTestForm::placeBox(form.picBox, w, 25, 0); }
};

TEST_F(DrawCaption, RightAlignedCellsGrowLeftFromTheSecondLastColumn) {
  lcd.setCaption("123");
  EXPECT_TRUE(showsWide(box(), 57, lcd, 1));
  EXPECT_TRUE(showsWide(box(), 71, lcd, 2));
  EXPECT_TRUE(showsWide(box(), 85, lcd, 3));
  EXPECT_TRUE(allPixels(box(), 0, 0, 57, 25, black));
  EXPECT_TRUE(allPixels(box(), 99, 0, 1, 25, black));
  EXPECT_EQ(box().pixel(85 + 12, 2), red);  // segment b of the 3, lit
}

TEST_F(DrawCaption, LeftAlignedCellsStartAtZero) {
  lcd.setAlignment(0);
  lcd.setCaption("12");
  EXPECT_TRUE(showsWide(box(), 0, lcd, 1));
  EXPECT_TRUE(showsWide(box(), 14, lcd, 2));
  EXPECT_TRUE(allPixels(box(), 28, 0, 72, 25, black));
}

TEST_F(DrawCaption, CentredTimeStartsAtHalfTheRemainingRoom) {
  lcd.setAlignment(2);
  lcd.setCaption("12:34");  // 4 x 14 + 5 = 61 pixels, start (100 - 61) \ 2 = 19
  EXPECT_TRUE(allPixels(box(), 0, 0, 19, 25, black));
  EXPECT_TRUE(showsWide(box(), 19, lcd, 1));
  EXPECT_TRUE(showsWide(box(), 33, lcd, 2));
  EXPECT_TRUE(showsNarrow(box(), 47, lcd, 2));
  EXPECT_TRUE(showsWide(box(), 52, lcd, 3));
  EXPECT_TRUE(showsWide(box(), 66, lcd, 4));
  EXPECT_TRUE(allPixels(box(), 80, 0, 20, 25, black));
}

// Eight wide cells (six digits, the blank, the P) and two colons: 8 x 14 + 2 x 5 = 122 pixels.
TEST_F(DrawCaption, CentredClockCountsBlankAndPButNotM) {
  widen(200);
  lcd.setAlignment(2);
  lcd.setCaption("03:45:12 PM");
  const int start = (200 - 122) / 2;  // 39
  EXPECT_TRUE(allPixels(box(), 0, 0, start, 25, black));
  struct Placed {
    int x;
    bool wide;
    int cell;
  };
  const Placed cells[] = {{39, true, 0},  {53, true, 3},  {67, false, 2},  {72, true, 4},
                          {86, true, 5},  {100, false, 2}, {105, true, 1}, {119, true, 2},
                          {133, true, 11}, {147, true, 13}};
  for (const Placed& p : cells)
    EXPECT_TRUE(p.wide ? showsWide(box(), p.x, lcd, p.cell) : showsNarrow(box(), p.x, lcd, p.cell)) << p.x;
  EXPECT_TRUE(allPixels(box(), 161, 0, 39, 25, black));
}

// A text wider than the box starts left of it, the offset truncated toward zero: (101 - 122) \ 2 = -10.
TEST_F(DrawCaption, CentredTooWideTextIsCutOnBothSides) {
  widen(101);
  lcd.setAlignment(2);
  lcd.setCaption("03:45:12 PM");
  EXPECT_TRUE(showsWide(box(), -10, lcd, 0));
  EXPECT_TRUE(showsWide(box(), 4, lcd, 3));
  EXPECT_TRUE(showsWide(box(), 70, lcd, 2));
  EXPECT_TRUE(showsWide(box(), 98, lcd, 13));  // the P, its right part cut off
}

TEST_F(DrawCaption, CommaIsAHighTickAndPointSitsLow) {
  lcd.setCaption("1,234");  // right-aligned: 4 at 85, 3 at 71, 2 at 57, comma at 52, 1 at 38
  EXPECT_TRUE(showsWide(box(), 38, lcd, 1));
  EXPECT_TRUE(showsNarrow(box(), 52, lcd, 4));
  EXPECT_TRUE(showsWide(box(), 57, lcd, 2));
  EXPECT_EQ(countPixels(box(), 52, 2, 5, 4, red), 9);  // the tick, lines 2 to 5
  EXPECT_TRUE(allPixels(box(), 52, 6, 5, 19, black));

  lcd.setCaption("3.5");  // 5 at 85, point at 80, 3 at 66
  EXPECT_TRUE(showsWide(box(), 66, lcd, 3));
  EXPECT_TRUE(showsNarrow(box(), 80, lcd, 0));
  EXPECT_TRUE(showsWide(box(), 85, lcd, 5));
  EXPECT_EQ(countPixels(box(), 80, 21, 5, 3, red), 9);  // the point, lines 21 to 23
  EXPECT_TRUE(allPixels(box(), 80, 0, 5, 21, black));
}

TEST_F(DrawCaption, CharactersWithoutACellLeaveTheBoxCleared) {
  lcd.setCaption("88");
  lcd.setCaption("M/");
  EXPECT_TRUE(allPixels(box(), 0, 0, 100, 25, black));
  EXPECT_EQ(lcd.Caption(), "M/");
}

// A caption's characters count once each, whatever their UTF-8 length: those without a cell take no
// room, so the centred text sits where it would without them.
TEST_F(DrawCaption, CharactersBeyondASCIITakeNoRoom) {
  lcd.setAlignment(2);
  lcd.setCaption("12:34");
  const Surface plain = box();
  for (const char* caption : {"1\xE2\x82\xAC" "2:34", "12:\xC3\x9C" "34\xE6\x97\xA5", "1\xC3" "2:34"}) {
    lcd.setCaption(caption);
    EXPECT_TRUE(box() == plain) << caption;
    EXPECT_EQ(lcd.Caption(), caption);
  }
}

TEST_F(DrawCaption, LowerCaseAAndPDrawTheLetters) {
  lcd.setAlignment(0);
  lcd.setCaption("aApP-");
  EXPECT_TRUE(showsWide(box(), 0, lcd, 12));
  EXPECT_TRUE(showsWide(box(), 14, lcd, 12));
  EXPECT_TRUE(showsWide(box(), 28, lcd, 13));
  EXPECT_TRUE(showsWide(box(), 42, lcd, 13));
  EXPECT_TRUE(showsWide(box(), 56, lcd, 10));
}

TEST_F(DrawCaption, UnlitSegmentsShowAsDimDotsOnlyWhenAskedFor) {
  lcd.setAlignment(0);
  lcd.setCaption(" ");
  EXPECT_TRUE(allPixels(box(), 0, 0, 100, 25, black));
  lcd.setShowUnlitSegments(vbTrue);  // redraws at once
  EXPECT_TRUE(showsWide(box(), 0, lcd, 11, 0));
  const uint32_t dim = rgb(192, 0, 0);
  EXPECT_EQ(box().pixel(2, 1), dim);  // segment a, x + y odd
  EXPECT_EQ(box().pixel(3, 1), black);
  EXPECT_EQ(box().pixel(12, 2), dim);  // segment b, x + y even
  EXPECT_EQ(countPixels(box(), 0, 0, 14, 25, red), 0);
  lcd.setShowUnlitSegments(vbFalse);
  EXPECT_TRUE(allPixels(box(), 0, 0, 100, 25, black));
}

TEST_F(DrawCaption, AlignmentSetRedrawsTheCaption) {
  lcd.setCaption("7");
  EXPECT_TRUE(showsWide(box(), 85, lcd, 7));
  lcd.setAlignment(0);
  EXPECT_TRUE(showsWide(box(), 0, lcd, 7));
  EXPECT_TRUE(allPixels(box(), 14, 0, 86, 25, black));
}

// An alignment outside 0 to 2 is stored; a caption then clears the box and draws no cell.
TEST_F(DrawCaption, UnknownAlignmentDrawsNoCell) {
  lcd.setCaption("8");
  lcd.setAlignment(5);
  EXPECT_EQ(lcd.Alignment(), 5);
  lcd.setCaption("88");
  EXPECT_TRUE(allPixels(box(), 0, 0, 100, 25, black));
}

}  // namespace
}  // namespace qv::test
