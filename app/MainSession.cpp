// What Main does about the desktop session: without X11 (a Wayland compositor) it cannot keep its
// window on top or put it where it was, so "Stay On Top" is disabled and says why, the compositor
// places the window, and the saved position is kept for the next X11 session. Started minimized
// before the desktop's notification area exists (an autostart entry that runs early), the window
// stays on screen and goes to the notification area once one appears. Hidden there, it comes back
// should the area go: the host tells it where it can, else it looks once a second.
#include "Main.h"
#include "MonitorExtras.h"
#include "Session.h"
#include "modSettings.h"
#include "runtime/forms/Desktop.h"
#include "runtime/forms/NotificationArea.h"

namespace qv {

namespace {

// A hidden work form for a timer that watches the notification area.
class TrayWaitForm : public Form {
 public:
  TrayWaitForm() : Form("frmTrayWait"), timTray(add<Timer>("timTray")) {}
  Timer& timTray;
};

Timer& trayTimer(const std::unique_ptr<Form>& form) { return static_cast<TrayWaitForm&>(*form).timTray; }

}  // namespace

void Main::adaptToSession() {
  if (desktop().windowOrderSupported()) return;
  Check1.setEnabled(false);
  Check1.setToolTipText(NeedsX11Tip);
  // The layout position stands in for the window's; the saved one goes back into the file at the end.
  m_savedPosition = {m_state.settings.WindowLeft, m_state.settings.WindowTop};
  m_state.settings.WindowLeft = CLng(Left());
  m_state.settings.WindowTop = CLng(Top());
}

void Main::keepSavedPosition() {
  if (m_savedPosition) Move(m_savedPosition->first, m_savedPosition->second);
}

void Main::awaitTray() {
  if (!isTrue(m_state.settings.StartMinimized) || !isTrue(m_state.MainShown) || notificationArea().trayAvailable()) return;
  auto wait = std::make_unique<TrayWaitForm>();
  wait->timTray.onTimer = [this] { trayWait_Timer(); };
  wait->timTray.setInterval(TrayPollMs);
  wait->timTray.setEnabled(true);
  m_trayWait = std::move(wait);
  m_trayPolls = 0;
}

void Main::trayWait_Timer() {
  ++m_trayPolls;
  // Nothing to do once the window has been in the notification area (its record is filled then, and
  // the user may have brought it back since) or the user gave up on starting minimized.
  bool done = mTray.cbSize != 0 || !isTrue(m_state.MainShown) || !isTrue(m_state.settings.StartMinimized);
  if (!done && notificationArea().trayAvailable()) done = sendToTray();
  if (m_trayPolls >= TrayPolls) done = true;
  if (done) trayTimer(m_trayWait).setEnabled(false);
}

void Main::watchTray() {
  // Where the host tells of the area coming and going, nothing wakes the hidden program to ask.
  if (notificationArea().trayChangesReported()) {
    notificationArea().onTrayChanged([this] { checkTray(); });
    m_trayNotices = true;
    return;
  }
  if (!m_trayWatch) {
    m_trayWatch = std::make_unique<TrayWaitForm>();
    trayTimer(m_trayWatch).onTimer = [this] { checkTray(); };
    trayTimer(m_trayWatch).setInterval(TrayWatchMs);
  }
  trayTimer(m_trayWatch).setEnabled(true);
}

void Main::stopTrayWatch() {
  if (m_trayWatch) trayTimer(m_trayWatch).setEnabled(false);
  if (m_trayNotices) notificationArea().onTrayChanged({});
  m_trayNotices = false;
}

void Main::checkTray() {
  if (!Loaded()) {
    stopTrayWatch();
    return;
  }
  // The area's answer about the icon decides whether the window goes.
  if (m_trayPending) {
    trayAnswered();
    return;
  }
  // Back on screen: nothing to watch until the window goes there again.
  if (isTrue(m_state.MainShown)) {
    stopTrayWatch();
    return;
  }
  // The notification area went with its icon, or holds it no more: the window comes back, or it
  // would be lost.
  NotificationArea& area = notificationArea();
  if (!area.trayAvailable() || area.trayPlacement(static_cast<uint32_t>(mTray.uID)) == TrayPlacement::Refused)
    restoreFromTray();
}

void Main::Form_Restored() {
  // Back from an iconified state, a remote window's clock and graph tick again.
  if (m_remote) sleepTimers(false);
}

void Main::Form_Minimized() {
  if (m_remote) {
    sleepTimers(true);
    return;
  }
  // The window has no minimize button, but a window manager may iconify it anyway; it has no task
  // list entry, so it goes where its own button sends it, or, with no notification area, back.
  if (!sendToTray()) Show();
}

void Main::saveState() {
  keepSavedPosition();
  // Both sections in one replace of the file: a kill in between can leave neither half behind.
  const StoreBatch batch(settingsStore());
  SaveSettings(*this, m_state.settings);
  m_extras->save();
}

void Main::endSession() {
  if (Loaded())
    Unload();
  else
    desktop().quit();
}

void Main::commitSession() {
  if (Loaded()) saveState();
}

}  // namespace qv
