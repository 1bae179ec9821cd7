// A notification area served over D-Bus, as far as a program's tray icon sees it: the
// org.kde.StatusNotifierWatcher service with a host registered. It answers every call, says so on
// standard output ("call <member>", one line each, "ready" once the name is taken) and draws
// nothing; the end-to-end scripts end it to take the area away.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <cstdio>

namespace {

const char* const kInterface =
    "<node><interface name=\"org.kde.StatusNotifierWatcher\">"
    "<method name=\"RegisterStatusNotifierItem\"><arg name=\"service\" type=\"s\" direction=\"in\"/></method>"
    "<method name=\"RegisterStatusNotifierHost\"><arg name=\"service\" type=\"s\" direction=\"in\"/></method>"
    "<property name=\"RegisteredStatusNotifierItems\" type=\"as\" access=\"read\"/>"
    "<property name=\"IsStatusNotifierHostRegistered\" type=\"b\" access=\"read\"/>"
    "<property name=\"ProtocolVersion\" type=\"i\" access=\"read\"/>"
    "<signal name=\"StatusNotifierHostRegistered\"/>"
    "<signal name=\"StatusNotifierHostUnregistered\"/>"
    "</interface></node>";

class Watcher : public QDBusVirtualObject {
 public:
  QString introspect(const QString&) const override { return {}; }
  bool handleMessage(const QDBusMessage& call, const QDBusConnection& bus) override {
    std::printf("call %s\n", qPrintable(call.member()));
    std::fflush(stdout);
    if (call.type() != QDBusMessage::MethodCallMessage) return true;
    if (call.member() == QLatin1String("Introspect")) {
      bus.send(call.createReply(QString::fromLatin1(kInterface)));
    } else if (call.member() == QLatin1String("Get")) {
      const QString name = call.arguments().value(1).toString();
      QVariant value;
      if (name == QLatin1String("IsStatusNotifierHostRegistered")) value = true;
      else if (name == QLatin1String("ProtocolVersion")) value = 0;
      else value = QStringList();
      bus.send(call.createReply(QVariant::fromValue(QDBusVariant(value))));
    } else {
      bus.send(call.createReply());
    }
    return true;
  }
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  Watcher watcher;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.registerVirtualObject(QStringLiteral("/StatusNotifierWatcher"), &watcher)) return 2;
  if (!bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"))) return 3;
  std::printf("ready\n");
  std::fflush(stdout);
  return app.exec();
}
