#include "runtime/qt_desktop/BusStart.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSystemTrayIcon>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace qv {

namespace {
// What the thread is doing; the application's end waits for it only inside Qt's tray code, which
// needs the application.
enum class Stage { NotStarted, Connecting, InQt, Finished };
std::mutex g_mutex;
std::condition_variable g_changed;
Stage g_stage = Stage::NotStarted;
bool g_applicationGone = false;
std::atomic<bool> g_overDBus{false};

void setStage(Stage stage) {
  {
    std::lock_guard lock(g_mutex);
    g_stage = stage;
  }
  g_changed.notify_all();
}

// The question Qt asks before its first tray icon, asked the same way just before it: is the watcher
// there and does it say a host is registered.
bool statusNotifierHostRegistered(QDBusConnection& bus) {
  if (!bus.isConnected() || !bus.interface()) return false;
  const QString watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
  if (!bus.interface()->isServiceRegistered(watcher).value()) return false;
  QDBusMessage get = QDBusMessage::createMethodCall(watcher, QStringLiteral("/StatusNotifierWatcher"),
                                                    QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
  get << watcher << QStringLiteral("IsStatusNotifierHostRegistered");
  const QDBusMessage reply = bus.call(get);
  return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
         qvariant_cast<QDBusVariant>(reply.arguments().front()).variant().toBool();
}

void work() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  const bool overDBus = statusNotifierHostRegistered(bus);
  {
    std::lock_guard lock(g_mutex);
    if (g_applicationGone) {
      g_stage = Stage::Finished;
      return;
    }
    g_overDBus = overDBus;
    g_stage = Stage::InQt;
  }
  // Made and let go of here, unshown: Qt settles its choice in the constructor.
  delete new QSystemTrayIcon;
  setStage(Stage::Finished);
  QMetaObject::invokeMethod(&BusStart::instance(), &BusStart::finished, Qt::QueuedConnection);
}

// At the application's end: Qt's tray code must not run on without it. A bus that hangs right then
// is given a moment, not the whole timeout.
void applicationEnds() {
  std::unique_lock lock(g_mutex);
  g_applicationGone = true;
  g_changed.wait_for(lock, std::chrono::seconds(2), [] { return g_stage != Stage::InQt; });
}
}  // namespace

BusStart& BusStart::instance() {
  // Never destroyed: the thread may still be waiting on a hung bus when the program ends.
  static BusStart* start = [] {
    auto* made = new BusStart;
    made->moveToThread(QCoreApplication::instance()->thread());
    return made;
  }();
  return *start;
}

void BusStart::begin() {
  instance();
  std::lock_guard lock(g_mutex);
  if (g_stage != Stage::NotStarted) return;
  g_stage = Stage::Connecting;
  qAddPostRoutine(applicationEnds);
  std::thread(work).detach();
}

bool BusStart::done() const {
  std::lock_guard lock(g_mutex);
  return g_stage == Stage::Finished;
}

void BusStart::wait() const {
  std::unique_lock lock(g_mutex);
  g_changed.wait(lock, [] { return g_stage == Stage::NotStarted || g_stage == Stage::Finished; });
}

bool BusStart::qtTrayOverDBus() const { return g_overDBus; }

}  // namespace qv
