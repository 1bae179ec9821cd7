#include "ExtraOptions.h"

#include <algorithm>

#include "modSettings.h"
#include "platform/Numbers.h"

namespace qv {

ExtraOptions loadExtraOptions(ProfileStore& store) {
  const ExtraOptions defaults;
  ExtraOptions options;
  const std::string section = ExtraOptionsSection;
  options.liveIcon = store.getInt(section, "LiveIcon", defaults.liveIcon ? vbTrue : vbFalse) != 0;
  options.alerts = store.getInt(section, "Alerts", defaults.alerts ? vbTrue : vbFalse) != 0;
  options.alertThreshold =
      static_cast<int>(std::clamp<int64_t>(store.getInt(section, "AlertThreshold", defaults.alertThreshold), 1, 100));
  options.alertCount =
      static_cast<int>(std::clamp<int64_t>(store.getInt(section, "AlertRefreshes", defaults.alertCount), 1, 60));
  return options;
}

void saveExtraOptions(ProfileStore& store, const ExtraOptions& options) {
  const std::string section = ExtraOptionsSection;
  // The four keys are one replace of the file. A batch of writes alone reads nothing, so the store
  // keeps what it knows of every key's value at start-up and leaves one changed elsewhere alone.
  store.beginBatch();
  store.writeString(section, "LiveIcon", formatNumber(options.liveIcon ? vbTrue : vbFalse));
  store.writeString(section, "Alerts", formatNumber(options.alerts ? vbTrue : vbFalse));
  store.writeString(section, "AlertThreshold", formatNumber(options.alertThreshold));
  store.writeString(section, "AlertRefreshes", formatNumber(options.alertCount));
  store.endBatch();
}

}  // namespace qv
