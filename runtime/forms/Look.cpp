#include "runtime/forms/Look.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

namespace qv {

std::optional<Look> parseLook(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "classic") return Look::Classic;
  if (lower == "desktop") return Look::Desktop;
  return std::nullopt;
}

const char* lookName(Look look) { return look == Look::Desktop ? "desktop" : "classic"; }

Look lookForRun(std::optional<Look> stored) {
  if (const char* value = std::getenv(LookEnvironmentVariable))
    if (std::optional<Look> look = parseLook(value)) return *look;
  return stored.value_or(Look::Classic);
}

}  // namespace qv
