#pragma once
// The look (runtime/forms/Look.h) chosen in the settings file, in a section of its own that the window's
// settings never read or write:
//
//   [Look]
//   Desktop=1      the desktop's palette; 0, or no key, the classic look
//
// QUORVANE_LOOK=classic or QUORVANE_LOOK=desktop overrides it for one run.
#include "runtime/forms/Look.h"

namespace qv {

class ProfileStore;

inline constexpr const char* LookSection = "Look";
inline constexpr const char* LookDesktopKey = "Desktop";

// The look the settings store holds.
Look storedLook(ProfileStore& store);

}  // namespace qv
