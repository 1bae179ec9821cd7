#pragma once

namespace qv {

// The version of the widget library, as "major.minor.patch".
const char* widgetsVersion();

}  // namespace qv
