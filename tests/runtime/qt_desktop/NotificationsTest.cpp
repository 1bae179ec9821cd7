// Desktop notices over D-Bus, against a notification service of the test's own on a private session
// bus: what it is sent, and that nothing happens where no service is.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <vector>

#include "support/PrivateBus.h"
#include "runtime/qt_desktop/QtNotifications.h"

namespace qv {
namespace {

// The notification service: it records every call it receives and answers Notify with an id.
class RecordingService : public QDBusVirtualObject {
 public:
  QString introspect(const QString&) const override { return {}; }
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    calls.push_back(message);
    connection.send(message.createReply(QVariant::fromValue(static_cast<uint>(calls.size()))));
    return true;
  }
  std::vector<QDBusMessage> calls;
};

// Runs the event loop until the service has n calls, or 5 s have gone by.
void awaitCalls(const RecordingService& service, size_t n) {
  const QDeadlineTimer deadline(5000);
  while (service.calls.size() < n && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

class Notifications : public ::testing::Test {
 protected:
  Notifications() {
    if (bus.address.isEmpty()) return;
    serviceBus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(bus.address, QStringLiteral("svc")));
    clientBus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(bus.address, QStringLiteral("app")));
  }
  ~Notifications() override {
    serviceBus.reset();
    clientBus.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("svc"));
    QDBusConnection::disconnectFromBus(QStringLiteral("app"));
  }
  void startService() {
    ASSERT_TRUE(serviceBus->registerVirtualObject(QStringLiteral("/org/freedesktop/Notifications"), &service));
    ASSERT_TRUE(serviceBus->registerService(QStringLiteral("org.freedesktop.Notifications")));
  }

  PrivateBus bus;
  RecordingService service;
  std::unique_ptr<QDBusConnection> serviceBus, clientBus;
};

TEST_F(Notifications, NotifyReachesTheService) {
  ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start (scripts/deps.sh installs it)";
  ASSERT_TRUE(clientBus->isConnected());
  startService();
  QtNotifications notices(*clientBus);
  ASSERT_TRUE(notices.notify(QStringLiteral("Memory load is high"), QStringLiteral("The total memory load is 95 %.")));
  awaitCalls(service, 1);
  ASSERT_EQ(service.calls.size(), 1u);
  const QDBusMessage& call = service.calls[0];
  EXPECT_EQ(call.interface(), QStringLiteral("org.freedesktop.Notifications"));
  EXPECT_EQ(call.member(), QStringLiteral("Notify"));
  EXPECT_EQ(call.signature(), QStringLiteral("susssasa{sv}i"));
  const QList<QVariant> args = call.arguments();
  ASSERT_EQ(args.size(), 8);
  EXPECT_EQ(args[0].toString(), QStringLiteral("Quorvane 95 Pro"));
  EXPECT_EQ(args[1].toUInt(), 0u);  // a new notice, replacing none
  EXPECT_EQ(args[3].toString(), QStringLiteral("Memory load is high"));
  EXPECT_EQ(args[4].toString(), QStringLiteral("The total memory load is 95 %."));
  EXPECT_EQ(args[7].toInt(), -1);  // the server's own timeout

  ASSERT_TRUE(notices.notify(QStringLiteral("second"), QStringLiteral("body")));
  awaitCalls(service, 2);
  EXPECT_EQ(service.calls.size(), 2u);
}

// Runs the event loop until the notices know what the bus says of the service, or 5 s have gone by.
void awaitSettled(const QtNotifications& notices) {
  const QDeadlineTimer deadline(5000);
  while (!notices.settled() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

TEST_F(Notifications, NothingHappensWithoutAServiceOrABus) {
  ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start (scripts/deps.sh installs it)";
  QtNotifications notices(*clientBus);
  awaitSettled(notices);
  ASSERT_TRUE(notices.settled());
  EXPECT_FALSE(notices.notify(QStringLiteral("s"), QStringLiteral("b")));
  QtNotifications noBus(QDBusConnection(QStringLiteral("no such connection")));
  EXPECT_TRUE(noBus.settled()) << "no bus, nothing to wait for";
  EXPECT_FALSE(noBus.notify(QStringLiteral("s"), QStringLiteral("b")));
  // A service that comes later is heard of from the bus, not asked for.
  startService();
  const QDeadlineTimer deadline(5000);
  bool sent = false;
  while (!(sent = notices.notify(QStringLiteral("s"), QStringLiteral("b"))) && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_TRUE(sent);
  awaitCalls(service, 1);
  EXPECT_EQ(service.calls.size(), 1u);
}

// Notices asked for before the bus has answered wait for the answers; only the latest is sent, and
// none where the answers say there is no service.
TEST_F(Notifications, NoticesBeforeTheAnswersWaitForThem) {
  ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start (scripts/deps.sh installs it)";
  {
    QtNotifications notices(*clientBus);
    ASSERT_FALSE(notices.settled()) << "the answers cannot have come before the event loop ran";
    EXPECT_TRUE(notices.notify(QStringLiteral("first"), QStringLiteral("b")));
    awaitSettled(notices);
    EXPECT_FALSE(notices.notify(QStringLiteral("after"), QStringLiteral("b")));
  }
  startService();
  QtNotifications notices(*clientBus);
  EXPECT_TRUE(notices.notify(QStringLiteral("older"), QStringLiteral("b")));
  EXPECT_TRUE(notices.notify(QStringLiteral("latest"), QStringLiteral("b")));
  awaitCalls(service, 1);
  awaitSettled(notices);
  QCoreApplication::processEvents();
  ASSERT_EQ(service.calls.size(), 1u) << "the one held notice, sent once";
  EXPECT_EQ(service.calls[0].arguments().value(3).toString(), QStringLiteral("latest"));
}

}  // namespace
}  // namespace qv
