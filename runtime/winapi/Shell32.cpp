#include "runtime/winapi/Shell32.h"

#include <string>

#include "runtime/forms/App.h"
#include "runtime/forms/Control.h"
#include "runtime/forms/NotificationArea.h"
#include "runtime/pixels/Picture.h"

namespace qv {

namespace {
std::string tipText(const NOTIFYICONDATA& data) {
  std::string tip;
  for (char c : data.szTip) {
    if (c == '\0') break;
    tip += c;
  }
  return tip;
}

void deliver(int32_t hWnd, int32_t callbackMessage, int32_t mouseMessage) {
  if (callbackMessage != WM_MOUSEMOVE) return;
  // Looked up at delivery: the receiving control may have gone since the icon was added.
  if (auto* control = dynamic_cast<Control*>(objectFromWindowHandle(hWnd)))
    control->raiseMouseMove(0, 0, mouseMessage * Screen::TwipsPerPixelX(), 0);
}
}  // namespace

int32_t Shell_NotifyIconA(int32_t dwMessage, const NOTIFYICONDATA& lpData) {
  const auto id = static_cast<uint32_t>(lpData.uID);
  switch (dwMessage) {
    case NIM_ADD:
    case NIM_MODIFY: {
      if (!notificationArea().trayAvailable()) return 0;
      PicturePtr icon = pictureFromHandle(lpData.hIcon);
      if (!icon) return 0;
      const int32_t hWnd = lpData.hWnd;
      const int32_t callback = (lpData.uFlags & NIF_MESSAGE) ? lpData.uCallbackMessage : 0;
      notificationArea().trayAdd(id, *icon, (lpData.uFlags & NIF_TIP) ? tipText(lpData) : std::string{},
                     [hWnd, callback](int32_t message) { deliver(hWnd, callback, message); });
      return 1;
    }
    case NIM_DELETE:
      notificationArea().trayRemove(id);
      return 1;
    default:
      return 0;
  }
}

}  // namespace qv
