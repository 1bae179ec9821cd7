// The main window watching another machine, over a scripted network: opened from the context menu
// and from the settings' list, its readouts and meters from the machine's scrape, its status and
// title through a fault and back, its cost while iconified, and its closing.
#include <string>

#include "AppTestSupport.h"
#include "app/FigureText.h"
#include "app/MemoryFigures.h"
#include "app/WatchedMachines.h"
#include "app/modSettings.h"
#include "app/ExtraOptions.h"
#include "remote/NodeScrape.h"
#include "remote/RemoteMemorySource.h"
#include "support/ScriptedNetwork.h"

namespace qv::test {
namespace {

constexpr int kWatchAnotherId = 6;  // the context menu's entry

std::string scrape(uint64_t avail) {
  return "node_memory_MemTotal_bytes 8.589934592e+09\nnode_memory_MemAvailable_bytes " + std::to_string(avail) +
         "\nnode_memory_SwapTotal_bytes 1.073741824e+09\nnode_memory_SwapFree_bytes 5.36870912e+08\n"
         "node_memory_CommitLimit_bytes 5.36870912e+09\nnode_memory_Committed_AS_bytes 1.34217728e+09\n"
         "node_pressure_memory_waiting_seconds_total 4\nnode_pressure_memory_stalled_seconds_total 1\n"
         "node_time_seconds 1000\n"
         "node_uname_info{machine=\"aarch64\",nodename=\"far\",release=\"6.1.0-18-arm64\",sysname=\"Linux\","
         "version=\"#1 SMP Debian\"} 1\n"
         "node_os_info{pretty_name=\"Debian GNU/Linux 12 (bookworm)\"} 1\n";
}

int countInside(const Form& form, const Control& control, uint32_t color) {
  const PixelRect r = control.pixelRect();
  int n = 0;
  for (int y = r.y; y < r.y + r.height; ++y)
    for (int x = r.x; x < r.x + r.width; ++x) n += form.image().pixel(x, y) == color;
  return n;
}

class RemoteWindowTest : public AppTest {
 protected:
  Main& watched(std::size_t i = 0) { return main->machines()->window(i); }
  std::string listed() { return settingsStore().getText(ExtraOptionsSection, WatchedMachinesKey).value_or("<none>"); }

  ScriptedNetwork net;
  ScopedNetwork netInUse{net};
};

TEST_F(RemoteWindowTest, OpensFromTheContextMenuAndShowsTheMachinesFigures) {
  host().screenRects = {{0, 0, 1920, 1080}};
  Main& local = start();
  host().menuAnswers = {kWatchAnotherId};
  host().inputAnswers = {std::string("far")};
  local.onContextMenu();
  ASSERT_EQ(local.machines()->count(), 1u);
  Main& w = watched();
  EXPECT_EQ(w.Caption(), "Quorvane 95 Pro - far:9100");
  EXPECT_EQ(w.Label1[17].Caption(), "Asking far:9100 for its figures...");
  ASSERT_EQ(net.requests.size(), 1u);  // asked at once
  EXPECT_EQ(net.requests[0].url, "http://far:9100/metrics");
  EXPECT_EQ(w.state().sample, MemorySample{});
  EXPECT_EQ(listed(), "http://far:9100/metrics");

  net.answerText(scrape(2147483648u));
  EXPECT_EQ(w.Caption(), "Quorvane 95 Pro - far (far:9100)");
  // Beside the monitor's own window, on a screen that has room for it.
  EXPECT_EQ(w.Left(), local.Left() + local.Width());
  EXPECT_EQ(w.Top(), local.Top());
  const NodeScrape expected = readNodeScrape(scrape(2147483648u));
  EXPECT_EQ(w.state().sample, expected.figures->sample);
  EXPECT_EQ(w.state().MemStats, memStatsOf(expected.figures->sample));
  EXPECT_EQ(w.state().MemStats[mem::MemoryLoad], 75);
  EXPECT_EQ(w.state().MemStats[mem::TotalVirtual], 5368709120);
  EXPECT_EQ(w.state().MemStats[mem::UsedVirtual], 1342177280);
  // The virtual pair is the commit charge, and the titles say so.
  EXPECT_EQ(w.Label1[10].Caption(), "Total Commit Memory");
  EXPECT_EQ(w.Option3.Caption(), "Commit Memory Load");
  EXPECT_EQ(local.Label1[10].Caption(), "Total Virtual Memory");
  const std::string identification[] = {"far", "far:9100", "aarch64  Processor", "Debian GNU/Linux 12 (bookworm)",
                                        "Release:  6.1.0-18-arm64", "#1 SMP Debian"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(w.Label2[i].Caption(), identification[i]) << i;
  EXPECT_EQ(w.Scan[0].AccessibleValue(), byteFigureText(2147483648));
  EXPECT_EQ(w.Scan[4].AccessibleName(), "Total Commit Memory");
  EXPECT_EQ(w.Scan[4].AccessibleValue(), byteFigureText(5368709120));
  EXPECT_EQ(w.Label2[0].AccessibleName(), "Machine");
  EXPECT_EQ(w.Label2[0].AccessibleValue(), "far");
  EXPECT_EQ(w.Label1[17].Caption(), "Memory pressure: known from the next refresh on");
  EXPECT_GT(countInside(w, w.Meter[0], kYellow) + countInside(w, w.Meter[0], kGreen), 0);
  // The local window is left as it was.
  EXPECT_EQ(local.state().sample, memory.figures);
}

TEST_F(RemoteWindowTest, RefusedAddressesAreSaidAndNothingOpens) {
  Main& local = start();
  host().inputAnswers = {std::string("monitor:secret@far"), std::nullopt};
  local.machines()->askAndWatch();
  ASSERT_EQ(host().messageBoxes.size(), 1u);
  EXPECT_NE(host().messageBoxes[0].text.find("user name or password"), std::string::npos);
  EXPECT_EQ(host().inputPrompts.size(), 2u);  // asked again, then cancelled
  EXPECT_EQ(local.machines()->count(), 0u);
  EXPECT_TRUE(net.requests.empty());
}

TEST_F(RemoteWindowTest, AnUnreachableMachineKeepsItsPictureGreyedAndComesBack) {
  Main& local = start();
  local.machines()->watch("far:9100");
  Main& w = watched();
  net.answerText(scrape(2147483648u));
  const MemTable before = w.state().MemStats;
  const int scanMs = w.state().settings.ScanRate() * 1000;

  advance(scanMs);
  ASSERT_EQ(net.open(), 1u);
  const LocalDateTime failedAt = host().virtualClock.localNow();
  net.answerFault("connection refused by far:9100");
  advance(scanMs);
  net.answerFault("timed out after 5 s");
  char since[16];
  std::snprintf(since, sizeof since, "%02d:%02d:%02d", failedAt.hour, failedAt.minute, failedAt.second);
  EXPECT_EQ(w.Caption(), "Quorvane 95 Pro - far (far:9100) (unreachable)");
  EXPECT_EQ(w.Label1[17].Caption(), std::string("Unreachable since ") + since + ": timed out after 5 s");
  EXPECT_EQ(w.state().MemStats, before);  // the last picture stays
  EXPECT_EQ(countInside(w, w.Meter[0], kYellow) + countInside(w, w.Meter[0], kGreen), 0);
  EXPECT_GT(countInside(w, w.Meter[0], 0x808080), 0);  // greyed
  EXPECT_EQ(w.Label2[0].Caption(), "far");

  advance(scanMs);
  net.answerText(scrape(4294967296u));
  EXPECT_EQ(w.Caption(), "Quorvane 95 Pro - far (far:9100)");
  EXPECT_EQ(w.state().MemStats[mem::MemoryLoad], 50);
  EXPECT_GT(countInside(w, w.Meter[0], kGreen), 0);
  EXPECT_EQ(countInside(w, w.Meter[0], 0x808080), 0);
}

TEST_F(RemoteWindowTest, IconifiedItWakesOnlyForItsRequests) {
  Main& local = start();
  local.machines()->watch("far");
  Main& w = watched();
  net.answerText(scrape(2147483648u));
  w.windowMinimized();
  VirtualClock& clock = host().virtualClock;
  EXPECT_TRUE(clock.armed(w.Timer1));
  EXPECT_FALSE(clock.armed(w.Timer2));
  EXPECT_FALSE(clock.armed(w.Timer3));
  const std::size_t asked = net.requests.size();
  advance(w.state().settings.ScanRate() * 1000);
  EXPECT_EQ(net.requests.size(), asked + 1);  // still asking, so that it comes back fresh
  w.windowRestored();
  EXPECT_TRUE(clock.armed(w.Timer2));
  EXPECT_TRUE(clock.armed(w.Timer3));
}

TEST_F(RemoteWindowTest, TheListIsKeptReopenedAndShortenedByClosing) {
  writeSettings("[Quorvane Extras]\nMachines=http://a:9100/metrics user@bad b:9200\n");
  Main& local = start();
  ASSERT_EQ(local.machines()->count(), 2u);
  EXPECT_EQ(watched(0).Caption(), "Quorvane 95 Pro - a:9100");
  EXPECT_EQ(watched(1).Caption(), "Quorvane 95 Pro - b:9200");
  // No room beside the monitor's window on the 1024 x 768 screen: each a step over the one before.
  EXPECT_EQ(watched(0).Left(), local.Left() + 450);
  EXPECT_EQ(watched(1).Top(), local.Top() + 900);
  EXPECT_EQ(listed(), "http://a:9100/metrics http://b:9200/metrics");  // the bad one dropped
  // The same address again brings its window forward instead of a second one.
  local.machines()->watch("http://a:9100/metrics");
  EXPECT_EQ(local.machines()->count(), 2u);
  // Closing a machine's window stops watching it; the monitor runs on.
  watched(0).Unload();
  EXPECT_EQ(local.machines()->count(), 1u);
  EXPECT_EQ(listed(), "http://b:9200/metrics");
  EXPECT_EQ(host().quitCalls, 0);
  EXPECT_TRUE(local.Loaded());
  // Quitting keeps the list for the next start, the settings of the window saved beside it.
  local.Unload();
  EXPECT_EQ(host().quitCalls, 1);
  EXPECT_EQ(listed(), "http://b:9200/metrics");
  EXPECT_TRUE(settingsStore().getText("Quorvane", "Width").has_value());
}

}  // namespace
}  // namespace qv::test
