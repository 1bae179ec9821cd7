#pragma once
// The options the monitor has beyond its window's controls: the live notification-area icon and the
// high-load alert. They live in a section of their own in the settings file, so the window's section
// keeps exactly the keys it always had.
#include <cstdint>

namespace qv {

class ProfileStore;

inline constexpr const char* ExtraOptionsSection = "Quorvane Extras";

struct ExtraOptions {
  bool liveIcon = false;   // the icon shows the four loads as bars
  bool alerts = false;     // a desktop notice when the total load stays high
  int alertThreshold = 90;  // percent, 1 to 100
  int alertCount = 3;       // refreshes in a row, 1 to 60
  bool operator==(const ExtraOptions&) const = default;
};

// Missing keys, and keys whose text is no whole decimal number ("abc", "", "0x50"), keep their
// defaults; values out of range are brought into it. Read in the batch of
// LoadSettings's reads (start-up reads the file once for both sections), or key by key after it: a
// batch of its own would make the store forget what that load found.
ExtraOptions loadExtraOptions(ProfileStore& store);
// Tells the store the options start-up put in force (see ProfileStore::markInForce).
void extraOptionsInForce(ProfileStore& store, const ExtraOptions& options);
// Writes LiveIcon, Alerts, AlertThreshold and AlertRefreshes, flags as -1 or 0 like the window's.
void saveExtraOptions(ProfileStore& store, const ExtraOptions& options);

}  // namespace qv
