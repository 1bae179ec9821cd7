// The notification area: sending the window there, the icon's messages, and the desktop without one.
#include "AppTestSupport.h"
#include "runtime/forms/App.h"

namespace qv::test {
namespace {

TEST_F(AppTest, ScanViewClickSendsTheWindowToTheTray) {
  Main& form = start();
  form.ScanView.raiseClick();
  const TrayIcon* icon = host().tray(1);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->tip, "Quorvane 95 Pro");
  EXPECT_EQ(icon->pictureHandle, form.Icon()->Handle());
  EXPECT_FALSE(form.Visible());
  EXPECT_FALSE(isTrue(state().MainShown));
  ASSERT_FALSE(host().taskVisibleCalls.empty());
  EXPECT_FALSE(host().taskVisibleCalls.back());
  EXPECT_EQ(form.mTray.cbSize, 88);
  EXPECT_EQ(form.mTray.uFlags, 7);
  EXPECT_EQ(form.mTray.uCallbackMessage, 512);
  EXPECT_EQ(form.mTray.hWnd, form.pichook.hWnd());
}

class TrayRestoreTest : public AppTest, public ::testing::WithParamInterface<double> {};

// A left release arrives at pichook as X = 514 pixels in twips: 7710 at 15, 6168 at 12 twips per pixel.
TEST_P(TrayRestoreTest, LeftReleaseRestoresAtTheStartUpPlace) {
  setDpi(GetParam());
  Main& form = start();
  const double left = form.Left(), top = form.Top();
  form.windowMoved(600, 900);  // dragged before it was hidden
  form.ScanView.raiseClick();
  ASSERT_FALSE(form.Visible());
  form.pichook.raiseMouseMove(0, 0, GetParam() == 96.0 ? 7710 : 6168, 0);
  EXPECT_TRUE(form.Visible());
  EXPECT_TRUE(isTrue(state().MainShown));
  EXPECT_EQ(host().tray(1), nullptr);
  EXPECT_EQ(form.Left(), left);
  EXPECT_EQ(form.Top(), top);
}

INSTANTIATE_TEST_SUITE_P(Densities, TrayRestoreTest, ::testing::Values(96.0, 120.0),
                         [](const auto& info) { return info.param == 96.0 ? "tpp15" : "tpp12"; });

TEST_F(AppTest, TrayIconClickReachesPichook) {
  setDpi(120);
  Main& form = start();
  form.ScanView.raiseClick();
  host().clickTray(1, WM_LBUTTONUP);
  EXPECT_TRUE(form.Visible());
}

TEST_F(AppTest, DoubleClickRestoresOnTheFirstRelease) {
  Main& form = start();
  form.ScanView.raiseClick();
  host().clickTray(1, WM_LBUTTONUP);
  ASSERT_TRUE(form.Visible());
  form.windowMoved(600, 900);
  // The rest of the double click finds no icon left.
  host().clickTray(1, WM_LBUTTONDBLCLK);
  host().clickTray(1, WM_LBUTTONUP);
  EXPECT_EQ(form.Left(), 600);
  EXPECT_EQ(form.Top(), 900);
  EXPECT_TRUE(isTrue(state().MainShown));
}

TEST_F(AppTest, PressingWithoutReleasingChangesNothing) {
  Main& form = start();
  form.ScanView.raiseClick();
  for (int32_t message : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_RBUTTONDBLCLK})
    host().clickTray(1, message);
  EXPECT_FALSE(form.Visible());
  EXPECT_FALSE(isTrue(state().MainShown));
  EXPECT_NE(host().tray(1), nullptr);
  EXPECT_EQ(form.meterWindow(), nullptr);
}

TEST_F(AppTest, WithoutATrayTheWindowStaysShown) {
  host().trayIsAvailable = false;
  Main& form = start();
  form.ScanView.raiseClick();
  EXPECT_TRUE(form.Visible());
  EXPECT_TRUE(isTrue(state().MainShown));
  EXPECT_TRUE(host().trayIcons.empty());
  const int calls = memory.samples;
  advance(2000);
  EXPECT_GT(memory.samples, calls);  // the timers go on
}

// Hidden, no timer wakes the program; back on screen the date and graph timers tick in their old
// phase (Timer2 every whole second, Timer3 every 100 ms from start-up), and Timer1 counts afresh
// from the activation that sets its interval.
TEST_F(AppTest, TimersSleepWhileHiddenAndComeBackInPhase) {
  writeSettings("[Quorvane]\nScanRate=1\n");
  Main& form = start();
  VirtualClock& clock = host().virtualClock;
  const int64_t started = clock.elapsedMs();
  advance(1250);
  form.ScanView.raiseClick();
  ASSERT_FALSE(isTrue(state().MainShown));
  for (Timer* timer : {&form.Timer1, &form.Timer2, &form.Timer3}) EXPECT_FALSE(clock.armed(*timer)) << timer->Name();
  memory.samples = 0;
  advance(4321);  // 5571 ms after start-up
  EXPECT_EQ(memory.samples, 0);

  std::vector<std::pair<std::string, int64_t>> ticks;
  for (Timer* timer : {&form.Timer1, &form.Timer2, &form.Timer3}) {
    auto handler = timer->onTimer;
    timer->onTimer = [&ticks, &clock, started, timer, handler] {
      ticks.emplace_back(timer->Name(), clock.elapsedMs() - started);
      handler();
    };
  }
  host().clickTray(1, WM_LBUTTONUP);
  ASSERT_TRUE(isTrue(state().MainShown));
  for (Timer* timer : {&form.Timer1, &form.Timer2, &form.Timer3}) EXPECT_TRUE(clock.armed(*timer)) << timer->Name();
  advance(1000);
  const std::vector<std::pair<std::string, int64_t>> expected{
      {"Timer3", 5600}, {"Timer3", 5700}, {"Timer3", 5800}, {"Timer3", 5900}, {"Timer2", 6000},
      {"Timer3", 6000}, {"Timer3", 6100}, {"Timer3", 6200}, {"Timer3", 6300}, {"Timer3", 6400},
      {"Timer3", 6500}, {"Timer1", 6571}};
  EXPECT_EQ(ticks, expected);
  EXPECT_GT(memory.samples, 0);
}

TEST_F(AppTest, StartMinimizedStartsInTheTray) {
  writeSettings("[Quorvane]\nStartMin=-1\n");
  Main& form = start();
  EXPECT_FALSE(form.Visible());
  EXPECT_FALSE(isTrue(state().MainShown));
  ASSERT_NE(host().tray(1), nullptr);
  EXPECT_EQ(host().tray(1)->tip, "Quorvane 95 Pro");
  memory.samples = 0;
  advance(3000);
  EXPECT_EQ(memory.samples, 0);
  host().clickTray(1, WM_LBUTTONUP);
  EXPECT_TRUE(form.Visible());
  EXPECT_EQ(form.Left(), 5115);
  advance(2000);
  EXPECT_GT(memory.samples, 0);
}

TEST_F(AppTest, StartMinimizedWithoutATrayStaysOnScreen) {
  host().trayIsAvailable = false;
  writeSettings("[Quorvane]\nStartMin=-1\n");
  Main& form = start();
  EXPECT_TRUE(form.Visible());
  EXPECT_TRUE(isTrue(state().MainShown));
}

// An area that answers the icon's registration later: until it does, the window stays as it is (on
// screen after a click or an iconify, not yet shown when started minimized); taken, the window goes;
// refused (or unanswered in time), the icon goes and the window is on screen, as with no area at all.
TEST_F(AppTest, TheWindowGoesOnlyOnceTheAreaHasTakenTheIcon) {
  enum class Send { Click, Iconify, StartMinimized };
  for (Send send : {Send::Click, Send::Iconify, Send::StartMinimized}) {
    for (TrayPlacement answer : {TrayPlacement::Shown, TrayPlacement::Refused}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(send)) + (answer == TrayPlacement::Shown ? " taken" : " refused"));
      main.reset();
      host().trayIcons.clear();
      host().trayChangesAreReported = true;
      host().trayPlacementAnswer = TrayPlacement::Pending;
      writeSettings(send == Send::StartMinimized ? "[Quorvane]\nStartMin=-1\n" : "[Quorvane]\n");
      Main& form = start();
      if (send == Send::Click) form.ScanView.raiseClick();
      if (send == Send::Iconify) form.windowMinimized();
      ASSERT_NE(host().tray(1), nullptr) << "the icon is added at once";
      EXPECT_EQ(form.Visible(), send != Send::StartMinimized) << "waiting, the window stays as it was";
      host().trayChanged();  // a notice with the answer still pending changes nothing
      EXPECT_EQ(form.Visible(), send != Send::StartMinimized);

      host().trayPlacementAnswer = answer;
      host().trayChanged();
      const bool taken = answer == TrayPlacement::Shown;
      EXPECT_EQ(form.Visible(), !taken);
      EXPECT_EQ(isTrue(state().MainShown), !taken);
      EXPECT_EQ(host().tray(1) != nullptr, taken);
      if (!taken) {
        EXPECT_EQ(form.Left(), 5115) << "at its place";
        const int calls = memory.samples;
        advance(2000);
        EXPECT_GT(memory.samples, calls) << "the timers go on";
        continue;
      }
      // Hidden there, an icon the area holds no more (a new area refused it) brings the window back.
      host().trayPlacementAnswer = TrayPlacement::Refused;
      host().trayChanged();
      EXPECT_TRUE(form.Visible());
      EXPECT_EQ(host().tray(1), nullptr);
    }
  }
}

// A host still finding out whether there is an area (its bus has yet to answer): the window waits as
// it would for the area's answer, then goes there, or shows where there is none.
TEST_F(AppTest, TheWindowWaitsForTheHostToKnowWhetherThereIsAnArea) {
  for (bool startMinimized : {false, true}) {
    for (bool area : {true, false}) {
      SCOPED_TRACE(std::string(startMinimized ? "started minimized" : "clicked") + (area ? ", an area" : ", none"));
      main.reset();
      host().trayIcons.clear();
      host().trayChangesAreReported = true;
      host().trayIsKnown = false;
      host().trayIsAvailable = false;
      writeSettings(startMinimized ? "[Quorvane]\nStartMin=-1\n" : "[Quorvane]\n");
      Main& form = start();
      if (!startMinimized) form.ScanView.raiseClick();
      EXPECT_EQ(form.Visible(), !startMinimized);
      EXPECT_EQ(host().tray(1), nullptr);
      host().trayIsKnown = true;
      host().trayIsAvailable = area;
      host().trayChanged();
      EXPECT_EQ(form.Visible(), !area);
      EXPECT_EQ(host().tray(1) != nullptr, area);
    }
  }
  host().trayIsKnown = true;
}

TEST_F(AppTest, TwoRightReleasesOpenOneMeterWindow) {
  Main& form = start();
  form.ScanView.raiseClick();
  host().clickTray(1, WM_RBUTTONUP);
  Form* meter = form.meterWindow();
  ASSERT_NE(meter, nullptr);
  EXPECT_TRUE(meter->Visible());
  EXPECT_TRUE(isTrue(state().MeterShown));
  host().clickTray(1, WM_RBUTTONUP);
  EXPECT_EQ(form.meterWindow(), meter);
  EXPECT_FALSE(form.Visible());  // the main window stays in the tray
}

TEST_F(AppTest, AClosedMeterWindowGivesWayToAFreshOne) {
  Main& form = start();
  form.ScanView.raiseClick();
  // Each meter window takes the load of the moment it opens: 20 % of the machine in use, then 95 %.
  memory.setLoad(20);
  host().clickTray(1, WM_RBUTTONUP);
  EXPECT_EQ(state().MemStats[6], 20);
  ASSERT_NE(form.meterWindow(), nullptr);
  form.meterWindow()->raiseClick();
  EXPECT_FALSE(isTrue(state().MeterShown));
  EXPECT_EQ(form.meterWindow(), nullptr);
  memory.setLoad(95);
  host().clickTray(1, WM_RBUTTONUP);
  ASSERT_NE(form.meterWindow(), nullptr);
  EXPECT_TRUE(form.meterWindow()->Visible());
  EXPECT_EQ(state().MemStats[6], 95);  // the new window's Load took the load of this moment
}

}  // namespace
}  // namespace qv::test
