// One running copy per session, on a private session bus: the first start owns the name, the next
// one hands over to it, an owner that cannot answer leaves the next start to run on its own, and
// without a bus every start runs alone. Each start has a connection of its own, as each process has.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QThread>
#include <atomic>
#include <memory>

#include "support/PrivateBus.h"
#include "runtime/qt_desktop/SingleInstance.h"

namespace qv {
namespace {

using namespace std::chrono_literals;
using Start = SingleInstance::Start;
const QString kName = QStringLiteral("org.quorvane.test.Single");

class SingleInstanceTest : public ::testing::Test {
 protected:
  QDBusConnection connection(const QString& name) {
    m_names.push_back(name);
    return QDBusConnection::connectToBus(bus.address, name);
  }
  ~SingleInstanceTest() override {
    for (const QString& name : m_names) QDBusConnection::disconnectFromBus(name);
  }

  PrivateBus bus;

 private:
  std::vector<QString> m_names;
};

TEST_F(SingleInstanceTest, TheFirstOwnsTheNameAndTheNextStartHandsOverToIt) {
  ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start (scripts/deps.sh installs it)";
  auto first = std::make_unique<SingleInstance>(connection(QStringLiteral("first")), kName);
  ASSERT_EQ(first->claim(5s), Start::First);
  std::atomic<int> activations{0};
  first->onActivate([&activations] { ++activations; });
  // The owner answers from a thread of its own, as a process of its own would while this one waits.
  QThread owner;
  first->moveToThread(&owner);
  owner.start();
  for (const QString& name : {QStringLiteral("second"), QStringLiteral("third")}) {
    SingleInstance next(connection(name), kName);
    EXPECT_EQ(next.claim(5s), Start::Handed) << name.toStdString() << ": " << next.problem().toStdString();
  }
  // It goes on its own thread, where its bus connection's bookkeeping lives.
  QObject::connect(&owner, &QThread::finished, [&first] { first.reset(); });
  owner.quit();
  owner.wait();
  // The answer comes after the handler ran.
  EXPECT_EQ(activations, 2);
}

TEST_F(SingleInstanceTest, ALaterStartHandsItsAddressesToTheOwner) {
  ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start (scripts/deps.sh installs it)";
  auto first = std::make_unique<SingleInstance>(connection(QStringLiteral("first")), kName);
  ASSERT_EQ(first->claim(5s), Start::First);
  QStringList opened;
  std::atomic<int> activations{0};
  first->onActivate([&activations] { ++activations; });
  first->onOpen([&opened](const QStringList& addresses) { opened << addresses; });
  QThread owner;
  first->moveToThread(&owner);
  owner.start();
  SingleInstance next(connection(QStringLiteral("second")), kName);
  const QStringList asked{QStringLiteral("far:9100"), QStringLiteral("https://b/metrics")};
  EXPECT_EQ(next.claim(5s, asked), Start::Handed) << next.problem().toStdString();
  QObject::connect(&owner, &QThread::finished, [&first] { first.reset(); });
  owner.quit();
  owner.wait();
  EXPECT_EQ(opened, asked);
  EXPECT_EQ(activations, 0);  // opened, not merely brought forward
}

TEST_F(SingleInstanceTest, AnOwnerThatCannotAnswerLeavesTheNextStartOnItsOwn) {
  ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start (scripts/deps.sh installs it)";
  SingleInstance first(connection(QStringLiteral("first")), kName);
  ASSERT_EQ(first.claim(5s), Start::First);
  int activations = 0;
  first.onActivate([&activations] { ++activations; });
  // The owner answers on this thread, which the next start's call blocks, as a hung program would.
  SingleInstance second(connection(QStringLiteral("second")), kName);
  EXPECT_EQ(second.claim(300ms), Start::Unanswered);
  EXPECT_TRUE(second.problem().contains(QStringLiteral("the running copy did not answer in time")))
      << second.problem().toStdString();
  // The request still reaches the owner once its thread runs again.
  const QDeadlineTimer deadline(5000);
  while (activations == 0 && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_EQ(activations, 1);
}

TEST_F(SingleInstanceTest, ARequestBeforeTheHandlerRunsItOnceItComes) {
  SingleInstance instance(QDBusConnection(QStringLiteral("no such connection")), kName);
  EXPECT_EQ(instance.claim(1s), Start::Alone);  // without a bus every start runs alone
  instance.activate();
  int activations = 0;
  instance.onActivate([&activations] { ++activations; });
  EXPECT_EQ(activations, 1);
  instance.onActivate([&activations] { ++activations; });
  EXPECT_EQ(activations, 1);  // one request, one run
  instance.activate();
  EXPECT_EQ(activations, 2);
  // Addresses asked for before there is a handler wait for it, in order.
  QStringList opened;
  instance.open({QStringLiteral("a")});
  instance.open({QStringLiteral("b")});
  instance.onOpen([&opened](const QStringList& addresses) { opened << addresses; });
  EXPECT_EQ(opened, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

}  // namespace
}  // namespace qv
