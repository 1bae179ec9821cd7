#include "DetailsEvents.h"

#include <cstdio>

namespace qv {

void DetailsEventLog::post(const LocalDateTime& at, const std::string& text) {
  if (text.empty()) return;
  m_events.push_back({at, text});
  while (m_events.size() > kKept) m_events.pop_front();
  // A copy: the listener may set another.
  if (auto listener = m_listener) listener();
}

DetailsEventLog& detailsEvents() {
  static DetailsEventLog log;
  return log;
}

void postDetailsEvent(const std::string& text) { detailsEvents().post(clock().localNow(), text); }

std::string eventLine(const DetailsEvent& event) {
  char stamp[16];
  std::snprintf(stamp, sizeof stamp, "%02d:%02d:%02d ", event.at.hour, event.at.minute, event.at.second);
  return stamp + event.text;
}

}  // namespace qv
