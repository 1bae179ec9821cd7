// The tray watch hearing of a notification area served over D-Bus, against a private session bus: on
// the offscreen platform of the tests that is the only kind of area, so the watch stands on the bus
// alone. (The X11 kind is watched end to end, in never_lost.sh.)
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <stdexcept>
#include <string_view>

#include "support/PrivateBus.h"
#include "runtime/qt_desktop/TrayWatch.h"
#include "support/ScriptedHost.h"

namespace qv {
namespace {

const QString kWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");

// Runs the event loop until looks reaches n, or 5 s have gone by.
void awaitLooks(const int& looks, int n) {
  const QDeadlineTimer deadline(5000);
  while (looks < n && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

class TrayWatchTest : public ::testing::Test {
 protected:
  ~TrayWatchTest() override {
    QDBusConnection::disconnectFromBus(QStringLiteral("tray-svc"));
    QDBusConnection::disconnectFromBus(QStringLiteral("tray-app"));
  }
  QDBusConnection connect(const QString& name) { return QDBusConnection::connectToBus(bus.address, name); }

  PrivateBus bus;
};

TEST_F(TrayWatchTest, TellsOfTheServiceComingAndGoingAndLooksOnceAtTheStart) {
  ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start (scripts/deps.sh installs it)";
  QDBusConnection service = connect(QStringLiteral("tray-svc"));
  int looks = 0;
  TrayWatch watch([&looks] { ++looks; }, connect(QStringLiteral("tray-app")));
  EXPECT_TRUE(watch.reportsChanges());
  EXPECT_EQ(looks, 0) << "a look waits for the event loop, so that Qt has seen the event first";
  EXPECT_FALSE(watch.settled()) << "the bus's first answer cannot have come before the event loop ran";
  awaitLooks(looks, 1);
  EXPECT_EQ(looks, 1) << "the look once the watch has begun and the bus has answered";
  EXPECT_TRUE(watch.settled());
  EXPECT_FALSE(watch.statusNotifierWatcher());
  ASSERT_TRUE(service.registerService(kWatcher));
  awaitLooks(looks, 2);
  EXPECT_EQ(looks, 2) << "the service came";
  EXPECT_TRUE(watch.statusNotifierWatcher());
  EXPECT_EQ(watch.watcherOwner(), service.baseService());
  EXPECT_FALSE(watch.statusNotifierHost()) << "no host has been heard of";
  // The service tells of a host (the area itself) coming and going while it stays; when one goes
  // it is asked whether others remain (this one cannot answer: none).
  for (const char* signal : {"StatusNotifierHostRegistered", "StatusNotifierHostUnregistered"}) {
    const int before = looks;
    ASSERT_TRUE(service.send(QDBusMessage::createSignal(QStringLiteral("/StatusNotifierWatcher"), kWatcher,
                                                        QString::fromLatin1(signal))));
    awaitLooks(looks, before + 1);
    EXPECT_GE(looks, before + 1) << signal;  // the answer about other hosts may make a second
    if (std::string_view(signal) == "StatusNotifierHostRegistered") {
      EXPECT_TRUE(watch.statusNotifierHost()) << signal;
    }
  }
  const QDeadlineTimer deadline(5000);
  while (watch.statusNotifierHost() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_FALSE(watch.statusNotifierHost()) << "the service's answer: no host";
  const int before = looks;
  ASSERT_TRUE(service.unregisterService(kWatcher));
  awaitLooks(looks, before + 1);
  EXPECT_GE(looks, before + 1) << "the service went";
  EXPECT_FALSE(watch.statusNotifierWatcher());
}

TEST_F(TrayWatchTest, WithoutABusOrX11NothingIsReported) {
  int looks = 0;
  TrayWatch watch([&looks] { ++looks; }, QDBusConnection(QStringLiteral("no such connection")));
  EXPECT_FALSE(watch.reportsChanges()) << "the one who asks has to look again and again";
  QCoreApplication::processEvents();
  EXPECT_EQ(looks, 0);
}

TEST_F(TrayWatchTest, AnErrorOfTheLookIsShownAndTheWatchGoesOn) {
  ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start (scripts/deps.sh installs it)";
  test::HostFixtureGuard guard;
  QDBusConnection service = connect(QStringLiteral("tray-svc"));
  int looks = 0;
  TrayWatch watch(
      [&looks] {
        ++looks;
        throw std::runtime_error("the look failed");
      },
      connect(QStringLiteral("tray-app")));
  awaitLooks(looks, 1);
  ASSERT_EQ(looks, 1);
  EXPECT_EQ(guard.host().messageBoxes.size(), 1u) << "shown as an untrapped error, not thrown into Qt";
  ASSERT_TRUE(service.registerService(kWatcher));
  awaitLooks(looks, 2);
  EXPECT_EQ(looks, 2);
}

}  // namespace
}  // namespace qv
