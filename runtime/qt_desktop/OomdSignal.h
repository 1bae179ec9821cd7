#pragma once
// systemd-oomd's word that it ended a cgroup: the Killed(cgroup, reason) signal of
// org.freedesktop.oom1.Manager at /org/freedesktop/oom1 on the system bus. Connecting to a bus
// waits for its greeting, so the connection and the subscription are made on a thread of their own,
// and only once the daemon has answered a probe of its own (BusProbe.h): a hung daemon would hold up
// Qt's one thread of every bus. A missing bus ends the thread; a hung one is probed again, less and
// less often. Signals arrive on the thread of this object.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace qv {

class OomdSignal : public QObject {
  Q_OBJECT

 public:
  using Handler = std::function<void(const QString& cgroup, const QString& reason)>;
  // Subscribes at once, without waiting; handler is called for each signal. Make it on the
  // application's thread.
  explicit OomdSignal(Handler handler);
  ~OomdSignal() override;

  // Whether the subscription has been made (the bus answered and took it); for tests.
  bool subscribed() const;

 private Q_SLOTS:
  void killed(const QString& cgroup, const QString& reason);

 private:
  struct Shared;
  Handler m_handler;
  std::shared_ptr<Shared> m_shared;
};

}  // namespace qv
