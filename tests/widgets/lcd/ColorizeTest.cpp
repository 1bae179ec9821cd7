// Recolouring the strip: the result of the five block transfers against the per-pixel rule.
#include <gtest/gtest.h>

#include "LcdFixture.h"

namespace qv::test {
namespace {

struct ColorPair {
  const char* name;
  uint32_t fore;
  uint32_t back;
};

constexpr ColorPair colorPairs[] = {
    {"redOnBlack", red, black},
    {"greenOnBlack", green, black},
    {"mixedBits", rgb(0x12, 0x9A, 0xF0), rgb(0xC3, 0x3C, 0x81)},
    {"whiteOnNavy", rgb(255, 255, 255), rgb(0, 0, 128)},
};

class ColorizeGlyphs : public LcdTest, public ::testing::WithParamInterface<ColorPair> {};

// Each strip pixel s becomes (back AND NOT s) OR (fore AND s) over its 24 RGB bits.
TEST_P(ColorizeGlyphs, EveryPixelCombinesTheColoursByTheStripBits) {
  const ColorPair& c = GetParam();
  lcd.setForeColor(c.fore);
  lcd.setBackColor(c.back);
  lcd.setContainer(&form.picBox);
  Surface strip(lcd::stripWidth, lcd::stripHeight);
  lcd::paintGlyphStrip(strip);
  const Surface& source = lcd.recoloredStrip();
  ASSERT_GE(source.width(), lcd::stripWidth);
  ASSERT_GE(source.height(), lcd::stripHeight);
  for (int y = 0; y < lcd::stripHeight; ++y)
    for (int x = 0; x < lcd::stripWidth; ++x) {
      const uint32_t s = strip.pixel(x, y);
      ASSERT_EQ(source.pixel(x, y), (c.back & ~s & 0xFFFFFFu) | (c.fore & s)) << x << ", " << y;
    }
}

// Colours set after binding are applied as well, the last one set winning.
TEST_P(ColorizeGlyphs, ColoursSetWhileBoundRecolour) {
  const ColorPair& c = GetParam();
  lcd.setContainer(&form.picBox);
  lcd.setForeColor(c.fore);
  lcd.setBackColor(c.back);
  const Surface& source = lcd.recoloredStrip();
  EXPECT_EQ(source.pixel(14 * 8 + 5, 25 + 1), c.fore);  // segment a of the 8
  EXPECT_EQ(source.pixel(14 * 8 + 5, 25 + 5), c.back);  // inside the 8
}

INSTANTIATE_TEST_SUITE_P(Colours, ColorizeGlyphs, ::testing::ValuesIn(colorPairs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LcdTest, GreenOnBlackGivesFullGreenLitAndDimGreenDots) {
  lcd.setForeColor(green);
  lcd.setContainer(&form.picBox);
  const Surface& source = lcd.recoloredStrip();
  EXPECT_EQ(source.pixel(14 * 8 + 2, 1), rgb(0, 255, 0));   // 8, segment a, dotted row
  EXPECT_EQ(source.pixel(14 * 11 + 2, 1), rgb(0, 192, 0));  // blank, segment a, a grey dot
  EXPECT_EQ(source.pixel(14 * 11 + 3, 1), rgb(0, 0, 0));    // blank, between the dots
  EXPECT_EQ(source.pixel(14 * 11 + 2, 26), rgb(0, 0, 0));   // blank, plain row
}

TEST_F(LcdTest, BindingPreparesTheBoxAndErasesItToTheBackColour) {
  form.picBox.setBackColor(rgb(9, 9, 9));
  form.picBox.Line(0, 0, 50, 10, rgb(200, 100, 50), LineShape::FilledBox);
  lcd.setBackColor(rgb(0, 0, 90));
  lcd.setContainer(&form.picBox);
  EXPECT_TRUE(form.picBox.AutoRedraw());
  EXPECT_EQ(form.picBox.ScaleMode(), vbPixels);
  EXPECT_EQ(form.picBox.BackColor(), rgb(0, 0, 90));
  EXPECT_TRUE(allPixels(box(), 0, 0, 100, 25, rgb(0, 0, 90)));
}

}  // namespace
}  // namespace qv::test
