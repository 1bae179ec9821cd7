// The live icon's pixels: four bars in the meters' colours, crisp at every size.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/MeterColors.h"
#include "app/TrayMeterIcon.h"

namespace qv::test {
namespace {

// A 16-pixel icon written out by hand: loads 100 (red), 50 (green), 75 (yellow), 0. Bars 3 wide with
// 1 between from column 0, the spare column at the right, all 16 rows tall. G ground, T track, R/g/Y lit.
TEST(TrayMeterIcon, SixteenPixelsByHand) {
  const char* rows[16] = {
      "RRRGTTTGTTTGTTTG", "RRRGTTTGTTTGTTTG", "RRRGTTTGTTTGTTTG", "RRRGTTTGTTTGTTTG",
      "RRRGTTTGYYYGTTTG", "RRRGTTTGYYYGTTTG", "RRRGTTTGYYYGTTTG", "RRRGTTTGYYYGTTTG",
      "RRRGgggGYYYGTTTG", "RRRGgggGYYYGTTTG", "RRRGgggGYYYGTTTG", "RRRGgggGYYYGTTTG",
      "RRRGgggGYYYGTTTG", "RRRGgggGYYYGTTTG", "RRRGgggGYYYGTTTG", "RRRGgggGYYYGTTTG",
  };
  const Surface icon = drawTrayMeter({100, 50, 75, 0}, 16);
  ASSERT_EQ(icon.width(), 16);
  ASSERT_EQ(icon.height(), 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      uint32_t want = kTrayMeterGround;
      switch (rows[y][x]) {
        case 'T': want = kTrayMeterTrack; break;
        case 'R': want = meterRed; break;
        case 'g': want = meterGreen; break;
        case 'Y': want = meterYellow; break;
        default: break;
      }
      EXPECT_EQ(icon.pixel(x, y), want) << x << "," << y;
    }
}

// A low load still shows: each bar lights at least two pixels in its colour at the notification
// area's sizes, however small the share; 0 % is an empty track.
TEST(TrayMeterIcon, LowLoadsLightTwoPixelsAndNoLoadNone) {
  for (int size : {16, 22, 24}) {
    for (int64_t load : {0, 1, 5}) {
      SCOPED_TRACE(std::to_string(size) + " px at " + std::to_string(load) + " %");
      const Surface icon = drawTrayMeter({load, load, load, load}, size);
      const TrayMeterLayout layout = trayMeterLayout(size);
      for (int bar = 0; bar < 4; ++bar) {
        const int left = layout.left + bar * (layout.barWidth + layout.gap);
        int lit = 0;
        for (int y = 0; y < size; ++y)
          for (int x = left; x < left + layout.barWidth; ++x) lit += icon.pixel(x, y) == meterGreen;
        if (load == 0)
          EXPECT_EQ(lit, 0) << "bar " << bar;
        else
          EXPECT_GE(lit, 2) << "bar " << bar;
      }
    }
  }
  // The least lit rows count as a change of face: from 0 % to 1 % the icon is drawn anew.
  TrayMeterIcon live;
  live.take({0, 0, 0, 0});
  EXPECT_TRUE(live.take({1, 0, 0, 0}));
  EXPECT_FALSE(live.take({2, 0, 0, 0}));
}

TEST(TrayMeterIcon, EverySizeIsCrispAndShowsItsHeights) {
  const Loads loads{37, 88, 7, 95};
  for (int size : {16, 22, 24, 32, 48, 64, 20, 128}) {
    const Surface icon = drawTrayMeter(loads, size);
    const TrayMeterLayout layout = trayMeterLayout(size);
    const std::array<int, 4> heights = trayBarHeights(loads, size);
    // No smoothing: only the ground, the track and the four meter colours occur.
    std::set<uint32_t> colours;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) colours.insert(icon.pixel(x, y));
    for (uint32_t c : colours)
      EXPECT_TRUE(c == kTrayMeterGround || c == kTrayMeterTrack || c == meterGreen || c == meterYellow || c == meterRed)
          << size << ": " << std::hex << c;
    // Each bar's lit rows, counted up its middle column, are its height, in its load's colour.
    for (size_t i = 0; i < 4; ++i) {
      const int x = layout.left + static_cast<int>(i) * (layout.barWidth + layout.gap) + layout.barWidth / 2;
      int lit = 0;
      for (int y = 0; y < size; ++y) lit += icon.pixel(x, y) == meterFillColor(loads[i]);
      EXPECT_EQ(lit, heights[i]) << size << " bar " << i;
    }
    EXPECT_GE(layout.left, layout.margin) << size;
    EXPECT_LE(layout.left + 4 * layout.barWidth + 3 * layout.gap, size - layout.margin) << size;
  }
  EXPECT_EQ(trayBarHeights({100, 0, 50, 51}, 22), (std::array<int, 4>{22, 0, 11, 11}));
  EXPECT_EQ(trayBarHeights({150, -5, 0, 0}, 16), (std::array<int, 4>{16, 0, 0, 0}));  // out of range clamps
}

TEST(TrayMeterIcon, ANewFaceOnlyWhenABarOrItsColourChanges) {
  TrayMeterIcon icon;
  EXPECT_TRUE(icon.take({50, 50, 50, 50}));   // the first face
  EXPECT_FALSE(icon.take({50, 50, 50, 50}));
  EXPECT_TRUE(icon.take({51, 50, 50, 50}));   // one row more at 64 pixels
  EXPECT_TRUE(icon.take({70, 50, 50, 50}));
  EXPECT_TRUE(icon.take({71, 50, 50, 50}));   // same height at small sizes, but yellow now
  icon.forget();
  EXPECT_TRUE(icon.take({71, 50, 50, 50}));
}

}  // namespace
}  // namespace qv::test
