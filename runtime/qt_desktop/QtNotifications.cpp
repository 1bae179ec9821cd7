#include "runtime/qt_desktop/QtNotifications.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QStringList>
#include <QVariantMap>

namespace qv {

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

QDBusMessage busCall(const QString& member) {
  return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                        QStringLiteral("org.freedesktop.DBus"), member);
}

// The first argument of a reply, or nothing when the call failed.
std::optional<QVariant> firstArgument(const QDBusMessage& reply) {
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return std::nullopt;
  return reply.arguments().front();
}
}  // namespace

QtNotifications::QtNotifications(QDBusConnection bus) : m_bus(std::move(bus)) {
  if (!m_bus.isConnected()) {
    m_owned = m_activatable = false;
    return;
  }
  auto* owner = new QDBusServiceWatcher(kService, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
  connect(owner, &QDBusServiceWatcher::serviceOwnerChanged, this,
          [this](const QString&, const QString&, const QString& newOwner) {
            m_owned = !newOwner.isEmpty();
            answered();
          });
  // A service can be running or started on demand by the bus; either receives the call.
  QDBusMessage hasOwner = busCall(QStringLiteral("NameHasOwner"));
  hasOwner << kService;
  auto* ownerAnswer = new QDBusPendingCallWatcher(m_bus.asyncCall(hasOwner), this);
  connect(ownerAnswer, &QDBusPendingCallWatcher::finished, this, [this, ownerAnswer] {
    ownerAnswer->deleteLater();
    // An owner change heard meanwhile is newer than this answer.
    if (!m_owned) m_owned = firstArgument(ownerAnswer->reply()).value_or(false).toBool();
    answered();
  });
  auto* namesAnswer = new QDBusPendingCallWatcher(m_bus.asyncCall(busCall(QStringLiteral("ListActivatableNames"))), this);
  connect(namesAnswer, &QDBusPendingCallWatcher::finished, this, [this, namesAnswer] {
    namesAnswer->deleteLater();
    m_activatable = firstArgument(namesAnswer->reply()).value_or(QStringList()).toStringList().contains(kService);
    answered();
  });
}

bool QtNotifications::notify(const QString& summary, const QString& body) {
  if (!settled() && !reachable()) {
    m_waiting.emplace(summary, body);
    return true;
  }
  if (!reachable()) return false;
  send(summary, body);
  return true;
}

void QtNotifications::answered() {
  if (!m_waiting || !(settled() || reachable())) return;
  const auto [summary, body] = *std::exchange(m_waiting, std::nullopt);
  if (reachable()) send(summary, body);
}

void QtNotifications::send(const QString& summary, const QString& body) {
  QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
  QVariantMap hints;
  hints.insert(QStringLiteral("urgency"), QVariant::fromValue<uchar>(1));  // normal: it goes away by itself
  hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("quorvane"));
  // app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout (-1: the server's)
  call << applicationName() << 0u << QStringLiteral("quorvane") << summary << body << QStringList() << hints
       << -1;
  m_bus.send(call);
}

}  // namespace qv
