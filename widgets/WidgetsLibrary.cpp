// The library's version, for programs that link the widgets and want to report it.
#include "WidgetsLibrary.h"

namespace qv {

const char* widgetsVersion() { return "0.1.0"; }

}  // namespace qv
