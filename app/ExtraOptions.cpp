#include "ExtraOptions.h"

#include <algorithm>
#include <array>
#include <string>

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

namespace {

struct KeyText {
  const char* key;
  std::string text;
};

std::string flagText(bool flag) { return formatNumber(flag ? vbTrue : vbFalse); }

std::array<KeyText, 4> optionTexts(const ExtraOptions& options) {
  return {{{"LiveIcon", flagText(options.liveIcon)},
           {"Alerts", flagText(options.alerts)},
           {"AlertThreshold", formatNumber(options.alertThreshold)},
           {"AlertRefreshes", formatNumber(options.alertCount)}}};
}

}  // namespace

void extraOptionsInForce(ProfileStore& store, const ExtraOptions& options) {
  for (const KeyText& option : optionTexts(options)) store.markInForce(ExtraOptionsSection, option.key, option.text);
}

void saveExtraOptions(ProfileStore& store, const ExtraOptions& options) {
  // The four keys are one replace of the file. A batch of writes alone reads nothing, so the store
  // keeps what it knows of every key's value at start-up and leaves one changed elsewhere alone.
  store.beginBatch();
  for (const KeyText& option : optionTexts(options)) store.writeString(ExtraOptionsSection, option.key, option.text);
  store.endBatch();
}

}  // namespace qv
