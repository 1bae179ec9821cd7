// Start-up, activation, shutdown and RefreshForm of the main window.
#include "AppTestSupport.h"
#include "runtime/forms/RuntimeError.h"

namespace qv::test {
namespace {

TEST_F(AppTest, StartsWithLayoutDefaultsWithoutSettings) {
  Main& form = start();
  EXPECT_EQ(form.Left(), 5115);
  EXPECT_EQ(form.Top(), 2010);
  EXPECT_TRUE(form.Visible());
  EXPECT_TRUE(isTrue(state().MainShown));
  EXPECT_EQ(state().settings.ScanRate(), 2);
  EXPECT_EQ(form.Text1.Text(), "2");
  EXPECT_EQ(form.VScroll1.Value(), 2);
  EXPECT_EQ(form.Timer1.Interval(), 2000);
  EXPECT_EQ(state().settings.GraphOption, 1);
  EXPECT_TRUE(form.Option1.Value());
  EXPECT_FALSE(form.Option2.Value() || form.Option3.Value() || form.Option4.Value());
  EXPECT_EQ(form.Check1.Value(), 0);
  EXPECT_EQ(form.Check2.Value(), 0);
  EXPECT_EQ(form.picGraph1.ScaleMode(), vbPixels);
}

TEST_F(AppTest, IdentificationLinesFromTheProbes) {
  Main& form = start();
  EXPECT_EQ(form.Label2[0].Caption(), "Ada Owner");
  EXPECT_EQ(form.Label2[1].Caption(), "Not listed...");
  EXPECT_EQ(form.Label2[2].Caption(), "2  Pentium  Processor");
  EXPECT_EQ(form.Label2[3].Caption(), "Linux");
  EXPECT_EQ(form.Label2[4].Caption(), "Build:  5");
  EXPECT_EQ(form.Label2[5].Caption(), "Version:  6.01");
}

TEST_F(AppTest, Text1RefusesTyping) {
  Main& form = start();
  EXPECT_TRUE(form.Text1.ReadOnly());
  EXPECT_FALSE(form.Text1.userEdit("9"));
  EXPECT_EQ(form.Text1.Text(), "2");
  EXPECT_EQ(state().settings.ScanRate(), 2);
}

// The count is checked at zero first, so the one quit call afterwards can only come from the close
// request, which must also unload the form.
TEST_F(AppTest, ClosingTheWindowEndsTheProgram) {
  Main& form = start();
  ASSERT_EQ(host().quitCalls, 0);
  form.closeRequested();
  EXPECT_EQ(host().quitCalls, 1);
  EXPECT_FALSE(form.Loaded());
}

// Hiding and showing again activates the window, which overrides the dragged position with the
// start-up one.
TEST_F(AppTest, ActivationPutsTheWindowBackAtItsStartUpPlace) {
  Main& form = start();
  form.windowMoved(300, 450);  // the user drags it
  form.Hide();
  form.Show();
  EXPECT_EQ(form.Left(), 5115);
  EXPECT_EQ(form.Top(), 2010);
}

TEST_F(AppTest, RefreshFormPassesOverControlsWithoutRefresh) {
  Main& form = start();
  // The timers have no Refresh; the call must still get through every control and raise nothing.
  EXPECT_THROW(form.Timer1.Refresh(), RuntimeError);
  EXPECT_NO_THROW(form.RefreshForm(form));
  // By name the call must work with the form as argument, and also in another letter case with no
  // argument at all.
  EXPECT_NO_THROW(CallByName(form, "RefreshForm", VbCallType::Method, {Variant(form)}));
  EXPECT_NO_THROW(CallByName(form, "refreshform", VbCallType::Method, {}));
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

TEST_F(AppTest, GraphChoiceOutsideTheRangeSelectsNoButton) {
  writeSettings("[Quorvane]\nGraphOption=7\n");
  Main& form = start();
  EXPECT_FALSE(form.Option1.Value() || form.Option2.Value() || form.Option3.Value() || form.Option4.Value());
  state().GraphY = 33;
  advance(300);
  EXPECT_EQ(state().GraphY, 33);  // no figure to graph: the trace runs on at the same height
  EXPECT_EQ(state().GraphPos, 3);
}

TEST_F(AppTest, ActivationAppliesTheOptions) {
  writeSettings("[Quorvane]\nOnTop=-1\nStartMin=0\nScanRate=5\nGraphOption=4\n");
  Main& form = start();
  EXPECT_EQ(form.Check1.Value(), 1);
  EXPECT_EQ(form.Check2.Value(), 0);
  ASSERT_FALSE(host().topmostCalls.empty());
  EXPECT_EQ(host().topmostCalls.back(), (std::pair<Form*, bool>{&form, true}));
  EXPECT_EQ(form.Timer1.Interval(), 5000);
  EXPECT_EQ(form.Text1.Text(), "5");
  EXPECT_TRUE(form.Option4.Value());
}

// The click on ScanView hides the window to the tray, and the right button on the icon opens the
// meter window. With that still open, closing the main window must quit exactly once.
TEST_F(AppTest, ClosingWithTheMeterWindowOpenEndsTheProgram) {
  Main& form = start();
  form.ScanView.raiseClick();
  host().clickTray(1, WM_RBUTTONUP);
  form.Show();
  form.closeRequested();
  EXPECT_EQ(host().quitCalls, 1);
}

}  // namespace
}  // namespace qv::test
