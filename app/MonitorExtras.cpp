#include "MonitorExtras.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <tuple>

#include "ContainerLimitTip.h"
#include "DetailsEvents.h"
#include "FigureText.h"
#include "MachinesOptions.h"
#include "MachinesWindow.h"
#include "MonitorState.h"
#include "Main.h"
#include "WatchedMachines.h"
#include "MemoryFigures.h"
#include "MonitorDetails.h"
#include "memory/MemoryDetails.h"
#include "runtime/forms/Clock.h"
#include "modSettings.h"
#include "runtime/forms/DesktopNotices.h"
#include "runtime/forms/Dialogs.h"
#include "runtime/forms/NotificationArea.h"
#include "runtime/forms/Numbers.h"
#include "runtime/forms/SystemWatches.h"
#include "runtime/linux/LocalMemoryStrain.h"

namespace qv {

namespace {
// A hidden work form for the timer that feeds the icon and the alert while the window is hidden.
class TrayRefreshForm : public Form {
 public:
  TrayRefreshForm() : Form("frmTrayRefresh"), timRefresh(add<Timer>("timRefresh")) {}
  Timer& timRefresh;
};

// A hidden work form for the one-shot timer of a look for kills after a wake-up.
class KillLookForm : public Form {
 public:
  KillLookForm() : Form("frmKillLook"), timLook(add<Timer>("timLook")) {}
  Timer& timLook;
};

// Menu ids: the toggles and the details window, the figure's choice, the threshold and count choices
// offset by their value, and the dialog for any other threshold.
constexpr int kLiveIconId = 1;
constexpr int kAlertsId = 2;
constexpr int kDetailsId = 3;
constexpr int kHistoryHiddenId = 4;
constexpr int kTellKillsId = 5;
constexpr int kWatchAnotherId = 6;
constexpr int kMachinesId = 7;
constexpr int kThresholdBase = 1000;
constexpr int kCountBase = 2000;
constexpr int kAlertOnBase = 3000;
constexpr int kOtherThresholdId = 4000;
constexpr int kThresholds[] = {70, 75, 80, 85, 90, 95, 100};
constexpr int kPressureThresholds[] = {5, 10, 20, 30, 50};
constexpr int kCounts[] = {1, 2, 3, 5, 10, 30};
// How long after a wake-up the look waits: the kernel counts a kill before its log tells it.
constexpr int kKillLookDelayMs = 300;

// A percentage with one decimal in the locale's way: "12.5 %".
std::string decimalPercent(double value) {
  std::array<char, 32> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed, 1).ptr;
  std::string text(digits.data(), end);
  if (const size_t point = text.find('.'); point != std::string::npos) text.replace(point, 1, figureFormat().decimalPoint);
  return text + " %";
}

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

MonitorExtras::MonitorExtras(Main& main, const MonitorState& state)
    : m_main(main),
      m_state(state),
      m_details(std::make_unique<MonitorDetails>(main.m_source, main.m_details, state)),
      m_strain(memoryStrain()),
      m_kills(m_strain) {
  auto work = std::make_unique<TrayRefreshForm>();
  work->timRefresh.onTimer = [this] { trayTick(); };
  work->timRefresh.setEnabled(false);
  m_work = std::move(work);
  auto later = std::make_unique<KillLookForm>();
  later->timLook.setEnabled(false);
  later->timLook.setInterval(kKillLookDelayMs);
  later->timLook.onTimer = [this] {
    static_cast<KillLookForm&>(*m_killLater).timLook.setEnabled(false);
    lookForKills();
  };
  m_killLater = std::move(later);
  m_main.onContextMenu = [this] { showMenu(); };
}

MonitorExtras::~MonitorExtras() { stopKillWatch(); }

void MonitorExtras::load() {
  setOptions(loadExtraOptions(settingsStore()));
  // The details window's place as the file keeps it; from here on the window's own keeps it.
  if (m_options.detailsLeft && m_options.detailsTop)
    m_details->setPlace(std::pair{*m_options.detailsLeft, *m_options.detailsTop});
  // Loading brings every option into range: that is what is in force.
  extraOptionsInForce(settingsStore(), m_options);
}

void MonitorExtras::save() {
  // The details window's place as it is now, or as it was when it closed.
  if (const auto place = m_details->place()) std::tie(m_options.detailsLeft, m_options.detailsTop) = *place;
  saveExtraOptions(settingsStore(), m_options);
}

void MonitorExtras::openDetails() { m_details->open(); }

void MonitorExtras::showMachines() {
  if (!m_machines || !m_machines->Loaded()) {
    // Read afresh: the fleet's address may have been edited since the last opening.
    const MachinesOptions options = loadMachinesOptions(settingsStore());
    FleetMade made = makeFleetSource(options.fleet);
    m_machines = std::make_unique<MachinesWindow>(std::move(made.source), made.error, options.refreshSeconds);
    // A row's instance is its exporter's host:port: the machine's own window watches it.
    m_machines->onOpenMachine = [this](const std::string& address) {
      if (!m_main.machines()) return;
      const std::string refused = m_main.machines()->watch(address);
      constexpr int kExclamation = 48;
      if (!refused.empty()) dialogs().messageBox("This machine cannot be watched: " + refused + ".", kExclamation, "Machines");
    };
  }
  m_machines->Show();
}

void MonitorExtras::setOptions(const ExtraOptions& options) {
  const ExtraOptions old = m_options;
  m_options = options;
  if (old.alertThreshold != options.alertThreshold || old.alerts != options.alerts ||
      old.alertOn != options.alertOn || old.pressureThreshold != options.pressureThreshold)
    m_alert.setThreshold(options.alertOn == AlertFigure::Pressure ? options.pressureThreshold : options.alertThreshold);
  if (old.alertCount != options.alertCount) m_alert.setCount(options.alertCount);
  if (options.tellOomKills && !m_kills.started() && !m_main.remoteMachine()) startKillWatch();
  else if (!options.tellOomKills && m_kills.started()) stopKillWatch();
  m_details->setHistoryWhileHidden(options.detailsHistoryHidden);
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

int& MonitorExtras::thresholdInUse(ExtraOptions& options) const {
  return options.alertOn == AlertFigure::Pressure ? options.pressureThreshold : options.alertThreshold;
}

void MonitorExtras::askThreshold(ExtraOptions& options) {
  const bool pressure = options.alertOn == AlertFigure::Pressure;
  const std::string label = pressure ? "Alert when some tasks wait for memory this share of the time (percent):"
                                     : "Alert when the total memory load reaches (percent):";
  if (const auto chosen = dialogs().askNumber("Alert Threshold", label, thresholdInUse(options), 1, 100))
    thresholdInUse(options) = std::clamp(*chosen, 1, 100);
}

void MonitorExtras::showMenu() {
  const bool onPressure = m_options.alertOn == AlertFigure::Pressure;
  // The kernel gives the pressure, or the choice says it does not and cannot be made.
  const bool pressureGiven = m_strain.pressureSomeAvg10().has_value();
  std::vector<MenuItem> figures{
      {"Memory Load", kAlertOnBase + static_cast<int>(AlertFigure::Load), true, !onPressure, {}},
      {pressureGiven ? "Memory Pressure (Some Tasks Waiting, Last 10 s)" : "Memory Pressure (Not Given by This Kernel)",
       kAlertOnBase + static_cast<int>(AlertFigure::Pressure), true, onPressure, {}, pressureGiven}};
  std::vector<MenuItem> thresholds, counts;
  const int threshold = onPressure ? m_options.pressureThreshold : m_options.alertThreshold;
  bool listed = false;
  auto addThreshold = [&](int t) {
    thresholds.push_back({formatNumber(t) + " %", kThresholdBase + t, true, t == threshold, {}});
    listed = listed || t == threshold;
  };
  if (onPressure) std::for_each(std::begin(kPressureThresholds), std::end(kPressureThresholds), addThreshold);
  else std::for_each(std::begin(kThresholds), std::end(kThresholds), addThreshold);
  thresholds.push_back({listed ? std::string("Other...") : "Other (" + formatNumber(threshold) + " %)...",
                        kOtherThresholdId, true, !listed, {}});
  const int scanRate = std::max(1, m_state.settings.ScanRate());
  for (int c : kCounts)
    counts.push_back({formatNumber(c) + (c == 1 ? " Refresh (" : " Refreshes (") + groupedNumber(int64_t{c} * scanRate) +
                          " s)",
                      kCountBase + c, true, c == m_options.alertCount, {}});
  const std::vector<MenuItem> menu{
      {"Live Icon in the Notification Area", kLiveIconId, true, m_options.liveIcon, {}},
      {"", -1, false, false, {}},
      {onPressure ? "Alert When the Memory Pressure Stays High" : "Alert When the Memory Load Stays High", kAlertsId,
       true, m_options.alerts, {}},
      {"Alert On", -1, false, false, figures},
      {"Alert Threshold", -1, false, false, thresholds},
      {"Alert After", -1, false, false, counts},
      {"", -1, false, false, {}},
      {"Tell Out-of-Memory Kills", kTellKillsId, true, m_options.tellOomKills, {}},
      {"", -1, false, false, {}},
      {"Memory Details...", kDetailsId, false, false, {}},
      {"Keep the Details History While Hidden", kHistoryHiddenId, true, m_options.detailsHistoryHidden, {}},
      {"", -1, false, false, {}},
      {"Watch Another Machine\xE2\x80\xA6", kWatchAnotherId, false, false, {}},
      {"Machines\xE2\x80\xA6", kMachinesId, false, false, {}},
  };
  const int chosen = dialogs().popupMenu(menu);
  if (chosen == kWatchAnotherId) {
    if (m_main.machines()) m_main.machines()->askAndWatch();
    return;
  }
  if (chosen == kMachinesId) {
    showMachines();
    return;
  }
  ExtraOptions options = m_options;
  if (chosen == kLiveIconId) options.liveIcon = !options.liveIcon;
  else if (chosen == kAlertsId) options.alerts = !options.alerts;
  else if (chosen == kTellKillsId) options.tellOomKills = !options.tellOomKills;
  else if (chosen == kAlertOnBase + static_cast<int>(AlertFigure::Load)) options.alertOn = AlertFigure::Load;
  else if (chosen == kAlertOnBase + static_cast<int>(AlertFigure::Pressure) && pressureGiven)
    options.alertOn = AlertFigure::Pressure;
  else if (chosen > kThresholdBase && chosen <= kThresholdBase + 100) thresholdInUse(options) = chosen - kThresholdBase;
  else if (chosen == kOtherThresholdId) askThreshold(options);
  else if (chosen == kDetailsId) return openDetails();
  else if (chosen == kHistoryHiddenId) options.detailsHistoryHidden = !options.detailsHistoryHidden;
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
  // Another machine's window has no tips of this machine's identity, and no part in its details.
  if (m_main.remoteMachine()) return;
  describeMachine();
  m_details->afterRefresh();
}

void MonitorExtras::describeMachine() {
  // Each line keeps its text; its tip says what the machine is, as a Linux user knows it.
  const MachineIdentity machine = m_main.m_details.details(MachinePart).machine;
  std::string processor = machine.cpuModel.value_or("The processor's model is not given");
  if (machine.processors)
    processor += ", " + groupedNumber(*machine.processors) + (*machine.processors == 1 ? " processor" : " processors");
  std::string system = "Kernel " + machine.kernelRelease.value_or("release not given");
  system += "\n" + machine.prettyName.value_or("The distribution does not name itself");
  setTip(m_main.Label2[2], processor);
  for (int i = 3; i <= 5; ++i) setTip(m_main.Label2[i], system);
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
  // The kills and the details are this machine's: the monitor's own window tells them.
  if (m_main.remoteMachine()) return;
  lookForKills();
  m_details->afterRefresh();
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

std::string MonitorExtras::pressureAlertSummary() { return "Memory pressure is high"; }

std::string MonitorExtras::pressureAlertBody(double pressure) const {
  const int count = m_options.alertCount;
  const int64_t seconds = int64_t{count} * std::max(1, m_state.settings.ScanRate());
  return "Some tasks waited for memory " + decimalPercent(pressure) + " of the last 10 seconds, at or above " +
         percentText(m_options.pressureThreshold) + " for " + formatNumber(count) +
         (count == 1 ? " refresh (" : " refreshes (") + groupedNumber(seconds) +
         (seconds == 1 ? " second)." : " seconds).");
}

void MonitorExtras::watchLoad() {
  if (!m_options.alerts) return;
  if (m_options.alertOn == AlertFigure::Pressure) {
    // A pressure the kernel does not give is no reason for an alert.
    const auto pressure = m_strain.pressureSomeAvg10();
    if (pressure && m_alert.feed(*pressure)) desktopNotices().notify(pressureAlertSummary(), pressureAlertBody(*pressure));
    return;
  }
  // A load the machine does not give is no reason for an alert.
  if (!m_availGiven) return;
  const int64_t load = m_state.MemStats[mem::MemoryLoad];
  if (m_alert.feed(load)) desktopNotices().notify(alertSummary(), alertBody(load));
}

void MonitorExtras::showTrayFace() {
  const MemTable& stats = m_state.MemStats;
  const Loads loads{stats[mem::MemoryLoad], stats[mem::PhysLoad], stats[mem::VirtualLoad], stats[mem::PageFileLoad]};
  const std::string tip = trayTip();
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
  lookForKills();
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
  m_details->hidden(true);
  m_icon.forget();
  if (m_options.liveIcon) {
    m_main.fillMemStats();
    showTrayFace();
  } else if (!m_lastKill.empty()) {
    showTrayTip();
  }
  applyTrayRefresh();
}

void MonitorExtras::trayLeft() {
  m_inTray = false;
  m_details->hidden(false);
  applyTrayRefresh();
}

std::string MonitorExtras::trayTip() const {
  std::string tip = m_options.liveIcon ? trayTipText(m_state.MemStats) : std::string(m_main.mTray.szTip.data());
  if (!m_lastKill.empty()) tip += "\n" + m_lastKill;
  return tip;
}

void MonitorExtras::showTrayTip() {
  if (m_inTray) notificationArea().trayUpdate(m_main.mTray.uID, {}, trayTip());
}

void MonitorExtras::startKillWatch() {
  m_kills.start();
  // What the kernel pushes wakes the watch; a moment later it looks.
  for (int fd : m_strain.wakeDescriptors()) {
    const bool watched = systemWatches().watchReadable(fd, [this, fd] {
      if (!m_strain.drain(fd)) return;
      Timer& look = static_cast<KillLookForm&>(*m_killLater).timLook;
      if (!look.Enabled()) look.setEnabled(true);
    });
    if (watched) m_watched.push_back(fd);
  }
  systemWatches().watchOomdKills([this](const std::string& cgroup, const std::string& reason) {
    if (m_options.tellOomKills) tellKill(m_kills.oomdKill(cgroup, reason));
  });
}

void MonitorExtras::stopKillWatch() {
  for (int fd : m_watched) systemWatches().unwatch(fd);
  m_watched.clear();
  systemWatches().watchOomdKills({});
  static_cast<KillLookForm&>(*m_killLater).timLook.setEnabled(false);
  m_kills.stop();
}

void MonitorExtras::lookForKills() {
  if (!m_options.tellOomKills || !m_kills.started()) return;
  for (const std::string& sentence : m_kills.look()) tellKill(sentence);
}

void MonitorExtras::tellKill(const std::string& sentence) {
  desktopNotices().notify(kKillSummary, killNoticeBody(sentence));
  m_lastKill = killLine(sentence);
  postDetailsEvent(m_lastKill);
  showTrayTip();
}

}  // namespace qv
