// The program's own notification-area icon against a watcher of the test's own on a private session
// bus: how the watcher's answer decides the placement, what the area reads of the icon and its menu,
// and how the area's clicks arrive.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QtEndian>
#include <optional>
#include <vector>

#include "support/PrivateBus.h"
#include "runtime/qt_desktop/DbusMenu.h"
#include "runtime/qt_desktop/StatusNotifierItem.h"

namespace qv {
namespace {

const QString kWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");

// The watcher: it answers a registration as told (accept, refuse, or never) and keeps who registered.
class TestWatcher : public QDBusVirtualObject {
 public:
  enum class Answer { Accept, Refuse, Never };
  QString introspect(const QString&) const override { return {}; }
  bool handleMessage(const QDBusMessage& call, const QDBusConnection& bus) override {
    if (call.member() != QLatin1String("RegisterStatusNotifierItem")) return false;
    registrations.push_back({call.service(), call.arguments().value(0).toString()});
    if (answer == Answer::Accept) bus.send(call.createReply());
    if (answer == Answer::Refuse) bus.send(call.createErrorReply(QStringLiteral("org.example.Refused"), QStringLiteral("no")));
    return true;
  }
  Answer answer = Answer::Accept;
  std::vector<std::pair<QString, QString>> registrations;  // sender, path
};

template <typename Done>
void runUntil(Done done, int ms = 5000) {
  const QDeadlineTimer deadline(ms);
  while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

class StatusNotifierItemTest : public ::testing::Test {
 protected:
  StatusNotifierItemTest() {
    if (bus.address.isEmpty()) return;
    area = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(bus.address, QStringLiteral("sni-area")));
    app = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(bus.address, QStringLiteral("sni-app")));
    area->registerVirtualObject(QStringLiteral("/StatusNotifierWatcher"), &watcher);
    area->registerService(kWatcher);
  }
  ~StatusNotifierItemTest() override {
    area.reset();
    app.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("sni-area"));
    QDBusConnection::disconnectFromBus(QStringLiteral("sni-app"));
  }
  std::unique_ptr<StatusNotifierItem> makeItem(int answerMs = 5000) {
    return std::make_unique<StatusNotifierItem>(
        *app, QStringLiteral("/StatusNotifierItem/1"), QStringLiteral("quorvane"),
        QStringList{QStringLiteral("Restore"), QStringLiteral("Show Load Meter"), QStringLiteral("Memory Details")},
        [this](StatusNotifierItem::Click click) { clicks.push_back(click); },
        [this](bool shown) { placed.push_back(shown); }, answerMs);
  }
  // A call from the area to the item, answered.
  QDBusMessage callItem(const QString& path, const QString& interface, const QString& member, const QVariantList& args) {
    QDBusMessage call = QDBusMessage::createMethodCall(app->baseService(), path, interface, member);
    call.setArguments(args);
    return area->call(call, QDBus::BlockWithGui);
  }
  QVariant property(const QString& name) {
    const QDBusMessage reply = callItem(QStringLiteral("/StatusNotifierItem/1"), QStringLiteral("org.freedesktop.DBus.Properties"),
                                        QStringLiteral("Get"), {QStringLiteral("org.kde.StatusNotifierItem"), name});
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << name.toStdString() << ": " << reply.errorMessage().toStdString();
    return qvariant_cast<QDBusVariant>(reply.arguments().value(0)).variant();
  }

  PrivateBus bus;
  TestWatcher watcher;
  std::unique_ptr<QDBusConnection> area, app;
  std::vector<StatusNotifierItem::Click> clicks;
  std::vector<bool> placed;
};

TEST_F(StatusNotifierItemTest, TheWatchersAnswerDecidesThePlacement) {
  ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start (scripts/deps.sh installs it)";
  struct Case {
    TestWatcher::Answer answer;
    StatusNotifierItem::Placement placement;
  };
  for (const Case& c : {Case{TestWatcher::Answer::Accept, StatusNotifierItem::Placement::Shown},
                        Case{TestWatcher::Answer::Refuse, StatusNotifierItem::Placement::Refused},
                        Case{TestWatcher::Answer::Never, StatusNotifierItem::Placement::Refused}}) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    watcher.answer = c.answer;
    watcher.registrations.clear();
    placed.clear();
    auto item = makeItem(300);
    EXPECT_EQ(item->placement(), StatusNotifierItem::Placement::Pending) << "nothing waits for the answer";
    runUntil([&] { return !placed.empty(); });
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0], c.placement == StatusNotifierItem::Placement::Shown);
    EXPECT_EQ(item->placement(), c.placement);
    ASSERT_EQ(watcher.registrations.size(), 1u);
    EXPECT_EQ(watcher.registrations[0].first, app->baseService());
    EXPECT_EQ(watcher.registrations[0].second, QStringLiteral("/StatusNotifierItem/1")) << "registered by its path";
  }
  // A new watcher is told again, and its answer counts.
  watcher.answer = TestWatcher::Answer::Refuse;
  placed.clear();
  auto item = makeItem();
  runUntil([&] { return !placed.empty(); });
  watcher.answer = TestWatcher::Answer::Accept;
  item->registerAgain();
  EXPECT_EQ(item->placement(), StatusNotifierItem::Placement::Pending);
  runUntil([&] { return placed.size() == 2; });
  EXPECT_EQ(placed, (std::vector<bool>{false, true}));
}

TEST_F(StatusNotifierItemTest, TheAreaReadsTheIconAndItsTip) {
  ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start (scripts/deps.sh installs it)";
  auto item = makeItem();
  QImage picture(2, 1, QImage::Format_ARGB32);
  picture.setPixel(0, 0, 0xFF102030);
  picture.setPixel(1, 0, 0x80A0B0C0);
  item->setPictures({picture, QImage(22, 22, QImage::Format_RGB32)});
  item->setToolTip(QStringLiteral("Quorvane 95 Pro\nTotal load: 37 %"));

  EXPECT_EQ(property(QStringLiteral("Id")).toString(), QStringLiteral("quorvane"));
  EXPECT_EQ(property(QStringLiteral("Status")).toString(), QStringLiteral("Active"));
  EXPECT_EQ(property(QStringLiteral("Category")).toString(), QStringLiteral("ApplicationStatus"));
  EXPECT_FALSE(property(QStringLiteral("ItemIsMenu")).toBool()) << "clicks come to the program";
  EXPECT_EQ(qvariant_cast<QDBusObjectPath>(property(QStringLiteral("Menu"))).path(),
            QStringLiteral("/StatusNotifierItem/1/Menu"));

  StatusNotifierItem::registerTypes();
  const auto pixmaps = qdbus_cast<QList<StatusNotifierPixmap>>(property(QStringLiteral("IconPixmap")));
  ASSERT_EQ(pixmaps.size(), 2);
  EXPECT_EQ(pixmaps[0].width, 2);
  EXPECT_EQ(pixmaps[0].height, 1);
  // ARGB in network byte order, whatever the machine's.
  const QByteArray expected("\xFF\x10\x20\x30\x80\xA0\xB0\xC0", 8);
  EXPECT_EQ(pixmaps[0].pixels, expected);
  EXPECT_EQ(pixmaps[1].width, 22);
  EXPECT_EQ(pixmaps[1].pixels.size(), 22 * 22 * 4);

  const auto tip = qdbus_cast<StatusNotifierToolTip>(property(QStringLiteral("ToolTip")));
  EXPECT_EQ(tip.title, QStringLiteral("Quorvane 95 Pro"));
  EXPECT_EQ(tip.text, QStringLiteral("Total load: 37 %"));
}

TEST_F(StatusNotifierItemTest, ClicksAndTheMenuArriveAsPrimarySecondaryOrThird) {
  ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start (scripts/deps.sh installs it)";
  auto item = makeItem();
  const QString itemPath = QStringLiteral("/StatusNotifierItem/1");
  const QString sni = QStringLiteral("org.kde.StatusNotifierItem");
  for (const char* member : {"Activate", "SecondaryActivate", "ContextMenu"})
    EXPECT_EQ(callItem(itemPath, sni, QString::fromLatin1(member), {10, 20}).type(), QDBusMessage::ReplyMessage) << member;
  EXPECT_EQ(callItem(itemPath, sni, QStringLiteral("Scroll"), {120, QStringLiteral("vertical")}).type(),
            QDBusMessage::ReplyMessage);

  const QString menuPath = itemPath + QStringLiteral("/Menu");
  const QString menu = QStringLiteral("com.canonical.dbusmenu");
  DbusMenu::registerTypes();
  const QDBusMessage layout = callItem(menuPath, menu, QStringLiteral("GetLayout"), {0, -1, QStringList()});
  ASSERT_EQ(layout.type(), QDBusMessage::ReplyMessage) << layout.errorMessage().toStdString();
  ASSERT_EQ(layout.signature(), QStringLiteral("u(ia{sv}av)"));
  const auto root = qdbus_cast<DbusMenuLayout>(layout.arguments().value(1));
  EXPECT_EQ(root.id, 0);
  QStringList labels;
  std::vector<int> ids;
  for (const QDBusVariant& child : root.children) {
    const auto entry = qdbus_cast<DbusMenuLayout>(child.variant());
    ids.push_back(entry.id);
    labels.push_back(entry.properties.value(QStringLiteral("label")).toString());
    EXPECT_TRUE(entry.children.isEmpty());
  }
  EXPECT_EQ(labels, (QStringList{QStringLiteral("Restore"), QStringLiteral("Show Load Meter"),
                                 QStringLiteral("Memory Details")}));
  for (int id : ids) {
    const QDBusMessage event = callItem(menuPath, menu, QStringLiteral("Event"),
                                        {id, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u});
    EXPECT_EQ(event.type(), QDBusMessage::ReplyMessage) << event.errorMessage().toStdString();
  }
  // Other events (hovered, opened) and unknown items are no clicks.
  callItem(menuPath, menu, QStringLiteral("Event"), {ids[0], QStringLiteral("hovered"), QVariant::fromValue(QDBusVariant(0)), 0u});
  callItem(menuPath, menu, QStringLiteral("Event"), {99, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u});
  EXPECT_FALSE(callItem(menuPath, menu, QStringLiteral("AboutToShow"), {0}).arguments().value(0).toBool());
  QCoreApplication::processEvents();
  using Click = StatusNotifierItem::Click;
  EXPECT_EQ(clicks, (std::vector<Click>{Click::Primary, Click::Secondary, Click::Secondary, Click::Primary, Click::Secondary,
                                        Click::Third}));

  // Gone, the item leaves nothing on the connection.
  item.reset();
  EXPECT_EQ(callItem(itemPath, sni, QStringLiteral("Activate"), {0, 0}).type(), QDBusMessage::ErrorMessage);
}

}  // namespace
}  // namespace qv
