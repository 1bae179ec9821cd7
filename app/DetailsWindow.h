#pragma once
// frmDetails: the Memory Details window. What the main window cannot say of a Linux machine's memory,
// in the same look and drawn with the same widgets: physical memory broken down (a stacked bar and
// readouts), swap by kind, pressure (meters and a short graph), the swap rates, the commit charge,
// the memory cgroup and its tightest limit, the processes that use the most, an hour of history and
// an event board.
//
// It reads its figures once per refresh, at the monitor's scan rate, and only while it is open. A
// part whose figures the machine does not give says so in words; the rest goes on.
//
// The work is split by job: DetailsWindow.cpp (layout, opening and closing, the refresh),
// DetailsParts.cpp (what each part shows and tells assistive technology).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ProcessGroups.h"
#include "memory/MemoryDetails.h"
#include "runtime/forms/ControlArray.h"
#include "runtime/forms/Form.h"
#include "runtime/forms/Label.h"
#include "runtime/forms/PictureBox.h"
#include "runtime/forms/Timer.h"

namespace qv {

class C3D;
class CLCD;
class CElectronicDisplay;
class DetailsHistory;
class DetailsEventLog;

// The readouts Scan(0) to Scan(ReadoutCount - 1), each under a title of the same words.
namespace details {
enum Readout : int {
  Applications, Reclaimable, Shared, Kernel, Free, Used,
  DiskSwapUsed, DiskSwapSize, ZramOriginal, ZramCompressed, ZramMemory, ZramRatio, ZswapPool, ZswapStored,
  SwapIn, SwapOut, Committed, CommitLimit, CgroupUsage, CgroupLimit,
  ReadoutCount
};
// The percent meters Meter(0) to Meter(MeterCount - 1).
enum Meter : int {
  SomeAvg10, FullAvg10, SomeAvg60, FullAvg60, SomeAvg300, FullAvg300, CommitMeter, CgroupMeter,
  MeterCount
};
// The lines that say in words what a part lacks or what it is: Note(0) to Note(NoteCount - 1).
enum Note : int { PhysicalNote, SwapNote, PressureNote, CommitNote, CgroupPathNote, CgroupEventsNote, CgroupNote, ProcessNote, NoteCount };
inline constexpr int kProcessRows = 10;
}  // namespace details

class DetailsWindow : public Form {
 public:
  // The figures come from source; history and events are the monitor's, kept while the window is
  // closed. scanRate gives the refresh period in seconds, asked at each refresh.
  DetailsWindow(MemoryDetailsSource& source, const DetailsHistory& history, DetailsEventLog& events,
                std::function<int()> scanRate);
  ~DetailsWindow() override;

  ControlArray<Label> Title;          // the parts' and readouts' titles, drawn as 3D text
  ControlArray<PictureBox> Scan;      // the LCD readouts (details::Readout)
  ControlArray<Label> Meter;          // places of the percent meters (details::Meter)
  ControlArray<Label> Note;           // lines in words (details::Note)
  ControlArray<Label> ProcessName;    // the process list: name and PID
  ControlArray<Label> ProcessRss;     // ... resident size
  ControlArray<Label> ProcessPss;     // ... proportional share
  PictureBox& picBreakdown = add<PictureBox>("picBreakdown");  // the stacked bar of physical memory
  PictureBox& picPressure = add<PictureBox>("picPressure");    // the short graph of pressure
  PictureBox& picHistory = add<PictureBox>("picHistory");      // the hour of load and pressure
  PictureBox& picBoard = add<PictureBox>("picBoard");          // the event board
  Timer& timRefresh = add<Timer>("timRefresh");

  // The window's place: where the user last had it, kept by the owner; empty for the layout's own.
  std::optional<std::pair<int32_t, int32_t>> place;
  // Runs once the window has unloaded (its close box); the owner lets go of it from there.
  std::function<void()> onClosed;
  // Runs after each refresh, with the figures it read (the owner watches for events in them).
  std::function<void(const MemoryDetails&)> onRefreshed;

  // Reads the figures and shows them; the refresh timer calls it, a test may too.
  void refreshFigures();
  // The event board shows the newest event.
  void showEvents();
  // The history graph is drawn again: at load, and after the owner added a point.
  void showHistory();
  // The rows the process list shows.
  const std::vector<ProcessRow>& processRows() const { return m_rows; }
  // The app's name for an app id; the owner gives the desktop entries' names.
  AppNamer appName;

 protected:
  void Form_Load() override;
  void Form_Unload(int16_t& cancel) override;

 private:
  struct Displays;
  void layOut();
  void drawTitles();
  void applyScanRate();
  // How many characters the event board shows at once.
  int boardCells() const;

  // DetailsParts.cpp: each part from the figures read.
  void showPhysical(const MemoryDetails& d);
  void showSwap(const MemoryDetails& d);
  void showPressure(const MemoryDetails& d);
  void showRates(const MemoryDetails& d);
  void showCommit(const MemoryDetails& d);
  void showCgroup(const MemoryDetails& d);
  void showProcesses(const MemoryDetails& d);
  void showReadout(details::Readout readout, const std::optional<std::string>& figure, const std::string& tip);
  void showBytes(details::Readout readout, std::optional<uint64_t> bytes, const std::string& missing);
  void showMeter(details::Meter meter, std::optional<double> percent, uint32_t fill, const std::string& tip,
                 const std::string& value);
  void showNote(details::Note note, const std::string& text);

  MemoryDetailsSource& m_source;
  const DetailsHistory& m_history;
  DetailsEventLog& m_events;
  std::function<int()> m_scanRate;
  std::unique_ptr<Displays> m_displays;
  std::vector<ProcessRow> m_rows;
  // The counters of the last refresh and when it was, for the swap rates.
  std::optional<VmCounters> m_lastCounters;
  int64_t m_lastCountersMs = 0;
  uint64_t m_pageSize = 4096;
  int32_t m_pressureStep = 0;  // the short graph's position counter, as the main graph's
};

}  // namespace qv
