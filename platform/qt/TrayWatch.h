#pragma once
// Tells when the desktop's notification area may have come or gone, from the desktop's own events and
// never by asking again and again: on X11 the area is the owner of the selection
// _NET_SYSTEM_TRAY_S<screen>, which announces itself with a MANAGER message on the root window and
// whose window is destroyed when it goes; an area served over D-Bus is a host registered with the
// StatusNotifierWatcher service on the session bus, which says when a host comes or goes, and may go
// itself. Those are the two kinds Qt's tray icons use.
#include <QAbstractNativeEventFilter>
#include <QDBusConnection>
#include <QObject>
#include <cstdint>
#include <functional>

namespace qv {

class TrayWatch : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT

 public:
  // Make it after the QApplication; bus is the session bus (a test's own, in tests). changed runs
  // from the event loop, after Qt has seen the same event, so that what Qt says of the area then is
  // already up to date; it runs once too when the watch has begun, in case the area went meanwhile.
  TrayWatch(std::function<void()> changed, QDBusConnection bus);
  ~TrayWatch() override;

  // Whether every way Qt's tray icons can come and go on this platform is watched: on X11 the
  // selection (and the D-Bus service where there is a session bus, as Qt may use that instead); on
  // any other platform the D-Bus service, the only kind of area Qt's icons have there.
  bool reportsChanges() const { return m_reports; }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private slots:
  void notify();

 private:
  void watchX11();
  void watchDBus(QDBusConnection& bus);
  // Follows the destruction of the area's window (0 for none).
  void followOwner(uint32_t window);

  std::function<void()> m_changed;
  bool m_reports = false;
  bool m_x11 = false;
  bool m_dbus = false;
  bool m_pending = false;    // a look is on its way
  uint32_t m_selection = 0;  // the atom _NET_SYSTEM_TRAY_S<screen>
  uint32_t m_manager = 0;    // the atom MANAGER
  uint32_t m_owner = 0;      // the window of the area now, 0 for none
};

}  // namespace qv
