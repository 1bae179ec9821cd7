// PlotGraph's pixels on a small borderless picture box, W = 20 and H = 50 pixels.
#include "AppTestSupport.h"
#include "app/MemoryFigures.h"

namespace qv::test {
namespace {

constexpr int W = 20, H = 50;
constexpr uint32_t kBlack = 0, kGraphGreen = 0x00FF00, kTraceRed = 0x0000FF;

class PlotGraphTest : public AppTest {
 protected:
  struct GraphForm : Form {
    GraphForm() : Form("GraphForm") {}
    PictureBox& pic = add<PictureBox>("pic");
  } form;
  PictureBox& pic = form.pic;

  PlotGraphTest() {
    pic.setBorderStyle(0);
    pic.place(0, 0, W * 15, H * 15);
    pic.setBackColor(0);
    pic.setScaleMode(vbPixels);
  }
  void plot(int32_t x, int32_t y) { PlotGraph(pic, 1, x, y); }
  uint32_t at(int x, int y) const { return pic.image().pixel(x, y); }
};

TEST_F(PlotGraphTest, FirstCallDrawsHalfLineAndTraceFromTheTop) {
  plot(1, 40);
  EXPECT_EQ(at(W - 1, H / 2), kGraphGreen);
  EXPECT_EQ(at(W - 2, H / 2), kTraceRed);  // the trace is drawn over the half line
  EXPECT_EQ(at(W - 3, H / 2), kBlack);  // the half line covers the two new columns only
  EXPECT_EQ(at(W - 1, 45), kBlack);     // no grid column at X = 1
  EXPECT_EQ(at(W - 3, 0), kTraceRed);   // the trace starts at LastY = 0
  EXPECT_EQ(at(W - 2, 20), kTraceRed);
  EXPECT_EQ(at(W - 1, 40), kBlack);     // the end point is not drawn
  EXPECT_EQ(at(W - 1, 39), kTraceRed);
  EXPECT_EQ(lastGraphY(1), 40);
  EXPECT_EQ(pic.ForeColor(), kTraceRed);
}

TEST_F(PlotGraphTest, GridColumnEveryTenthStep) {
  struct Case {
    int32_t x;
    bool grid;
  } cases[] = {{0, true}, {10, true}, {110, true}, {5, false}, {117, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    pic.Cls();
    resetGraph();
    plot(c.x, 0);  // a trace along the top row keeps clear of the rows checked
    int green = 0;
    for (int y = 1; y < H; ++y) green += at(W - 1, y) == kGraphGreen;
    EXPECT_EQ(green, c.grid ? H - 1 : 1);  // without a grid only the half line
    EXPECT_EQ(at(W - 2, 10), kBlack);
  }
}

TEST_F(PlotGraphTest, ScrollsTwoPixelsLeftAndBlackensTheStrip) {
  plot(0, 10);
  pic.image().setPixel(3, 3, 0x123456);
  plot(1, 10);
  EXPECT_EQ(at(1, 3), 0x123456u);
  EXPECT_EQ(at(3, 3), kBlack);
  // The grid column of the first call moved two to the left; the new columns have none.
  EXPECT_EQ(at(W - 3, 40), kGraphGreen);
  EXPECT_EQ(at(W - 1, 40), kBlack);
  EXPECT_EQ(at(W - 2, 40), kBlack);
}

TEST_F(PlotGraphTest, ALoadOfZeroRunsTheTraceToTheBottomRow) {
  plot(1, H);
  EXPECT_EQ(at(W - 1, H - 1), kTraceRed);
  plot(2, H);  // along the row just below the picture: nothing of it shows
  EXPECT_EQ(at(W - 2, H - 1), kBlack);
  EXPECT_EQ(at(W - 1, H - 1), kBlack);
}

TEST_F(PlotGraphTest, EqualSamplesJoinWithoutAGap) {
  plot(1, 30);
  plot(2, 30);
  plot(3, 30);
  for (int x = W - 5; x <= W - 2; ++x) EXPECT_EQ(at(x, 30), kTraceRed) << x;
  EXPECT_EQ(at(W - 1, 30), kBlack);
}

TEST_F(PlotGraphTest, SeriesOutsideTheTableIsAnError) {
  EXPECT_THROW(PlotGraph(pic, kGraphSeries, 1, 1), RuntimeError);
}

// The graph lives only on the visible surface: hiding the window loses it, and the trace goes on
// from the last y.
TEST_F(AppTest, GraphComesBackBlackAfterHiding) {
  Main& form = start();
  advance(1000);
  const Surface& graph = form.picGraph1.image();
  auto lit = [&] {
    int n = 0;
    for (int y = 0; y < graph.height(); ++y)
      for (int x = 0; x < graph.width(); ++x) n += graph.pixel(x, y) != 0;
    return n;
  };
  ASSERT_GT(lit(), 0);
  form.ScanView.raiseClick();
  EXPECT_EQ(lit(), 0);
  host().clickTray(1, WM_LBUTTONUP);
  EXPECT_EQ(lit(), 0);
  advance(100);
  EXPECT_GT(lit(), 0);
}

}  // namespace
}  // namespace qv::test
