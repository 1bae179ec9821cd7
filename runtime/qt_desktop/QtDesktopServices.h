#pragma once
// The monitor's desktop services: its icons in the notification area (Qt's on an XEmbed area, the
// program's own StatusNotifier items where a watcher is on the session bus), desktop notices, and the
// watches on what the system pushes (descriptors, systemd-oomd's signal on the system bus).
// Both wait for the session bus, which is reached off the GUI thread; until then there is no area
// and no notice service. Make it after the QApplication and install it into both roles
// (ScopedNotificationArea, ScopedDesktopNotices, ScopedSystemWatches).
#include <QIcon>
#include <QImage>
#include <QObject>
#include <functional>
#include <map>
#include <memory>

#include "runtime/forms/DesktopNotices.h"
#include "runtime/forms/NotificationArea.h"
#include "runtime/forms/SystemWatches.h"

class QSocketNotifier;
class QSystemTrayIcon;

namespace qv {

class OomdSignal;
class QtNotifications;
class StatusNotifierItem;
class TrayWatch;

class QtDesktopServices : public QObject, public NotificationArea, public DesktopNotices, public SystemWatches {
 public:
  QtDesktopServices();
  ~QtDesktopServices() override;

  // From what the watches keep: no question to the desktop waits for its answer.
  bool trayAvailable() override;
  // Once the bus has answered the first questions about the areas, or 5 s have gone by.
  bool trayKnown() override;
  void trayAdd(uint32_t id, const Picture& icon, const std::string& tip,
               std::function<void(int32_t message)> onMessage) override;
  void trayRemove(uint32_t id) override;
  void trayUpdate(uint32_t id, std::function<Surface(int size)> draw, const std::string& tip) override;
  // On X11, and wherever the area is served over D-Bus, from the desktop's events.
  bool trayChangesReported() override;
  // On a StatusNotifier host, Pending until the watcher has answered the icon's registration.
  TrayPlacement trayPlacement(uint32_t id) override;
  bool notify(const std::string& summary, const std::string& body) override;
  // A socket notifier each; systemd-oomd's signal through a connection to the system bus made off
  // this thread (OomdSignal).
  bool watchReadable(int fd, std::function<void()> onReadable) override;
  void unwatch(int fd) override;
  void watchOomdKills(std::function<void(const std::string& cgroup, const std::string& reason)> onKilled) override;

  // The icon with this id, Qt's (on an XEmbed area) or the program's own (on a StatusNotifier host),
  // or null; for tests.
  QSystemTrayIcon* trayIcon(uint32_t id) const;
  StatusNotifierItem* trayItem(uint32_t id) const;

  // The mouse message that an activation of a tray icon stands for, or 0 for none.
  static int32_t trayMessage(int reason);

 private:
  // The session bus has been reached (or found missing): the watches begin.
  void busReached();
  // What is known of the areas may have changed.
  void trayWatchChanged();
  void sendTrayMessage(uint32_t id, int32_t message);
  // Qt's icon of the picture, the same one for the same picture.
  QIcon trayQIcon(const Picture& icon, const QImage& picture);

  // One icon: Qt's on an XEmbed area, the program's own on a StatusNotifier host.
  struct Tray {
    QSystemTrayIcon* icon = nullptr;
    StatusNotifierItem* item = nullptr;
    unsigned watcher = 0;  // the watcher's generation the item registered with
    std::function<void(int32_t message)> onMessage;
  };
  std::map<uint32_t, Tray> m_trays;
  // Sees the application's events only while an icon is shown: nothing else needs it.
  QObject* m_trayRelease = nullptr;
  QImage m_trayPicture;  // the picture of m_trayQIcon
  QIcon m_trayQIcon;
  bool m_trayGaveUp = false;  // the bus did not answer in time: what is unknown counts as absent
  std::unique_ptr<QtNotifications> m_notifications;  // made once the bus is reached
  std::unique_ptr<TrayWatch> m_trayWatch;            // made once the bus is reached
  std::map<int, std::unique_ptr<QSocketNotifier>> m_readable;  // the descriptors watched
  std::unique_ptr<OomdSignal> m_oomd;                          // made at the first watch of the kills
  std::function<void(const std::string&, const std::string&)> m_onOomdKill;
};

}  // namespace qv
