#pragma once
// Keeps what is known of the desktop's notification areas, from the desktop's own events and answers
// that are never waited for: on X11 an XEmbed area is the owner of the selection
// _NET_SYSTEM_TRAY_S<screen>, which announces itself with a MANAGER message on the root window and
// whose window is destroyed when it goes; an area served over D-Bus is a host registered with the
// StatusNotifierWatcher service on the session bus, which says when a host comes or goes, and may go
// itself. Nothing here ever blocks on the bus: the first look at the watcher is an asynchronous call,
// and until its answer comes the watcher counts as absent.
#include <QAbstractNativeEventFilter>
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

namespace qv {

class TrayWatch : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT

 public:
  // Make it after the QApplication; bus is the session bus (a test's own, in tests). changed runs
  // from the event loop whenever what is known may have changed; it runs once too when the watch has
  // begun (on the bus, once its first answers have come), in case the area went meanwhile.
  TrayWatch(std::function<void()> changed, QDBusConnection bus);
  ~TrayWatch() override;

  // Whether every way an area can come and go on this platform is watched: on X11 the selection (and
  // the D-Bus service where there is a session bus); on any other platform the D-Bus service.
  bool reportsChanges() const { return m_reports; }

  // An XEmbed area owns the selection now.
  bool xembedArea() const { return m_owner != 0; }
  // The StatusNotifierWatcher service is on the bus (so icons go there, not to an XEmbed area).
  bool statusNotifierWatcher() const { return !m_watcherOwner.isEmpty(); }
  // Counts the watcher's comings and goings: a watcher that came since an icon registered knows
  // nothing of it (even one of the same bus name).
  unsigned watcherGeneration() const { return m_watcherGeneration; }
  // The unique bus name of the watcher's owner now, empty for none.
  const QString& watcherOwner() const { return m_watcherOwner; }
  // ... and it says a host, the area that shows the icons, is registered with it.
  bool statusNotifierHost() const { return statusNotifierWatcher() && m_hostRegistered; }

  // Whether the first answers have come (whether the watcher is there, and if so whether a host is
  // registered with it): until then the watcher counts as absent, and an area found meanwhile may
  // not be the one icons go to. Without a bus it is at once; once settled, it stays so.
  bool settled() const { return !m_dbus || m_settled; }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private slots:
  void notify();
  void watcherOwnerChanged(const QString& service, const QString& oldOwner, const QString& newOwner);
  void hostRegistered();
  void hostUnregistered();

 private:
  void watchX11();
  void watchDBus();
  // Asks, without waiting, whether the watcher has an owner, then whether a host is registered.
  void askWatcher();
  void askHost();
  // Settles once the first answers are in; true when that is now.
  bool settle();
  // Follows the destruction of the area's window (0 for none).
  void followOwner(uint32_t window);

  std::function<void()> m_changed;
  QDBusConnection m_bus;
  bool m_reports = false;
  bool m_x11 = false;
  bool m_dbus = false;
  bool m_pending = false;         // a notice is on its way
  QString m_watcherOwner;         // the watcher service's owner, as last heard
  bool m_watcherKnown = false;    // the bus has said whether the watcher has an owner
  bool m_hostKnown = false;       // the watcher has said whether a host is registered
  bool m_settled = false;         // the first answers have come
  unsigned m_watcherGeneration = 0;
  bool m_hostRegistered = false;  // the watcher says a host is registered, as last heard
  unsigned m_watcherQuestion = 0;  // the latest question about the watcher; older answers are stale
  unsigned m_hostQuestion = 0;     // the latest question about the host; older answers are stale
  uint32_t m_selection = 0;       // the atom _NET_SYSTEM_TRAY_S<screen>
  uint32_t m_manager = 0;         // the atom MANAGER
  uint32_t m_owner = 0;           // the window of the XEmbed area now, 0 for none
};

}  // namespace qv
