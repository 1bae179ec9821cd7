#pragma once
// The host's desktop notices: a summary and a body sent to the desktop's notification service. The
// monitor installs the desktop's (runtime/qt_desktop); where none is installed nothing is sent.
#include <string>

#include "runtime/pixels/Export.h"
#include "runtime/pixels/Installed.h"

namespace qv {

class QV_EXPORT DesktopNotices {
 public:
  virtual ~DesktopNotices() = default;
  // A notice through the desktop's notification service; false where there is none to send it to.
  virtual bool notify(const std::string& summary, const std::string& body);
};

// Installed.h: nullptr puts back the notices that go nowhere; returns the ones installed before.
QV_EXPORT DesktopNotices& desktopNotices();
QV_EXPORT DesktopNotices* setDesktopNotices(DesktopNotices* role);
using ScopedDesktopNotices = Scoped<DesktopNotices, setDesktopNotices>;

}  // namespace qv
