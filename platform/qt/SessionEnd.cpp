#include "SessionEnd.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>

#include "RuntimeCall.h"

namespace qv {

namespace {
constexpr std::array kSignals = {SIGTERM, SIGHUP, SIGINT};
// One watcher at a time; the handler reaches its socket through this.
int g_writeEnd = -1;
int g_readEnd = -1;

// Nothing escapes into the event loop: a shutdown that fails still lets the program end.
void run(const std::function<void()>& action) {
  RuntimeCall call;
  try {
    action();
  } catch (...) {
  }
}

extern "C" void onSignal(int signal) {
  const int saved = errno;
  const unsigned char number = static_cast<unsigned char>(signal);
  if (g_writeEnd >= 0) (void)!write(g_writeEnd, &number, 1);
  errno = saved;
}
}  // namespace

SessionEnd::SessionEnd(std::function<void()> onEnd, std::function<void()> onCommit)
    : m_onEnd(std::move(onEnd)), m_onCommit(std::move(onCommit)) {
  int fds[2];
  if (g_writeEnd < 0 && socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds) == 0) {
    g_readEnd = fds[0];
    g_writeEnd = fds[1];
    m_notifier = new QSocketNotifier(g_readEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { readSignal(); });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND: back to the default once caught, so the next one ends the program at once.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (int s : kSignals) sigaction(s, &action, nullptr);
  }
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
      if (m_onCommit && !m_ended) run(m_onCommit);
    });
  }
  if (QCoreApplication::instance())
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] { end(); });
}

SessionEnd::~SessionEnd() {
  if (!m_notifier) return;
  for (int s : kSignals) std::signal(s, SIG_DFL);
  delete m_notifier;
  close(g_writeEnd);
  close(g_readEnd);
  g_writeEnd = g_readEnd = -1;
}

void SessionEnd::readSignal() {
  unsigned char number = 0;
  while (read(g_readEnd, &number, 1) == 1)
    if (!m_signal) m_signal = number;
  end();
}

void SessionEnd::end() {
  if (m_ended) return;
  m_ended = true;
  if (m_onEnd) run(m_onEnd);
}

}  // namespace qv
