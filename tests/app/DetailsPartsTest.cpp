// The details window's pieces that need no window: the process list's rows, the texts of its
// figures, the history's time line and span, its graph's pixels, and the event log.
#include <gtest/gtest.h>

#include "app/DetailsEvents.h"
#include "app/DetailsHistory.h"
#include "app/DetailsText.h"
#include "app/HistoryGraph.h"
#include "app/ProcessGroups.h"
#include "runtime/forms/Form.h"
#include "runtime/forms/PictureBox.h"
#include "support/ScriptedHost.h"

namespace qv::test {
namespace {

constexpr uint64_t MiB = 1024 * 1024;

TEST(ProcessRows, AnAppsProcessesMakeOneRowNamedByItsEntry) {
  const AppNamer namer = [](const std::string& id) {
    return id == "org.example.Viewer" ? std::optional<std::string>("Image Viewer") : std::nullopt;
  };
  const std::vector<ProcessMemory> top = {
      {10, "viewer", 300 * MiB, 250 * MiB, 1000, "org.example.Viewer"},
      {20, "Xorg", 280 * MiB, std::nullopt, 0, ""},
      {30, "editor", 200 * MiB, 150 * MiB, 1000, "org.example.Editor"},
      {11, "viewer-gpu", 100 * MiB, std::nullopt, 1000, "org.example.Viewer"},
      {31, "editor-lsp", 100 * MiB, 80 * MiB, 1000, "org.example.Editor"},
  };
  const struct {
    const char* name;
    std::size_t maxRows;
    std::vector<ProcessRow> rows;
  } cases[] = {
      {"grouped, a group moving past a row above it", 10,
       {{"Image Viewer", {10, 11}, 400 * MiB, std::nullopt},  // one share not given: none for the row
        {"org.example.Editor", {30, 31}, 300 * MiB, 230 * MiB},  // no entry names it: its id
        {"Xorg", {20}, 280 * MiB, std::nullopt}}},
      {"cut to the rows asked", 2,
       {{"Image Viewer", {10, 11}, 400 * MiB, std::nullopt}, {"org.example.Editor", {30, 31}, 300 * MiB, 230 * MiB}}},
  };
  for (const auto& c : cases) EXPECT_EQ(processRows(top, namer, c.maxRows), c.rows) << c.name;
  // Without a namer every app goes by its id; sizes beyond 64 bits saturate.
  const std::vector<ProcessMemory> huge = {{1, "a", UINT64_MAX, UINT64_MAX, 0, "x"}, {2, "b", 5, 5, 0, "x"}};
  EXPECT_EQ(processRows(huge, {}), (std::vector<ProcessRow>{{"x", {1, 2}, UINT64_MAX, UINT64_MAX}}));
  EXPECT_TRUE(processRows({}, namer).empty());
}

TEST(DetailsText, FiguresInTheLocalesWay) {
  const NumberFormat english{",", "."}, german{".", ","};
  const struct {
    std::string shown, expected;
  } cases[] = {
      {percentFigure(12.5, english), "12.50 %"},
      {percentFigure(0.004, english), "0.00 %"},
      {percentFigure(1234.5678, german), "1.234,57 %"},
      {percentFigure(std::nan(""), english), "0.00 %"},
      {rateFigure(1048576, english), "1,048,576 bytes a second = 1.0 MiB"},
      {rateFigure(1, english), "1 byte a second = 1 B"},
      {rateFigure(-5, english), "0 bytes a second = 0 B"},
      {rateFigure(1e30, english), "9,223,372,036,854,775,807 bytes a second = 8.0 EiB"},
      {ratioFigure(3.14159, german), "3,1 : 1"},
      {ratioReadout(3.14159), "3.1"},
      {ratioReadout(12345.67), "12345.7"},
      {pressureTip(true, 300, 0.5, english), "All tasks stalled on memory 0.50 % of the last 300 seconds"},
      {cgroupEventsLine({1, 2, 3, 4000}, english), "Events: limit reached 3, out of memory 1, killed 2, over high 4,000"},
      {cgroupEventsLine({std::nullopt, 7, std::nullopt, std::nullopt}, english), "Events: killed 7"},
      {cgroupEventsLine({}, english), "This cgroup counts no events"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.shown, c.expected);
  EXPECT_EQ(byteCount(UINT64_MAX), INT64_MAX);
  const struct {
    CgroupVersion version;
    const char* path;
    const char* name;
  } cgroups[] = {{CgroupVersion::V2, "/user.slice/app-viewer.scope", "v2 cgroup app-viewer.scope"},
                 {CgroupVersion::V1, "/docker/4f2a/", "v1 cgroup 4f2a/"},
                 {CgroupVersion::V2, "/", "v2 cgroup /"},
                 {CgroupVersion::V2, "", "v2 cgroup /"}};
  for (const auto& c : cgroups) {
    CgroupDetails cgroup;
    cgroup.version = c.version;
    cgroup.path = c.path;
    EXPECT_EQ(cgroupName(cgroup), c.name) << c.path;
  }
}

TEST(DetailsText, TheBoardsStillLineCutsWholeCharacters) {
  const struct {
    std::string line;
    int cells;
    std::string still;
  } cases[] = {
      {"12:00:00 short", 27, "12:00:00 short"},
      {"12:00:00 a line longer than the board", 12, "12:00:00 ..."},
      {"ééééé", 4, "é..."},  // two bytes each, one cell each
      {"abcdef", 3, "abc"},
      {"abc", 0, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(boardStill(c.line, c.cells), c.still) << c.line;
}

TEST(DetailsHistory, TheTimeLineRunsOnThroughMonthsAndLeapDays) {
  const struct {
    LocalDateTime from, to;
    int64_t ms;
  } cases[] = {
      {{1970, 1, 1, 0, 0, 0, 0}, {1970, 1, 1, 0, 0, 1, 500}, 1500},
      {{2024, 2, 28, 12, 0, 0, 0}, {2024, 3, 1, 12, 0, 0, 0}, 2 * 86400000},  // a leap year
      {{2027, 2, 28, 12, 0, 0, 0}, {2027, 3, 1, 12, 0, 0, 0}, 86400000},
      {{2026, 12, 31, 23, 59, 0, 0}, {2027, 1, 1, 0, 1, 0, 0}, 120000},
  };
  for (const auto& c : cases) EXPECT_EQ(localMs(c.to) - localMs(c.from), c.ms);
  EXPECT_EQ(localMs({1970, 1, 1, 0, 0, 0, 0}), 0);
}

TEST(DetailsHistory, KeepsAnHourAndStartsAgainWhenTheClockGoesBack) {
  DetailsHistory history;
  for (int64_t minute = 0; minute <= 90; ++minute) history.add({minute * 60000, 50, 1.0});
  EXPECT_EQ(history.points().front().atMs, 30 * 60000);
  EXPECT_EQ(history.points().size(), 61u);
  history.add({10, 20, std::nullopt});
  ASSERT_EQ(history.points().size(), 1u);
  EXPECT_EQ(history.points().front().load, 20);
}

// A graph box of 61 x 21 pixels: a column every minute, a row every 5 %.
class HistoryGraphTest : public ::testing::Test {
 protected:
  HistoryGraphTest() {
    form.box.setBorderStyle(0);
    form.box.place(0, 0, 61 * 15, 21 * 15);
    form.box.setScaleMode(vbPixels);
    form.box.setAutoRedraw(true);
    form.box.setBackColor(0);
  }
  uint32_t at(int x, int y) const { return form.box.image().pixel(x, y); }
  HostFixtureGuard guard;
  struct GraphForm : Form {
    GraphForm() : Form("GraphForm") {}
    PictureBox& box = add<PictureBox>("box");
  } form;
};

TEST_F(HistoryGraphTest, TracesStandAtTheirTimeAndFigureAndBreakAtGaps) {
  constexpr int64_t now = 7 * 3600000;  // on the hour: a grid column at the right edge and every ten minutes
  DetailsHistory history;
  // Load 100 % an hour ago up to 50 minutes ago, then nothing for 40 minutes, then 0 % for the last 10.
  for (int m = 60; m >= 50; --m) history.add({now - m * 60000, 100, std::nullopt});
  for (int m = 10; m >= 0; --m) history.add({now - m * 60000, 0, 50.0});
  DrawHistory(form.box, history, now);
  const uint32_t red = kHistoryLoadColor, yellow = kHistoryPressureColor,
                 green = kHistoryGridColor;
  EXPECT_EQ(historyColumn(now, now, 61), 60);
  EXPECT_EQ(historyColumn(now - 3600000, now, 61), 0);
  EXPECT_EQ(historyRow(100, 21), 0);
  EXPECT_EQ(historyRow(0, 21), 20);
  EXPECT_EQ(at(5, 0), red);        // 100 % between an hour and 50 minutes ago
  EXPECT_EQ(at(55, 20), red);      // 0 % in the last ten minutes
  EXPECT_EQ(at(55, 10), yellow);   // pressure 50 % on the half-height line, drawn under the load
  EXPECT_NE(at(30, 0), red);       // the gap: no trace across it
  EXPECT_NE(at(30, 20), red);
  EXPECT_EQ(at(20, 5), green);     // the grid column of 40 minutes ago
  EXPECT_EQ(at(25, 5), 0u);  // black between the grid's columns
}

TEST(DetailsEvents, TheLogKeepsTheLastFiftyAndTellsItsListener) {
  ScriptedHost host;
  InstalledHost installed(host);
  DetailsEventLog log;
  int told = 0;
  log.setListener([&] { ++told; });
  for (int i = 0; i < 60; ++i) log.post({2027, 1, 4, 9, 5, i % 60, 0}, "event " + std::to_string(i));
  log.post({}, "");  // nothing to tell
  EXPECT_EQ(told, 60);
  ASSERT_EQ(log.events().size(), DetailsEventLog::kKept);
  EXPECT_EQ(log.events().front().text, "event 10");
  EXPECT_EQ(eventLine(log.events().back()), "09:05:59 event 59");
}

}  // namespace
}  // namespace qv::test
