#pragma once
// Desktop notices through the freedesktop notification service (org.freedesktop.Notifications on the
// session bus). Nothing here waits for the bus: whether the service is there is kept from the bus's
// own signals (its owner coming and going) and two questions asked at the start without waiting
// (whether it has an owner, and whether the bus would start it on demand); a notice is sent without
// waiting for its answer. So a slow, hung or missing bus never holds up the program; where there is
// no bus or no service, nothing happens.
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <optional>
#include <utility>

namespace qv {

class QtNotifications : public QObject {
 public:
  // The session bus of the desktop, or a bus a test sets up.
  explicit QtNotifications(QDBusConnection bus = QDBusConnection::sessionBus());

  // Sends one notice; false when the bus has said that no notification service is there to receive
  // it. Asked before the bus has answered, the notice waits for the answers (the latest one only:
  // an older notice has been overtaken) and true is returned.
  bool notify(const QString& summary, const QString& body);

  // Whether the bus's answers about the service have come; for tests.
  bool settled() const { return m_owned.has_value() && m_activatable.has_value(); }

  // The name the notices go under.
  static QString applicationName() { return QStringLiteral("Quorvane 95 Pro"); }

 private:
  bool reachable() const { return m_owned.value_or(false) || m_activatable.value_or(false); }
  void send(const QString& summary, const QString& body);
  void answered();

  QDBusConnection m_bus;
  std::optional<bool> m_owned;        // the service has an owner now
  std::optional<bool> m_activatable;  // the bus starts the service on demand
  std::optional<std::pair<QString, QString>> m_waiting;  // a notice held until the answers come
};

}  // namespace qv
