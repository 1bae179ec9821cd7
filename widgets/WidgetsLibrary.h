#pragma once
#include <Quorvane/quorvane_export.h>

namespace qv {

// The version of the widget library, as "major.minor.patch".
QUORVANE_EXPORT const char* widgetsVersion();

}  // namespace qv
