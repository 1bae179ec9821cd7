#pragma once
// Ends the program the way its own close does when the desktop ends it: SIGTERM, SIGHUP and SIGINT,
// and the session manager's requests. A signal handler may do almost nothing, so it only writes the
// signal's number into a socket pair; the event loop reads it and runs onEnd there.
//
// Further signals during that shutdown are held off so that its save can finish: the program ends by
// the first one held once onEnd is done, or ShutdownBoundSeconds after the first signal should the
// shutdown take longer; one that comes after the bound ends the program at once.
//
// The session manager's commit-data request (logout is being negotiated and may still be
// cancelled) runs onCommit: keep everything, quit nothing. aboutToQuit (the session manager's "die",
// or any other way out of the event loop) runs onEnd unless it ran already.
//
// A process that ends through exit() with neither having run (Qt's X11 back end calls exit(1) when
// its connection to the display breaks) runs onCommit from the exit handlers: once, on the thread
// that made the watcher, only once its event loop has run, and never once the watcher is gone. The
// display is gone by then, but the application, the windows' objects and the settings are not.
#include <QObject>
#include <functional>

class QSocketNotifier;

namespace qv {

inline constexpr int ShutdownBoundSeconds = 5;

class SessionEnd : public QObject {
 public:
  SessionEnd(std::function<void()> onEnd, std::function<void()> onCommit);
  ~SessionEnd() override;
  SessionEnd(const SessionEnd&) = delete;
  SessionEnd& operator=(const SessionEnd&) = delete;

  // The signal that ended the program, or 0.
  int endingSignal() const { return m_signal; }

 private:
  static void atExit();
  void readSignal();
  void end();

  std::function<void()> m_onEnd;
  std::function<void()> m_onCommit;
  QSocketNotifier* m_notifier = nullptr;
  int m_signal = 0;
  bool m_ended = false;
};

}  // namespace qv
