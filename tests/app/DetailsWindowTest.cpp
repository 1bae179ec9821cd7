// The Memory Details window on a fixture machine: opened from the context menu and the icon's menu,
// reading only while open, each part in units and words (and in words where the machine gives no
// figure), the stacked bar in proportion, the swap rates from two readings, its place and history
// option in [Quorvane Extras], the history and the event board while it is closed, and the
// identification lines' tips.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <fstream>
#include <set>
#include <sstream>

#include "AppTestSupport.h"
#include "app/DetailsEvents.h"
#include "app/DetailsWindow.h"
#include "app/FigureText.h"
#include "app/MemoryFigures.h"
#include "app/MonitorDetails.h"
#include "app/MonitorExtras.h"
#include "probes/modSysInfo.h"
#include "runtime/forms/NotificationArea.h"
#include "runtime/qt/QtFormView.h"

namespace qv::test {
namespace {

using namespace details;
constexpr int kDetailsId = 3, kHistoryHiddenId = 4;
constexpr uint64_t KiB = 1024, MiB = KiB * 1024, GiB = MiB * 1024;

std::string settingsText() {
  std::ifstream in(std::string(std::getenv("XDG_CONFIG_HOME")) + "/Quorvane.ini", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A machine that gives every figure: 8 GiB in five parts, disk swap and zram, zswap, pressure, a v2
// cgroup under a 4 GiB limit, and three processes, two of them one app's.
MemoryDetails everyFigure() {
  MemoryDetails d;
  d.physical = {8 * GiB, 2 * GiB, 6 * GiB, 1 * GiB, 1 * GiB, 512 * MiB, 512 * MiB, 5 * GiB, std::nullopt};
  d.commit = {6 * GiB, 12 * GiB};
  d.swap.devices = std::vector<SwapDevice>{{"/dev/sda2", SwapKind::Partition, 4 * GiB, 1 * GiB, -2},
                                           {"/dev/zram0", SwapKind::Zram, 2 * GiB, 512 * MiB, 100}};
  d.swap.zram = {{"zram0", 2 * GiB, 1 * GiB, 256 * MiB, 300 * MiB}};
  d.swap.zswap = {64 * MiB, 192 * MiB};
  d.pressure = {PressureLine{12.5, 6.25, 1, 0}, PressureLine{2.5, 1, 0.5, 0}};
  d.counters = {1000, 2000, 0};
  CgroupDetails c;
  c.path = "/user.slice/user-1000.slice/session-2.scope";
  c.usage = 3 * GiB;
  c.limit = 4 * GiB;
  c.limitPath = "/user.slice";
  c.events = {0, 0, 0, 0};
  c.pressure.some = PressureLine{3, 2, 1, 0};
  d.cgroup = c;
  d.processes.top = {{4242, "viewer", 1 * GiB, 900 * MiB, 1000, "org.example.Viewer"},
                     {100, "Xorg", 700 * MiB, std::nullopt, 0, ""},
                     {4243, "viewer-helper", 512 * MiB, 400 * MiB, 1000, "org.example.Viewer"}};
  d.processes.counted = 1234;
  return d;
}

class DetailsWindowTest : public AppTest {
 protected:
  DetailsWindowTest() {
    setFigureFormat({",", "."});
    detailsEvents().clear();
    details.figures = everyFigure();
  }
  ~DetailsWindowTest() override { detailsEvents().clear(); }
  void choose(int id) {
    host().menuAnswers.push_back(id);
    main->onContextMenu();
  }
  MonitorDetails& kept() { return main->extras().details(); }
  DetailsWindow& open() {
    choose(kDetailsId);
    DetailsWindow* window = kept().window();
    EXPECT_NE(window, nullptr);
    return *window;
  }
};

// Pixels of a box other than its background.
int litPixels(const PictureBox& box) {
  const uint32_t background = box.image().pixel(0, 0);
  int n = 0;
  for (int y = 0; y < box.pixelHeight(); ++y)
    for (int x = 0; x < box.pixelWidth(); ++x) n += box.image().pixel(x, y) != background;
  return n;
}

TEST_F(DetailsWindowTest, OpensFromTheMenuAndReadsOnlyWhileOpen) {
  start();
  // Closed, only the history's pressure is read: at start-up and at each refresh.
  advance(10000);
  EXPECT_EQ(details.reads(ProcessesPart), 0);
  EXPECT_EQ(details.reads(CgroupPart), 0);
  const int pressureBefore = details.reads(PressurePart);
  EXPECT_EQ(pressureBefore, 1 + 5);  // scan rate 2 s

  DetailsWindow& window = open();
  EXPECT_TRUE(window.Loaded());
  EXPECT_TRUE(window.Visible());
  EXPECT_EQ(window.Caption(), "Memory Details");
  EXPECT_EQ(details.reads(ProcessesPart), 1);
  advance(2000);  // one refresh: the window's own and the history's
  EXPECT_EQ(details.reads(ProcessesPart), 2);
  EXPECT_EQ(details.reads(PressurePart), pressureBefore + 1 + 2);

  window.closeRequested();
  EXPECT_EQ(kept().window(), nullptr);
  advance(60000);
  EXPECT_EQ(details.reads(ProcessesPart), 2);
  // Opened again, a fresh window reads at once.
  open();
  EXPECT_EQ(details.reads(ProcessesPart), 3);
}

TEST_F(DetailsWindowTest, FiguresAreInUnitsGroupedTheLocalesWay) {
  start();
  kept().setAppNamer([](const std::string& id) {
    return id == "org.example.Viewer" ? std::optional<std::string>("Image Viewer") : std::nullopt;
  });
  DetailsWindow& w = open();
  const struct {
    const Control& control;
    const char* value;
  } cases[] = {
      {w.Scan[Applications], "5,368,709,120 bytes = 5.0 GiB"},
      {w.Scan[Shared], "536,870,912 bytes = 512 MiB"},
      {w.Scan[Used], "6,442,450,944 bytes = 6.0 GiB"},
      // Disk swap leaves the zram device out.
      {w.Scan[DiskSwapUsed], "1,073,741,824 bytes = 1.0 GiB"},
      {w.Scan[DiskSwapSize], "4,294,967,296 bytes = 4.0 GiB"},
      {w.Scan[ZramRatio], "4.0 : 1, original data over compressed"},
      {w.Scan[ZswapStored], "201,326,592 bytes = 192 MiB"},
      {w.Scan[CgroupLimit], "4,294,967,296 bytes = 4.0 GiB"},
      {w.Meter[SomeAvg10], "12.50 %"},
      {w.Meter[FullAvg300], "0.50 %"},
      {w.Meter[CommitMeter], "50 %"},
      {w.Meter[CgroupMeter], "75 %"},
      {w.Note[CgroupPathNote], "v2 cgroup /user.slice/user-1000.slice/session-2.scope"},
      {w.ProcessName[0], "Image Viewer (2 processes): resident 1.5 GiB, share 1.3 GiB"},
      {w.ProcessRss[0], "Resident 1.5 GiB"},
      {w.ProcessPss[0], "Share 1.3 GiB"},
      {w.ProcessName[1], "Xorg (100): resident 700 MiB"},
      {w.ProcessPss[1], "The proportional share is given for your own processes only"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.control.AccessibleValue(), c.value) << c.control.Name();
  EXPECT_EQ(w.Meter[SomeAvg10].ToolTipText(), "Some tasks stalled on memory 12.50 % of the last 10 seconds");
  EXPECT_EQ(w.Meter[SomeAvg10].AccessiblePercent(), 12.5);
  EXPECT_EQ(w.Meter[CgroupMeter].ToolTipText(), "3.0 of 4.0 GiB of the limit set by /user.slice");
  EXPECT_EQ(w.ProcessName[0].ToolTipText(), "Image Viewer: process 4242, 4243");
  EXPECT_EQ(w.Note[ProcessNote].Caption(), "1,234 processes read");
  EXPECT_EQ(w.Note[CgroupPathNote].Caption(), "v2 cgroup session-2.scope");
  EXPECT_EQ(w.ProcessName[0].Caption(), "Image Viewer (2 processes)");
  for (int i = 2; i < kProcessRows; ++i) EXPECT_EQ(w.ProcessName[i].Caption(), "") << i;

  // Another locale's separators reach every figure at the next refresh.
  setFigureFormat({".", ","});
  advance(2000);
  EXPECT_EQ(w.Scan[Applications].AccessibleValue(), "5.368.709.120 bytes = 5,0 GiB");
  EXPECT_EQ(w.Meter[SomeAvg10].AccessibleValue(), "12,50 %");
}

TEST_F(DetailsWindowTest, ReadoutsDrawTheirFigureInTheirPartsColour) {
  start();
  DetailsWindow& w = open();
  const struct {
    Readout readout;
    OLE_COLOR color;
    const char* caption;
  } cases[] = {
      {Applications, 0x0000FF, "5368709120"}, {Reclaimable, 0xFFFF00, "1073741824"},
      {Free, 0x00FF00, "1073741824"},         {Used, 0x00FF00, "6442450944"},
      {ZramRatio, 0x00FF00, "4.0"},           {CommitLimit, 0x00FF00, "12884901888"},
  };
  for (const auto& c : cases) {
    const Surface expected = readoutPixels(
        w.Scan[c.readout],
        [&](CLCD& lcd) {
          lcd.setForeColor(c.color);
          lcd.setShowUnlitSegments(vbFalse);
          lcd.setAutoSize(1);
          lcd.setFitToContainer(vbTrue);
        },
        c.caption);
    EXPECT_TRUE(w.Scan[c.readout].image() == expected) << c.caption;
  }
}

// Pixels of one colour inside a control's rectangle on its form.
int countInside(const Form& form, const Control& control, OLE_COLOR color) {
  const PixelRect r = control.pixelRect();
  int n = 0;
  for (int y = r.y; y < r.y + r.height; ++y)
    for (int x = r.x; x < r.x + r.width; ++x) n += form.image().pixel(x, y) == color;
  return n;
}

TEST_F(DetailsWindowTest, MetersTakeTheirColoursFromTheirRules) {
  details.figures.pressure = {PressureLine{30, 12.5, 9.99, 0}, PressureLine{0, 0, 0, 0}};
  details.figures.commit = {9 * GiB, 10 * GiB};  // 90 %: red, as a load of 90
  details.figures.cgroup->usage = 2 * GiB;       // half the limit: green
  start();
  DetailsWindow& w = open();
  const struct {
    details::Meter meter;
    OLE_COLOR color;
  } cases[] = {{SomeAvg10, kRed}, {SomeAvg60, kYellow}, {SomeAvg300, kGreen}, {CommitMeter, kRed}, {CgroupMeter, kGreen}};
  for (const auto& c : cases) {
    EXPECT_GT(countInside(w, w.Meter[c.meter], c.color), 0) << c.meter;
    for (OLE_COLOR other : {kGreen, kYellow, kRed})
      if (other != c.color) {
        EXPECT_EQ(countInside(w, w.Meter[c.meter], other), 0) << c.meter;
      }
  }
  // No stall at all: an empty bar, no colour; no figure at all: no bar and no number either.
  for (OLE_COLOR color : {kGreen, kYellow, kRed}) EXPECT_EQ(countInside(w, w.Meter[FullAvg10], color), 0);
  details.figures.pressure = {};
  advance(2000);
  for (OLE_COLOR color : {kGreen, kYellow, kRed}) EXPECT_EQ(countInside(w, w.Meter[SomeAvg10], color), 0);
}

TEST_F(DetailsWindowTest, EachPartSaysWhatTheMachineDoesNotGive) {
  const struct {
    const char* name;
    std::function<void(MemoryDetails&)> lacking;
    Note note;
    const char* noteText;
    std::vector<Readout> blank;
    std::vector<details::Meter> empty;
    const char* tip;  // of the first blank readout, or else of the first empty meter
  } cases[] = {
      {"no pressure", [](MemoryDetails& d) { d.pressure = {}; }, PressureNote,
       "Pressure figures are not available on this kernel", {}, {SomeAvg10, FullAvg10, SomeAvg300, FullAvg300},
       "Pressure figures are not available on this kernel"},
      {"no full line", [](MemoryDetails& d) { d.pressure.full.reset(); }, PressureNote,
       "The share of time tasks waited for memory", {}, {FullAvg10, FullAvg60, FullAvg300},
       "Pressure figures are not available on this kernel"},
      {"no breakdown", [](MemoryDetails& d) { d.physical = {}; }, PhysicalNote,
       "The kernel does not break physical memory down here", {Applications, Kernel, Free, Used}, {},
       "Not given by this machine"},
      {"no swaps file", [](MemoryDetails& d) { d.swap.devices.reset(); }, SwapNote,
       "The list of swap devices cannot be read", {DiskSwapUsed, DiskSwapSize}, {},
       "The list of swap devices cannot be read"},
      {"no zram, no zswap", [](MemoryDetails& d) { d.swap.zram.clear(); d.swap.zswap = {}; }, SwapNote,
       "No zram device; no zswap", {ZramOriginal, ZramCompressed, ZramMemory, ZramRatio, ZswapPool}, {},
       "No zram device"},
      {"no cgroup", [](MemoryDetails& d) { d.cgroup.reset(); }, CgroupPathNote,
       "The monitor's memory cgroup cannot be found", {CgroupUsage, CgroupLimit}, {CgroupMeter},
       "The monitor's memory cgroup cannot be found"},
      {"v1 without a limit",
       [](MemoryDetails& d) {
         d.cgroup->version = CgroupVersion::V1;
         d.cgroup->limit.reset();
         d.cgroup->pressure = {};
         d.cgroup->events = {std::nullopt, 2, std::nullopt, std::nullopt};
       },
       CgroupNote, "A v1 cgroup gives no pressure of its own", {CgroupLimit}, {CgroupMeter},
       "No limit on the way to the root"},
      {"no commit charge", [](MemoryDetails& d) { d.commit = {}; }, CommitNote,
       "The kernel does not give the commit charge here", {Committed, CommitLimit}, {CommitMeter},
       "Not given by this machine"},
      {"no swap counters", [](MemoryDetails& d) { d.counters = {}; }, PressureNote,
       "The share of time tasks waited for memory", {SwapIn, SwapOut}, {}, "The kernel does not count swapped pages"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    details.figures = everyFigure();
    c.lacking(details.figures);
    start();
    DetailsWindow& w = open();
    EXPECT_EQ(w.Note[c.note].Caption(), c.noteText);
    for (Readout r : c.blank) {
      EXPECT_EQ(litPixels(w.Scan[r]), 0) << "readout " << r;
      EXPECT_EQ(w.Scan[r].AccessibleValue(), w.Scan[r].ToolTipText());
    }
    for (details::Meter m : c.empty) {
      EXPECT_FALSE(w.Meter[m].AccessiblePercent().has_value()) << "meter " << m;
      EXPECT_EQ(w.Meter[m].AccessibleValue(), w.Meter[m].ToolTipText());
    }
    const std::string tip = c.blank.empty() ? w.Meter[c.empty.front()].ToolTipText() : w.Scan[c.blank.front()].ToolTipText();
    EXPECT_EQ(tip, c.tip);
    // The rest goes on: the free memory's readout has its figure whatever else is missing.
    if (details.figures.physical.free) {
      EXPECT_GT(litPixels(w.Scan[Free]), 0);
    }
    main->Unload();
    main.reset();
  }
}

TEST_F(DetailsWindowTest, FiguresBeyondSixtyFourBitsSaturate) {
  details.figures.swap.devices = std::vector<SwapDevice>{{"/dev/sda2", SwapKind::Partition, UINT64_MAX, UINT64_MAX - 1, 0},
                                                         {"/swapfile", SwapKind::File, 5, 5, 0}};
  details.figures.swap.zram = {{"zram0", UINT64_MAX, UINT64_MAX, 1, UINT64_MAX}, {"zram1", 1, 1, 1, 1}};
  details.figures.commit = {UINT64_MAX, 1};
  start();
  DetailsWindow& w = open();
  const std::string most = "9,223,372,036,854,775,807 bytes = 8.0 EiB";
  for (Readout r : {DiskSwapSize, DiskSwapUsed, ZramOriginal, ZramMemory}) EXPECT_EQ(w.Scan[r].AccessibleValue(), most) << r;
  EXPECT_EQ(w.Meter[CommitMeter].AccessiblePercent(), 100);
  EXPECT_GT(litPixels(w.Scan[DiskSwapSize]), 0);
}

TEST_F(DetailsWindowTest, TheBarStacksThePartsInProportion) {
  start();
  DetailsWindow& w = open();
  const PictureBox& bar = w.picBreakdown;
  const int width = bar.pixelWidth(), middle = bar.pixelHeight() / 2;
  // Applications 5/8, kernel 1/16, shared 1/16, cache 1/8, free 1/8, left to right.
  const struct {
    double from, to;
    OLE_COLOR color;
  } parts[] = {{0, 0.625, 0x0000FF}, {0.625, 0.6875, 0xFF00FF}, {0.6875, 0.75, 0x00FFFF}, {0.75, 0.875, 0xFFFF00},
               {0.875, 1, 0x00FF00}};
  for (const auto& p : parts) {
    const int x0 = static_cast<int>(p.from * width), x1 = static_cast<int>(p.to * width);
    int inside = 0;
    for (int x = x0; x < x1; ++x) inside += bar.image().pixel(x, middle) == p.color;
    // All but the bevel's two columns, and at most one column lost to rounding at each end.
    EXPECT_GE(inside, x1 - x0 - 4) << p.color;
    EXPECT_LE(inside, x1 - x0) << p.color;
  }
  EXPECT_EQ(bar.AccessibleValue(),
            "Applications 5.0 GiB, kernel 512 MiB, shared 512 MiB, cache and buffers 1.0 GiB, free 1.0 GiB of 8.0 GiB");

  // Without the breakdown the bar is empty, and says why.
  details.figures.physical.kernel.reset();
  advance(2000);
  EXPECT_EQ(litPixels(bar), 0);
  EXPECT_EQ(bar.AccessibleValue(), "The kernel does not break physical memory down here");
}

TEST_F(DetailsWindowTest, SwapRatesComeFromTwoReadings) {
  start();
  DetailsWindow& w = open();
  EXPECT_EQ(w.Scan[SwapIn].ToolTipText(), "Measured from the next refresh on");
  // 512 pages in and none out over the 2 s of a refresh, of 4 KiB each.
  details.figures.counters.pswpin = *details.figures.counters.pswpin + 512;
  advance(2000);
  EXPECT_EQ(w.Scan[SwapIn].ToolTipText(), "1,048,576 bytes a second = 1.0 MiB");
  EXPECT_EQ(w.Scan[SwapOut].ToolTipText(), "0 bytes a second = 0 B");
  // A counter that went back (a reset) gives no rate, never a negative one.
  details.figures.counters.pswpout = 0;
  advance(2000);
  EXPECT_EQ(w.Scan[SwapOut].ToolTipText(), "Measured from the next refresh on");
}

TEST_F(DetailsWindowTest, ThePlaceAndTheHistoryOptionAreKeptInTheirOwnSection) {
  start();
  choose(kHistoryHiddenId);
  DetailsWindow& w = open();
  w.windowMoved(3000, 1500);
  w.closeRequested();
  main->Unload();
  main.reset();
  const std::string text = settingsText();
  const size_t own = text.find("[Quorvane Extras]");
  ASSERT_NE(own, std::string::npos) << text;
  for (const char* line : {"DetailsLeft=3000", "DetailsTop=1500", "DetailsHistoryHidden=-1"}) {
    EXPECT_NE(text.find(line, own), std::string::npos) << line << "\n" << text;
    EXPECT_EQ(text.substr(0, own).find(line), std::string::npos) << line;
  }

  start();
  EXPECT_TRUE(kept().historyWhileHidden());
  DetailsWindow& again = open();
  EXPECT_EQ(again.Left(), 3000);
  EXPECT_EQ(again.Top(), 1500);
  // Moved and closed again, the new place holds, whatever option changes after.
  again.windowMoved(4500, 2500);
  again.closeRequested();
  choose(kHistoryHiddenId);
  EXPECT_EQ(open().Left(), 4500);
  EXPECT_EQ(kept().window()->Top(), 2500);
  main->Unload();
  main.reset();

  // A place off every screen is dropped for the layout's own.
  writeSettings("[Quorvane Extras]\nDetailsLeft=9999999\nDetailsTop=-9999999\n");
  start();
  DetailsWindow& lost = open();
  EXPECT_NE(lost.Left(), 9999999);
  EXPECT_GE(lost.Top(), 0);
}

TEST_F(DetailsWindowTest, HistoryFollowsTheRefreshAndWhileHiddenOnlyWhenAsked) {
  memory.setLoad(40);
  start();
  advance(10000);
  const auto& points = kept().history().points();
  ASSERT_EQ(points.size(), 6u);  // start-up and five refreshes
  EXPECT_EQ(points.back().load, 40);
  EXPECT_EQ(points.back().pressure, 12.5);
  EXPECT_EQ(points.back().atMs - points.front().atMs, 10000);

  // Hidden with the option off: nothing is read at all.
  main->ScanView.raiseClick();
  ASSERT_FALSE(isTrue(state().MainShown));
  const int samples = memory.samples;
  const size_t reads = details.asked.size();
  advance(600000);
  EXPECT_EQ(memory.samples, samples);
  EXPECT_EQ(details.asked.size(), reads);
  EXPECT_EQ(points.size(), 6u);

  // With it on: a point a minute, one sample and one pressure reading each.
  choose(kHistoryHiddenId);
  memory.setLoad(70);
  advance(300000);
  EXPECT_EQ(points.size(), 11u);
  EXPECT_EQ(memory.samples, samples + 5);
  EXPECT_EQ(details.asked.size(), reads + 5);
  EXPECT_EQ(points.back().load, 70);
  EXPECT_EQ(points.back().atMs - points[points.size() - 2].atMs, 60000);
  // An hour on, the oldest have gone.
  advance(3600000);
  EXPECT_LE(points.back().atMs - points.front().atMs, 3600000);
}

TEST_F(DetailsWindowTest, PressureEpisodesAndPostedEventsReachTheBoard) {
  details.figures.pressure.some->avg10 = 2;
  start();
  DetailsWindow& w = open();
  EXPECT_EQ(w.picBoard.AccessibleValue(), "No events");
  details.figures.pressure.some->avg10 = 12;
  advance(2000);
  details.figures.pressure.some->avg10 = 30;  // the same episode
  advance(2000);
  details.figures.pressure.some->avg10 = 4;
  advance(2000);
  const auto& events = detailsEvents().events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].text, "Memory pressure: Some tasks stalled on memory 12.00 % of the last 10 seconds");
  EXPECT_EQ(events[1].text, "Memory pressure has eased to 4.00 %");

  postDetailsEvent("Out of memory: the system ended imageview (PID 4242)");
  const std::string newest = eventLine(detailsEvents().events().back());
  EXPECT_EQ(newest.substr(8), " Out of memory: the system ended imageview (PID 4242)");
  // Newest first, each line stamped.
  EXPECT_EQ(w.picBoard.AccessibleValue().substr(0, newest.size()), newest);
  EXPECT_NE(w.picBoard.ToolTipText().find(eventLine(events[0])), std::string::npos);
  // The board scrolls the line through, then keeps its start still and runs no timer.
  advance(20000);
  EXPECT_GT(litPixels(w.picBoard), 0);
  EXPECT_EQ(w.picBoard.AccessibleValue().substr(0, newest.size()), newest);

  // A cgroup that met its limit since the last refresh.
  details.figures.cgroup->events.max = 3;
  advance(2000);
  details.figures.cgroup->events.max = 5;
  advance(2000);
  EXPECT_EQ(detailsEvents().events().back().text, "The memory cgroup reached its limit 2 times");
}

TEST_F(DetailsWindowTest, TheIconsMenuOpensItWhileTheWindowIsHidden) {
  start();
  main->ScanView.raiseClick();
  ASSERT_NE(host().tray(1), nullptr);
  host().clickTray(1, TrayMenuCommand);
  ASSERT_NE(kept().window(), nullptr);
  EXPECT_TRUE(kept().window()->Visible());
  // The monitor's own window stays where it was.
  EXPECT_FALSE(isTrue(state().MainShown));
  // Hidden, the open window feeds the history itself.
  const size_t before = kept().history().points().size();
  advance(4000);
  EXPECT_EQ(kept().history().points().size(), before + 2);
}

TEST_F(DetailsWindowTest, IdentificationLinesKeepTheirTextAndTellWhatTheMachineIs) {
  details.figures.machine = {"Example CPU 9000", 8u, "6.1.0-18-amd64", "Debian GNU/Linux 12 (bookworm)"};
  Main& form = start();
  EXPECT_EQ(form.Label2[2].Caption(), modSysInfo::GetProcessorName());
  EXPECT_EQ(form.Label2[5].Caption(), modSysInfo::GetVersionText());
  EXPECT_EQ(form.Label2[2].ToolTipText(), "Example CPU 9000, 8 processors");
  for (int i = 3; i <= 5; ++i)
    EXPECT_EQ(form.Label2[i].ToolTipText(), "Kernel 6.1.0-18-amd64\nDebian GNU/Linux 12 (bookworm)") << i;
  form.Unload();
  main.reset();

  details.figures.machine = {};
  start();
  EXPECT_EQ(main->Label2[2].ToolTipText(), "The processor's model is not given");
  EXPECT_EQ(main->Label2[4].ToolTipText(), "Kernel release not given\nThe distribution does not name itself");
}

// On real Qt widgets (offscreen): Tab stops on every figure of the window and on nothing else, each
// once a round, and the figure it stops on shows a focus frame.
TEST_F(DetailsWindowTest, TabReachesEveryFigureAndShowsWhereItIs) {
  host().viewFactory = [](Form& form) { return std::make_unique<QtFormView>(form); };
  start();
  DetailsWindow& w = open();
  auto& view = *dynamic_cast<QtFormView*>(w.view());
  std::set<const QWidget*> figures;
  for (int i = 0; i < ReadoutCount; ++i) figures.insert(view.widgetOf(w.Scan[i]));
  for (int i = 0; i < MeterCount; ++i) figures.insert(view.widgetOf(w.Meter[i]));
  for (int i = 0; i < kProcessRows; ++i) figures.insert(view.widgetOf(w.ProcessName[i]));
  for (const PictureBox* box : {&w.picBreakdown, &w.picPressure, &w.picHistory, &w.picBoard})
    figures.insert(view.widgetOf(*box));
  QWidget* first = view.widgetOf(w.picBreakdown);
  const QImage unfocused = first->grab().toImage();
  view.window()->activateWindow();
  QCoreApplication::processEvents();
  first->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(first->hasFocus());
  EXPECT_NE(first->grab().toImage(), unfocused);
  std::set<const QWidget*> visited{first};
  for (size_t i = 1; i < figures.size(); ++i) {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(view.window()->focusWidget(), &tab);
    const QWidget* now = view.window()->focusWidget();
    EXPECT_TRUE(figures.count(now)) << "the focus went to " << (now ? now->objectName().toStdString() : "nothing");
    EXPECT_TRUE(visited.insert(now).second) << "visited twice in a round: " << i;
  }
  EXPECT_EQ(visited, figures);
}

}  // namespace
}  // namespace qv::test
