// The option handlers: scan rate, graph choice, Stay On Top and Start Minimized.
#include "AppTestSupport.h"

namespace qv::test {
namespace {

TEST_F(AppTest, ScrollBarSetsTheScanRate) {
  Main& form = start();
  form.VScroll1.setValue(1);
  ASSERT_EQ(state().settings.ScanRate(), 1);
  form.VScroll1.userStep(1);  // the lower arrow lengthens the period
  EXPECT_EQ(form.Text1.Text(), "2");
  EXPECT_EQ(state().settings.ScanRate(), 2);
  EXPECT_EQ(form.Timer1.Interval(), 2000);
  form.VScroll1.setValue(60);
  form.VScroll1.userStep(1);
  EXPECT_EQ(form.VScroll1.Value(), 60);
  EXPECT_EQ(state().settings.ScanRate(), 60);
  EXPECT_EQ(form.Timer1.Interval(), 60000);
}

TEST_F(AppTest, StayOnTopChangesTheWindowOrderOnly) {
  Main& form = start();
  host().topmostCalls.clear();
  form.Check1.userToggle();
  EXPECT_TRUE(isTrue(state().settings.StayOnTop));
  ASSERT_FALSE(host().topmostCalls.empty());
  EXPECT_EQ(host().topmostCalls.back(), (std::pair<Form*, bool>{&form, true}));
  form.Check1.userToggle();
  EXPECT_FALSE(isTrue(state().settings.StayOnTop));
  EXPECT_EQ(host().topmostCalls.back(), (std::pair<Form*, bool>{&form, false}));
  EXPECT_EQ(form.Left(), 5115);
  EXPECT_EQ(form.Top(), 2010);
}

TEST_F(AppTest, StartMinimizedWaitsForTheNextStart) {
  Main& form = start();
  form.Check2.userToggle();
  EXPECT_TRUE(isTrue(state().settings.StartMinimized));
  EXPECT_TRUE(form.Visible());
  EXPECT_TRUE(host().trayIcons.empty());
}

TEST_F(AppTest, GraphChoiceContinuesTheTrace) {
  Main& form = start();
  memory.setLoad(40);  // y 46 (45.6)
  advance(300);
  memory.figures.totalPageFile = 100;
  memory.figures.availPageFile = 75;  // paging load 25: y 57
  form.Option4.userSelect();
  EXPECT_EQ(state().settings.GraphOption, 4);
  EXPECT_EQ(state().GraphY, 46);  // nothing changes before the next step
  advance(100);
  EXPECT_EQ(state().GraphY, 57);
  const Surface& graph = form.picGraph1.image();
  const int w = graph.width();
  EXPECT_EQ(graph.pixel(w - 3, 46), 0x0000FFu);  // joined to the last point of the total load
  EXPECT_EQ(graph.pixel(w - 5, 46), 0x0000FFu);  // the earlier trace, moved left
}

}  // namespace
}  // namespace qv::test
