#include "QtNotifications.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>

namespace qv {

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

// A service can be running or started on demand by the bus; either receives the call.
bool serviceReachable(QDBusConnection& bus) {
  if (!bus.isConnected()) return false;
  QDBusConnectionInterface* bus_ = bus.interface();
  if (!bus_) return false;
  if (bus_->isServiceRegistered(kService).value()) return true;
  const QDBusMessage reply = bus.call(QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListActivatableNames")));
  return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
         reply.arguments().front().toStringList().contains(kService);
}
}  // namespace

QtNotifications::QtNotifications(QDBusConnection bus) : m_bus(std::move(bus)) {}

bool QtNotifications::notify(const QString& summary, const QString& body) {
  if (!serviceReachable(m_bus)) return false;
  QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
  QVariantMap hints;
  hints.insert(QStringLiteral("urgency"), QVariant::fromValue<uchar>(1));  // normal: it goes away by itself
  hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("quorvane"));
  // app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout (-1: the server's)
  call << applicationName() << 0u << QStringLiteral("quorvane") << summary << body << QStringList() << hints
       << -1;
  return m_bus.send(call);
}

}  // namespace qv
