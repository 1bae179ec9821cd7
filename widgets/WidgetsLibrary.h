#pragma once
#include "runtime/pixels/Export.h"

namespace qv {

// The version of the widget library, as "major.minor.patch".
QV_EXPORT const char* widgetsVersion();

}  // namespace qv
