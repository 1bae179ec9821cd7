#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "app/Form1.h"
#include "app/MonitorState.h"
#include "FixedLoadSource.h"
#include "support/ScriptedHost.h"

namespace qv {
namespace {

class CompactMeter : public ::testing::Test {
 protected:
  CompactMeter() {
    guard.host().screenInfo = {800, 600, 96, 96};
  }

  // Opens a fresh window at this load, as the opener does.
  void open(int load) {
    memory.load = load;
    meter = std::make_unique<Form1>(state, memory);
    meter->onClosed = [this] {
      ++closedCalls;
      meter.reset();
    };
    meter->Show();
    state.MeterShown = vbTrue;
  }

  // How many pixels of a control's place on the form have each colour.
  std::map<uint32_t, int> coloursAt(const Control& control) const {
    std::map<uint32_t, int> counts;
    const PixelRect r = control.pixelRect();
    for (int y = r.y; y < r.y + r.height; ++y)
      for (int x = r.x; x < r.x + r.width; ++x) ++counts[meter->image().pixel(x, y)];
    return counts;
  }
  std::map<uint32_t, int> meterColours() const { return coloursAt(meter->Meter); }

  test::HostFixtureGuard guard;
  test::FixedLoadSource memory;
  MonitorState state;  // the opener's, which the window reads and marks
  std::unique_ptr<Form1> meter;
  int closedCalls = 0;
};

TEST_F(CompactMeter, OpensAtTheRightEdgeAboveTheBottom) {
  struct Case {
    ScreenInfo screen;
    double left, top;
  } cases[] = {
      // The window is 3495 x 630 twips of client area and a 3-pixel frame on each side.
      {{800, 600, 96, 96}, 12000 - 3585, 9000 - 720 * 1.6},  // 15 twips per pixel
      {{800, 600, 120, 120}, 9600 - 3567, 7200 - 702 * 1.6},  // 12 twips per pixel
      {{1920, 1080, 96, 96}, 28800 - 3585, 16200 - 720 * 1.6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen.widthPx);
    guard.host().screenInfo = c.screen;
    open(50);
    EXPECT_DOUBLE_EQ(meter->Left(), c.left);
    EXPECT_DOUBLE_EQ(meter->Top(), c.top);
    EXPECT_EQ(meter->clientWidthTwips(), 3495);
    EXPECT_EQ(meter->clientHeightTwips(), 630);
  }
}

TEST_F(CompactMeter, MeterTakesTheColourOfTheLoad) {
  constexpr uint32_t red = 0x0000FF, yellow = 0x00FFFF, green = 0x00FF00;
  struct Case {
    int load;
    uint32_t colour;
  } cases[] = {{85, yellow}, {90, red}, {70, green}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.load);
    open(c.load);
    EXPECT_EQ(state.MemStats[6], c.load);
    const auto colours = meterColours();
    for (uint32_t other : {red, yellow, green}) {
      if (other == c.colour) EXPECT_GT(colours.count(other) ? colours.at(other) : 0, 0);
      else EXPECT_EQ(colours.count(other), 0u);
    }
    EXPECT_FALSE(meter->Meter.Visible());
    // The title is painted as text in its place, in the form's text colour.
    EXPECT_FALSE(meter->Label1.Visible());
    const auto title = coloursAt(meter->Label1);
    EXPECT_GT(title.count(resolveColor(meter->ForeColor())), 0u);
  }
}

TEST_F(CompactMeter, KeepsItsValueWhileOpenAndAReopenShowsTheNewLoad) {
  open(40);
  const auto before = meterColours();
  memory.load = 95;
  guard.host().virtualClock.advance(60000);
  EXPECT_EQ(state.MemStats[6], 40);
  EXPECT_EQ(meterColours(), before);

  meter->raiseClick();
  ASSERT_EQ(meter, nullptr);
  open(95);
  EXPECT_EQ(state.MemStats[6], 95);
  EXPECT_GT(meterColours().count(0x0000FF), 0u);
}

TEST_F(CompactMeter, AClickOnAnyPartClosesAndReleasesIt) {
  enum Part { TheForm, TheMeter, TheTitle };
  for (Part part : {TheForm, TheMeter, TheTitle}) {
    SCOPED_TRACE(part);
    closedCalls = 0;
    open(50);
    Form1* window = meter.get();
    bool unloaded = false;
    // Watch the unload before the window goes away with its release.
    window->onClosed = [&, window] {
      unloaded = !window->Loaded();
      ++closedCalls;
      meter.reset();
    };
    if (part == TheForm) window->raiseClick();
    if (part == TheMeter) window->Meter.raiseClick();
    if (part == TheTitle) window->Label1.raiseClick();
    EXPECT_EQ(state.MeterShown, vbFalse);
    EXPECT_TRUE(unloaded);
    EXPECT_EQ(closedCalls, 1);
    EXPECT_EQ(meter, nullptr);
  }
}

TEST_F(CompactMeter, ALateClickOnAClosedWindowDoesNothing) {
  Form1 window(state, memory);
  int closed = 0;
  window.onClosed = [&] { ++closed; };
  window.Show();
  window.Meter.raiseClick();
  state.MeterShown = vbTrue;  // a new window is open meanwhile
  window.raiseClick();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(state.MeterShown, vbTrue);
}

}  // namespace
}  // namespace qv
