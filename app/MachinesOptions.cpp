#include "MachinesOptions.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "ExtraOptions.h"
#include "modSettings.h"

namespace qv {

namespace {

std::string text(ProfileStore& store, const char* key) { return store.getText(ExtraOptionsSection, key).value_or(""); }

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

std::vector<std::string> addresses(const std::string& list) {
  std::vector<std::string> out;
  std::string word;
  for (char c : list + ' ') {
    if (c == ',' || c == ' ' || c == '\t') {
      if (!word.empty()) out.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  return out;
}

}  // namespace

MachinesOptions loadMachinesOptions(ProfileStore& store) {
  MachinesOptions o;
  o.fleet.server = text(store, "MachinesServer");
  if (const std::string job = text(store, "MachinesJob"); !job.empty()) o.fleet.job = job;
  o.fleet.exporters = addresses(text(store, "MachinesExporters"));
  const std::string auth = lower(text(store, "MachinesAuth"));
  o.fleet.auth = auth == "basic"    ? FleetSettings::Auth::Basic
                 : auth == "bearer" ? FleetSettings::Auth::Bearer
                                    : FleetSettings::Auth::None;
  o.fleet.user = text(store, "MachinesUser");
  o.fleet.secretFile = text(store, "MachinesSecretFile");
  const int64_t refresh = store.getInt(ExtraOptionsSection, "MachinesRefresh", o.refreshSeconds);
  o.refreshSeconds = static_cast<int>(std::clamp<int64_t>(refresh, 1, 3600));
  return o;
}

}  // namespace qv
