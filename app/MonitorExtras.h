#pragma once
// What the monitor does beyond its window's own behaviour, reached through the window's context menu:
// the live notification-area icon with the loads in its tip, the alert on a high load or pressure,
// the notices of out-of-memory kills (OomKillWatch: woken by what the kernel and the bus push, never
// by a timer while the window is hidden), and the readable
// figures (tooltips, names and values for assistive technology) of the readouts, meters,
// identification lines, date, time and graph. Main tells it when things happen; it keeps out of the
// window's layout and out of the window's section of the settings file.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ExtraOptions.h"
#include "LoadAlert.h"
#include "OomKillWatch.h"
#include "TrayMeterIcon.h"

namespace qv {

class Form;
class Main;
class MachinesWindow;
class MemoryStrainSource;
class MonitorDetails;
struct MonitorState;

class MonitorExtras {
 public:
  // state is the monitor's own, read for the figures, the scan rate and the graph's choice.
  MonitorExtras(Main& main, const MonitorState& state);
  ~MonitorExtras();
  MonitorExtras(const MonitorExtras&) = delete;
  MonitorExtras& operator=(const MonitorExtras&) = delete;

  // The settings file's section of our own: read at start-up, written at unload.
  void load();
  void save();
  const ExtraOptions& options() const { return m_options; }
  // Takes new options and acts on them at once (the icon's face, the refresh while hidden).
  void setOptions(const ExtraOptions& options);

  // The window's context menu: the options, shown through the host's popup menu.
  void showMenu();

  // The Machines window, made afresh from the settings when it is not open, brought up when it is.
  void showMachines();
  MachinesWindow* machinesWindow() const { return m_machines.get(); }

  // From Main: start-up has drawn everything; a memory refresh is done; the date and time were
  // redrawn; the graph took a step with this load (percent).
  void describeAll();
  void afterRefresh();
  void describeDateTime();
  void describeGraph(double load);
  // From Main: the window went to the notification area, or came back from it.
  void traySent();
  void trayLeft();

  // The Memory Details window and what the monitor keeps for it.
  MonitorDetails& details() const { return *m_details; }
  void openDetails();

  // The alert's texts for a total load, and for a pressure.
  static std::string alertSummary();
  std::string alertBody(int64_t load) const;
  static std::string pressureAlertSummary();
  std::string pressureAlertBody(double pressure) const;

  // The last out-of-memory kill told, as a line ("Out of memory: the system ended ..."), or empty;
  // each goes on the details window's event board too.
  const std::string& lastKillLine() const { return m_lastKill; }

 private:
  void describeFigures();
  void describeMachine();
  void watchLoad();
  void showTrayFace();
  void trayTick();
  void applyTrayRefresh();
  // The out-of-memory watch: started and stopped with its option; a wake-up looks a moment later,
  // so the kernel's log has the record of the kill that woke it.
  void startKillWatch();
  void stopKillWatch();
  void lookForKills();
  void tellKill(const std::string& sentence);
  void showTrayTip();
  std::string trayTip() const;
  int& thresholdInUse(ExtraOptions& options) const;
  void askThreshold(ExtraOptions& options);

  Main& m_main;
  const MonitorState& m_state;
  ExtraOptions m_options;
  LoadAlert m_alert;
  TrayMeterIcon m_icon;
  std::unique_ptr<MachinesWindow> m_machines;
  std::unique_ptr<MonitorDetails> m_details;
  std::unique_ptr<Form> m_work;  // holds the timer that refreshes the icon while the window is hidden
  MemoryStrainSource& m_strain;  // the kills' and the pressure's figures
  OomKillWatch m_kills;
  std::vector<int> m_watched;         // descriptors the host watches for the kill watch
  std::unique_ptr<Form> m_killLater;  // holds the one-shot timer of a look after a wake-up
  std::string m_lastKill;
  bool m_inTray = false;
  bool m_availGiven = true;  // the machine tells how much physical memory is available
  // What the graph's description last said (figure, rounded percent): ten steps a second mostly repeat it.
  std::optional<std::pair<int16_t, int64_t>> m_graphDescribed;
};

}  // namespace qv
