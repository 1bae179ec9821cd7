// Recolouring the strip: the result of the five block transfers against the per-pixel rule.
#include <gtest/gtest.h>
#include <ostream>

#include "LcdFixture.h"

namespace qv::test {
namespace {

struct ColorPair {
  const char* name;
  uint32_t fore;
  uint32_t back;
};

void PrintTo(const ColorPair& c, std::ostream* os) {
  *os << c.name << std::hex << " (fore 0x" << c.fore << ", back 0x" << c.back << ")";
}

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

// A binding with the colours of the last recolouring keeps the strip, yet still erases its box;
// any change of either colour, bound or not, shows in the strip.
TEST_F(LcdTest, TheStripFollowsEveryColourChangeAcrossBindings) {
  Surface strip(lcd::stripWidth, lcd::stripHeight);
  lcd::paintGlyphStrip(strip);
  auto expectStrip = [&](uint32_t fore, uint32_t back, const char* step) {
    const Surface& source = lcd.recoloredStrip();
    for (int y = 0; y < lcd::stripHeight; ++y)
      for (int x = 0; x < lcd::stripWidth; ++x) {
        const uint32_t s = strip.pixel(x, y);
        ASSERT_EQ(source.pixel(x, y), (back & ~s & 0xFFFFFFu) | (fore & s)) << step << " at " << x << ", " << y;
      }
  };
  const uint32_t navy = rgb(0, 0, 128);
  lcd.setContainer(&form.picBox);
  expectStrip(red, black, "first binding");
  lcd.setCaption("88");
  lcd.setContainer(&form.picOther);
  lcd.setContainer(&form.picBox);
  expectStrip(red, black, "rebinding, same colours");
  EXPECT_EQ(form.picBox.image().pixel(form.picBox.pixelWidth() - 3, 2), black);
  for (int x = 0; x < form.picBox.pixelWidth(); ++x)
    ASSERT_EQ(form.picBox.image().pixel(x, form.picBox.pixelHeight() / 2), black) << "not erased at " << x;
  lcd.setBackColor(navy);
  expectStrip(red, navy, "new back colour");
  lcd.setContainer(&form.picOther);
  expectStrip(red, navy, "rebinding after the back colour");
  lcd.setForeColor(green);
  lcd.setContainer(&form.picBox);
  expectStrip(green, navy, "new fore colour");
  lcd.setBackColor(black);
  lcd.setForeColor(red);
  lcd.setContainer(&form.picOther);
  expectStrip(red, black, "back to the first colours");
}

// Readouts of the same colours draw from one strip; one in other colours has its own, and the
// first's strip keeps its colours.
TEST_F(LcdTest, ReadoutsOfTheSameColoursShareOneStrip) {
  CLCD other;
  lcd.setContainer(&form.picBox);
  other.setContainer(&form.picOther);
  EXPECT_EQ(&lcd.recoloredStrip(), &other.recoloredStrip());
  other.setForeColor(green);
  EXPECT_NE(&lcd.recoloredStrip(), &other.recoloredStrip());
  EXPECT_EQ(lcd.recoloredStrip().pixel(14 * 8 + 5, 25 + 1), red);
  EXPECT_EQ(other.recoloredStrip().pixel(14 * 8 + 5, 25 + 1), green);
  other.setForeColor(red);
  EXPECT_EQ(&lcd.recoloredStrip(), &other.recoloredStrip());
}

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
