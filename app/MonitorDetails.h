#pragma once
// What the monitor keeps for its Memory Details window: the window itself while it is open, its place,
// the hour of history (from the main window's refresh, and while the monitor is hidden only when the
// user asked, then a point a minute) and the pressure episodes it posts to the event board.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "DetailsHistory.h"
#include "ProcessGroups.h"

namespace qv {

class DetailsWindow;
class Form;
class MemoryDetailsSource;
class MemorySource;
struct MemoryDetails;
struct MonitorState;

// The details of the machine the monitor runs on.
MemoryDetailsSource& localDetailsSource();

class MonitorDetails {
 public:
  // memory gives the load while the monitor is hidden; details everything else.
  MonitorDetails(MemorySource& memory, MemoryDetailsSource& details, const MonitorState& state);
  ~MonitorDetails();
  MonitorDetails(const MonitorDetails&) = delete;
  MonitorDetails& operator=(const MonitorDetails&) = delete;

  // Opens the window, or brings it to the front where it is open.
  void open();
  // The window while it is open, else null.
  DetailsWindow* window() const { return m_window.get(); }

  // The main window's refresh is done: the history takes its load and the pressure of this moment.
  void afterRefresh();
  // The monitor went to the notification area, or came back.
  void hidden(bool hidden);
  // The history goes on while the monitor is hidden: the context menu's option.
  void setHistoryWhileHidden(bool on);
  bool historyWhileHidden() const { return m_whileHidden; }
  // The window's place, as kept in the settings file: set at start-up, read at the save.
  void setPlace(std::optional<std::pair<int32_t, int32_t>> place) { m_place = place; }
  std::optional<std::pair<int32_t, int32_t>> place() const;

  const DetailsHistory& history() const { return m_history; }
  // The app's name for the process list; the desktop entries' by default.
  void setAppNamer(AppNamer namer) { m_appName = std::move(namer); }

  // The pressure (some avg10, percent) at which an episode starts, and below which it has ended.
  static constexpr double kEpisodeStart = 10, kEpisodeEnd = 5;

 private:
  void addPoint(std::optional<int64_t> load, std::optional<double> pressure);
  void hiddenTick();
  void applyHiddenTimer();
  void watchCgroup(const MemoryDetails& details);

  MemorySource& m_memory;
  MemoryDetailsSource& m_details;
  const MonitorState& m_state;
  DetailsHistory m_history;
  std::unique_ptr<DetailsWindow> m_window;
  std::unique_ptr<DetailsWindow> m_closed;  // the last one closed, kept until the next opening
  std::unique_ptr<Form> m_work;             // holds the timer of the history while hidden
  std::optional<std::pair<int32_t, int32_t>> m_place;
  AppNamer m_appName;
  bool m_hidden = false;
  bool m_whileHidden = false;
  bool m_inEpisode = false;
  std::optional<uint64_t> m_limitEvents;  // the cgroup's limit counters at the last refresh
};

}  // namespace qv
