// Beyond the window: the live notification-area icon, the high-load alert, the readable figures and
// the context menu that sets them, kept in a section of their own in the settings file.
#include <fstream>
#include <sstream>

#include "AppTestSupport.h"
#include "app/FigureText.h"
#include "app/MonitorExtras.h"
#include "app/TrayMeterIcon.h"

namespace qv::test {
namespace {

constexpr int kLiveIcon = 1, kAlerts = 2;
int thresholdId(int percent) { return 1000 + percent; }
int countId(int refreshes) { return 2000 + refreshes; }

std::string settingsText() {
  std::ifstream in(std::string(std::getenv("XDG_CONFIG_HOME")) + "/Quorvane.ini", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class ExtrasTest : public AppTest {
 protected:
  ExtrasTest() { setFigureFormat({",", "."}); }
  void choose(int id) {
    host().menuAnswers.push_back(id);
    main->onContextMenu();
  }
};

TEST_F(ExtrasTest, OptionsAreOffByDefaultAndTheSpecifiedIconStays) {
  Main& form = start();
  EXPECT_EQ(form.extras().options(), ExtraOptions{});
  form.ScanView.raiseClick();
  const TrayIcon* icon = host().tray(1);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->updates, 0);
  EXPECT_EQ(icon->tip, "Quorvane 95 Pro");
  // Hidden with the options off, nothing samples the memory at all.
  const int calls = memory.samples;
  advance(60000);
  EXPECT_EQ(memory.samples, calls);
}

TEST_F(ExtrasTest, ContextMenuSetsTheOptionsAndTheyKeepToTheirOwnSection) {
  writeSettings("[Quorvane]\nTop=2010\nLeft=5115\nScanRate=5\n");
  start();
  choose(kLiveIcon);
  choose(kAlerts);
  choose(thresholdId(85));
  choose(countId(5));
  choose(-1);  // the menu dismissed changes nothing
  ASSERT_EQ(host().menus.size(), 5u);
  const std::vector<MenuItem>& menu = host().menus.back();
  EXPECT_TRUE(menu[0].checked);  // the live icon, ticked now
  EXPECT_EQ(menu[0].id, kLiveIcon);
  EXPECT_EQ(main->extras().options(), (ExtraOptions{true, true, 85, 5}));
  main->Unload();
  main.reset();

  const std::string text = settingsText();
  const size_t own = text.find("[Quorvane Extras]");
  ASSERT_NE(own, std::string::npos) << text;
  const std::string windowPart = text.substr(0, own), extrasPart = text.substr(own);
  // The window's section keeps exactly its eight keys; ours holds the four new ones.
  for (const char* key : {"Top=", "Left=", "Height=", "Width=", "OnTop=", "ScanRate=", "GraphOption=", "StartMin="})
    EXPECT_NE(windowPart.find(key), std::string::npos) << key;
  for (const char* key : {"LiveIcon", "Alerts", "AlertThreshold", "AlertRefreshes"})
    EXPECT_EQ(windowPart.find(key), std::string::npos) << key;
  EXPECT_NE(extrasPart.find("LiveIcon=-1"), std::string::npos) << text;
  EXPECT_NE(extrasPart.find("Alerts=-1"), std::string::npos) << text;
  EXPECT_NE(extrasPart.find("AlertThreshold=85"), std::string::npos) << text;
  EXPECT_NE(extrasPart.find("AlertRefreshes=5"), std::string::npos) << text;

  start();  // the next run reads them back
  EXPECT_EQ(main->extras().options(), (ExtraOptions{true, true, 85, 5}));
}

TEST_F(ExtrasTest, SavingLeavesAKeyChangedElsewhereAlone) {
  writeSettings("[Quorvane]\nScanRate=5\n[Quorvane Extras]\nAlertThreshold=80\n");
  start();
  choose(kLiveIcon);  // ours to save
  // Another instance sets the threshold meanwhile; this one never changed it.
  std::ofstream(std::string(std::getenv("XDG_CONFIG_HOME")) + "/Quorvane.ini")
      << "[Quorvane]\nScanRate=5\n[Quorvane Extras]\nAlertThreshold=70\n";
  main->Unload();
  const std::string text = settingsText();
  EXPECT_NE(text.find("AlertThreshold=70"), std::string::npos) << text;
  EXPECT_NE(text.find("LiveIcon=-1"), std::string::npos) << text;
}

TEST_F(ExtrasTest, OutOfRangeValuesInOurSectionAreBroughtIn) {
  writeSettings("[Quorvane Extras]\nLiveIcon=yes\nAlerts=1\nAlertThreshold=250\nAlertRefreshes=0\n");
  start();
  EXPECT_EQ(main->extras().options(), (ExtraOptions{false, true, 100, 1}));
}

// A value no number can be read from keeps the option's default: a threshold of 1 % would alert at
// every refresh. A number out of range is brought into it.
TEST_F(ExtrasTest, UnreadableValuesKeepTheirDefaults) {
  const ExtraOptions defaults;
  struct Case {
    const char* text;
    int threshold, count;
    bool flag;  // LiveIcon and Alerts, from a defaults of false
  } cases[] = {
      {"abc", defaults.alertThreshold, defaults.alertCount, false},
      {"", defaults.alertThreshold, defaults.alertCount, false},
      {"0x50", defaults.alertThreshold, defaults.alertCount, false},
      {"7.5", defaults.alertThreshold, defaults.alertCount, false},
      {"80abc", defaults.alertThreshold, defaults.alertCount, false},
      {"-", defaults.alertThreshold, defaults.alertCount, false},
      {" 80 ", 80, 60, true},
      {"+75", 75, 60, true},
      {"0", 1, 1, false},
      {"-5", 1, 1, true},
      {"150", 100, 60, true},
      {"99999999999999999999999", 100, 60, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    const std::string v = c.text;
    writeSettings("[Quorvane Extras]\nLiveIcon=" + v + "\nAlerts=" + v + "\nAlertThreshold=" + v +
                  "\nAlertRefreshes=" + v + "\n");
    start();
    EXPECT_EQ(main->extras().options(), (ExtraOptions{c.flag, c.flag, c.threshold, c.count}));
    main.reset();
  }
}

TEST_F(ExtrasTest, LiveIconRefreshesAtTheScanRateAndRedrawsOnlyOnChange) {
  Main& form = start();
  choose(kLiveIcon);
  form.ScanView.raiseClick();
  const TrayIcon* icon = host().tray(1);
  ASSERT_NE(icon, nullptr);
  ASSERT_EQ(icon->updates, 1);
  EXPECT_EQ(icon->tip,
            "Quorvane 95 Pro\nTotal load: 75 %\nPhysical load: 75 %\nVirtual load: 7 %\nPaging load: 0 %\n"
            "Physical: 8.0 of 32.0 MiB free");
  // Its face is the four loads as bars.
  EXPECT_EQ(icon->draw(22), drawTrayMeter({75, 75, 7, 0}, 22));

  // One memory sample per scan period of 2 s; the same figures draw no new face.
  const int calls = memory.samples;
  advance(1999);
  EXPECT_EQ(memory.samples, calls);
  advance(1);
  EXPECT_EQ(memory.samples, calls + 1);
  EXPECT_EQ(icon->updates, 1);

  memory.setAvailable(4194304);  // load 88: taller bars
  advance(2000);
  EXPECT_EQ(icon->updates, 2);
  EXPECT_EQ(icon->draw(16), drawTrayMeter({88, 88, 7, 0}, 16));
  EXPECT_NE(icon->tip.find("Physical: 4.0 of 32.0 MiB free"), std::string::npos) << icon->tip;

  // Back on screen the hidden refresh stops; the window's own timers take over.
  host().clickTray(1, WM_LBUTTONUP);
  ASSERT_TRUE(form.Visible());
  form.ScanView.raiseClick();  // and hidden again: a fresh face at once
  EXPECT_EQ(host().tray(1)->updates, 1);
}

TEST_F(ExtrasTest, TurningTheLiveIconOffInTheTrayBringsBackTheProgramsIcon) {
  Main& form = start();
  choose(kLiveIcon);
  form.ScanView.raiseClick();
  ASSERT_EQ(host().tray(1)->updates, 1);
  choose(kLiveIcon);
  const TrayIcon* icon = host().tray(1);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->updates, 0);
  EXPECT_EQ(icon->pictureHandle, form.Icon()->Handle());
  EXPECT_EQ(icon->tip, "Quorvane 95 Pro");
  const int calls = memory.samples;
  advance(60000);
  EXPECT_EQ(memory.samples, calls);
}

TEST_F(ExtrasTest, AlertOncePerCrossingWithHysteresis) {
  start();
  choose(kAlerts);
  choose(countId(2));
  memory.setLoad(95);
  advance(2000);
  EXPECT_TRUE(host().notices.empty());
  advance(2000);
  ASSERT_EQ(host().notices.size(), 1u);
  EXPECT_EQ(host().notices[0].summary, "Memory load is high");
  EXPECT_EQ(host().notices[0].body,
            "The total memory load is 95 %, at or above 90 % for 2 refreshes (4 seconds).\n"
            "Physical memory: 1.6 of 32.0 MiB free.");
  advance(20000);
  EXPECT_EQ(host().notices.size(), 1u);
  memory.setLoad(85);  // not below 85: still the same crossing
  advance(2000);
  memory.setLoad(91);
  advance(4000);
  EXPECT_EQ(host().notices.size(), 1u);
  memory.setLoad(84);
  advance(2000);
  memory.setLoad(91);
  advance(4000);
  EXPECT_EQ(host().notices.size(), 2u);
}

TEST_F(ExtrasTest, AlertsWatchWhileHiddenAndNeedNoService) {
  host().notificationServiceAvailable = false;
  Main& form = start();
  choose(kAlerts);
  choose(countId(1));
  form.ScanView.raiseClick();
  memory.setLoad(99);
  const int calls = memory.samples;
  advance(2000);  // the hidden refresh feeds the alert, though the icon stays the program's own
  EXPECT_EQ(memory.samples, calls + 1);
  EXPECT_EQ(host().tray(1)->updates, 0);
  EXPECT_TRUE(host().notices.empty());  // no service: nothing is shown, nothing breaks
  host().notificationServiceAvailable = true;
  memory.setLoad(50);
  advance(2000);
  memory.setLoad(99);
  advance(2000);
  EXPECT_EQ(host().notices.size(), 1u);
}

TEST_F(ExtrasTest, ReadoutsMetersAndLinesDescribeTheirFigures) {
  Main& form = start();
  EXPECT_EQ(form.Scan[0].AccessibleName(), "Free Physical Memory");
  EXPECT_EQ(form.Scan[0].ToolTipText(), "8,388,608 bytes = 8.0 MiB");
  EXPECT_EQ(form.Scan[0].AccessibleValue(), "8,388,608 bytes = 8.0 MiB");
  EXPECT_EQ(form.Scan[4].AccessibleName(), "Total Virtual Memory");
  EXPECT_EQ(form.Scan[4].ToolTipText(), "2,147,352,576 bytes = 2.0 GiB");
  EXPECT_EQ(form.Scan[6].ToolTipText(), "25,165,824 bytes = 24.0 MiB");
  EXPECT_EQ(form.Meter[0].AccessibleName(), "Total Memory Load");
  EXPECT_EQ(form.Meter[0].ToolTipText(), "75 % in use");
  EXPECT_EQ(form.Meter[1].ToolTipText(), "75 % in use: 24.0 of 32.0 MiB");
  EXPECT_EQ(form.Meter[1].AccessibleValue(), "75 %");
  EXPECT_EQ(form.Label2[0].AccessibleName(), "Registered Owner");
  EXPECT_EQ(form.Label2[0].AccessibleValue(), "Ada Owner");
  EXPECT_EQ(form.picDate.AccessibleName(), "Date");
  EXPECT_EQ(form.picDate.AccessibleValue().size(), 8u);  // mm-dd-yy
  // The readouts themselves keep their plain figures; the descriptions follow each refresh.
  memory.setAvailable(4194304);
  advance(2000);
  EXPECT_EQ(form.Scan[0].ToolTipText(), "4,194,304 bytes = 4.0 MiB");
  EXPECT_EQ(form.Meter[1].AccessibleValue(), "88 %");
  advance(100);
  EXPECT_EQ(form.picGraph1.AccessibleName(), "Real Time Graph");
  EXPECT_EQ(form.picGraph1.AccessibleValue(), "Total Memory Load: 88 %");
}

}  // namespace
}  // namespace qv::test
