// The desktop services on a notification area served over D-Bus: a StatusNotifier watcher of the
// test's own on a private bus, made the session bus of this test process before the services reach
// it. They learn of the area from the bus without waiting, the icon is the program's own item, not Qt's, it
// counts as placed only once the watcher has taken it, and the area's clicks arrive as the mouse
// messages of the notification-area record.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <cstdlib>
#include <vector>

#include "support/PrivateBus.h"
#include "runtime/pixels/Picture.h"
#include "runtime/qt_desktop/QtDesktopServices.h"
#include "runtime/qt_desktop/StatusNotifierItem.h"

namespace qv {
namespace {

const QString kWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");

// A watcher with a host registered; it takes or refuses every icon as told.
class HostedWatcher : public QDBusVirtualObject {
 public:
  QString introspect(const QString&) const override { return {}; }
  bool handleMessage(const QDBusMessage& call, const QDBusConnection& bus) override {
    if (call.member() == QLatin1String("Get")) {
      bus.send(call.createReply(QVariant::fromValue(QDBusVariant(true))));
    } else if (call.member() == QLatin1String("RegisterStatusNotifierItem")) {
      items.push_back({call.service(), call.arguments().value(0).toString()});
      bus.send(take ? call.createReply() : call.createErrorReply(QStringLiteral("org.example.Refused"), QStringLiteral("no")));
    } else {
      return false;
    }
    return true;
  }
  bool take = true;
  std::vector<std::pair<QString, QString>> items;  // sender, path
};

template <typename Done>
bool runUntil(Done done) {
  const QDeadlineTimer deadline(5000);
  while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

TEST(QtDesktopServicesStatusNotifier, TheIconIsTheProgramsOwnItemAndIsPlacedOnceTaken) {
  PrivateBus bus;
  ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start (scripts/deps.sh installs it)";
  // Before anything in this process has reached the session bus.
  setenv("DBUS_SESSION_BUS_ADDRESS", bus.address.toUtf8().constData(), 1);
  QDBusConnection area = QDBusConnection::connectToBus(bus.address, QStringLiteral("host-area"));
  HostedWatcher watcher;
  ASSERT_TRUE(area.registerVirtualObject(QStringLiteral("/StatusNotifierWatcher"), &watcher));
  ASSERT_TRUE(area.registerService(kWatcher));
  {
    QtDesktopServices host;
    int notices = 0;
    host.onTrayChanged([&] { ++notices; });
    EXPECT_FALSE(host.trayKnown()) << "nothing has been heard of the bus before the event loop ran";
    EXPECT_FALSE(host.trayAvailable());
    ASSERT_TRUE(runUntil([&] { return host.trayKnown(); }));
    EXPECT_GE(notices, 1) << "the host tells when it knows";
    EXPECT_TRUE(host.trayAvailable()) << "a watcher with a host registered";

    std::vector<int32_t> messages;
    for (bool take : {false, true}) {
      SCOPED_TRACE(take ? "taken" : "refused");
      watcher.take = take;
      watcher.items.clear();
      host.trayAdd(1, Picture(Surface(32, 32, 0x00FF00)), "Quorvane 95 Pro",
                   [&](int32_t message) { messages.push_back(message); });
      EXPECT_EQ(host.trayIcon(1), nullptr) << "not Qt's tray icon";
      ASSERT_NE(host.trayItem(1), nullptr);
      EXPECT_EQ(host.trayPlacement(1), TrayPlacement::Pending);
      const int before = notices;
      ASSERT_TRUE(runUntil([&] { return host.trayPlacement(1) != TrayPlacement::Pending; }));
      EXPECT_EQ(host.trayPlacement(1), take ? TrayPlacement::Shown : TrayPlacement::Refused);
      EXPECT_GT(notices, before) << "the answer is told";
      ASSERT_EQ(watcher.items.size(), 1u);
      EXPECT_EQ(watcher.items[0].second, QStringLiteral("/StatusNotifierItem/1"));
    }
    // The area's clicks, as the record's mouse messages.
    for (const char* member : {"Activate", "SecondaryActivate"}) {
      QDBusMessage click = QDBusMessage::createMethodCall(watcher.items[0].first, watcher.items[0].second,
                                                          QStringLiteral("org.kde.StatusNotifierItem"),
                                                          QString::fromLatin1(member));
      click << 0 << 0;
      EXPECT_EQ(area.call(click, QDBus::BlockWithGui).type(), QDBusMessage::ReplyMessage) << member;
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(messages, (std::vector<int32_t>{WM_LBUTTONUP, WM_RBUTTONUP}));
    // A new face in place keeps the item and its placement.
    StatusNotifierItem* item = host.trayItem(1);
    host.trayAdd(1, Picture(Surface(32, 32, 0xFF0000)), "Quorvane 95 Pro", {});
    EXPECT_EQ(host.trayItem(1), item);
    EXPECT_EQ(host.trayPlacement(1), TrayPlacement::Shown);

    // The watcher goes: no area; a new one is told of the icon again.
    ASSERT_TRUE(area.unregisterService(kWatcher));
    ASSERT_TRUE(runUntil([&] { return !host.trayAvailable(); }));
    watcher.items.clear();
    ASSERT_TRUE(area.registerService(kWatcher));
    ASSERT_TRUE(runUntil([&] { return !watcher.items.empty(); })) << "the new watcher was not told";
    EXPECT_TRUE(runUntil([&] { return host.trayPlacement(1) == TrayPlacement::Shown && host.trayAvailable(); }));
    host.trayRemove(1);
    EXPECT_EQ(host.trayPlacement(1), TrayPlacement::Refused) << "no such icon";
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QDBusConnection::disconnectFromBus(QStringLiteral("host-area"));
}

}  // namespace
}  // namespace qv
