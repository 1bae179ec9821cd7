// What Main does about the desktop session: without X11 (a Wayland compositor) it cannot keep its
// window on top or put it where it was, so "Stay On Top" is disabled and says why, the compositor
// places the window, and the saved position is kept for the next X11 session. Started minimized
// before the desktop's notification area exists (an autostart entry that runs early), the window
// stays on screen and goes to the notification area once one appears.
#include "Globals.h"
#include "Main.h"
#include "Session.h"
#include "platform/Host.h"

namespace qv {

namespace {

// A hidden work form for the timer that watches for the notification area.
class TrayWaitForm : public Form {
 public:
  TrayWaitForm() : Form("frmTrayWait"), timTray(add<Timer>("timTray")) {}
  Timer& timTray;
};

}  // namespace

void Main::adaptToSession() {
  if (host().windowOrderSupported()) return;
  Check1.setEnabled(false);
  Check1.setToolTipText(NeedsX11Tip);
  // The layout position stands in for the window's; the saved one goes back into the file at the end.
  m_savedPosition = {WindowLeft, WindowTop};
  WindowLeft = CInt(Left());
  WindowTop = CInt(Top());
}

void Main::keepSavedPosition() {
  if (m_savedPosition) Move(m_savedPosition->first, m_savedPosition->second);
}

void Main::awaitTray() {
  if (!isTrue(StartMinimized) || !isTrue(MainShown) || host().trayAvailable()) return;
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
  bool done = mTray.cbSize != 0 || !isTrue(MainShown) || !isTrue(StartMinimized);
  if (!done && host().trayAvailable()) done = sendToTray();
  if (m_trayPolls >= TrayPolls) done = true;
  if (done) static_cast<TrayWaitForm&>(*m_trayWait).timTray.setEnabled(false);
}

}  // namespace qv
