// The 32 transitions, stepped by hand on a 99-pixel board with the caption "AB" (L = 31, R = 67 on the
// strip): how long each runs, what its frames copy, and how its last frame relates to the still text or
// to a blank board, for all three border kinds.
#include <gtest/gtest.h>

#include "DisplayFixture.h"

namespace qv::test {
namespace {

using Access = ElectronicDisplayAccess;
// Marker colour, painted over the board so that pixels a frame has not written stand out.
constexpr uint32_t green = 0x00FF00;

struct Transition : DisplayFixture {
  explicit Transition(Border border = Border::None) : DisplayFixture(border) { blank = board(); }
  void start(int16_t code) {
    display->setEffect(code);
    display->setCaption("AB");
  }
  void showStill() {
    display->setEffect(1);
    display->setCaption("AB");
  }
  // Steps from p until the run ends; returns the step that ended it.
  int runFrom(int p = 1) {
    for (; p < 200; ++p) {
      display->Animate(static_cast<int16_t>(p));
      if (!running()) return p;
    }
    return -1;
  }
  // Draws steps first to last, whether the run ends among them or not.
  void step(int first, int last) {
    for (int p = first; p <= last; ++p) display->Animate(static_cast<int16_t>(p));
  }
  // The step that ends a run draws nothing: the board stays as the step before left it.
  ::testing::AssertionResult endsWithoutDrawingAt(int p) {
    const Surface before = board();
    display->Animate(static_cast<int16_t>(p));
    if (running()) return ::testing::AssertionFailure() << "still running after step " << p;
    if (!sameImage(board(), before)) return ::testing::AssertionFailure() << "step " << p << " drew";
    return ::testing::AssertionSuccess();
  }
  // Starts an exit on the still text (exits start at once, on what the board shows) and draws its
  // first step; returns the board as it was before.
  Surface firstStepOfExit(int16_t code) {
    showStill();
    const Surface shown = board();
    display->setEffect(code);
    display->Animate(1);
    return shown;
  }
  void paintBoard(uint32_t color) { form.board.image().fill(color); }
  Surface blank;
};

// The end step is the call that stops the run, not the number of frames drawn: effect 3 draws in
// steps 1 to 8 and only stops in step 9, while effect 19 still draws in its last step, 5.
TEST(ElectronicDisplayTransitions, EachCodeEndsAtItsStepAndRestoresInterval) {
  struct Case {
    int16_t code;
    int endStep;
    int intervalMs;
  } cases[] = {
      {2, 9, 100},  {3, 9, 100},  {4, 9, 100},  {5, 23, 1},   {6, 9, 100},  {7, 9, 100},  {8, 9, 100},
      {9, 24, 1},   {10, 9, 100}, {11, 9, 100}, {12, 9, 100}, {13, 12, 1},  {14, 9, 100}, {15, 9, 100},
      {16, 9, 100}, {17, 12, 1},  {18, 9, 100}, {19, 5, 1},   {20, 9, 100}, {21, 5, 1},   {22, 9, 125},
      {23, 4, 1},   {24, 5, 125}, {25, 3, 1},   {26, 9, 100}, {27, 7, 1},   {28, 9, 100}, {29, 6, 1},
      {30, 9, 125}, {31, 7, 1},   {32, 5, 125}, {33, 6, 1},
  };
  for (const auto& c : cases) {
    Transition t;
    // 7 differs from every interval in the table, so both the switch to the transition's own
    // interval and the return to the caller's are visible.
    t.display->setInterval(7);
    t.start(c.code);
    EXPECT_EQ(t.display->Interval(), c.intervalMs) << "effect " << c.code;
    // Without this, a run that never started would look like one that ended at step 1.
    EXPECT_TRUE(t.running());
    EXPECT_EQ(t.runFrom(), c.endStep) << "effect " << c.code;
    EXPECT_EQ(t.display->Interval(), 7) << "effect " << c.code;
  }
}

TEST(ElectronicDisplayTransitions, EntriesAndWipesEndOnTheStillText) {
  for (Border border : {Border::None, Border::Flat, Border::ThreeD}) {
    Transition t(border);
    t.showStill();
    const Surface still = t.board();
    for (int16_t code : {2, 3, 4, 5, 6, 7, 8, 9, 18, 19, 20, 21, 22, 23, 24, 25}) {
      // Each code starts from a cleared board, so the text left by the previous code cannot make
      // the comparison succeed. Rows that some effects never write are also blank this way.
      t.display->Cls();
      t.start(code);
      t.runFrom();
      if (code == 25 && border == Border::ThreeD) {
        // The one exception: the text lands one dot column further right.
        EXPECT_FALSE(sameImage(t.board(), still));
        // Column 32 here equals column 29 of the still text: three pixels, one dot column.
        EXPECT_TRUE(sameRegion(t.board(), 32, 0, still, 29, 0, 35, 27));
        continue;
      }
      EXPECT_TRUE(sameImage(t.board(), still)) << "effect " << code << ", border " << borderName(border);
    }
  }
}

TEST(ElectronicDisplayTransitions, ExitsAndErasersLeaveBlankCells) {
  for (Border border : {Border::None, Border::Flat, Border::ThreeD}) {
    for (int16_t code : {10, 11, 12, 13, 14, 15, 16, 17, 26, 27, 28, 29, 30, 31, 32, 33}) {
      // A new display for each code, because every exit needs the full still text to work on.
      Transition t(border);
      t.showStill();
      // Makes sure there is text to remove; on an empty board the final comparison would prove
      // nothing.
      ASSERT_FALSE(sameImage(t.board(), t.blank));
      t.display->setEffect(code);  // these start at once, on what the board shows
      EXPECT_TRUE(t.running());
      t.runFrom();
      EXPECT_TRUE(sameImage(t.board(), t.blank)) << "effect " << code << ", border " << borderName(border);
    }
  }
}

TEST(ElectronicDisplayTransitions, EntryFromTheTopShowsTheStripBottomRowsFirst) {
  Transition t;
  t.start(3);
  t.paintBoard(green);
  t.display->Animate(1);
  EXPECT_EQ(Access::mlTextLeft(*t.display), 31);
  EXPECT_EQ(Access::mlTextRight(*t.display), 67);
  EXPECT_TRUE(sameRegion(t.board(), 0, 0, t.strip(), 0, 21, 99, 3));
  EXPECT_EQ(t.board().pixel(50, 3), green);
  t.step(2, 8);
  EXPECT_TRUE(sameRegion(t.board(), 0, 0, t.strip(), 0, 0, 99, 24));
  EXPECT_EQ(t.board().pixel(50, 24), green) << "the bottom rows are never written";
  EXPECT_TRUE(t.endsWithoutDrawingAt(9));
}

TEST(ElectronicDisplayTransitions, EntryFromTheRightMovesThreePixelsPerStep) {
  Transition t;
  t.start(5);
  t.display->Animate(1);
  EXPECT_EQ(Access::mlOffset(*t.display), 2);
  EXPECT_TRUE(sameRegion(t.board(), 96, 0, t.strip(), 33, 0, 3, 27));
  t.step(2, 22);
  EXPECT_TRUE(sameRegion(t.board(), 33, 0, t.strip(), 33, 0, 66, 27));
  EXPECT_TRUE(t.endsWithoutDrawingAt(23));
}

TEST(ElectronicDisplayTransitions, WipeFromTheRightEndStillDrawsItsLastStep) {
  Transition t;
  t.start(19);
  t.step(1, 4);
  ASSERT_TRUE(t.running());
  t.paintBoard(green);
  t.display->Animate(5);
  EXPECT_FALSE(t.running());
  EXPECT_TRUE(sameRegion(t.board(), 22, 0, t.strip(), 22, 0, 67, 27));
  EXPECT_EQ(t.board().pixel(21, 5), green);
}

TEST(ElectronicDisplayTransitions, WipeFromBothEndsCopiesTwoSpans) {
  Transition t;
  t.start(23);
  t.paintBoard(green);
  t.display->Animate(1);
  EXPECT_TRUE(sameRegion(t.board(), 31, 0, t.strip(), 31, 0, 9, 27));
  EXPECT_TRUE(sameRegion(t.board(), 58, 0, t.strip(), 58, 0, 41, 27));
  EXPECT_EQ(t.board().pixel(30, 5), green);
  EXPECT_EQ(t.board().pixel(40, 5), green);
  EXPECT_EQ(t.board().pixel(57, 5), green);
  t.step(2, 3);
  EXPECT_TRUE(t.endsWithoutDrawingAt(4));
}

TEST(ElectronicDisplayTransitions, WipeFromTheMiddleRowsTakesFourFrames) {
  Transition t;
  t.start(24);
  t.paintBoard(green);
  t.step(1, 4);
  EXPECT_TRUE(t.running());
  EXPECT_TRUE(sameRegion(t.board(), 0, 3, t.strip(), 0, 3, 99, 21));
  EXPECT_EQ(t.board().pixel(50, 2), green);
  EXPECT_EQ(t.board().pixel(50, 24), green);
  t.display->Animate(5);
  EXPECT_FALSE(t.running());
}

TEST(ElectronicDisplayTransitions, WipeFromTheMiddleOutwardStartsAt48) {
  Transition t;
  t.start(25);
  t.paintBoard(green);
  t.display->Animate(1);
  // Each step widens the span by nine pixels on both sides of column 48: 39 to 56, then 30 to 65.
  EXPECT_TRUE(sameRegion(t.board(), 39, 0, t.strip(), 39, 0, 18, 27));
  EXPECT_EQ(t.board().pixel(38, 5), green);
  EXPECT_EQ(t.board().pixel(57, 5), green);
  t.display->Animate(2);
  EXPECT_TRUE(sameRegion(t.board(), 30, 0, t.strip(), 30, 0, 36, 27));
  EXPECT_EQ(t.board().pixel(29, 5), green);
  EXPECT_EQ(t.board().pixel(66, 5), green);
}

TEST(ElectronicDisplayTransitions, ExitTowardTheUpperRightMovesAndPatchesTheLeftEdge) {
  Transition t;
  const Surface shown = t.firstStepOfExit(12);
  EXPECT_TRUE(sameRegion(t.board(), 6, 0, shown, 0, 3, 93, 24));
  EXPECT_TRUE(sameRegion(t.board(), 0, 0, t.sheet(), 2, 0, 6, 27));
  EXPECT_TRUE(sameRegion(t.board(), 0, 24, shown, 0, 24, 99, 3)) << "the bottom rows keep their blank dots";
}

TEST(ElectronicDisplayTransitions, ExitToTheRightShiftsNinePixels) {
  Transition t;
  const Surface shown = t.firstStepOfExit(13);
  EXPECT_TRUE(sameRegion(t.board(), 9, 0, shown, 0, 0, 90, 27));
  EXPECT_TRUE(sameRegion(t.board(), 0, 0, t.sheet(), 2, 0, 9, 27));
}

TEST(ElectronicDisplayTransitions, EraserLaysBlankCellsFromTheRight) {
  Transition t;
  t.start(27);
  t.paintBoard(green);
  // Left edges at 99 - 18p. The board is five and a half cells wide, so the sixth cell starts at
  // -9 and only its right half lands on the board.
  const int cells[] = {81, 63, 45, 27, 9, -9};
  for (int p = 1; p <= 6; ++p) {
    t.display->Animate(static_cast<int16_t>(p));
    if (p == 1) {
      EXPECT_EQ(Access::mlOffset(*t.display), 3);
    }
    const int x = cells[p - 1];
    EXPECT_TRUE(sameRegion(t.board(), x, 0, t.strip(), 3, 0, 18, 27)) << "step " << p;
    // The last cell has no column to its left on the board to check.
    if (x > 0) {
      EXPECT_EQ(t.board().pixel(x - 1, 5), green) << "step " << p;
    }
  }
  EXPECT_TRUE(t.running());
  t.display->Animate(7);
  EXPECT_FALSE(t.running());
}

TEST(ElectronicDisplayTransitions, EntryFromUpperLeftOnA3DBoardUsesOffsetTwo) {
  Transition t(Border::ThreeD);
  t.start(2);
  t.step(1, 8);
  EXPECT_EQ(Access::mlOffset(*t.display), 2);
  EXPECT_TRUE(sameRegion(t.board(), 0, 0, t.strip(), 2, 0, 95, 24));
}

TEST(ElectronicDisplayTransitions, RunOnTheTimerEndsWithTheNotice) {
  Transition t;
  int notices = 0;
  t.form.registerRoutine(finishedRoutineName, [&](std::vector<Variant>&) {
    ++notices;
    return Variant();
  });
  // Both notice settings are made before the run starts, so they are in place when it ends.
  t.display->setNotifyWhenFinished(vbTrue);
  t.display->setNotifyDelay(2);
  t.start(22);
  // Nine ticks of 125 ms bring effect 22 to its end step, 9. The scroll timer is then off and the
  // notice timer has taken over.
  t.guard.host().virtualClock.advance(125 * 9);
  EXPECT_FALSE(t.display->workForm().timScroll.Enabled());
  EXPECT_TRUE(t.display->workForm().timNotify.Enabled());
  // The delay of 2 counts in seconds, so the notice is due after 2000 ms.
  t.guard.host().virtualClock.advance(2000);
  EXPECT_EQ(notices, 1);
  EXPECT_TRUE(sameRegion(t.board(), 31, 0, t.strip(), 31, 0, 36, 27));
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

// A step asked for directly, with no first step since the caption was set, still copies the caption
// from a composed strip: every pixel it draws is a lit dot, a dark dot or a grid mark of the
// display's colours, never the blank white of a strip nobody composed.
TEST(ElectronicDisplayTransitions, ALaterStepAskedForFirstCopiesTheComposedStrip) {
  for (int16_t code = 2; code <= 33; ++code) {
    for (int p : {2, 5, 17}) {
      Transition t;
      t.display->setForeColor(0x55FF7A);
      t.display->setBackColor(0x7A7A7A);
      const uint32_t grid = (0xC0C0C0 & 0x55FF7A) | (~0xC0C0C0u & 0xFFFFFF & 0x7A7A7A);
      t.start(code);
      t.display->Animate(static_cast<int16_t>(p));
      const Surface& image = t.board();
      int stray = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
          const uint32_t px = image.pixel(x, y) & 0xFFFFFF;
          if (px != 0x55FF7A && px != 0x7A7A7A && px != grid) ++stray;
        }
      EXPECT_EQ(stray, 0) << "effect " << code << ", step " << p;
    }
  }
}

}  // namespace
}  // namespace qv::test
