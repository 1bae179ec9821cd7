// The desktop session: running through X11 on a Wayland session with XWayland, what the window does
// where there is no X11 at all, and a window started minimized before the notification area exists.
#include <QCheckBox>
#include <fstream>
#include <iterator>

#include "AppTestSupport.h"
#include "app/Session.h"
#include "runtime/qt/QtFormView.h"

namespace qv::test {
namespace {

TEST(Session, RunsThroughX11OnAWaylandSessionWithXWayland) {
  struct Case {
    const char *wayland, *display, *platform;
    bool x11;
  } cases[] = {
      {"wayland-0", ":0", nullptr, true},     // XWayland is there
      {"wayland-0", ":0", "", true},          // an empty choice is no choice
      {"wayland-0", ":0", "wayland", false},  // the user's choice stands
      {"wayland-0", ":0", "xcb", false},      // already chosen
      {"wayland-0", nullptr, nullptr, false}, // no XWayland: Qt picks wayland
      {"wayland-0", "", nullptr, false},
      {nullptr, ":0", nullptr, false},        // a plain X11 session needs nothing
      {"", ":0", nullptr, false},
      {nullptr, nullptr, nullptr, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(preferX11Platform(c.wayland, c.display, c.platform), c.x11)
        << (c.wayland ? c.wayland : "-") << " " << (c.display ? c.display : "-") << " "
        << (c.platform ? c.platform : "-");
  }
}

class SessionTest : public AppTest {
 protected:
  // Makes Main without loading it, so that its layout position can be read first.
  Main& make() {
    main = std::make_unique<Main>(*source);
    layoutLeft = main->Left();
    layoutTop = main->Top();
    return *main;
  }
  Main& load() {
    main->Load();
    if (isTrue(state().MainShown)) main->Show();
    return *main;
  }
  std::string settingsText() {
    std::ifstream in(std::string(std::getenv("XDG_CONFIG_HOME")) + "/Quorvane.ini");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  double layoutLeft = 0, layoutTop = 0;
};

TEST_F(SessionTest, WithoutX11StayOnTopIsDisabledAndSaysWhyAndNoPositionIsRestored) {
  for (bool x11 : {true, false}) {
    SCOPED_TRACE(x11 ? "X11" : "Wayland without X11");
    host().windowOrderIsSupported = x11;
    writeSettings("[Quorvane]\nTop=2400\nLeft=1200\nOnTop=-1\n");
    Main& form = make();
    ASSERT_NE(layoutLeft, 1200);
    load();
    EXPECT_EQ(form.Check1.Enabled(), x11);
    EXPECT_EQ(form.Check1.ToolTipText(), x11 ? "" : NeedsX11Tip);
    EXPECT_EQ(form.Check1.Value(), 1) << "the option itself is kept";
    EXPECT_EQ(form.Left(), x11 ? 1200 : layoutLeft);
    EXPECT_EQ(form.Top(), x11 ? 2400 : layoutTop);
    // Back from the notification area, too, it is the compositor that places the window.
    form.ScanView.raiseClick();
    ASSERT_FALSE(form.Visible());
    host().clickTray(1, WM_LBUTTONUP);
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(form.Left(), x11 ? 1200 : layoutLeft);
    // The file keeps the position for the next X11 session.
    form.Unload();
    const std::string saved = settingsText();
    EXPECT_NE(saved.find("Top=2400"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Left=1200"), std::string::npos) << saved;
    main.reset();
  }
}

TEST_F(SessionTest, TheQtViewShowsTheCheckBoxDisabledWithItsTip) {
  host().viewFactory = [](Form& form) { return std::make_unique<QtFormView>(form); };
  host().windowOrderIsSupported = false;
  Main& form = make();
  load();
  auto* view = dynamic_cast<QtFormView*>(form.view());
  ASSERT_NE(view, nullptr);
  auto* box = qobject_cast<QCheckBox*>(view->widgetOf(form.Check1));
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->isEnabled());
  EXPECT_EQ(box->toolTip().toStdString(), NeedsX11Tip);
  form.Check1.setToolTipText("");
  form.Check1.setEnabled(true);
  EXPECT_TRUE(box->isEnabled());
  EXPECT_TRUE(box->toolTip().isEmpty());
}

// Started minimized before the desktop has a notification area: the window stays on screen, and goes
// there once the area appears, looking every 2 seconds for 2 minutes.
TEST_F(SessionTest, StartedMinimizedWaitsOnScreenForTheNotificationArea) {
  struct Case {
    const char* name;
    int64_t trayAfterMs;    // when the area appears; -1 never
    bool userUnchecks;      // the user turns Start Minimized off before that
    bool endsInTray;
  } cases[] = {
      {"appears at once", 0, false, true},
      {"appears after a minute", 60000, false, true},
      {"appears at the last look", 120000, false, true},
      {"appears too late", 125000, false, false},
      {"never appears", -1, false, false},
      {"the user changed their mind", 10000, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host().trayIsAvailable = false;
    host().trayIcons.clear();
    writeSettings("[Quorvane]\nStartMin=-1\n");
    Main& form = start();
    EXPECT_TRUE(form.Visible()) << "the window must not vanish";
    EXPECT_TRUE(isTrue(state().MainShown));
    EXPECT_TRUE(host().trayIcons.empty());
    if (c.userUnchecks) form.Check2.setValue(0);

    if (c.trayAfterMs > 0) advance(c.trayAfterMs - 1);
    if (c.trayAfterMs >= 0) host().trayIsAvailable = true;
    advance(TrayPollMs);
    advance(300000);  // long after the wait ended, the area is there or not
    host().trayIsAvailable = true;
    advance(10000);

    EXPECT_EQ(form.Visible(), !c.endsInTray);
    EXPECT_EQ(isTrue(state().MainShown), !c.endsInTray);
    EXPECT_EQ(host().trayIcons.size(), c.endsInTray ? 1u : 0u);
    // Back from the area it is an ordinary window that the watch no longer touches.
    if (c.endsInTray) {
      host().clickTray(1, WM_LBUTTONUP);
      advance(10000);
      EXPECT_TRUE(form.Visible());
    }
    main.reset();
  }
}

TEST_F(SessionTest, AWindowTheUserBroughtBackFromTheNotificationAreaStaysWhereItIs) {
  host().trayIsAvailable = false;
  writeSettings("[Quorvane]\nStartMin=-1\n");
  Main& form = start();
  ASSERT_TRUE(form.Visible());
  advance(TrayPollMs * 5 + 500);
  // The area appears between two looks; the user sends the window there and brings it back at once.
  host().trayIsAvailable = true;
  form.ScanView.raiseClick();
  ASSERT_FALSE(form.Visible());
  host().clickTray(1, WM_LBUTTONUP);
  ASSERT_TRUE(form.Visible());
  advance(TrayPollMs * 3);
  EXPECT_TRUE(form.Visible());
  EXPECT_TRUE(host().trayIcons.empty());
}

}  // namespace
}  // namespace qv::test
