#include "runtime/forms/DesktopNotices.h"

namespace qv {

bool DesktopNotices::notify(const std::string&, const std::string&) { return false; }

DesktopNotices& desktopNotices() { return seamOf<DesktopNotices>().get(); }
DesktopNotices* setDesktopNotices(DesktopNotices* role) { return seamOf<DesktopNotices>().install(role); }

}  // namespace qv
