#pragma once
// Desktop notices through the freedesktop notification service (org.freedesktop.Notifications on the
// session bus). The call is sent without waiting for its answer, so a slow or missing service never
// holds up the program; where there is no bus or no service, nothing happens.
#include <QDBusConnection>
#include <QString>

namespace qv {

class QtNotifications {
 public:
  // The session bus of the desktop, or a bus a test sets up.
  explicit QtNotifications(QDBusConnection bus = QDBusConnection::sessionBus());

  // Sends one notice; false when no notification service is on the bus to receive it.
  bool notify(const QString& summary, const QString& body);

  // The name the notices go under.
  static QString applicationName() { return QStringLiteral("Quorvane 95 Pro"); }

 private:
  QDBusConnection m_bus;
};

}  // namespace qv
