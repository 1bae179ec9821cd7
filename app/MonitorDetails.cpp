#include "MonitorDetails.h"

#include <map>

#include "DetailsEvents.h"
#include "DetailsText.h"
#include "DetailsWindow.h"
#include "MonitorState.h"
#include "memory/MemoryDetails.h"
#include "memory/MemorySource.h"
#include "modSettings.h"
#include "runtime/forms/Clock.h"
#include "runtime/forms/Numbers.h"
#include "runtime/forms/Timer.h"
#include "runtime/linux/DesktopEntries.h"
#include "runtime/linux/LocalMemoryDetails.h"

namespace qv {

namespace {
// A hidden work form for the history's timer while the monitor is hidden.
class HistoryWorkForm : public Form {
 public:
  HistoryWorkForm() : Form("frmDetailsHistory"), timHistory(add<Timer>("timHistory")) {}
  Timer& timHistory;
};

Timer& historyTimer(std::unique_ptr<Form>& work) { return static_cast<HistoryWorkForm&>(*work).timHistory; }

// The desktop entries' names, each looked up once a run.
AppNamer desktopAppNamer() {
  auto names = std::make_shared<std::map<std::string, std::optional<std::string>>>();
  return [names](const std::string& appId) {
    auto it = names->find(appId);
    if (it == names->end()) it = names->emplace(appId, appNameOf(appId, desktopDataFolders())).first;
    return it->second;
  };
}
}  // namespace

MemoryDetailsSource& localDetailsSource() {
  static LocalMemoryDetails source;
  return source;
}

MonitorDetails::MonitorDetails(MemorySource& memory, MemoryDetailsSource& details, const MonitorState& state)
    : m_memory(memory), m_details(details), m_state(state), m_appName(desktopAppNamer()) {
  auto work = std::make_unique<HistoryWorkForm>();
  work->timHistory.onTimer = [this] { hiddenTick(); };
  work->timHistory.setEnabled(false);
  m_work = std::move(work);
}

MonitorDetails::~MonitorDetails() {
  if (m_window) m_window->Unload();
}

void MonitorDetails::open() {
  if (m_window) {
    m_window->Show();
    return;
  }
  auto window = std::make_unique<DetailsWindow>(m_details, m_history, detailsEvents(),
                                                [this] { return m_state.settings.ScanRate(); });
  window->appName = m_appName;
  // A place off every screen (a monitor unplugged since) is dropped for the layout's own.
  if (m_place && titleBarOnAnyScreen(m_place->first, m_place->second, window->Width())) window->place = m_place;
  window->onRefreshed = [this](const MemoryDetails& d) {
    watchCgroup(d);
    // While the monitor is hidden its refresh stands still: the open window's own feeds the history.
    if (!m_hidden) return;
    std::optional<int64_t> load;
    if (d.physical.used && d.physical.total && *d.physical.total > 0)
      load = CLng(100.0 * static_cast<double>(*d.physical.used) / static_cast<double>(*d.physical.total));
    addPoint(load, d.pressure.some ? std::optional(d.pressure.some->avg10) : std::nullopt);
  };
  window->onClosed = [this] {
    m_place = m_window->place;
    // The window is still in its own handler: it goes at the next opening, or with the monitor.
    m_closed = std::move(m_window);
  };
  m_closed.reset();
  m_window = std::move(window);
  m_window->Load();
  m_window->Show();
}

std::optional<std::pair<int32_t, int32_t>> MonitorDetails::place() const {
  if (m_window) return std::pair{static_cast<int32_t>(m_window->Left()), static_cast<int32_t>(m_window->Top())};
  return m_place;
}

void MonitorDetails::afterRefresh() {
  // A load the machine does not give is no point of the history's load.
  const std::optional<int64_t> load =
      m_state.sample.availPhys ? std::optional(m_state.MemStats[mem::MemoryLoad]) : std::nullopt;
  const Pressure pressure = m_details.details(PressurePart).pressure;
  addPoint(load, pressure.some ? std::optional(pressure.some->avg10) : std::nullopt);
}

void MonitorDetails::addPoint(std::optional<int64_t> load, std::optional<double> pressure) {
  m_history.add({localMs(clock().localNow()), load, pressure});
  if (pressure && !m_inEpisode && *pressure >= kEpisodeStart) {
    m_inEpisode = true;
    postDetailsEvent("Memory pressure: " + pressureTip(false, 10, *pressure));
  } else if (m_inEpisode && (!pressure || *pressure < kEpisodeEnd)) {
    m_inEpisode = false;
    if (pressure) postDetailsEvent("Memory pressure has eased to " + percentFigure(*pressure));
  }
  if (m_window) m_window->showHistory();
}

void MonitorDetails::watchCgroup(const MemoryDetails& d) {
  if (!d.cgroup) return;
  const CgroupEvents& e = d.cgroup->events;
  // v2 counts the times usage met memory.max; v1 only the kills, which the out-of-memory notices tell.
  const std::optional<uint64_t> reached = e.max;
  if (reached && m_limitEvents && *reached > *m_limitEvents) {
    const uint64_t times = *reached - *m_limitEvents;
    postDetailsEvent("The memory cgroup reached its limit" +
                     (times == 1 ? std::string() : " " + groupedNumber(byteCount(times)) + " times"));
  }
  m_limitEvents = reached;
}

void MonitorDetails::hidden(bool hidden) {
  m_hidden = hidden;
  applyHiddenTimer();
}

void MonitorDetails::setHistoryWhileHidden(bool on) {
  m_whileHidden = on;
  applyHiddenTimer();
}

void MonitorDetails::applyHiddenTimer() {
  Timer& timer = historyTimer(m_work);
  // Hidden, nothing runs for the history unless the user asked for it; then a point a minute.
  const bool needed = m_hidden && m_whileHidden;
  if (needed && timer.Interval() != DetailsHistory::kHiddenStepMs)
    timer.setInterval(static_cast<int32_t>(DetailsHistory::kHiddenStepMs));
  if (timer.Enabled() != needed) timer.setEnabled(needed);
}

void MonitorDetails::hiddenTick() {
  // The open window feeds the history itself.
  if (m_window) return;
  const MemorySample sample = m_memory.sample(SampleScope::System);
  const std::optional<int64_t> load =
      sample.memoryLoad ? std::optional(static_cast<int64_t>(*sample.memoryLoad)) : std::nullopt;
  const Pressure pressure = m_details.details(PressurePart).pressure;
  addPoint(load, pressure.some ? std::optional(pressure.some->avg10) : std::nullopt);
}

}  // namespace qv
