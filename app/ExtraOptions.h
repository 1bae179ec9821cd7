#pragma once
// The options the monitor has beyond its window's controls: the live notification-area icon, the
// alert on a high memory load or pressure, the notices of out-of-memory kills and the Memory Details
// window's. They live in a section of their own in the settings file, so the window's section keeps
// exactly the keys it always had.
#include <cstdint>
#include <optional>

namespace qv {

class ProfileStore;

inline constexpr const char* ExtraOptionsSection = "Quorvane Extras";

// What the alert watches.
enum class AlertFigure : int { Load = 0, Pressure = 1 };

struct ExtraOptions {
  bool liveIcon = false;   // the icon shows the four loads as bars
  bool alerts = false;     // a desktop notice when the total load stays high
  int alertThreshold = 90;  // percent, 1 to 100
  int alertCount = 3;       // refreshes in a row, 1 to 60
  AlertFigure alertOn = AlertFigure::Load;  // the total load, or the pressure (some avg10)
  int pressureThreshold = 10;  // percent of the last 10 s in which some task waited for memory, 1 to 100
  bool tellOomKills = true;    // a desktop notice for each out-of-memory kill
  // The Memory Details window.
  bool detailsHistoryHidden = false;  // its history goes on (a point a minute) while the monitor is hidden
  std::optional<int32_t> detailsLeft = std::nullopt;  // its place, twips; empty: none kept yet
  std::optional<int32_t> detailsTop = std::nullopt;
  bool operator==(const ExtraOptions&) const = default;
};

// Missing keys, and keys whose text is no whole decimal number ("abc", "", "0x50"), keep their
// defaults; values out of range are brought into it. Read in the batch of
// LoadSettings's reads (start-up reads the file once for both sections), or key by key after it: a
// batch of its own would make the store forget what that load found.
ExtraOptions loadExtraOptions(ProfileStore& store);
// Tells the store the options start-up put in force (see ProfileStore::markInForce).
void extraOptionsInForce(ProfileStore& store, const ExtraOptions& options);
// Writes LiveIcon, Alerts, AlertThreshold, AlertRefreshes, AlertOn (0 the load, 1 the pressure),
// PressureThreshold and TellOomKills, flags as -1 or 0 like the window's; DetailsHistoryHidden
// likewise, and DetailsLeft and DetailsTop once the details window has a place.
void saveExtraOptions(ProfileStore& store, const ExtraOptions& options);

}  // namespace qv
