// Fitting: with FitToContainer on, a text too wide for its box is drawn with narrower cells so that
// all of it shows; otherwise the drawing is the same as without fitting.
#include <gtest/gtest.h>

#include "LcdFixture.h"

namespace qv::test {
namespace {

// The memory readouts' box: 113 x 21 with a 3D border, so 109 x 17 inside and cells 10 and 3 wide.
class Fit : public LcdTest {
 protected:
  void SetUp() override {
    LcdTestForm::placeBox(form.picBox, 113, 21, 2);
    lcd.setAutoSize(1);
    lcd.setContainer(&form.picBox);
  }
  // The columns that hold at least one lit pixel.
  std::pair<int, int> litColumns() const {
    int first = -1, last = -1;
    for (int x = 0; x < box().width(); ++x)
      if (countPixels(box(), x, 0, 1, box().height(), red) > 0) {
        if (first < 0) first = x;
        last = x;
      }
    return {first, last};
  }
  // The box as the caption draws it with fitting off, then with fitting on (which stays on).
  std::pair<Surface, Surface> unfittedAndFitted(const char* text) {
    lcd.setFitToContainer(vbFalse);
    lcd.setCaption(text);
    const Surface unfitted = box();
    lcd.setFitToContainer(vbTrue);
    lcd.setCaption(text);
    return {unfitted, box()};
  }
};

// 11 eights take 110 pixels at the layout's widths; right-aligned text has 108 columns.
TEST_F(Fit, ElevenDigitsShowWholeInTheMemoryBox) {
  lcd.setFitToContainer(vbTrue);
  lcd.setCaption("88888888888");
  ASSERT_EQ(box().width(), 109);
  // The widest cell that fits is 9 pixels: the cells cover columns 9 to 107.
  EXPECT_TRUE(allPixels(box(), 0, 0, 9, 17, black));
  EXPECT_TRUE(allPixels(box(), 108, 0, 1, 17, black));
  for (int cell = 0; cell < 11; ++cell) {
    const int left = 9 + 9 * cell;
    // Every cell's top segment (source lines 1 to 3) is lit across its middle.
    EXPECT_EQ(box().pixel(left + 4, 1), red) << cell;
    EXPECT_GT(countPixels(box(), left, 0, 9, 17, red), 20) << cell;
  }
  const auto [first, last] = litColumns();
  EXPECT_GE(first, 9);
  EXPECT_LE(last, 107);
  EXPECT_EQ(lcd.layout().wideWidth, 10);  // the layout itself is unchanged
  EXPECT_EQ(lcd.layout().cellHeight, 17);
}

// Without fitting the first digit sits at 108 - 110 = -2 and loses its left part.
TEST_F(Fit, OffByDefaultTheTextIsCut) {
  lcd.setCaption("88888888888");
  const Surface unfitted = box();
  // Column 0 shows column 2 of the first 8: its segment a on line 1 but not its segment f.
  EXPECT_EQ(box().pixel(0, 1), red);
  EXPECT_TRUE(allPixels(box(), 108, 0, 1, 17, black));
  CLCD plain;  // a second object with the same settings draws the same
  plain.setAutoSize(1);
  plain.setContainer(&form.picBox);
  plain.setCaption("88888888888");
  EXPECT_EQ(box(), unfitted);
}

TEST_F(Fit, TextThatFitsIsDrawnAsWithoutFitting) {
  for (const char* text : {"12,345,678", "0.5", "03:45:12 PM"}) {
    for (const int16_t alignment : {0, 1, 2}) {
      lcd.setAlignment(alignment);
      const auto [unfitted, fitted] = unfittedAndFitted(text);
      EXPECT_EQ(fitted, unfitted) << text << " alignment " << alignment;
    }
  }
}

TEST_F(Fit, EveryAlignmentKeepsTheWholeTextInside) {
  lcd.setFitToContainer(vbTrue);
  // 13 wide cells and 4 commas: 142 pixels at the layout's widths.
  for (const int16_t alignment : {0, 1, 2}) {
    lcd.setAlignment(alignment);
    lcd.setCaption("8,888,888,888,888");
    const auto [first, last] = litColumns();
    EXPECT_GE(first, 1) << alignment;  // each 8's segment f starts one column into its cell
    EXPECT_LE(last, alignment == 1 ? 107 : 108) << alignment;
    // All thirteen 8s are there: each shows the left side of segment a as a lit column.
    int eights = 0;
    for (int x = 0; x < box().width(); ++x)
      if (box().pixel(x, 1) == red && (x == 0 || box().pixel(x - 1, 1) != red)) ++eights;
    EXPECT_EQ(eights, 13) << alignment;
  }
}

// 10 eights and 3 commas take exactly the box's 109 columns: a fit when left-aligned or centred, one
// column too many when right-aligned, which keeps its rightmost column empty.
TEST_F(Fit, ATextAsWideAsTheBoxFitsUnlessRightAligned) {
  const char* text = "8,888,888,888";
  for (const int16_t alignment : {0, 2}) {
    lcd.setAlignment(alignment);
    const auto [unfitted, fitted] = unfittedAndFitted(text);
    EXPECT_EQ(fitted, unfitted) << alignment;
  }
  lcd.setAlignment(1);
  lcd.setCaption(text);
  const auto [first, last] = litColumns();
  EXPECT_GE(first, 1);
  EXPECT_LE(last, 107);
}

}  // namespace
}  // namespace qv::test
