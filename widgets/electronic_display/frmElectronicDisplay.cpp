// The work form of one electronic display and its three timer handlers.
#include "frmElectronicDisplay.h"

#include "CElectronicDisplay.h"
#include "runtime/forms/App.h"
#include "runtime/forms/RuntimeError.h"
#include "runtime/forms/Untrapped.h"

namespace qv {

namespace {

// Places a control at a position and size given in pixels, whatever the screen's twips per pixel,
// so that the strip and the sheet have their exact pixel sizes.
void placePixels(Control& control, int x, int y, int width, int height) {
  const double tx = Screen::TwipsPerPixelX(), ty = Screen::TwipsPerPixelY();
  control.place(x * tx, y * ty, width * tx, height * ty);
}

void setUpPicture(PictureBox& picture, int x, int y, int width, int height) {
  picture.setBorderStyle(0);
  placePixels(picture, x, y, width, height);
  picture.setScaleMode(vbPixels);
  picture.setAutoRedraw(true);
  picture.setBackColor(SystemColor::WindowBackground);
}

void setUpTimer(Timer& timer, int32_t interval) {
  timer.setEnabled(false);
  timer.setInterval(interval);
}

}  // namespace

frmElectronicDisplay::frmElectronicDisplay()
    : Form("frmElectronicDisplay"),
      timNotify(add<Timer>("timNotify")),
      picDisplay(add<PictureBox>("picDisplay")),
      timPause(add<Timer>("timPause")),
      timScroll(add<Timer>("timScroll")),
      CommonDialog1(add<CommonDialog>("CommonDialog1")) {
  setBorderStyle(vbBSNone);
  setShowInTaskbar(false);
  setScaleMode(vbPixels);
  // The form is never shown and nothing draws on it, only on its picture, which has pixels of its
  // own: its client area stays empty rather than holding 352 x 176 pixels nobody reads.
  setUpTimer(timNotify, 1000);
  setUpPicture(picDisplay, 0, 144, 345, 28);
  setUpTimer(timPause, 1000);
  setUpTimer(timScroll, 20);
  CommonDialog1.setDialogTitle("Select Color");

  timScroll.onTimer = [this] { timScroll_Timer(); };
  timPause.onTimer = [this] { timPause_Timer(); };
  timNotify.onTimer = [this] { timNotify_Timer(); };
}

void frmElectronicDisplay::setOwner(std::shared_ptr<CElectronicDisplay> owner) {
  // Move the old owner out first: releasing it may end the display, and with it this form, so nothing
  // here may touch the form after the local goes.
  std::shared_ptr<CElectronicDisplay> previous = std::move(m_owner);
  m_owner = std::move(owner);
  if (!m_owner) {
    timScroll.setEnabled(false);
    timPause.setEnabled(false);
    timNotify.setEnabled(false);
    m_mnTickCount = 0;
  }
}

void frmElectronicDisplay::setPauseInterval(int32_t seconds) {
  m_PauseInterval = seconds;
  timPause.setEnabled(seconds != 0);
}

// Each handler holds the owner in a local for the length of the call: the run may end inside it and
// drop the form's reference, and the display, with this form, then goes only when the local does.
// Nothing touches the form after that.

void frmElectronicDisplay::timScroll_Timer() {
  if (m_PauseInterval > 0 || !m_owner) return;
  std::shared_ptr<CElectronicDisplay> owner = m_owner;
  if (!owner->containerAlive()) return;
  if (m_mnTickCount < maxTickCount) ++m_mnTickCount;
  const int16_t count = m_mnTickCount;
  // An error that escapes a step, of the runtime's or any other kind, has no caller to go to: the run
  // stops, the error is shown once, and the program goes on.
  try {
    owner->Animate(count);
  } catch (...) {
    owner->Shutdown();
    reportUntrapped();
  }
}

void frmElectronicDisplay::timPause_Timer() {
  m_PauseInterval -= 1;
  if (m_PauseInterval <= 0) timPause.setEnabled(false);
}

void frmElectronicDisplay::timNotify_Timer() {
  if (!m_owner) return;
  std::shared_ptr<CElectronicDisplay> owner = m_owner;
  if (!owner->containerAlive()) return;
  // The timers were stopped before the call, so the error needs only to be shown.
  runUntrapped([&] { owner->NotifyDisplayFinishedEvent(); });
}

}  // namespace qv
