#include "runtime/qt_desktop/SessionEnd.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "runtime/qt/RuntimeCall.h"

namespace qv {

namespace {
constexpr std::array kSignals = {SIGTERM, SIGHUP, SIGINT};
// One watcher at a time; the handler reaches its socket through this.
int g_writeEnd = -1;
int g_readEnd = -1;

// What the handler knows of the shutdown: whether a first signal came and when, and the first
// signal held off since. The handler runs with all three blocked, so it never races itself.
volatile sig_atomic_t g_ending = 0;
volatile sig_atomic_t g_held = 0;
timespec g_endingSince{};

// The watcher the exit handlers serve, and the thread it belongs to.
std::atomic<SessionEnd*> g_atExit{nullptr};
std::atomic<std::thread::id> g_atExitThread{};

// Nothing escapes into the event loop: a shutdown that fails still lets the program end.
void run(const std::function<void()>& action) {
  RuntimeCall call;
  try {
    action();
  } catch (...) {
  }
}

// Async-signal-safe: the default action of the signal, taken as soon as it is not blocked.
void endBy(int signal) {
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal, &fallback, nullptr);
  raise(signal);
}

long long millisecondsSinceEnding() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (now.tv_sec - g_endingSince.tv_sec) * 1000LL + (now.tv_nsec - g_endingSince.tv_nsec) / 1000000;
}

sigset_t shutdownSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int s : kSignals) sigaddset(&set, s);
  sigaddset(&set, SIGALRM);
  return set;
}

// The bound of a shutdown that holds a signal.
extern "C" void onBound(int) {
  if (g_held) endBy(g_held);
}

extern "C" void onSignal(int signal) {
  const int saved = errno;
  if (!g_ending) {
    clock_gettime(CLOCK_MONOTONIC, &g_endingSince);
    g_ending = 1;
    const unsigned char number = static_cast<unsigned char>(signal);
    if (g_writeEnd >= 0) (void)!write(g_writeEnd, &number, 1);
  } else if (const long long left = ShutdownBoundSeconds * 1000LL - millisecondsSinceEnding(); left <= 0) {
    endBy(signal);
  } else if (!g_held) {
    g_held = signal;
    struct sigaction bound {};
    bound.sa_handler = onBound;
    bound.sa_mask = shutdownSignals();
    sigaction(SIGALRM, &bound, nullptr);
    alarm(static_cast<unsigned>((left + 999) / 1000));
  }
  errno = saved;
}
}  // namespace

SessionEnd::SessionEnd(std::function<void()> onEnd, std::function<void()> onCommit)
    : m_onEnd(std::move(onEnd)), m_onCommit(std::move(onCommit)) {
  int fds[2];
  if (g_writeEnd < 0 && socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds) == 0) {
    g_readEnd = fds[0];
    g_writeEnd = fds[1];
    g_ending = 0;
    g_held = 0;
    m_notifier = new QSocketNotifier(g_readEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { readSignal(); });
    struct sigaction action {};
    action.sa_handler = onSignal;
    action.sa_mask = shutdownSignals();
    // The handler stays: the signals after the first are held off, not the end of the save.
    action.sa_flags = SA_RESTART;
    for (int s : kSignals) sigaction(s, &action, nullptr);
  }
  // The exit handlers save only once the event loop runs: before that the user has changed nothing,
  // and start-up may be half done.
  static const bool registered = std::atexit(atExit) == 0;
  (void)registered;
  QMetaObject::invokeMethod(
      this,
      [this] {
        SessionEnd* none = nullptr;
        if (g_atExit.compare_exchange_strong(none, this)) g_atExitThread = std::this_thread::get_id();
      },
      Qt::QueuedConnection);
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
      if (m_onCommit && !m_ended) run(m_onCommit);
    });
  }
  if (QCoreApplication::instance())
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] { end(); });
}

SessionEnd::~SessionEnd() {
  SessionEnd* self = this;
  g_atExit.compare_exchange_strong(self, nullptr);
  if (!m_notifier) return;
  // Whatever shutdown there was is over: a signal held off ends the program now.
  if (g_held) endBy(g_held);
  for (int s : kSignals) std::signal(s, SIG_DFL);
  delete m_notifier;
  close(g_writeEnd);
  close(g_readEnd);
  g_writeEnd = g_readEnd = -1;
}

void SessionEnd::atExit() {
  if (std::this_thread::get_id() != g_atExitThread.load()) return;
  SessionEnd* watch = g_atExit.exchange(nullptr);
  if (!watch || watch->m_ended || !watch->m_onCommit) return;
  watch->m_ended = true;
  run(watch->m_onCommit);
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
  // The shutdown is done: a signal held off meanwhile ends the program now.
  if (m_notifier && g_held) endBy(g_held);
}

}  // namespace qv
