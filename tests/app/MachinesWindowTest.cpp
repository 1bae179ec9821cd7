// The Machines window on a fleet the test answers for: the rows' order and filter, only the rows in
// view drawn, the refresh on the clock and none once closed, old rows kept through a failed refresh,
// a double click opening a machine, and the settings that say where the fleet is.
#include <gtest/gtest.h>

#include <cmath>

#include "AppTestSupport.h"
#include "app/FigureText.h"
#include "app/MachineRows.h"
#include "app/MachinesOptions.h"
#include "app/MachinesWindow.h"
#include "app/MonitorExtras.h"
#include "app/WatchedMachines.h"
#include "app/modSettings.h"

namespace qv::test {
namespace {

// A fleet that answers when the test says: it records each refresh asked for.
class ScriptedFleet : public FleetSource {
 public:
  void refresh(Done done) override {
    ++asked;
    if (!pending) pending = std::move(done);
  }
  std::string describe() const override { return "the test's fleet"; }
  void answer(FleetSnapshot s) {
    Done d = std::move(pending);
    pending = nullptr;
    ASSERT_TRUE(d) << "no refresh was asked for";
    d(std::move(s));
  }
  int asked = 0;
  Done pending;
};

MachineFigures fleetRow(std::string name, std::optional<double> load, std::string problem = "") {
  MachineFigures m{std::move(name), load, {}, {}, {}, std::move(problem)};
  if (load) {
    m.availableBytes = (1 - *load) * 8.0 * (1 << 30);
    m.pressure = 0.0125;
    m.swapUsedBytes = 512.0 * (1 << 20);
  }
  return m;
}

std::vector<std::string> names(const std::vector<MachineFigures>& ms, const std::vector<size_t>& order) {
  std::vector<std::string> out;
  for (size_t i : order) out.push_back(ms[i].instance);
  return out;
}

TEST(MachineRows, MostLoadedFirstThenWithoutLoadThenWithoutFigures) {
  const std::vector<MachineFigures> fleet = {fleetRow("web-2", 0.40), fleetRow("db-1", 0.91), fleetRow("gone", 0.99, "not reachable"),
                                             fleetRow("web-1", 0.40), fleetRow("quiet", std::nullopt), fleetRow("Build", 0.10)};
  struct Case {
    const char* filter;
    std::vector<std::string> shown;
  } cases[] = {
      {"", {"db-1", "web-1", "web-2", "Build", "quiet", "gone"}},  // equal loads by name
      {"WEB", {"web-1", "web-2"}},                                  // the filter ignores case
      {"b", {"db-1", "web-1", "web-2", "Build"}},
      {"zz", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(names(fleet, shownOrder(fleet, c.filter)), c.shown) << c.filter;
}

TEST(MachineRows, FiguresInTheirColumnsOrWordsWhereNotGiven) {
  setFigureFormat({",", "."});
  MachineFigures m{"a", 0.255, 3.5 * (1 << 30), 0.0125, 0.0, ""};
  EXPECT_EQ(loadPercent(m), 26);
  EXPECT_EQ(availableText(m), binaryAmount(int64_t(3.5 * (1 << 30))));
  EXPECT_EQ(pressureText(m), "1.3 %");  // tenths of a percent, halves up
  EXPECT_EQ(swapText(m), binaryAmount(0));
  const MachineFigures none{"b", {}, {}, {}, {}, ""};
  EXPECT_EQ(loadPercent(none), -1);
  for (const std::string& text : {availableText(none), pressureText(none), swapText(none)}) EXPECT_EQ(text, NotGivenText);
}

class MachinesWindowTest : public ::testing::Test {
 protected:
  MachinesWindowTest() {
    auto source = std::make_unique<ScriptedFleet>();
    fleet = source.get();
    window = std::make_unique<MachinesWindow>(std::move(source), "", 5);
  }
  FleetSnapshot many(size_t n) {
    FleetSnapshot s;
    for (size_t i = 0; i < n; ++i)
      s.machines.push_back(fleetRow("host-" + std::to_string(1000 + i) + ":9100", double((i * 37) % 101) / 100.0));
    return s;
  }
  HostFixtureGuard guard;
  ScriptedFleet* fleet = nullptr;
  std::unique_ptr<MachinesWindow> window;
};

TEST_F(MachinesWindowTest, OnlyTheRowsInViewAreDrawn) {
  window->Show();
  const FleetSnapshot all = many(500);
  fleet->answer(all);
  ASSERT_EQ(window->shownRows().size(), 500u);
  EXPECT_EQ(window->vsbList.Max(), 500 - MachinesWindow::VisibleRows);
  window->vsbList.setValue(200);

  // The picture of rows 200 to 215 of 500 is the picture of a fleet of just those 16.
  FleetSnapshot few;
  for (int r = 0; r < MachinesWindow::VisibleRows; ++r) few.machines.push_back(all.machines[window->shownRows()[size_t(200 + r)]]);
  auto other = std::make_unique<ScriptedFleet>();
  ScriptedFleet* otherFleet = other.get();
  MachinesWindow alone(std::move(other), "", 5);
  alone.Show();
  otherFleet->answer(few);
  EXPECT_TRUE(window->picList.image() == alone.picList.image());
  EXPECT_EQ(window->RowMeter.Count(), MachinesWindow::VisibleRows) << "a place for each row in view, not each machine";

  // Scrolled elsewhere, the rows drawn are others.
  window->vsbList.setValue(0);
  EXPECT_FALSE(window->picList.image() == alone.picList.image());
}

TEST_F(MachinesWindowTest, RefreshesOnTheClockAndNotOnceClosed) {
  window->Show();
  EXPECT_EQ(fleet->asked, 1) << "the first refresh comes with the window";
  fleet->answer(many(3));
  guard.host().virtualClock.advance(5000);
  EXPECT_EQ(fleet->asked, 2);
  guard.host().virtualClock.advance(2500);
  EXPECT_EQ(fleet->asked, 2);
  window->Unload();
  guard.host().virtualClock.advance(60000);
  EXPECT_EQ(fleet->asked, 2) << "a closed window asks nothing";
}

TEST_F(MachinesWindowTest, AFailedRefreshKeepsTheRowsAndSaysWhy) {
  window->Show();
  fleet->answer(many(3));
  window->refreshNow();
  FleetSnapshot failed;
  failed.error = "the server refused the query (bad_data): parse error";
  fleet->answer(failed);
  EXPECT_EQ(window->shownRows().size(), 3u);
  const std::string said = window->lblMessage.Caption();
  EXPECT_NE(said.find("the server refused the query (bad_data): parse error"), std::string::npos) << said;
  EXPECT_NE(said.find("last answer"), std::string::npos) << said;
}

TEST_F(MachinesWindowTest, TheFilterNarrowsTheRowsAndTheCountSaysSo) {
  window->Show();
  fleet->answer(many(30));
  window->vsbList.setValue(10);
  window->txtFind.userEdit("host-100");  // host-1000 to host-1009
  EXPECT_EQ(window->shownRows().size(), 10u);
  EXPECT_EQ(window->firstRow(), 0);
  EXPECT_EQ(window->lblCount.Caption(), "10 of 30 machines shown");
  EXPECT_FALSE(window->vsbList.Enabled()) << "ten rows fit without scrolling";
}

TEST_F(MachinesWindowTest, ADoubleClickOpensTheMachineUnderThePointer) {
  std::vector<std::string> opened;
  window->onOpenMachine = [&](const std::string& a) { opened.push_back(a); };
  window->Show();
  FleetSnapshot s = many(40);
  fleet->answer(s);
  window->vsbList.setValue(5);
  const double y = 2 * MachinesWindow::RowHeight + 3;  // the third row in view
  ASSERT_EQ(window->rowAt(y), 7);
  window->picList.onMouseDown(1, 0, 10, y);
  window->picList.onDblClick();
  const std::string expected = s.machines[window->shownRows()[7]].instance;
  EXPECT_EQ(window->selected(), expected);
  EXPECT_EQ(opened, std::vector<std::string>{expected});
  // Below the last row there is nothing to open.
  EXPECT_EQ(window->rowAt(MachinesWindow::VisibleRows * MachinesWindow::RowHeight + 1), -1);
}

TEST_F(MachinesWindowTest, WithoutASourceTheWindowSaysWhyAndAsksNothing) {
  MachinesWindow refused(nullptr, "no query server and no exporter is named in the options", 5);
  refused.Show();
  EXPECT_EQ(refused.lblMessage.Caption(), "no query server and no exporter is named in the options");
  EXPECT_TRUE(refused.shownRows().empty());
  EXPECT_FALSE(refused.timRefresh.Enabled());
}

class MachinesSettingsTest : public AppTest {};

TEST_F(MachinesSettingsTest, TheOptionsComeFromTheMonitorsOwnSection) {
  struct Case {
    const char* text;
    MachinesOptions expected;
  } cases[] = {
      {"", {}},
      {"[Quorvane Extras]\nMachinesServer=https://prom.example:9090\nMachinesJob=nodes\nMachinesAuth=Bearer\n"
       "MachinesSecretFile=~/.config/token\nMachinesRefresh=0\n",
       {{"https://prom.example:9090", "nodes", {}, FleetSettings::Auth::Bearer, "", "~/.config/token", 5000}, 1}},
      {"[Quorvane Extras]\nMachinesExporters=a, b:9200 ,https://c/metrics\nMachinesAuth=basic\nMachinesUser=ada\n"
       "MachinesRefresh=99999\n",
       {{"", "node", {"a", "b:9200", "https://c/metrics"}, FleetSettings::Auth::Basic, "ada", "", 5000}, 3600}},
      {"[Quorvane Extras]\nMachinesAuth=digest\nMachinesJob=\n", {}},
  };
  for (const Case& c : cases) {
    writeSettings(c.text);
    EXPECT_EQ(loadMachinesOptions(settingsStore()), c.expected) << c.text;
  }
}

TEST_F(MachinesSettingsTest, TheContextMenuOpensTheWindowOnTheFleetOfTheSettings) {
  struct Case {
    const char* settings;
    const char* caption;
    const char* said;
  } cases[] = {
      {"[Quorvane Extras]\nMachinesServer=http://127.0.0.1:9/\n", "Machines - http://127.0.0.1:9/, job node", "Asking"},
      {"[Quorvane Extras]\nMachinesServer=http://ada:pw@127.0.0.1:9/\n", "Machines", "carries a user name or password"},
      {"[Quorvane Extras]\nMachinesExporters=a:9100 b\n", "Machines - 2 exporters", "Asking"},
      {"", "Machines", "no query server and no exporter"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    writeSettings(c.settings);
    start();
    host().menuAnswers.clear();
    main->onContextMenu();  // dismissed: the menu as it stands
    const std::vector<MenuItem>& menu = host().menus.back();
    auto item = std::find_if(menu.begin(), menu.end(), [](const MenuItem& m) { return m.text == "Machines\xE2\x80\xA6"; });
    ASSERT_NE(item, menu.end());
    host().menuAnswers.push_back(item->id);
    main->onContextMenu();
    MachinesWindow* w = main->extras().machinesWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(w->Caption(), c.caption);
    EXPECT_NE(w->lblMessage.Caption().find(c.said), std::string::npos) << w->lblMessage.Caption();
    main->Unload();
    main.reset();
  }
}

TEST_F(MachinesSettingsTest, ADoubleClickedRowOpensThatMachinesOwnWindow) {
  writeSettings("[Quorvane Extras]\nMachinesServer=http://127.0.0.1:9/\n");
  start();
  main->extras().showMachines();
  MachinesWindow* w = main->extras().machinesWindow();
  ASSERT_NE(w, nullptr);
  FleetSnapshot s;
  s.machines = {fleetRow("127.0.0.1:19100", 0.5), fleetRow("127.0.0.1:19101", 0.9)};
  w->takeSnapshot(s);
  w->picList.onMouseDown(1, 0, 10, 3);  // the first row: the most loaded
  w->picList.onDblClick();
  ASSERT_NE(main->machines(), nullptr);
  EXPECT_EQ(main->machines()->addresses(), std::vector<std::string>{"http://127.0.0.1:19101/metrics"});
  w->picList.onDblClick();
  EXPECT_EQ(main->machines()->count(), 1u) << "the machine's window is brought forward, not opened twice";
  main->Unload();
}

}  // namespace
}  // namespace qv::test
