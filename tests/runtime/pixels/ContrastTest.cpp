// Contrast as the accessibility guidelines measure it, and the colour a fixed text colour takes to read
// on a face: same hue, the lightness nearest its own that reaches 4.5:1.
#include <gtest/gtest.h>

#include "runtime/pixels/Colors.h"
#include "runtime/pixels/Contrast.h"

namespace qv {
namespace {

TEST(Contrast, RatiosOfKnownPairs) {
  EXPECT_NEAR(contrastRatio(rgb(0, 0, 0), rgb(255, 255, 255)), 21.0, 1e-9);
  EXPECT_NEAR(contrastRatio(rgb(255, 255, 255), rgb(0, 0, 0)), 21.0, 1e-9);
  EXPECT_DOUBLE_EQ(contrastRatio(rgb(0x2B, 0x2B, 0x2B), rgb(0x2B, 0x2B, 0x2B)), 1.0);
  // The pair of the issue: pure blue on a dark button face.
  EXPECT_NEAR(contrastRatio(rgb(0, 0, 255), rgb(0x2B, 0x2B, 0x2B)), 1.648, 0.001);
  // And on the classic face, where it reads.
  EXPECT_NEAR(contrastRatio(rgb(0, 0, 255), rgb(0xC0, 0xC0, 0xC0)), 4.723, 0.001);
}

// For a primary text colour, the colours of its hue are the ones whose two other channels are equal:
// towards white they rise together, towards black the primary falls.
bool sameHueAsPrimary(uint32_t color, int primaryShift) {
  const int p = static_cast<int>(color >> primaryShift & 0xFF);
  const int a = static_cast<int>(color >> ((primaryShift + 8) % 24) & 0xFF);
  const int b = static_cast<int>(color >> ((primaryShift + 16) % 24) & 0xFF);
  return a == b && (p == 255 || a == 0);
}

// The colour one channel level nearer the text's own lightness, on the same line of the hue.
uint32_t oneLevelBack(uint32_t color, int primaryShift) {
  const int p = static_cast<int>(color >> primaryShift & 0xFF);
  const int other = static_cast<int>(color >> ((primaryShift + 8) % 24) & 0xFF);
  if (other > 0) {  // lighter than the primary itself: back means less of the other two
    const uint32_t o = static_cast<uint32_t>(other - 1);
    return 255u << primaryShift | o << ((primaryShift + 8) % 24) | o << ((primaryShift + 16) % 24);
  }
  return static_cast<uint32_t>(p + 1) << primaryShift;  // darker: back means more of the primary
}

TEST(Contrast, FixedColoursKeepTheirHueAndReachTheLeastContrastAtTheNearestLightness) {
  enum class Way { Same, Lighter, Darker };
  struct Case {
    const char* name;
    uint32_t text;
    int primaryShift;  // 0 red, 8 green, 16 blue
    uint32_t face;
    Way way;
  };
  const Case cases[] = {
      {"white", rgb(0, 0, 255), 16, rgb(255, 255, 255), Way::Same},
      {"classic grey", rgb(0, 0, 255), 16, rgb(0xC0, 0xC0, 0xC0), Way::Same},
      {"dark", rgb(0, 0, 255), 16, rgb(0x2B, 0x2B, 0x2B), Way::Lighter},
      {"black", rgb(0, 0, 255), 16, rgb(0, 0, 0), Way::Lighter},
      {"mid grey", rgb(0, 0, 255), 16, rgb(0x80, 0x80, 0x80), Way::Darker},
      {"steel blue", rgb(0, 0, 255), 16, rgb(0x30, 0x70, 0xB0), Way::Lighter},
      {"navy", rgb(0, 0, 255), 16, rgb(0, 0, 0x80), Way::Lighter},
      {"pale yellow", rgb(255, 0, 0), 0, rgb(0xFF, 0xFF, 0xE1), Way::Darker},
      {"dark, red text", rgb(255, 0, 0), 0, rgb(0x2B, 0x2B, 0x2B), Way::Lighter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const uint32_t got = readableOn(c.text, c.face);
    EXPECT_GE(contrastRatio(got, c.face), kReadableContrast);
    EXPECT_TRUE(sameHueAsPrimary(got, c.primaryShift)) << std::hex << got;
    switch (c.way) {
      case Way::Same: EXPECT_EQ(got, c.text); break;
      case Way::Lighter: EXPECT_GT(relativeLuminance(got), relativeLuminance(c.text)); break;
      case Way::Darker: EXPECT_LT(relativeLuminance(got), relativeLuminance(c.text)); break;
    }
    // Nearest: a level back towards the text's own colour does not read yet.
    if (got != c.text) {
      EXPECT_LT(contrastRatio(oneLevelBack(got, c.primaryShift), c.face), kReadableContrast) << std::hex << got;
    }
  }
}

TEST(Contrast, AFaceOfTheTextsOwnColourStillGetsAReadableText) {
  for (uint32_t face : {rgb(0, 0, 255), rgb(0x76, 0x76, 0x76), rgb(0, 255, 0)}) {
    SCOPED_TRACE(face);
    EXPECT_GE(contrastRatio(readableOn(face, face), face), kReadableContrast);
  }
}

}  // namespace
}  // namespace qv
