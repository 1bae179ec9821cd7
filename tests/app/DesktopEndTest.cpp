// The desktop ending the program and the window that must never be lost: the session's end saves
// what the close box saves, the notification area going away brings the window back, and a window
// the window manager iconifies goes to the notification area or comes back.
#include <fstream>
#include <iterator>

#include "AppTestSupport.h"
#include "app/Session.h"

namespace qv::test {
namespace {

class DesktopEndTest : public AppTest {
 protected:
  std::string settingsText() {
    std::ifstream in(std::string(std::getenv("XDG_CONFIG_HOME")) + "/Quorvane.ini");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Options away from their defaults, as the user would set them.
  void changeOptions(Main& form) {
    form.Check1.setValue(1);
    form.Check2.setValue(1);
    form.Option3.setValue(true);
    form.VScroll1.setValue(7);
    form.windowMoved(30000, 1500);
  }
  // Back on screen where it was, its icon gone.
  void expectBack(Main& form, double left, double top) {
    EXPECT_TRUE(form.Visible());
    EXPECT_TRUE(isTrue(state().MainShown));
    EXPECT_EQ(host().tray(1), nullptr);
    EXPECT_EQ(form.Left(), left);
    EXPECT_EQ(form.Top(), top);
  }
  void expectSaved() {
    const std::string saved = settingsText();
    for (const char* line : {"OnTop=-1", "StartMin=-1", "GraphOption=3", "ScanRate=7", "Left=30000", "Top=1500"})
      EXPECT_NE(saved.find(line), std::string::npos) << line << " missing from\n" << saved;
  }
};

TEST_F(DesktopEndTest, TheSessionsEndSavesAsTheCloseBoxDoes) {
  for (bool inTray : {false, true}) {
    SCOPED_TRACE(inTray ? "hidden in the notification area" : "on screen");
    writeSettings("");
    host().quitCalls = 0;
    Main& form = start();
    changeOptions(form);
    if (inTray) form.ScanView.raiseClick();
    ASSERT_EQ(form.Visible(), !inTray);
    form.endSession();
    EXPECT_FALSE(form.Loaded());
    EXPECT_EQ(host().quitCalls, 1);
    expectSaved();
    // Once more (a second signal, then the event loop's end): nothing runs twice.
    form.endSession();
    EXPECT_EQ(host().quitCalls, 2) << "only quits";
    main.reset();
  }
}

TEST_F(DesktopEndTest, CommitDataSavesAndClosesNothing) {
  writeSettings("");
  Main& form = start();
  changeOptions(form);
  form.commitSession();
  expectSaved();
  EXPECT_TRUE(form.Loaded());
  EXPECT_TRUE(form.Visible());
  EXPECT_EQ(host().quitCalls, 0);
}

TEST_F(DesktopEndTest, TheWindowComesBackWhenTheNotificationAreaGoes) {
  Main& form = start();
  const double left = form.Left(), top = form.Top();
  form.ScanView.raiseClick();
  ASSERT_FALSE(form.Visible());
  // The host tells nothing of the area coming and going: a look every TrayWatchMs is the one timer left.
  EXPECT_EQ(host().virtualClock.armedCount(), 1u);
  advance(5 * TrayWatchMs);
  EXPECT_FALSE(form.Visible()) << "the area is still there";
  host().trayIsAvailable = false;
  advance(TrayWatchMs);
  expectBack(form, left, top);
  // The area is back: the window goes there again on a click, and is watched again.
  host().trayIsAvailable = true;
  form.ScanView.raiseClick();
  ASSERT_FALSE(form.Visible());
  host().trayIsAvailable = false;
  advance(TrayWatchMs);
  EXPECT_TRUE(form.Visible());
}

// Where the host tells of the area coming and going, its notice is the whole watch: no timer wakes the
// hidden program, a notice with the area still there changes nothing, one with it gone brings the
// window back.
TEST_F(DesktopEndTest, TheHostsNoticeOfTheNotificationAreaBringsTheWindowBack) {
  host().trayChangesAreReported = true;
  Main& form = start();
  const double left = form.Left(), top = form.Top();
  form.ScanView.raiseClick();
  ASSERT_FALSE(form.Visible());
  EXPECT_EQ(host().virtualClock.armedCount(), 0u) << "a timer still wakes the hidden program";
  host().trayChanged();  // say, a new area took the old one's place
  EXPECT_FALSE(form.Visible()) << "the area is still there";
  EXPECT_NE(host().tray(1), nullptr);
  host().trayIsAvailable = false;
  advance(5 * TrayWatchMs);
  EXPECT_FALSE(form.Visible()) << "nothing asks without a notice";
  host().trayChanged();
  expectBack(form, left, top);
  // On screen, notices change nothing; hidden again, the window is watched again.
  host().trayIsAvailable = true;
  host().trayChanged();
  EXPECT_TRUE(form.Visible());
  form.ScanView.raiseClick();
  ASSERT_FALSE(form.Visible());
  host().trayIsAvailable = false;
  host().trayChanged();
  EXPECT_TRUE(form.Visible());
  // A window gone from the program hears no more notices: a handler left behind would reach a freed
  // window (the sanitizer build finds that).
  host().trayIsAvailable = true;
  form.ScanView.raiseClick();
  ASSERT_FALSE(form.Visible());
  main.reset();
  host().trayIsAvailable = false;
  host().trayChanged();
}

TEST_F(DesktopEndTest, AnIconifiedWindowGoesToTheNotificationAreaOrComesBack) {
  for (bool tray : {true, false}) {
    SCOPED_TRACE(tray ? "with a notification area" : "without one");
    host().trayIsAvailable = tray;
    host().trayIcons.clear();
    Main& form = start();
    form.windowMinimized();
    EXPECT_EQ(form.Visible(), !tray);
    EXPECT_EQ(isTrue(state().MainShown), !tray);
    EXPECT_EQ(host().trayIcons.size(), tray ? 1u : 0u);
    main.reset();
  }
}

}  // namespace
}  // namespace qv::test
