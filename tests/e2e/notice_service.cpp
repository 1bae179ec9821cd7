// A desktop notification service (org.freedesktop.Notifications) for the end-to-end scripts: it
// answers every Notify with an id and says on standard output "notice <summary>" for each, then
// "body <body>" (its line ends as " | "), and "ready" once its name is taken.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <cstdio>

namespace {

class Service : public QDBusVirtualObject {
 public:
  QString introspect(const QString&) const override { return {}; }
  bool handleMessage(const QDBusMessage& call, const QDBusConnection& bus) override {
    if (call.member() == QLatin1String("Notify")) {
      std::printf("notice %s\n", qPrintable(call.arguments().value(3).toString()));
      std::printf("body %s\n", qPrintable(call.arguments().value(4).toString().replace(QLatin1Char('\n'), QLatin1String(" | "))));
      std::fflush(stdout);
    }
    bus.send(call.createReply(QVariant::fromValue(++m_id)));
    return true;
  }

 private:
  uint m_id = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  Service service;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.registerVirtualObject(QStringLiteral("/org/freedesktop/Notifications"), &service)) return 2;
  if (!bus.registerService(QStringLiteral("org.freedesktop.Notifications"))) return 3;
  std::printf("ready\n");
  std::fflush(stdout);
  return app.exec();
}
