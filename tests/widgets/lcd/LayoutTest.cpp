// The cell layout for AutoSize 0, 1 and 2: cell heights, widths and the container's height.
#include <gtest/gtest.h>
#include <ostream>

#include "LcdFixture.h"
#include "runtime/forms/RuntimeError.h"

namespace qv::test {
namespace {

// Places a picture box of known pixel size, binds it to a readout, sets a caption, then compares
// layout() and the drawn pixels with figures fixed in advance. One parameterised suite varies the
// height of a borderless box, the other the kind of border; the remaining tests each take one
// situation. Setting AutoSize only marks the layout stale, so cell heights are read after a
// setCaption. GoogleTest builds a new fixture for each test, so no state carries over.
struct WidthCase {
  int cellHeight;
  int wide;
  int narrow;
};

// GoogleTest finds this overload through the parameter's namespace and uses it to describe a
// failing case; without it the struct would be printed as raw bytes.
void PrintTo(const WidthCase& c, std::ostream* os) {
  *os << "cell height " << c.cellHeight << ", widths " << c.wide << "/" << c.narrow;
}

class CellWidths : public LcdTest, public ::testing::WithParamInterface<WidthCase> {};

// Widths are the height scaled by 14/25 and 5/25, rounded.
TEST_P(CellWidths, FollowTheCellHeight) {
  const WidthCase& c = GetParam();
  LcdTestForm::placeBox(form.picBox, 200, c.cellHeight, 0);
  lcd.setAutoSize(1);
  lcd.setContainer(&form.picBox);
  lcd.setCaption("8");
  const CLCD::CellLayout layout = lcd.layout();
  EXPECT_TRUE(layout.valid);
  EXPECT_EQ(layout.cellHeight, c.cellHeight);
  EXPECT_EQ(layout.wideWidth, c.wide);
  EXPECT_EQ(layout.narrowWidth, c.narrow);
  // The stretched 8 ends where its width says: its segment b reaches the cell's right part.
  const int left = 199 - c.wide;
  // The default alignment is right, with the last pixel column left free: in this 200-pixel box a
  // 10-pixel cell covers columns 189 to 198, so columns 0 to 188 must be background.
  EXPECT_TRUE(allPixels(box(), 0, 0, left, c.cellHeight, black));
  EXPECT_GT(countPixels(box(), left, 0, c.wide, c.cellHeight, red), 0);
}

INSTANTIATE_TEST_SUITE_P(WorkedValues, CellWidths,
                         ::testing::Values(WidthCase{17, 10, 3}, WidthCase{20, 11, 4}, WidthCase{21, 12, 4},
                                           WidthCase{25, 14, 5}, WidthCase{29, 16, 6}, WidthCase{50, 28, 10}));

// The border takes its width from both edges: AutoSize 0 makes the box 25 + 2 * border high,
// AutoSize 1 leaves 21 - 2 * border for the cells. With the 3D border that is 29 and 17.
struct BorderCase {
  const char* name;
  int border;  // 0 none, 1 flat fixed single, 2 3D fixed single
  int autoSize0Height;
  int autoSize1Cells;  // cells of a box 21 pixels high
};

void PrintTo(const BorderCase& c, std::ostream* os) { *os << c.name; }

class Borders : public LcdTest, public ::testing::WithParamInterface<BorderCase> {};

// With the form in inches, a height written in the wrong unit or a scale mode not put back would
// fail a check here.
TEST_P(Borders, AutoSize0SetsTheHeightInPixelsAndRestoresTheFormScale) {
  const BorderCase& c = GetParam();
  LcdTestForm::placeBox(form.picBox, 100, 40, c.border);
  form.setScaleMode(vbInches);
  lcd.setAutoSize(0);
  lcd.setContainer(&form.picBox);
  lcd.setCaption("1");
  EXPECT_EQ(form.picBox.pixelRect().height, c.autoSize0Height);
  EXPECT_EQ(form.ScaleMode(), vbInches);
  EXPECT_EQ(lcd.layout().cellHeight, 25);
  EXPECT_EQ(lcd.layout().wideWidth, 14);
}

TEST_P(Borders, AutoSize1FillsTheInnerHeight) {
  const BorderCase& c = GetParam();
  LcdTestForm::placeBox(form.picBox, 100, 21, c.border);
  lcd.setAutoSize(1);
  lcd.setContainer(&form.picBox);
  lcd.setCaption("1");
  EXPECT_EQ(lcd.layout().cellHeight, c.autoSize1Cells);
  EXPECT_EQ(form.picBox.pixelRect().height, 21);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Borders,
                         ::testing::Values(BorderCase{"none", 0, 25, 21}, BorderCase{"flat", 1, 27, 19},
                                           BorderCase{"threeD", 2, 29, 17}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LcdTest, ThreeDBox21HighGives17PixelCells10And3Wide) {
  LcdTestForm::placeBox(form.picBox, 113, 21, 2);
  lcd.setAutoSize(1);
  lcd.setContainer(&form.picBox);
  lcd.setCaption("0");
  EXPECT_EQ(lcd.layout().cellHeight, 17);
  EXPECT_EQ(lcd.layout().wideWidth, 10);
  EXPECT_EQ(lcd.layout().narrowWidth, 3);
}

// The box in the frame is 30 pixels high, which is 450 twips; at 15 twips per pixel the cells must
// come back to 30.
TEST_F(LcdTest, AutoSize1InsideAFrameTakesTheHeightInTwips) {
  lcd.setAutoSize(1);
  lcd.setContainer(&form.picInFrame);
  lcd.setCaption("0");
  EXPECT_EQ(lcd.layout().cellHeight, 30);
}

TEST_F(LcdTest, AutoSize1LaysOutAgainWhenTheHeightChanges) {
  lcd.setAutoSize(1);
  lcd.setContainer(&form.picBox);
  lcd.setCaption("1");
  EXPECT_EQ(lcd.layout().cellHeight, 25);
  // The caption stays the same, so the second setCaption has to notice the new height by itself:
  // 20 * 14 / 25 = 11.2, rounded to 11.
  form.picBox.setHeight(LcdTestForm::px(20));
  lcd.setCaption("1");
  EXPECT_EQ(lcd.layout().cellHeight, 20);
  EXPECT_EQ(lcd.layout().wideWidth, 11);
}

TEST_F(LcdTest, AutoSize2KeepsTheBoxAndItsLayout) {
  LcdTestForm::placeBox(form.picBox, 100, 40, 0);
  lcd.setAutoSize(2);
  lcd.setAlignment(0);
  lcd.setContainer(&form.picBox);
  lcd.setCaption("8");
  EXPECT_EQ(form.picBox.pixelRect().height, 40);
  EXPECT_EQ(lcd.layout().cellHeight, 25);
  EXPECT_TRUE(showsWide(box(), 0, lcd, 8));
  EXPECT_TRUE(allPixels(box(), 0, 25, 100, 15, black));  // background below the cells
  // Only AutoSize 1 follows the box's height.
  form.picBox.setHeight(LcdTestForm::px(60));
  lcd.setCaption("8");
  EXPECT_EQ(lcd.layout().cellHeight, 25);
}

TEST_F(LcdTest, SettingAutoSizeMarksTheLayoutStaleAndDrawsNothing) {
  lcd.setContainer(&form.picBox);
  lcd.setCaption("8");
  ASSERT_TRUE(lcd.layout().valid);
  const Surface before = box();
  lcd.setAutoSize(2);
  EXPECT_FALSE(lcd.layout().valid);
  EXPECT_EQ(box(), before);
}

// The container's height is kept as a 16-bit figure in its own units (twips here), so a box taller
// than 32767 twips overflows.
TEST_F(LcdTest, AHeightBeyondSixteenBitsRaisesOverflow) {
  // 2200 pixels * 15 = 33000 twips, past the limit; 2184 pixels (32760 twips) would still fit.
  LcdTestForm::placeBox(form.picBox, 20, 2200, 0);
  lcd.setContainer(&form.picBox);
  try {
    lcd.setCaption("1");
    // FAIL() leaves the test by returning, so the handler below sees only what setCaption throws.
    FAIL() << "no error raised";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), errOverflow);
  }
}

}  // namespace
}  // namespace qv::test
