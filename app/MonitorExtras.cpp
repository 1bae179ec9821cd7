#include "MonitorExtras.h"

#include <algorithm>
#include <array>

#include "ContainerLimitTip.h"
#include "FigureText.h"
#include "MonitorState.h"
#include "Main.h"
#include "MemoryFigures.h"
#include "runtime/forms/Clock.h"
#include "modSettings.h"
#include "runtime/forms/DesktopNotices.h"
#include "runtime/forms/Dialogs.h"
#include "runtime/forms/NotificationArea.h"
#include "runtime/forms/Numbers.h"

namespace qv {

namespace {
// A hidden work form for the timer that feeds the icon and the alert while the window is hidden.
class TrayRefreshForm : public Form {
 public:
  TrayRefreshForm() : Form("frmTrayRefresh"), timRefresh(add<Timer>("timRefresh")) {}
  Timer& timRefresh;
};

// Menu ids: two toggles, then the threshold and count choices offset by their value.
constexpr int kLiveIconId = 1;
constexpr int kAlertsId = 2;
constexpr int kThresholdBase = 1000;
constexpr int kCountBase = 2000;
constexpr int kThresholds[] = {70, 75, 80, 85, 90, 95, 100};
constexpr int kCounts[] = {1, 2, 3, 5, 10, 30};

// The slot each readout Scan(0) to Scan(8) shows, and the title it stands under.
constexpr const char* kReadoutNames[] = {"Free Physical Memory", "Free Virtual Memory", "Free Paging Memory",
                                         "Total Physical Memory", "Total Virtual Memory", "Total Paging Memory",
                                         "Used Physical Memory", "Used Virtual Memory", "Used Paging Memory"};
constexpr const char* kMeterNames[] = {"Total Memory Load", "Physical Memory Load", "Virtual Memory Load",
                                       "Paging Memory Load"};
constexpr const char* kInfoNames[] = {"Registered Owner", "Registered Organization", "Processor",
                                      "Platform", "Build", "Version"};

std::string percentText(int64_t load) { return groupedNumber(load) + " %"; }

constexpr const char* kNotGiven = "Not given by this machine";

TrayRefreshForm& refreshForm(std::unique_ptr<Form>& work) { return static_cast<TrayRefreshForm&>(*work); }

// A control's tip is set only when it changes: every change goes to the window.
void setTip(Control& control, const std::string& tip) {
  if (control.ToolTipText() != tip) control.setToolTipText(tip);
}
}  // namespace

MonitorExtras::MonitorExtras(Main& main, const MonitorState& state) : m_main(main), m_state(state) {
  auto work = std::make_unique<TrayRefreshForm>();
  work->timRefresh.onTimer = [this] { trayTick(); };
  work->timRefresh.setEnabled(false);
  m_work = std::move(work);
  m_main.onContextMenu = [this] { showMenu(); };
}

MonitorExtras::~MonitorExtras() = default;

void MonitorExtras::load() {
  setOptions(loadExtraOptions(settingsStore()));
  // Loading brings every option into range: that is what is in force.
  extraOptionsInForce(settingsStore(), m_options);
}

void MonitorExtras::save() { saveExtraOptions(settingsStore(), m_options); }

void MonitorExtras::setOptions(const ExtraOptions& options) {
  const ExtraOptions old = m_options;
  m_options = options;
  if (old.alertThreshold != options.alertThreshold || old.alerts != options.alerts)
    m_alert.setThreshold(options.alertThreshold);
  if (old.alertCount != options.alertCount) m_alert.setCount(options.alertCount);
  if (!m_inTray) return;
  if (old.liveIcon != options.liveIcon) {
    if (options.liveIcon) {
      trayTick();
    } else {
      // Back to the program's own icon and tip.
      m_icon.forget();
      m_main.fillTrayRecord();
      Shell_NotifyIconA(NIM_ADD, m_main.mTray);
    }
  }
  applyTrayRefresh();
}

void MonitorExtras::showMenu() {
  std::vector<MenuItem> thresholds, counts;
  for (int t : kThresholds)
    thresholds.push_back({formatNumber(t) + " %", kThresholdBase + t, true, t == m_options.alertThreshold, {}});
  for (int c : kCounts)
    counts.push_back({formatNumber(c) + (c == 1 ? " Refresh" : " Refreshes"), kCountBase + c, true,
                      c == m_options.alertCount, {}});
  const std::vector<MenuItem> menu{
      {"Live Icon in the Notification Area", kLiveIconId, true, m_options.liveIcon, {}},
      {"", -1, false, false, {}},
      {"Alert When the Memory Load Stays High", kAlertsId, true, m_options.alerts, {}},
      {"Alert Threshold", -1, false, false, thresholds},
      {"Alert After", -1, false, false, counts},
  };
  const int chosen = dialogs().popupMenu(menu);
  ExtraOptions options = m_options;
  if (chosen == kLiveIconId) options.liveIcon = !options.liveIcon;
  else if (chosen == kAlertsId) options.alerts = !options.alerts;
  else if (chosen > kThresholdBase && chosen <= kThresholdBase + 100) options.alertThreshold = chosen - kThresholdBase;
  else if (chosen > kCountBase && chosen <= kCountBase + 60) options.alertCount = chosen - kCountBase;
  else return;
  setOptions(options);
}

void MonitorExtras::describeAll() {
  // What the kernel's memory file holds does not change while it runs: one look at start-up.
  m_availGiven = m_state.sample.availPhys.has_value();
  for (size_t i = 0; i < 9; ++i) m_main.Scan[static_cast<int>(i)].setAccessibleName(kReadoutNames[i]);
  for (size_t i = 0; i < 4; ++i) m_main.Meter[static_cast<int>(i)].setAccessibleName(kMeterNames[i]);
  for (size_t i = 0; i < 6; ++i) {
    Label& line = m_main.Label2[static_cast<int>(i)];
    line.setAccessibleName(kInfoNames[i]);
    line.setAccessibleValue(line.Caption());
  }
  m_main.picDate.setAccessibleName("Date");
  m_main.pictime.setAccessibleName("Time");
  m_main.picGraph1.setAccessibleName("Real Time Graph");
  // The scan rate's titles ("Scan Rate", "Sec") are drawn on the form: its box and bar say them.
  m_main.Text1.setAccessibleName("Scan Rate in Seconds");
  m_main.VScroll1.setAccessibleName("Scan Rate in Seconds");
  m_main.ScanView.setAccessibleName("Hide in the Notification Area");
  describeFigures();
  describeDateTime();
}

void MonitorExtras::describeFigures() {
  // Where the machine does not tell how much memory is available, the figures built on it say so;
  // the readouts and meters still show the 0 free and the load that follow from it.
  auto builtOnAvail = [&](mem::Slot slot) {
    return !m_availGiven && (slot == mem::AvailPhys || slot == mem::UsedPhys || slot == mem::MemoryLoad ||
                           slot == mem::PhysLoad);
  };
  for (size_t i = 0; i < 9; ++i) {
    const std::string text =
        builtOnAvail(kReadoutSlots[i]) ? std::string(kNotGiven) : byteFigureText(m_state.MemStats[kReadoutSlots[i]]);
    PictureBox& box = m_main.Scan[static_cast<int>(i)];
    setTip(box, withContainerLimit(text, kReadoutSlots[i], m_state.sample.limitedBy));
    box.setAccessibleValue(text);
  }
  for (size_t i = 0; i < 4; ++i) {
    const int64_t load = m_state.MemStats[kMeterSlots[i]];
    Label& meter = m_main.Meter[static_cast<int>(i)];
    // A progress bar carries a number alone: the one the meter draws.
    meter.setAccessiblePercent(static_cast<double>(load));
    if (builtOnAvail(kMeterSlots[i])) {
      setTip(meter, kNotGiven);
      meter.setAccessibleValue(kNotGiven);
      continue;
    }
    std::string tip = percentText(load) + " in use";
    // The physical, virtual and paging meters: how much of how much.
    if (i > 0) {
      const MemTable& stats = m_state.MemStats;
      tip += ": " + amountOfTotal(stats[mem::UsedPhys + (i - 1)], stats[mem::TotalPhys + 2 * (i - 1)]);
    }
    setTip(meter, withContainerLimit(tip, kMeterSlots[i], m_state.sample.limitedBy));
    meter.setAccessibleValue(percentText(load));
  }
}

void MonitorExtras::describeDateTime() {
  const LocalDateTime now = clock().localNow();
  m_main.picDate.setAccessibleValue(dateText(now));
  m_main.pictime.setAccessibleValue(timeText(now));
}

void MonitorExtras::describeGraph(double load) {
  const int16_t option = m_state.settings.GraphOption;
  const auto described = std::make_pair(option, static_cast<int64_t>(roundHalfEven(load)));
  if (m_graphDescribed == described) return;
  m_graphDescribed = described;
  const std::string figure = option >= 1 && option <= 4 ? kMeterNames[option - 1] : "Memory Load";
  m_main.picGraph1.setAccessibleValue(figure + ": " + percentText(described.second));
}

void MonitorExtras::afterRefresh() {
  describeFigures();
  watchLoad();
}

std::string MonitorExtras::alertSummary() { return "Memory load is high"; }

std::string MonitorExtras::alertBody(int64_t load) const {
  const int count = m_options.alertCount;
  const int64_t seconds = int64_t{count} * std::max(1, m_state.settings.ScanRate());
  const std::string refreshes = formatNumber(count) + (count == 1 ? " refresh (" : " refreshes (") +
                                groupedNumber(seconds) + (seconds == 1 ? " second)" : " seconds)");
  return "The total memory load is " + percentText(load) + ", at or above " + percentText(m_options.alertThreshold) +
         " for " + refreshes + ".\nPhysical memory: " +
         amountOfTotal(m_state.MemStats[mem::AvailPhys], m_state.MemStats[mem::TotalPhys]) + " free.";
}

void MonitorExtras::watchLoad() {
  // A load the machine does not give is no reason for an alert.
  if (!m_options.alerts || !m_availGiven) return;
  const int64_t load = m_state.MemStats[mem::MemoryLoad];
  if (m_alert.feed(load)) desktopNotices().notify(alertSummary(), alertBody(load));
}

void MonitorExtras::showTrayFace() {
  const MemTable& stats = m_state.MemStats;
  const Loads loads{stats[mem::MemoryLoad], stats[mem::PhysLoad], stats[mem::VirtualLoad], stats[mem::PageFileLoad]};
  const std::string tip = trayTipText(stats);
  if (m_icon.take(loads))
    notificationArea().trayUpdate(m_main.mTray.uID, [loads](int size) { return drawTrayMeter(loads, size); }, tip);
  else
    notificationArea().trayUpdate(m_main.mTray.uID, {}, tip);
}

void MonitorExtras::trayTick() {
  if (!m_inTray) return;
  m_main.fillMemStats();
  if (m_options.liveIcon) showTrayFace();
  watchLoad();
}

void MonitorExtras::applyTrayRefresh() {
  Timer& timer = refreshForm(m_work).timRefresh;
  // Nothing runs while hidden unless an option needs the figures.
  const bool needed = m_inTray && (m_options.liveIcon || m_options.alerts);
  if (needed) timer.setInterval(std::max(1, m_state.settings.ScanRate()) * 1000);
  if (timer.Enabled() != needed) timer.setEnabled(needed);
}

void MonitorExtras::traySent() {
  m_inTray = true;
  m_icon.forget();
  if (m_options.liveIcon) {
    m_main.fillMemStats();
    showTrayFace();
  }
  applyTrayRefresh();
}

void MonitorExtras::trayLeft() {
  m_inTray = false;
  applyTrayRefresh();
}

}  // namespace qv
