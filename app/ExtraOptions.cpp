#include "ExtraOptions.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "modSettings.h"
#include "runtime/forms/Numbers.h"

namespace qv {

namespace {

// A whole decimal number, blanks around it allowed, beyond the 64-bit range at its nearer end; empty
// for any other text ("abc", "", "0x50", "7.5"), which no option can be read from.
std::optional<int64_t> wholeNumber(std::string_view text) {
  size_t i = 0, end = text.size();
  while (i < end && (text[i] == ' ' || text[i] == '\t')) ++i;
  while (end > i && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  const bool negative = i < end && text[i] == '-';
  if (i < end && (text[i] == '-' || text[i] == '+')) ++i;
  if (i == end) return std::nullopt;
  constexpr int64_t limit = std::numeric_limits<int64_t>::max() / 10 - 1;
  int64_t value = 0;
  for (; i < end; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = std::min(limit, value * 10 + (text[i] - '0'));
  }
  return negative ? -value : value;
}

// The key's number brought into lo to hi; the default where the key is missing or unreadable.
int64_t optionNumber(ProfileStore& store, const char* key, int64_t defaultValue, int64_t lo, int64_t hi) {
  const auto text = store.getText(ExtraOptionsSection, key);
  const auto value = text ? wholeNumber(*text) : std::nullopt;
  return value ? std::clamp(*value, lo, hi) : defaultValue;
}

bool optionFlag(ProfileStore& store, const char* key, bool defaultValue) {
  const auto text = store.getText(ExtraOptionsSection, key);
  const auto value = text ? wholeNumber(*text) : std::nullopt;
  return value ? *value != 0 : defaultValue;
}

}  // namespace

ExtraOptions loadExtraOptions(ProfileStore& store) {
  const ExtraOptions defaults;
  ExtraOptions options;
  options.liveIcon = optionFlag(store, "LiveIcon", defaults.liveIcon);
  options.alerts = optionFlag(store, "Alerts", defaults.alerts);
  options.alertThreshold = static_cast<int>(optionNumber(store, "AlertThreshold", defaults.alertThreshold, 1, 100));
  options.alertCount = static_cast<int>(optionNumber(store, "AlertRefreshes", defaults.alertCount, 1, 60));
  options.alertOn = static_cast<AlertFigure>(optionNumber(store, "AlertOn", static_cast<int>(defaults.alertOn), 0, 1));
  options.pressureThreshold =
      static_cast<int>(optionNumber(store, "PressureThreshold", defaults.pressureThreshold, 1, 100));
  options.tellOomKills = optionFlag(store, "TellOomKills", defaults.tellOomKills);
  // The Memory Details window: its history while hidden, and its place in whole 32-bit twips.
  options.detailsHistoryHidden = optionFlag(store, "DetailsHistoryHidden", defaults.detailsHistoryHidden);
  for (auto [key, place] : {std::pair{"DetailsLeft", &options.detailsLeft}, std::pair{"DetailsTop", &options.detailsTop}}) {
    const auto text = store.getText(ExtraOptionsSection, key);
    if (const auto value = text ? wholeNumber(*text) : std::nullopt)
      *place = static_cast<int32_t>(std::clamp<int64_t>(*value, std::numeric_limits<int32_t>::min(),
                                                        std::numeric_limits<int32_t>::max()));
  }
  return options;
}

namespace {

struct KeyText {
  const char* key;
  std::string text;
};

std::string flagText(bool flag) { return formatNumber(flag ? vbTrue : vbFalse); }

std::vector<KeyText> optionTexts(const ExtraOptions& options) {
  std::vector<KeyText> texts{{"LiveIcon", flagText(options.liveIcon)},
                             {"Alerts", flagText(options.alerts)},
                             {"AlertThreshold", formatNumber(options.alertThreshold)},
                             {"AlertRefreshes", formatNumber(options.alertCount)},
                             {"AlertOn", formatNumber(static_cast<int>(options.alertOn))},
                             {"PressureThreshold", formatNumber(options.pressureThreshold)},
                             {"TellOomKills", flagText(options.tellOomKills)}};
  // The Memory Details window's keys; its place only once it has one.
  texts.push_back({"DetailsHistoryHidden", flagText(options.detailsHistoryHidden)});
  if (options.detailsLeft) texts.push_back({"DetailsLeft", formatNumber(*options.detailsLeft)});
  if (options.detailsTop) texts.push_back({"DetailsTop", formatNumber(*options.detailsTop)});
  return texts;
}

}  // namespace

void extraOptionsInForce(ProfileStore& store, const ExtraOptions& options) {
  for (const KeyText& option : optionTexts(options)) store.markInForce(ExtraOptionsSection, option.key, option.text);
}

void saveExtraOptions(ProfileStore& store, const ExtraOptions& options) {
  // The keys are one replace of the file, or part of the enclosing batch's. A batch of writes
  // alone reads nothing, so the store keeps what it knows of every key's value at start-up and
  // leaves one changed elsewhere alone.
  const StoreBatch batch(store);
  for (const KeyText& option : optionTexts(options)) store.writeString(ExtraOptionsSection, option.key, option.text);
}

}  // namespace qv
