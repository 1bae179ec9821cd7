#pragma once
// Ends the program the way its own close does when the desktop ends it: SIGTERM, SIGHUP and SIGINT,
// and the session manager's requests. A signal handler may do almost nothing, so it only writes the
// signal's number into a socket pair; the event loop reads it and runs onEnd there. After the first
// signal the default disposition is back, so a second one ends a shutdown that hangs.
//
// The session manager's commit-data request (logout is being negotiated and may still be
// cancelled) runs onCommit: keep everything, quit nothing. aboutToQuit (the session manager's "die",
// or any other way out of the event loop) runs onEnd unless it ran already.
#include <QObject>
#include <functional>

class QSocketNotifier;

namespace qv {

class SessionEnd : public QObject {
 public:
  SessionEnd(std::function<void()> onEnd, std::function<void()> onCommit);
  ~SessionEnd() override;
  SessionEnd(const SessionEnd&) = delete;
  SessionEnd& operator=(const SessionEnd&) = delete;

  // The signal that ended the program, or 0.
  int endingSignal() const { return m_signal; }

 private:
  void readSignal();
  void end();

  std::function<void()> m_onEnd;
  std::function<void()> m_onCommit;
  QSocketNotifier* m_notifier = nullptr;
  int m_signal = 0;
  bool m_ended = false;
};

}  // namespace qv
