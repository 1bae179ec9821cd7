// The library's version, for programs that link the widgets and want to report it.
#include "WidgetsLibrary.h"

namespace qv {

const char* widgetsVersion() { return QUORVANE_VERSION_STR; }

}  // namespace qv
