// The notification area: ScanView's click hides the window behind an icon; the icon's messages reach
// pichook, whose MouseMove brings the window back (left button) or opens the compact meter (right).
#include <algorithm>
#include <string_view>

#include "Main.h"
#include "MonitorExtras.h"
#include "runtime/forms/App.h"
#include "runtime/forms/NotificationArea.h"

#include "Form1.h"

namespace qv {

namespace {
constexpr std::string_view kTip = "Quorvane 95 Pro";
constexpr int32_t kTrayRecordSize = 88;
constexpr int32_t kTrayId = 1;
}  // namespace

void Main::fillTrayRecord() {
  mTray.cbSize = kTrayRecordSize;
  mTray.hWnd = pichook.hWnd();
  mTray.uID = kTrayId;
  mTray.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  mTray.uCallbackMessage = WM_MOUSEMOVE;
  mTray.hIcon = Icon() ? Icon()->Handle() : 0;
  mTray.szTip.fill(' ');
  std::copy(kTip.begin(), kTip.end(), mTray.szTip.begin());
  mTray.szTip[kTip.size()] = '\0';
}

bool Main::sendToTray() {
  // The window is never lost: where the desktop has no notification area, or the area does not take
  // the icon, it stays on screen. A host still finding out whether there is one says so soon.
  m_trayAwaitsArea = m_trayPending = false;
  if (!notificationArea().trayAvailable()) {
    if (notificationArea().trayKnown()) return false;
    m_trayAwaitsArea = m_trayPending = true;
    watchTray();
    return true;
  }
  fillTrayRecord();
  if (Shell_NotifyIconA(NIM_ADD, mTray) == 0) return false;
  return placeInTray();
}

bool Main::placeInTray() {
  switch (notificationArea().trayPlacement(kTrayId)) {
    case TrayPlacement::Shown:
      m_trayPending = false;
      Hide();
      App::setTaskVisible(false);
      m_state.MainShown = vbFalse;
      sleepTimers(true);
      watchTray();
      m_extras->traySent();
      return true;
    case TrayPlacement::Pending:
      // The window stays as it is until the area answers; the watch hears the answer.
      m_trayPending = true;
      watchTray();
      return true;
    case TrayPlacement::Refused:
      break;
  }
  m_trayPending = false;
  removeTrayIcon();
  return false;
}

void Main::trayAnswered() {
  if (m_trayAwaitsArea && !notificationArea().trayKnown()) return;
  if (m_trayAwaitsArea ? sendToTray() : placeInTray()) return;
  stopTrayWatch();
  // Refused, or no area after all: the window stays, or comes back from being iconified; started
  // minimized, it shows now, and waits for an area to appear as it would have from the start.
  if (isTrue(m_state.MainShown)) {
    Show();
    return;
  }
  Move(m_state.settings.WindowLeft, m_state.settings.WindowTop);
  m_state.MainShown = vbTrue;
  Show();
  awaitTray();
}

void Main::removeTrayIcon() {
  mTray.cbSize = kTrayRecordSize;
  mTray.hWnd = pichook.hWnd();
  mTray.uID = kTrayId;
  Shell_NotifyIconA(NIM_DELETE, mTray);
}

void Main::sleepTimers(bool asleep) {
  // A remote window keeps asking its machine while iconified, so that it shows fresh figures when it
  // comes back: its request timer alone stays awake.
  if (m_remote) {
    for (Timer* timer : {&Timer2, &Timer3}) timer->setAsleep(asleep);
    return;
  }
  for (Timer* timer : {&Timer1, &Timer2, &Timer3}) timer->setAsleep(asleep);
}

void Main::restoreFromTray() {
  m_state.MainShown = vbTrue;
  sleepTimers(false);
  removeTrayIcon();
  m_extras->trayLeft();
  Move(m_state.settings.WindowLeft, m_state.settings.WindowTop);
  Show();
}

void Main::ScanView_Click() {
  if (!m_remote) sendToTray();  // another machine's window has no icon to hide behind
}

void Main::bringBack() {
  // Not while the window is on its way out, nor inside a tray message that is bringing it back.
  if (!Loaded() || m_handling) return;
  if (isTrue(m_state.MainShown))
    Show();
  else
    restoreFromTray();
}

void Main::pichook_MouseMove(int16_t Button, int16_t Shift, double X, double Y) {
  (void)Button;
  (void)Shift;
  (void)Y;
  m_trayMsg = CLng(X / Screen::TwipsPerPixelX());
  // Showing a window runs the message loop; a message arriving meanwhile is dropped.
  if (m_handling) return;
  m_handling = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{m_handling};
  switch (m_trayMsg) {
    case WM_LBUTTONUP:
      restoreFromTray();
      break;
    case WM_RBUTTONUP:
      if (!isTrue(m_state.MeterShown)) {
        // A fresh window at every opening, so its Load shows the load of this moment.
        auto meter = std::make_unique<Form1>(m_state, m_source);
        // A click closes it; the program lets go of it then, and the next opening makes a new one.
        // The closed window is kept until that next opening, as it is still running its handler.
        meter->onClosed = [this] { m_closedForm1 = std::move(m_form1); };
        m_closedForm1.reset();
        m_form1 = std::move(meter);
        m_form1->Load();
        m_form1->Show();
        m_state.MeterShown = vbTrue;
      }
      break;
    case TrayMenuCommand:
      m_extras->openDetails();
      break;
    default:
      break;  // presses, double clicks and mere pointer moves
  }
}

}  // namespace qv
