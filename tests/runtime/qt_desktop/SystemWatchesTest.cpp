// The desktop services' watches on what the system pushes: a descriptor's handler runs when it is
// readable and stops with unwatch, even from inside itself; systemd-oomd's Killed signal, sent on a
// system bus of the test's own, reaches the handler with its cgroup and reason, and a signal of
// another interface does not.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "runtime/qt_desktop/OomdSignal.h"
#include "runtime/qt_desktop/QtDesktopServices.h"
#include "support/PrivateBus.h"

namespace qv::test {
namespace {

// Runs the event loop until done() or 5 s have gone by.
template <typename Done>
bool awaitEvents(Done done) {
  const QDeadlineTimer deadline(5000);
  while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

TEST(SystemWatches, AReadableDescriptorCallsItsHandlerUntilUnwatched) {
  QtDesktopServices services;
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  int calls = 0;
  ASSERT_TRUE(services.watchReadable(ends[0], [&] {
    char byte;
    ASSERT_EQ(::read(ends[0], &byte, 1), 1);
    if (++calls == 2) services.unwatch(ends[0]);  // from inside its own handler
  }));
  ASSERT_EQ(::write(ends[1], "a", 1), 1);
  EXPECT_TRUE(awaitEvents([&] { return calls == 1; }));
  ASSERT_EQ(::write(ends[1], "bc", 2), 2);
  EXPECT_TRUE(awaitEvents([&] { return calls == 2; }));
  QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(calls, 2) << "the descriptor was still watched";
  EXPECT_FALSE(services.watchReadable(-1, [] {}));
  ::close(ends[0]);
  ::close(ends[1]);
}

TEST(SystemWatches, OomdKillsArriveFromTheSystemBus) {
  PrivateBus bus;
  ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start";
  setenv("DBUS_SYSTEM_BUS_ADDRESS", bus.address.toUtf8().constData(), 1);
  std::vector<std::pair<QString, QString>> kills;
  OomdSignal watch([&](const QString& cgroup, const QString& reason) { kills.emplace_back(cgroup, reason); });
  ASSERT_TRUE(awaitEvents([&] { return watch.subscribed(); })) << "no subscription on the test's system bus";
  {
    QDBusConnection sender = QDBusConnection::connectToBus(bus.address, QStringLiteral("oomd"));
    ASSERT_TRUE(sender.isConnected());
    QDBusMessage other = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/oom1"),
                                                    QStringLiteral("org.example.Other"), QStringLiteral("Killed"));
    other << QStringLiteral("/not/this") << QStringLiteral("memory-used");
    sender.send(other);
    QDBusMessage killed = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/oom1"),
                                                     QStringLiteral("org.freedesktop.oom1.Manager"), QStringLiteral("Killed"));
    const QString cgroup = QStringLiteral("/user.slice/user-1000.slice/user@1000.service/app.slice/app-x-1.scope");
    killed << cgroup << QStringLiteral("memory-pressure");
    sender.send(killed);
    EXPECT_TRUE(awaitEvents([&] { return !kills.empty(); }));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    EXPECT_EQ(kills, (std::vector<std::pair<QString, QString>>{{cgroup, QStringLiteral("memory-pressure")}}));
  }
  QDBusConnection::disconnectFromBus(QStringLiteral("oomd"));
  unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
}

}  // namespace
}  // namespace qv::test
