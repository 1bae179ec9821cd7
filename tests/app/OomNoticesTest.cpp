// The monitor tells out-of-memory kills: at each refresh while the window shows, and while it is
// hidden only when the kernel or the bus pushes (no timer runs); the last one on the icon's tip; an
// option of its own. The alert follows the load or the pressure, at any threshold.
#include <fstream>
#include <sstream>

#include "AppTestSupport.h"
#include "app/DetailsEvents.h"
#include "app/FigureText.h"
#include "app/MonitorExtras.h"

namespace qv::test {
namespace {

constexpr int kAlerts = 2, kTellKills = 5, kOtherThreshold = 4000;
int alertOnId(AlertFigure figure) { return 3000 + static_cast<int>(figure); }
int thresholdId(int percent) { return 1000 + percent; }
int countId(int refreshes) { return 2000 + refreshes; }
constexpr int64_t MiB = 1 << 20;

const MenuItem* itemNamed(const std::vector<MenuItem>& items, const std::string& text) {
  for (const MenuItem& item : items)
    if (item.text == text) return &item;
  return nullptr;
}

class OomNoticesTest : public AppTest {
 protected:
  OomNoticesTest() {
    setFigureFormat({",", "."});
    strain.counts.system = 4;
    strain.logReadable = true;
    strain.descriptors = {41, 42};
  }
  void choose(int id) {
    host().menuAnswers.push_back(id);
    main->onContextMenu();
  }
  const std::vector<MenuItem>& lastMenu() { return host().menus.back(); }
  // One kill the kernel counted and logged.
  void killImageview() {
    strain.counts.system = *strain.counts.system + 1;
    strain.logged = {{4242, "imageview", 2100 * MiB}};
  }
};

TEST_F(OomNoticesTest, AKillIsToldAtTheNextRefreshOnce) {
  start();
  killImageview();
  advance(2000);
  ASSERT_EQ(host().notices.size(), 1u);
  EXPECT_EQ(host().notices[0].summary, "Out of memory");
  EXPECT_EQ(host().notices[0].body, "The system ended imageview (PID 4242), which used 2.1 GiB.");
  EXPECT_EQ(main->extras().lastKillLine(), "Out of memory: the system ended imageview (PID 4242), which used 2.1 GiB");
  advance(10000);
  EXPECT_EQ(host().notices.size(), 1u);
}

TEST_F(OomNoticesTest, HiddenOnlyWhatThePushesWakeLooks) {
  host().trayChangesAreReported = true;  // so that nothing else needs a timer while hidden
  Main& form = start();
  detailsEvents().clear();
  form.ScanView.raiseClick();
  ASSERT_NE(host().tray(1), nullptr);
  EXPECT_EQ(host().virtualClock.armedCount(), 0u) << "a timer wakes the hidden monitor";
  ASSERT_EQ(host().readable.size(), 2u);
  killImageview();
  advance(60000);
  EXPECT_TRUE(host().notices.empty()) << "hidden, the monitor looked without being woken";
  // News of no kill (the kernel's log telling of something else) wakes no look.
  strain.quietDescriptor = 41;
  ASSERT_TRUE(host().fire(41));
  EXPECT_EQ(host().virtualClock.armedCount(), 0u);
  ASSERT_TRUE(host().fire(42));
  EXPECT_EQ(strain.drained, (std::vector<int>{41, 42}));
  EXPECT_TRUE(host().notices.empty()) << "the look waits for the kernel's log to catch up";
  advance(300);
  ASSERT_EQ(host().notices.size(), 1u);
  EXPECT_EQ(host().tray(1)->tip, "Quorvane 95 Pro\nOut of memory: the system ended imageview (PID 4242), which used 2.1 GiB");
  // And on the details window's event board.
  ASSERT_EQ(detailsEvents().events().size(), 1u);
  EXPECT_EQ(detailsEvents().events().back().text, main->extras().lastKillLine());
  EXPECT_EQ(host().virtualClock.armedCount(), 0u) << "the one look left a timer running";
  // Back on screen and hidden again, the tip still tells it.
  host().tray(1)->onMessage(WM_LBUTTONUP);
  form.ScanView.raiseClick();
  EXPECT_EQ(host().tray(1)->tip, "Quorvane 95 Pro\n" + main->extras().lastKillLine());
}

TEST_F(OomNoticesTest, OomdKillsAreToldFromTheBus) {
  strain.entries["org.example.Viewer"] = "Image Viewer";
  start();
  ASSERT_TRUE(host().oomdKills);
  host().oomdKills("/user.slice/user-1000.slice/user@1000.service/app.slice/app-gnome-org.example.Viewer-4242.scope",
                   "memory-pressure");
  ASSERT_EQ(host().notices.size(), 1u);
  EXPECT_EQ(host().notices[0].body, "systemd-oomd ended Image Viewer under memory pressure.");
}

TEST_F(OomNoticesTest, TheOptionStopsAndStartsTheWatchAndIsSaved) {
  start();
  EXPECT_TRUE(main->extras().options().tellOomKills);  // on by default
  choose(kTellKills);
  EXPECT_FALSE(main->extras().options().tellOomKills);
  EXPECT_TRUE(host().readable.empty());
  EXPECT_FALSE(host().oomdKills);
  killImageview();
  advance(4000);
  EXPECT_TRUE(host().notices.empty());
  // On again, what happened meanwhile is not news.
  choose(kTellKills);
  advance(4000);
  EXPECT_TRUE(host().notices.empty());
  EXPECT_EQ(host().readable.size(), 2u);
  choose(kTellKills);
  main->Unload();
  main.reset();
  std::ifstream in(std::string(std::getenv("XDG_CONFIG_HOME")) + "/Quorvane.ini");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("TellOomKills=0"), std::string::npos) << text.str();
}

TEST_F(OomNoticesTest, AlertOnPressure) {
  strain.pressure = 25.0;
  start();
  choose(alertOnId(AlertFigure::Pressure));
  choose(kAlerts);
  choose(countId(1));
  EXPECT_EQ(main->extras().options().alertOn, AlertFigure::Pressure);
  memory.setLoad(99);  // the load is not what is watched now
  strain.pressure = 4.0;
  advance(2000);
  EXPECT_TRUE(host().notices.empty());
  strain.pressure = 12.5;
  advance(2000);
  ASSERT_EQ(host().notices.size(), 1u);
  EXPECT_EQ(host().notices[0].summary, "Memory pressure is high");
  EXPECT_EQ(host().notices[0].body,
            "Some tasks waited for memory 12.5 % of the last 10 seconds, at or above 10 % for 1 refresh (2 seconds).");
  // Once per crossing; below half the threshold it re-arms.
  advance(2000);
  strain.pressure = 6.0;
  advance(2000);
  strain.pressure = 11.0;
  advance(2000);
  EXPECT_EQ(host().notices.size(), 1u);
  strain.pressure = 4.9;
  advance(2000);
  strain.pressure = 11.0;
  advance(2000);
  EXPECT_EQ(host().notices.size(), 2u);
  // Where the kernel stops giving it, nothing is alerted.
  strain.pressure.reset();
  advance(10000);
  EXPECT_EQ(host().notices.size(), 2u);
}

TEST_F(OomNoticesTest, WithoutPressureTheChoiceSaysSoAndCannotBeMade) {
  start();
  choose(alertOnId(AlertFigure::Pressure));
  EXPECT_EQ(main->extras().options().alertOn, AlertFigure::Load);
  const MenuItem* on = itemNamed(lastMenu(), "Alert On");
  ASSERT_NE(on, nullptr);
  ASSERT_EQ(on->items.size(), 2u);
  EXPECT_EQ(on->items[1].text, "Memory Pressure (Not Given by This Kernel)");
  EXPECT_FALSE(on->items[1].enabled);
  EXPECT_TRUE(on->items[0].checked);
}

TEST_F(OomNoticesTest, AnyThresholdAndTheDelayInSeconds) {
  writeSettings("[Quorvane]\nScanRate=5\n");
  start();
  host().numberAnswers = {42, std::nullopt};
  choose(kOtherThreshold);
  EXPECT_EQ(main->extras().options().alertThreshold, 42);
  ASSERT_EQ(host().numberRequests.size(), 1u);
  EXPECT_EQ(host().numberRequests[0].value, 90);
  EXPECT_EQ(host().numberRequests[0].lo, 1);
  EXPECT_EQ(host().numberRequests[0].hi, 100);
  choose(kOtherThreshold);  // cancelled: nothing changes
  EXPECT_EQ(main->extras().options().alertThreshold, 42);
  const MenuItem* thresholds = itemNamed(lastMenu(), "Alert Threshold");
  ASSERT_NE(thresholds, nullptr);
  const MenuItem* other = itemNamed(thresholds->items, "Other (42 %)...");
  ASSERT_NE(other, nullptr);
  EXPECT_TRUE(other->checked);
  const MenuItem* after = itemNamed(lastMenu(), "Alert After");
  ASSERT_NE(after, nullptr);
  EXPECT_NE(itemNamed(after->items, "3 Refreshes (15 s)"), nullptr);
  EXPECT_NE(itemNamed(after->items, "1 Refresh (5 s)"), nullptr);
  // A listed threshold is a choice like any other.
  choose(thresholdId(70));
  EXPECT_EQ(main->extras().options().alertThreshold, 70);
}

}  // namespace
}  // namespace qv::test
