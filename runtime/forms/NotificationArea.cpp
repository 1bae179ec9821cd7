#include "runtime/forms/NotificationArea.h"

#include "runtime/pixels/Surface.h"

namespace qv {

// Without an area: nothing is shown.
void NotificationArea::trayAdd(uint32_t, const Picture&, const std::string&, std::function<void(int32_t)>) {}
void NotificationArea::trayRemove(uint32_t) {}
void NotificationArea::trayUpdate(uint32_t, std::function<Surface(int)>, const std::string&) {}

void NotificationArea::trayChanged() {
  // A copy, as the handler may replace or drop itself.
  if (const std::function<void()> handler = m_trayChanged) handler();
}

NotificationArea& notificationArea() { return seamOf<NotificationArea>().get(); }
NotificationArea* setNotificationArea(NotificationArea* role) { return seamOf<NotificationArea>().install(role); }

}  // namespace qv
