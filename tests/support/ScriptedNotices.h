#pragma once
// The desktop notices of the tests: each notice sent is kept; with no service, notify answers false
// and keeps nothing.
#include <string>
#include <vector>

#include "runtime/forms/DesktopNotices.h"

namespace qv::test {

struct Notice {
  std::string summary;
  std::string body;
};

class ScriptedNotices : public DesktopNotices {
 public:
  bool notify(const std::string& summary, const std::string& body) override {
    if (!notificationServiceAvailable) return false;
    notices.push_back({summary, body});
    return true;
  }

  bool notificationServiceAvailable = true;
  std::vector<Notice> notices;
};

}  // namespace qv::test
