#pragma once
// The host's notification area: the program's icons in it, one per id, and what is known of the area
// itself. The monitor installs the desktop's (runtime/qt_desktop); where none is installed there is
// no area: nothing is shown and no icon is taken.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "runtime/pixels/Export.h"
#include "runtime/pixels/Installed.h"

namespace qv {

class Picture;
class Surface;

// Where the notification area stands with an icon (NotificationArea::trayPlacement).
enum class TrayPlacement { Shown, Pending, Refused };

// Mouse messages the notification-area icon passes on.
enum TrayMessage : int32_t {
  WM_MOUSEMOVE = 0x0200,
  WM_LBUTTONDOWN = 0x0201,
  WM_LBUTTONUP = 0x0202,
  WM_LBUTTONDBLCLK = 0x0203,
  WM_RBUTTONDOWN = 0x0204,
  WM_RBUTTONUP = 0x0205,
  WM_RBUTTONDBLCLK = 0x0206,
  // The command of the area's own menu that no click stands for (the area opens a menu of its own
  // instead of passing the right click on).
  TrayMenuCommand = 0x8000,
};

class QV_EXPORT NotificationArea {
 public:
  virtual ~NotificationArea() = default;

  // The notification-area icon: one per id. onMessage receives the mouse message (WM_LBUTTONUP, ...).
  virtual bool trayAvailable() { return false; }
  virtual void trayAdd(uint32_t id, const Picture& icon, const std::string& tip,
                       std::function<void(int32_t message)> onMessage);
  virtual void trayRemove(uint32_t id);
  // Gives the icon with this id a new face and tip: draw(size) paints it at size x size pixels, for
  // each size the notification area asks. An id without an icon is passed over.
  virtual void trayUpdate(uint32_t id, std::function<Surface(int size)> draw, const std::string& tip);
  // Whether the host knows yet if there is a notification area: one that has to ask the desktop
  // without waiting says no until the answers come (a few seconds at most), trayAvailable says no
  // meanwhile, and the host calls trayChanged once it knows.
  virtual bool trayKnown() { return true; }
  // Whether the notification area has taken the icon with this id: Shown once it has (at once on an
  // area that takes icons without a word), Pending while its answer is on the way, Refused when it
  // refused the icon or gave no answer in time, or there is no such icon. The host calls trayChanged
  // when a pending answer comes (and when the icon has to be placed again, Pending once more).
  virtual TrayPlacement trayPlacement(uint32_t id) {
    (void)id;
    return TrayPlacement::Shown;
  }
  // Whether the host says so itself when the notification area may have come or gone (through
  // trayChanged), so that its user need not ask trayAvailable again and again to find out.
  virtual bool trayChangesReported() { return false; }
  // The one handler of that notice (empty: none); it asks trayAvailable what changed. A new handler
  // replaces the one before.
  void onTrayChanged(std::function<void()> handler) { m_trayChanged = std::move(handler); }
  // The notification area may have come or gone: the host (or a test) calls the handler, if any.
  void trayChanged();

 private:
  std::function<void()> m_trayChanged;
};

// Installed.h: nullptr puts the absent area back; returns the one installed before.
QV_EXPORT NotificationArea& notificationArea();
QV_EXPORT NotificationArea* setNotificationArea(NotificationArea* role);
using ScopedNotificationArea = Scoped<NotificationArea, setNotificationArea>;

}  // namespace qv
