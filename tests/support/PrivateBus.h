#pragma once
// A private session bus for the length of one test, from the dbus-daemon that scripts/deps.sh installs.
#include <QProcess>
#include <QString>

namespace qv {

class PrivateBus {
 public:
  PrivateBus() {
    m_daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                   QStringLiteral("--print-address=1")});
    if (!m_daemon.waitForStarted(5000)) return;
    while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(5000)) {
    }
    address = QString::fromUtf8(m_daemon.readLine()).trimmed();
  }
  ~PrivateBus() {
    m_daemon.terminate();
    m_daemon.waitForFinished(5000);
  }
  QString address;  // empty when the daemon did not start

 private:
  QProcess m_daemon;
};

}  // namespace qv
