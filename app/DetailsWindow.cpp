#include "DetailsWindow.h"

#include <algorithm>
#include <utility>

#include "DetailsDisplays.h"
#include "DetailsEvents.h"
#include "DetailsText.h"
#include "DetailsHistory.h"
#include "HistoryGraph.h"
#include "Icons.h"
#include "MemoryFigures.h"
#include "runtime/forms/App.h"
#include "runtime/forms/Clock.h"
#include "runtime/linux/SystemFacts.h"
#include "widgets/electronic_display/EffectCodes.h"
#include "widgets/electronic_display/GlyphSheet.h"

namespace qv {


namespace {
using namespace details;
namespace ed = electronic_display;

// Two columns of parts, each of two columns of readouts; places and sizes in twips.
constexpr double kColumnA = 60, kColumnB = 3900, kColumnWidth = 3660, kHalf = 1890, kHalfWidth = 1770;
constexpr double kTitleHeight = 195, kReadoutHeight = 320, kMeterHeight = 285, kNoteHeight = 255;
constexpr double kRowTop = 5175, kRowHeight = 210;  // the process list's first row, and each row's height

struct Titled {
  int index;
  double left, top;
  const char* title;
};
// Each readout stands under its title, in the left or right half of its column.
constexpr Titled kReadouts[] = {
    {Applications, kColumnA, 615, "Applications"},
    {Reclaimable, kColumnA + kHalf, 615, "Cache and Buffers"},
    {Shared, kColumnA, 1155, "Shared and Tmpfs"},
    {Kernel, kColumnA + kHalf, 1155, "Kernel"},
    {Free, kColumnA, 1695, "Free"},
    {Used, kColumnA + kHalf, 1695, "Used"},
    {DiskSwapUsed, kColumnA, 2805, "Disk Swap Used"},
    {DiskSwapSize, kColumnA + kHalf, 2805, "Disk Swap Size"},
    {ZramOriginal, kColumnA, 3345, "Zram Original Data"},
    {ZramCompressed, kColumnA + kHalf, 3345, "Zram Compressed"},
    {ZramMemory, kColumnA, 3885, "Zram Memory Used"},
    {ZramRatio, kColumnA + kHalf, 3885, "Zram Ratio"},
    {ZswapPool, kColumnA, 4425, "Zswap Pool"},
    {ZswapStored, kColumnA + kHalf, 4425, "Zswap Stored"},
    {CgroupUsage, kColumnA, 6195, "Cgroup Usage"},
    {CgroupLimit, kColumnA + kHalf, 6195, "Tightest Limit"},
    {SwapIn, kColumnB, 2670, "Swap In, Bytes/s"},
    {SwapOut, kColumnB + kHalf, 2670, "Swap Out, Bytes/s"},
    {Committed, kColumnB, 3840, "Committed"},
    {CommitLimit, kColumnB + kHalf, 3840, "Commit Limit"},
};
// The pressure meters stand under their titles in halves; the others span their column.
constexpr Titled kHalfMeters[] = {
    {SomeAvg10, kColumnB, 240, "Some Stalled, 10 s"},   {FullAvg10, kColumnB + kHalf, 240, "All Stalled, 10 s"},
    {SomeAvg60, kColumnB, 780, "Some Stalled, 60 s"},   {FullAvg60, kColumnB + kHalf, 780, "All Stalled, 60 s"},
    {SomeAvg300, kColumnB, 1320, "Some Stalled, 300 s"}, {FullAvg300, kColumnB + kHalf, 1320, "All Stalled, 300 s"},
};
struct Placed {
  int index;
  double left, top, width, height;
};
constexpr Placed kWideMeters[] = {{CommitMeter, kColumnB, 3495, kColumnWidth, kMeterHeight},
                                  {CgroupMeter, kColumnA, 5850, kColumnWidth, kMeterHeight}};
constexpr Placed kNotes[] = {
    {PhysicalNote, kColumnA, 2250, kColumnWidth, kNoteHeight}, {SwapNote, kColumnA, 4980, kColumnWidth, kNoteHeight},
    {CgroupPathNote, kColumnA, 5535, kColumnWidth, kNoteHeight},   {CgroupEventsNote, kColumnA, 6750, kColumnWidth, kNoteHeight},
    {CgroupNote, kColumnA, 7035, kColumnWidth, kNoteHeight},   {PressureNote, kColumnB, 2340, kColumnWidth, kNoteHeight},
    {CommitNote, kColumnB, 4395, kColumnWidth, kNoteHeight},   {ProcessNote, kColumnB, 7305, kColumnWidth, kNoteHeight},
};
// The parts' own titles, and the process list's heads.
struct PartTitle {
  double left, top, width;
  const char* title;
};
constexpr PartTitle kPartTitles[] = {
    {kColumnA, 15, kColumnWidth, "Physical Memory"},
    {kColumnA, 2580, kColumnWidth, "Swap by Kind"},
    {kColumnA, 5310, kColumnWidth, "Memory Cgroup"},
    {kColumnB, 15, kColumnWidth, "Memory Pressure"},
    {kColumnB, 3270, kColumnWidth, "Commit Charge"},
    {kColumnB, 4725, kColumnWidth, "Processes Using the Most Memory"},
    {kColumnB, 4950, 1980, "Name (PID)"},
    {kColumnB + 1980, 4950, 840, "Resident"},
    {kColumnB + 2820, 4950, 840, "Share"},
    {kColumnA, 7620, 7500, "The Last Hour: Total Load (Red) and Pressure (Yellow)"},
    {kColumnA, 9120, 7500, "Events"},
};
constexpr double kClientWidth = 7620, kClientHeight = 9900;
}  // namespace

DetailsWindow::DetailsWindow(MemoryDetailsSource& source, const DetailsHistory& history, DetailsEventLog& events,
                             std::function<int()> scanRate)
    : Form("frmDetails"),
      m_source(source),
      m_history(history),
      m_events(events),
      m_scanRate(std::move(scanRate)),
      m_pageSize(systemFacts().pageSize()) {
  layOut();
  timRefresh.onTimer = [this] { refreshFigures(); };
  timRefresh.setEnabled(false);
  // The board has scrolled the newest event through: it keeps the line's start, still, and runs no
  // timer until the next event.
  registerRoutine(finishedRoutineName, [this](std::vector<Variant>&) {
    const auto& events = m_events.events();
    if (m_displays && !events.empty()) {
      CElectronicDisplay& board = *m_displays->mBoard;
      board.setNotifyWhenFinished(vbFalse);
      board.setEffect(electronic_display::effectStill);
      board.setCaption(boardStill(eventLine(events.back()), boardCells()));
    }
    return Variant{};
  });
}

int DetailsWindow::boardCells() const {
  return std::max(1, picBoard.pixelWidth() / ed::cellWidth);
}

DetailsWindow::~DetailsWindow() {
  if (m_displays) m_displays->mBoard->Shutdown();
}

void DetailsWindow::layOut() {
  setCaption("Memory Details");
  setBorderStyle(vbFixedSingle);
  setTag("Quorvane");
  setIcon(idlePicture());
  setClientSize(kClientWidth, kClientHeight);

  auto element = [this]<typename T>(ControlArray<T>& array, const char* name, int index, double left, double top,
                                    double width, double height) -> T& {
    T& control = add<T>(name, static_cast<int16_t>(index));
    control.place(left, top, width, height);
    array.add(index, control);
    return control;
  };
  int title = 0;
  for (const PartTitle& t : kPartTitles)
    element(Title, "Title", title++, t.left, t.top, t.width, kTitleHeight).setCaption(t.title);
  // Each figure is named after its title for assistive technology; the titles themselves are drawn
  // on the form.
  for (const Titled& r : kReadouts) {
    element(Title, "Title", title++, r.left, r.top, kHalfWidth, kTitleHeight).setCaption(r.title);
    element(Scan, "Scan", r.index, r.left, r.top + kTitleHeight, kHalfWidth, kReadoutHeight).setAccessibleName(r.title);
  }
  for (const Titled& m : kHalfMeters) {
    element(Title, "Title", title++, m.left, m.top, kHalfWidth, kTitleHeight).setCaption(m.title);
    Label& meter = element(Meter, "Meter", m.index, m.left, m.top + kTitleHeight, kHalfWidth, kMeterHeight);
    meter.setBorderStyle(1);
    meter.setAccessibleName(std::string("Pressure, ") + m.title);
  }
  for (const Placed& m : kWideMeters) {
    Label& meter = element(Meter, "Meter", m.index, m.left, m.top, m.width, m.height);
    meter.setBorderStyle(1);
    meter.setAccessibleName(m.index == CommitMeter ? "Commit Charge of Its Limit" : "Cgroup Usage of Its Limit");
  }
  for (const Placed& n : kNotes) element(Note, "Note", n.index, n.left, n.top, n.width, n.height);
  for (int i = 0; i < kProcessRows; ++i) {
    const double top = kRowTop + kRowHeight * i;
    element(ProcessName, "ProcessName", i, kColumnB, top, 1980, kRowHeight)
        .setAccessibleName("Process " + std::to_string(i + 1));
    element(ProcessRss, "ProcessRss", i, kColumnB + 1980, top, 840, kRowHeight).setAlignment(1);
    element(ProcessPss, "ProcessPss", i, kColumnB + 2820, top, 840, kRowHeight).setAlignment(1);
  }

  picBreakdown.place(kColumnA, 240, kColumnWidth, 300);
  picPressure.place(kColumnB, 1860, kColumnWidth, 450);
  picHistory.place(kColumnA, 7845, 7500, 1200);
  picBoard.place(kColumnA, 9345, 7500, 450);
  for (PictureBox* box : {&picBreakdown, &picPressure, &picHistory}) {
    box->setScaleMode(vbPixels);
    box->setAutoRedraw(true);
  }
  // Tab stops on every figure: the bar, the graphs and the board first, then the readouts, the
  // meters and the process list.
  for (PictureBox* box : {&picBreakdown, &picPressure, &picHistory, &picBoard}) box->setTabStop(true);
  for (int i = 0; i < Scan.Count(); ++i) Scan[i].setTabStop(true);
  for (int i = 0; i < Meter.Count(); ++i) Meter[i].setTabStop(true);
  for (int i = 0; i < kProcessRows; ++i) ProcessName[i].setTabStop(true);
  picBreakdown.setAccessibleName("Physical Memory");
  picPressure.setAccessibleName("Memory Pressure Graph");
  picHistory.setAccessibleName("The Last Hour: Total Load and Pressure");
  picBoard.setAccessibleName("Events");
  picPressure.setBackColor(0);
  picHistory.setBackColor(0);
  picBoard.setBorderStyle(1);
  picBoard.setAppearance(1);
}

void DetailsWindow::applyScanRate() {
  const int rate = std::clamp(m_scanRate ? m_scanRate() : 2, 1, 60);
  if (timRefresh.Interval() != rate * 1000) timRefresh.setInterval(rate * 1000);
}

void DetailsWindow::drawTitles() {
  C3D& m3D = m_displays->m3D;
  for (int i = 0; i < Title.Count(); ++i) {
    m3D.setForeColor(0);
    m3D.setStyle(0);
    m3D.setShadow(0);
    m3D.setFontName(Title[i].FontName());
    m3D.setFontSize(CInt(Title[i].FontSize()));
    m3D.setFontBold(toVBool(Title[i].FontBold()));
    m3D.setFontItalic(toVBool(Title[i].FontItalic()));
    m3D.Caption(Title[i]);
  }
}

void DetailsWindow::Form_Load() {
  if (!m_displays) m_displays = std::make_unique<Displays>();
  if (place) Move(place->first, place->second);
  else Move(std::max(0.0, (Screen::Width() - Width()) / 2), std::max(0.0, (Screen::Height() - Height()) / 2));
  drawTitles();
  CLCD& lcd = m_displays->mLCD;
  lcd.setForeColor(kGreen);
  lcd.setShowUnlitSegments(vbFalse);
  lcd.setAutoSize(1);
  lcd.setFitToContainer(vbTrue);
  CElectronicDisplay& board = *m_displays->mBoard;
  board.setContainer(&picBoard);
  board.setShowGrid(vbFalse);
  board.setInterval(20);
  board.setScrollAmount(3);
  m_events.setListener([this] { showEvents(); });
  showEvents();
  showHistory();
  refreshFigures();
  applyScanRate();
  timRefresh.setEnabled(true);
}

void DetailsWindow::Form_Unload(int16_t& cancel) {
  (void)cancel;
  timRefresh.setEnabled(false);
  m_events.setListener({});
  if (m_displays) m_displays->mBoard->Shutdown();
  place = std::pair{static_cast<int32_t>(Left()), static_cast<int32_t>(Top())};
  // The owner may let go of the window here; nothing of it is used after this call.
  if (auto closed = onClosed) closed();
}

void DetailsWindow::refreshFigures() {
  applyScanRate();
  const MemoryDetails d = m_source.details(PhysicalPart | SwapPart | PressurePart | CountersPart | CgroupPart |
                                           ProcessesPart);
  showPhysical(d);
  showSwap(d);
  showPressure(d);
  showRates(d);
  showCommit(d);
  showCgroup(d);
  showProcesses(d);
  // The history is drawn when it takes a point (the owner calls showHistory), not here as well.
  if (onRefreshed) onRefreshed(d);
}

void DetailsWindow::showHistory() {
  DrawHistory(picHistory, m_history, localMs(clock().localNow()));
  const auto& points = m_history.points();
  std::string value = "No history yet";
  if (!points.empty()) {
    int64_t highest = 0;
    double worst = 0;
    for (const HistoryPoint& p : points) {
      highest = std::max(highest, p.load.value_or(0));
      worst = std::max(worst, p.pressure.value_or(0));
    }
    value = historySummary(points.size(), highest, worst, points.back().load, points.back().pressure);
  }
  picHistory.setAccessibleValue(value);
  if (picHistory.ToolTipText() != value) picHistory.setToolTipText(value);
}

void DetailsWindow::showEvents() {
  if (!m_displays) return;
  const auto& events = m_events.events();
  CElectronicDisplay& board = *m_displays->mBoard;
  if (events.empty()) {
    board.setEffect(electronic_display::effectStill);
    board.setCaption("No events");
    picBoard.setAccessibleValue("No events");
    picBoard.setToolTipText("Nothing has happened yet");
    return;
  }
  // The newest scrolls through once; then its start stays (the finish routine above).
  board.setEffect(electronic_display::effectMarquee);
  board.setNotifyWhenFinished(vbTrue);
  board.setNotifyDelay(0);
  // A line of any length scrolls through; past a few hundred characters it is cut.
  constexpr int kLongestLine = 240;
  board.setCaption(std::string(static_cast<size_t>(boardCells()), ' ') + boardStill(eventLine(events.back()), kLongestLine) +
                   "   ");
  std::string recent;
  const size_t shown = std::min<size_t>(events.size(), 5);
  for (size_t i = 0; i < shown; ++i) {
    if (!recent.empty()) recent += "\n";
    recent += eventLine(events[events.size() - 1 - i]);
  }
  picBoard.setAccessibleValue(recent);
  picBoard.setToolTipText(recent);
}

}  // namespace qv
