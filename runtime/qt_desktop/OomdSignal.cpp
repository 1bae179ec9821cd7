#include "runtime/qt_desktop/OomdSignal.h"

#include <QDBusConnection>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "runtime/qt_desktop/BusProbe.h"

namespace qv {

namespace {
const QString kConnection = QStringLiteral("quorvane-system-bus");

// The system bus's address as this process's environment gives it now (D-Bus itself reads it once
// per process, before anyone may set it), else the usual socket.
QString systemBusAddress() {
  const QByteArray address = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
  return address.isEmpty() ? QStringLiteral("unix:path=/run/dbus/system_bus_socket") : QString::fromUtf8(address);
}
}  // namespace

// What the thread and the object share: the thread may outlive the object on a hung bus.
struct OomdSignal::Shared {
  std::mutex mutex;
  std::condition_variable gone;    // the object went: the thread stops waiting
  OomdSignal* receiver = nullptr;  // null once the object is gone
  std::atomic<bool> subscribed{false};
};

namespace {
// How long the probe waits for the daemon's answer, and the longest wait before asking again a
// daemon that took the connection but did not answer (one that hangs, or is stopped).
constexpr int kProbeMs = 2000;
constexpr std::chrono::seconds kLongestPause{16};
}  // namespace

OomdSignal::OomdSignal(Handler handler) : m_handler(std::move(handler)), m_shared(std::make_shared<Shared>()) {
  m_shared->receiver = this;
  std::thread([shared = m_shared, address = systemBusAddress()] {
    // Qt would wait for a hung daemon on the thread every bus of the program shares: it is asked
    // only once the daemon has answered here. No daemon: nothing more is done.
    for (std::chrono::seconds pause{1};; pause = std::min(pause * 2, kLongestPause)) {
      const BusAnswer answer = probeBus(address.toStdString(), kProbeMs);
      if (answer == BusAnswer::Absent) return;
      if (answer != BusAnswer::Silent) break;
      std::unique_lock lock(shared->mutex);
      if (shared->gone.wait_for(lock, pause, [&] { return !shared->receiver; })) return;
    }
    QDBusConnection bus = QDBusConnection::connectToBus(address, kConnection);
    if (!bus.isConnected()) return;
    std::lock_guard lock(shared->mutex);
    if (!shared->receiver) return;
    // Any sender: the daemon's unique name is not known before it sends. Qt delivers the signal on
    // the receiver's thread.
    const bool made = bus.connect(QString(), QStringLiteral("/org/freedesktop/oom1"),
                                  QStringLiteral("org.freedesktop.oom1.Manager"), QStringLiteral("Killed"),
                                  shared->receiver, SLOT(killed(QString, QString)));
    shared->subscribed = made;
  }).detach();
}

OomdSignal::~OomdSignal() {
  {
    std::lock_guard lock(m_shared->mutex);
    m_shared->receiver = nullptr;
  }
  m_shared->gone.notify_all();
  // Qt forgets a receiver's subscriptions as it goes; the connection itself stays for the process.
}

bool OomdSignal::subscribed() const { return m_shared->subscribed; }

void OomdSignal::killed(const QString& cgroup, const QString& reason) {
  if (m_handler) m_handler(cgroup, reason);
}

}  // namespace qv
