#pragma once
// What happened to the machine's memory, as the details window's event board tells it: a short list
// of lines, each stamped with the local time it was posted. Anything in the monitor may post one
// (an out-of-memory kill, a pressure episode, a limit reached); the board shows the newest and keeps
// the last few for its tip and for assistive technology. Posting costs nothing while the window is
// closed: the lines wait for it.
#include <cstddef>
#include <deque>
#include <functional>
#include <string>

#include "runtime/forms/Clock.h"

namespace qv {

// Puts one line on the event board, stamped with the clock's local time ("14:03:27 ..."). An empty
// text is passed over.
void postDetailsEvent(const std::string& text);

struct DetailsEvent {
  LocalDateTime at;  // when it was posted
  std::string text;  // what happened, as posted
  bool operator==(const DetailsEvent&) const = default;
};

// The lines posted so far, oldest first, at most kKept of them.
class DetailsEventLog {
 public:
  static constexpr std::size_t kKept = 50;

  void post(const LocalDateTime& at, const std::string& text);
  const std::deque<DetailsEvent>& events() const { return m_events; }
  // Runs after each post; one listener (the open window), empty for none.
  void setListener(std::function<void()> listener) { m_listener = std::move(listener); }
  void clear() { m_events.clear(); }

 private:
  std::deque<DetailsEvent> m_events;
  std::function<void()> m_listener;
};

// The monitor's one log, which postDetailsEvent fills.
DetailsEventLog& detailsEvents();

// "14:03:27 text": the line as the board and its tip show it.
std::string eventLine(const DetailsEvent& event);

}  // namespace qv
