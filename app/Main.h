#pragma once
// Main: the monitor's start-up form and working window. It lays out the meters, readouts, options and
// graph, runs the start-up, activation and shutdown sequences, the three timers of the sampling cycle,
// the option handlers and the switch to and from the notification area.
//
// The work is split by job: Main.cpp (layout, start-up, activation, shutdown, RefreshForm),
// MainCycle.cpp (the timers), MainOptions.cpp (the option handlers), MainTray.cpp (the notification
// area), MainDisplay.cpp (the display objects m3D, mLCD, mDateLCD, mTimeLCD), MainRemote.cpp (the
// same window watching another machine).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "MonitorState.h"
#include "runtime/forms/ControlArray.h"
#include "runtime/forms/Form.h"
#include "runtime/forms/Frame.h"
#include "runtime/forms/InputControls.h"
#include "runtime/forms/Label.h"
#include "runtime/forms/PictureBox.h"
#include "runtime/forms/Timer.h"
#include "runtime/winapi/Shell32.h"

namespace qv {

class MemoryDetailsSource;
class MemorySource;
class MonitorExtras;
class RemoteMemorySource;
class WatchedMachines;

class Main : public Form {
 public:
  // The figures come from the local machine, or from the source given.
  Main();
  explicit Main(MemorySource& source);
  // ... and the Memory Details window's from details.
  Main(MemorySource& source, MemoryDetailsSource& details);
  // The same window for another machine, fed from machine, with the options of the monitor's own
  // window at its opening. It keeps nothing in the settings file, has no notification-area icon,
  // and its unload ends only itself (onClosed runs then); a status line under the graph says how
  // the machine answers.
  Main(RemoteMemorySource& machine, const MonitorSettings& settings);
  ~Main() override;

  // The other machine this window watches; null in the monitor's own window.
  RemoteMemorySource* remoteMachine() const { return m_remote; }
  // The machines the monitor watches, each in a window of its own; null in a remote window and
  // before the monitor's window loaded.
  WatchedMachines* machines() const { return m_machines.get(); }
  // A remote window has unloaded: its owner lets go of it here.
  std::function<void()> onClosed;
  // A remote window's context menu asks to watch yet another machine.
  std::function<void()> onWatchAnother;

  // Calls Refresh on every control of mForm, passing over those without one.
  void RefreshForm(Form& mForm);

  // The controls of the layout.
  ControlArray<Label> Label1;  // titles, 0 to 17
  ControlArray<Label> Label2;  // the six identification lines
  ControlArray<Label> Meter;   // places of the four percent meters
  ControlArray<PictureBox> Scan;  // the nine memory readouts
  TextBox& Text1 = add<TextBox>("Text1");
  VScrollBar& VScroll1 = add<VScrollBar>("VScroll1");
  PictureBox& ScanView = add<PictureBox>("ScanView");
  PictureBox& picDate = add<PictureBox>("picDate");
  PictureBox& pictime = add<PictureBox>("pictime");
  CheckBox& Check1 = add<CheckBox>("Check1");
  CheckBox& Check2 = add<CheckBox>("Check2");
  PictureBox& picGraph1 = add<PictureBox>("picGraph1");
  Frame& Frame1 = add<Frame>("Frame1");
  OptionButton& Option1 = add<OptionButton>("Option1");
  OptionButton& Option2 = add<OptionButton>("Option2");
  OptionButton& Option3 = add<OptionButton>("Option3");
  OptionButton& Option4 = add<OptionButton>("Option4");
  Timer& Timer1 = add<Timer>("Timer1");
  Timer& Timer2 = add<Timer>("Timer2");
  Timer& Timer3 = add<Timer>("Timer3");
  PictureBox& pichook = add<PictureBox>("pichook");
  PictureBox& Picture1 = add<PictureBox>("Picture1");
  PictureBox& Picture2 = add<PictureBox>("Picture2");

  NOTIFYICONDATA mTray;  // the notification-area icon's record
  // The desktop ends the program (a signal, the session's end): the same shutdown as the close box.
  void endSession();
  // The session manager asks to keep everything now (the logout may still be cancelled): the
  // settings are saved and nothing closes.
  void commitSession();

  // Another start of the program asks for the window: it comes back from the notification area the
  // way the icon brings it, or, already on screen, to the front.
  void bringBack();

  // The monitor's state: the settings in use, the windows' whereabouts, the memory table, the graph.
  MonitorState& state() { return m_state; }
  const MonitorState& state() const { return m_state; }

  // The compact meter window while it is open, else null.
  Form* meterWindow() const { return m_form1.get(); }
  // The live icon, the alert and the readable figures, reached through the window's context menu.
  MonitorExtras& extras() const { return *m_extras; }

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int16_t& cancel) override;
  void Form_Minimized() override;
  void Form_Restored() override;

 private:
  friend class MonitorExtras;  // it refreshes the figures and the icon while the window is hidden
  struct Displays;

  void layOut();
  void wireEvents();
  // Start-up and activation steps shared by both.
  void applyScanRate();
  void applyGraphOption();

  // The sampling cycle.
  void Timer1_Timer();
  void Timer2_Timer();
  void Timer3_Timer();
  void fillMemStats();

  // The option handlers.
  void VScroll1_Change();
  void Option_Click(int16_t option);
  void Check1_Click();
  void Check2_Click();

  // The notification area.
  void ScanView_Click();
  void pichook_MouseMove(int16_t Button, int16_t Shift, double X, double Y);
  // True when the window went to the notification area, or waits there for the area's answer.
  bool sendToTray();
  // Acts on where the area stands with the icon: the window goes only once the icon is there; a
  // refused icon is taken away again (false).
  bool placeInTray();
  // An answer came while the window waited: it goes, or stays (comes back) on screen.
  void trayAnswered();
  void removeTrayIcon();
  // Hidden in the notification area the handlers have nothing to do, so the timers do not wake the
  // program at all; back on screen they tick again in their old phase.
  void sleepTimers(bool asleep);
  void fillTrayRecord();
  void restoreFromTray();

  // The display objects and what they draw.
  void makeDisplays();
  void drawTitles();
  void drawIdentification();
  void drawIdentificationLines();  // the six lines' captions as 3D text
  void startDateTime();
  void showDateTime();
  void setUpReadouts();
  void drawReadouts();
  void setUpMeters();
  void drawMeters();

  // Another machine's window (MainRemote.cpp).
  void layOutRemote();
  void loadRemote();
  void remoteAnswered();
  void drawRemote();
  void drawRemoteIdentification();
  void drawRemoteStatus();
  void nameRemoteFigures();
  std::string remoteCaption() const;

  // The desktop session (MainSession.cpp).
  void adaptToSession();
  void keepSavedPosition();
  void awaitTray();
  void trayWait_Timer();
  // While the window is hidden in the notification area it watches that the area is still there:
  // on the host's notice where it gives one, else by a look every TrayWatchMs.
  void watchTray();
  void stopTrayWatch();
  void checkTray();
  void saveState();
  std::optional<std::pair<int32_t, int32_t>> m_savedPosition;  // left, top from the file, without X11
  std::unique_ptr<Form> m_trayWait;  // watches for the notification area while started minimized
  int m_trayPolls = 0;
  std::unique_ptr<Form> m_trayWatch;  // brings the window back should the notification area go
  bool m_trayNotices = false;          // the host's notices of the area are this window's to handle
  bool m_trayPending = false;          // the window waits for an answer: the area's, or the host's
  bool m_trayAwaitsArea = false;       // ... the host's, whether there is an area at all

  MemorySource& m_source;  // where every memory sample comes from
  RemoteMemorySource* m_remote = nullptr;     // the machine watched, in a remote window
  std::unique_ptr<WatchedMachines> m_machines;  // the monitor's own window's remote windows
  bool m_remoteDescribed = false;             // the readable figures follow the machine's first answer
  MemoryDetailsSource& m_details;  // where the Memory Details window's figures come from
  MonitorState m_state;
  std::unique_ptr<Displays> m_displays;
  std::unique_ptr<MonitorExtras> m_extras;
  std::unique_ptr<Form> m_form1;        // the compact meter window, while open
  std::unique_ptr<Form> m_closedForm1;  // the last one closed, kept until the next opening
  bool m_handling = false;  // a tray message is being handled
  int32_t m_trayMsg = 0;    // the last tray message
};

}  // namespace qv
