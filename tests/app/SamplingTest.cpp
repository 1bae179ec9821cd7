// The sampling cycle against fixed figures: MemStats, the readouts, the meters' colours, the busy
// image, the date and time texts and the graph feed.
#include <limits>

#include "AppTestSupport.h"
#include "app/MemoryFigures.h"

#include "widgets/lcd/CLCD.h"

namespace qv::test {
namespace {

TEST(MemoryFigures, LoadsRoundHalvesToEven) {
  struct Case {
    int64_t total, free;
    int32_t load;
  } cases[] = {
      {33554432, 8388608, 75},
      {400, 110, 72},  // 72.5
      {400, 106, 74},  // 73.5
      {400, 0, 100},
      {400, 400, 0},
      {40, 17, 58},    // 57.5 exactly, which a double reads as 57.49999...
      {200, 91, 54},   // 54.5 exactly, which a double reads as 54.50000...1
      {0, 0, 0},  // no paging file: no load, shown as 0
      {int64_t{24} << 30, int64_t{6} << 30, 75},  // beyond 32 bits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.total) + " " + std::to_string(c.free));
    EXPECT_EQ(loadPercent(c.total, c.free), c.load);
  }
  constexpr int64_t max = std::numeric_limits<int64_t>::max();
  EXPECT_EQ(loadPercent(max, max), 0);
  EXPECT_EQ(loadPercent(max, 0), 100);
}

TEST(MemoryFigures, DateAndTimeTexts) {
  EXPECT_EQ(dateText({1996, 9, 11, 15, 7, 9}), "09-11-96");
  EXPECT_EQ(dateText({2000, 1, 2, 0, 0, 0}), "01-02-00");
  struct Case {
    int hour, minute, second;
    const char* text;
  } cases[] = {{0, 5, 0, "12:05:00 AM"}, {12, 0, 0, "12:00:00 PM"}, {15, 7, 9, "03:07:09 PM"},
               {11, 59, 59, "11:59:59 AM"}, {23, 0, 1, "11:00:01 PM"}};
  for (const Case& c : cases) EXPECT_EQ(timeText({2026, 1, 1, c.hour, c.minute, c.second}), c.text);
}

TEST_F(AppTest, RefreshFillsMemStatsFromTheSample) {
  start();
  memory.figures.totalVirtual = 400;
  memory.figures.availVirtual = 110;
  advance(2000);  // one scan period
  EXPECT_EQ(state().MemStats[0], 33554432);
  EXPECT_EQ(state().MemStats[1], 8388608);
  EXPECT_EQ(state().MemStats[6], 75);
  EXPECT_EQ(state().MemStats[7], 75);
  EXPECT_EQ(state().MemStats[8], 72);
  EXPECT_EQ(state().MemStats[9], 0);  // no paging file
  EXPECT_EQ(state().MemStats[10], 25165824);
  EXPECT_EQ(state().MemStats[11], 290);
  EXPECT_EQ(state().MemStats[12], 0);
}

TEST_F(AppTest, BusyImageOnlyDuringTheRefresh) {
  Main& form = start();
  int busySeen = 0, idleSeen = 0;
  memory.onSample = [&] {
    (form.ScanView.Picture() == form.Picture1.Picture() ? busySeen : idleSeen)++;
    EXPECT_TRUE(isTrue(state().ScanBusy) || form.ScanView.Picture() == form.Picture2.Picture());
  };
  advance(2000);
  memory.onSample = nullptr;
  EXPECT_EQ(busySeen, 1);  // Timer1's one sample
  EXPECT_GT(idleSeen, 0);  // the graph's samples are taken between refreshes
  EXPECT_EQ(form.ScanView.Picture(), form.Picture2.Picture());
  EXPECT_FALSE(isTrue(state().ScanBusy));
}

TEST_F(AppTest, HiddenWindowSamplesNothingAndKeepsTheIdleImage) {
  Main& form = start();
  form.ScanView.raiseClick();
  ASSERT_FALSE(isTrue(state().MainShown));
  const auto before = state().MemStats;
  const int32_t pos = state().GraphPos;
  memory.samples = 0;
  advance(10000);
  EXPECT_EQ(memory.samples, 0);
  EXPECT_EQ(state().MemStats, before);
  EXPECT_EQ(state().GraphPos, pos);
  EXPECT_EQ(form.ScanView.Picture(), form.Picture2.Picture());
}

TEST_F(AppTest, GraphPositionCyclesThrough118) {
  start();
  advance(1100);
  EXPECT_EQ(state().GraphPos, 11);
  advance(10700);
  EXPECT_EQ(state().GraphPos, 0);
  advance(100);
  EXPECT_EQ(state().GraphPos, 1);
}

TEST_F(AppTest, GraphYFromTheLoadAndScaleHeight) {
  Main& form = start();
  ASSERT_EQ(form.picGraph1.ScaleHeight(), 76);
  memory.setLoad(37);
  advance(100);
  EXPECT_EQ(state().GraphY, 48);  // 63 * 0.76 = 47.88
  memory.setLoad(100);
  advance(100);
  EXPECT_EQ(state().GraphY, 0);
}

TEST_F(AppTest, GraphLeavesMemStatsAlone) {
  Main& form = start();
  const auto before = state().MemStats;
  form.Option2.userSelect();
  memory.setAvailable(0);
  advance(100);
  EXPECT_EQ(state().GraphY, 0);  // physical load 100
  EXPECT_EQ(state().MemStats, before);
}

TEST_F(AppTest, NoPagingFileKeepsTheProgramRunning) {
  Main& form = start();
  form.Option4.userSelect();
  advance(2000);
  EXPECT_EQ(state().MemStats[9], 0);
  EXPECT_EQ(state().MemStats[12], 0);
  EXPECT_EQ(state().GraphY, 76);  // a load of 0 plots at the bottom
}

// The pixels of a readout box showing text, drawn by a fresh readout with the monitor's settings.
Surface expectedReadout(const PictureBox& like, const std::string& text) {
  return readoutPixels(
      like,
      [](CLCD& lcd) {
        lcd.setForeColor(kGreen);
        lcd.setShowUnlitSegments(vbFalse);
        lcd.setAutoSize(1);
        lcd.setFitToContainer(vbTrue);
      },
      text);
}

TEST_F(AppTest, ReadoutsShowTheirSlots) {
  Main& form = start();
  advance(2000);
  const struct {
    int box;
    const char* text;
  } cases[] = {{6, "25165824"}, {3, "33554432"}, {0, "8388608"}, {4, "2147352576"}, {5, "0"}, {8, "0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    EXPECT_EQ(form.Scan[c.box].image(), expectedReadout(form.Scan[c.box], c.text));
  }
  // Different figures draw differently, so the comparison above means something.
  EXPECT_NE(form.Scan[6].image(), expectedReadout(form.Scan[6], "25165825"));
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

TEST_F(AppTest, FiguresBeyond32BitsComeBackWhole) {
  // A 128 TiB address space with 1 GiB mapped: the figures go into MemStats whole.
  memory.figures.totalVirtual = uint64_t{1} << 47;
  memory.figures.availVirtual = (uint64_t{1} << 47) - (uint64_t{1} << 30);
  Main& form = start();
  EXPECT_EQ(state().MemStats[2], int64_t{1} << 47);
  EXPECT_EQ(state().MemStats[3], (int64_t{1} << 47) - (int64_t{1} << 30));
  EXPECT_EQ(state().MemStats[11], int64_t{1} << 30);
  EXPECT_EQ(form.Scan[4].image(), expectedReadout(form.Scan[4], "140737488355328"));
}

}  // namespace
}  // namespace qv::test
