// A notification area served over D-Bus, as far as a program's tray icon sees it: the
// org.kde.StatusNotifierWatcher service with a host registered. It says on standard output what it
// is asked ("call <member>", one line each, "ready" once the name is taken, "registered <service>
// <path>" for an item it took) and draws nothing; the end-to-end scripts end it to take the area away.
//
// Its first argument says how it answers an item's registration: accept (the default), refuse (a
// D-Bus error), silent (never: the caller's call times out); mute answers nothing at all, not even a
// property read. Lines on standard input act as the area would on the last item taken: "activate",
// "secondary", "context" (the item's clicks), "menu <id>" (a click on that menu item), "layout" (prints
// "menu <id> <label>" for each item of the menu), "pixmap" (prints "pixmap <w>x<h> <bytes>" for each
// picture of the icon, then "tip <title>|<text>").
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QSocketNotifier>
#include <cstdio>
#include <string>
#include <unistd.h>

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

void say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

class Watcher : public QDBusVirtualObject {
 public:
  explicit Watcher(QString mode) : m_mode(std::move(mode)) {}
  QString introspect(const QString&) const override { return {}; }
  bool handleMessage(const QDBusMessage& call, const QDBusConnection& bus) override {
    say("call " + call.member().toStdString());
    if (call.type() != QDBusMessage::MethodCallMessage || m_mode == QLatin1String("mute")) return true;
    if (call.member() == QLatin1String("Introspect")) {
      bus.send(call.createReply(QString::fromLatin1(kInterface)));
    } else if (call.member() == QLatin1String("Get")) {
      const QString name = call.arguments().value(1).toString();
      QVariant value;
      if (name == QLatin1String("IsStatusNotifierHostRegistered")) value = true;
      else if (name == QLatin1String("ProtocolVersion")) value = 0;
      else value = QStringList();
      bus.send(call.createReply(QVariant::fromValue(QDBusVariant(value))));
    } else if (call.member() == QLatin1String("RegisterStatusNotifierItem")) {
      if (m_mode == QLatin1String("silent")) return true;
      if (m_mode == QLatin1String("refuse")) {
        bus.send(call.createErrorReply(QStringLiteral("org.kde.StatusNotifierWatcher.Refused"), QStringLiteral("no room")));
        return true;
      }
      // A service name, or an object path of the sender's.
      const QString named = call.arguments().value(0).toString();
      service = named.startsWith(QLatin1Char('/')) ? call.service() : named;
      path = named.startsWith(QLatin1Char('/')) ? named : QStringLiteral("/StatusNotifierItem");
      say("registered " + service.toStdString() + " " + path.toStdString());
      bus.send(call.createReply());
    } else {
      bus.send(call.createReply());
    }
    return true;
  }
  QString service, path;

 private:
  QString m_mode;
};

QDBusMessage itemCall(const Watcher& watcher, const QString& interface, const QString& member) {
  return QDBusMessage::createMethodCall(watcher.service, watcher.path, interface, member);
}

// Runs a call and hands its reply on, without holding up the watcher meanwhile.
template <typename Then>
void callThen(QDBusConnection& bus, const QDBusMessage& call, Then then) {
  auto* pending = new QDBusPendingCallWatcher(bus.asyncCall(call));
  QObject::connect(pending, &QDBusPendingCallWatcher::finished, [pending, then] {
    pending->deleteLater();
    const QDBusMessage reply = pending->reply();
    if (reply.type() == QDBusMessage::ErrorMessage) {
      say("error " + reply.errorName().toStdString());
      return;
    }
    then(reply);
  });
}

void printPixmaps(const QDBusArgument& arg) {
  arg.beginArray();
  while (!arg.atEnd()) {
    int width = 0, height = 0;
    QByteArray bytes;
    arg.beginStructure();
    arg >> width >> height >> bytes;
    arg.endStructure();
    say("pixmap " + std::to_string(width) + "x" + std::to_string(height) + " " + std::to_string(bytes.size()));
  }
  arg.endArray();
}

void act(QDBusConnection& bus, const Watcher& watcher, const std::string& line) {
  const QString item = QStringLiteral("org.kde.StatusNotifierItem");
  const QString menu = QStringLiteral("com.canonical.dbusmenu");
  const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
  auto done = [line](const QDBusMessage&) { say("done " + line); };
  if (line == "activate" || line == "secondary" || line == "context") {
    const QString member = line == "activate" ? QStringLiteral("Activate")
                           : line == "secondary" ? QStringLiteral("SecondaryActivate")
                                                 : QStringLiteral("ContextMenu");
    QDBusMessage call = itemCall(watcher, item, member);
    call << 10 << 10;
    callThen(bus, call, done);
  } else if (line.rfind("menu ", 0) == 0 || line == "layout") {
    // The menu's path is the item's Menu property.
    QDBusMessage get = itemCall(watcher, properties, QStringLiteral("Get"));
    get << item << QStringLiteral("Menu");
    callThen(bus, get, [&bus, &watcher, line, menu, done](const QDBusMessage& reply) {
      const QString menuPath = qvariant_cast<QDBusVariant>(reply.arguments().value(0)).variant().value<QDBusObjectPath>().path();
      if (line == "layout") {
        QDBusMessage call = QDBusMessage::createMethodCall(watcher.service, menuPath, menu, QStringLiteral("GetLayout"));
        call << 0 << -1 << QStringList();
        callThen(bus, call, [](const QDBusMessage& layout) {
          const QDBusArgument root = qvariant_cast<QDBusArgument>(layout.arguments().value(1));
          int id = 0;
          QVariantMap props;
          root.beginStructure();
          root >> id >> props;
          root.beginArray();
          while (!root.atEnd()) {
            QDBusVariant child;
            root >> child;
            const QDBusArgument entry = qvariant_cast<QDBusArgument>(child.variant());
            int childId = 0;
            QVariantMap childProps;
            entry.beginStructure();
            entry >> childId >> childProps;
            entry.endStructure();
            say("menu " + std::to_string(childId) + " " + childProps.value(QStringLiteral("label")).toString().toStdString());
          }
          root.endArray();
          root.endStructure();
          say("done layout");
        });
        return;
      }
      QDBusMessage call = QDBusMessage::createMethodCall(watcher.service, menuPath, menu, QStringLiteral("Event"));
      call << std::stoi(line.substr(5)) << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(0)) << 0u;
      callThen(bus, call, done);
    });
  } else if (line == "pixmap") {
    QDBusMessage get = itemCall(watcher, properties, QStringLiteral("GetAll"));
    get << item;
    callThen(bus, get, [](const QDBusMessage& reply) {
      const QDBusArgument all = qvariant_cast<QDBusArgument>(reply.arguments().value(0));
      QVariantMap map;
      all >> map;
      printPixmaps(qvariant_cast<QDBusArgument>(map.value(QStringLiteral("IconPixmap"))));
      const QDBusArgument tip = qvariant_cast<QDBusArgument>(map.value(QStringLiteral("ToolTip")));
      QString iconName, title, text;
      tip.beginStructure();
      tip >> iconName;
      tip.beginArray();
      while (!tip.atEnd()) {
        int w = 0, h = 0;
        QByteArray b;
        tip.beginStructure();
        tip >> w >> h >> b;
        tip.endStructure();
      }
      tip.endArray();
      tip >> title >> text;
      tip.endStructure();
      say("tip " + title.toStdString() + "|" + text.toStdString());
      say("done pixmap");
    });
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  Watcher watcher(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("accept"));
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.registerVirtualObject(QStringLiteral("/StatusNotifierWatcher"), &watcher)) return 2;
  if (!bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"))) return 3;
  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  std::string pending;
  QObject::connect(&input, &QSocketNotifier::activated, [&] {
    char buffer[4096];
    const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
    if (got <= 0) {
      input.setEnabled(false);
      return;
    }
    pending.append(buffer, static_cast<size_t>(got));
    for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
      act(bus, watcher, pending.substr(0, end));
  });
  say("ready");
  return app.exec();
}
