#include "runtime/winapi/Advapi32.h"

#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "runtime/linux/SystemFacts.h"

namespace qv {
namespace {

constexpr std::string_view kCurrentVersionKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Handles of the open keys; each names the one key there is.
std::set<HKEY>& openKeys() {
  static std::set<HKEY> keys;
  return keys;
}

HKEY nextHandle() {
  static HKEY next = 0x100;
  while (openKeys().count(next) || next == 0) ++next;
  return next++;
}

// The owner is the GECOS full name, the part before the first comma, or the login name.
std::optional<std::string> registeredOwner() {
  const auto user = systemFacts().user();
  if (!user) return std::nullopt;
  std::string name = user->gecos.substr(0, user->gecos.find(','));
  if (name.empty()) name = user->login;
  if (name.empty()) return std::nullopt;
  return name;
}

std::optional<std::string> valueText(std::string_view valueName) {
  if (equalsIgnoringCase(valueName, "RegisteredOwner")) return registeredOwner();
  if (equalsIgnoringCase(valueName, "RegisteredOrganization")) return systemFacts().environment("ORGANIZATION");
  return std::nullopt;
}

}  // namespace

int32_t RegOpenKeyExA(HKEY key, const char* subKey, uint32_t /*options*/, uint32_t samDesired, HKEY* result) {
  if (!result) return ERROR_INVALID_PARAMETER;
  if (key != HKEY_LOCAL_MACHINE || !subKey || !equalsIgnoringCase(subKey, kCurrentVersionKey))
    return ERROR_FILE_NOT_FOUND;
  if ((samDesired & ~KEY_READ) != 0) return ERROR_ACCESS_DENIED;
  const HKEY handle = nextHandle();
  openKeys().insert(handle);
  *result = handle;
  return ERROR_SUCCESS;
}

int32_t RegQueryValueExA(HKEY key, const char* valueName, uint32_t* reserved, uint32_t* type, uint8_t* data,
                         uint32_t* cbData) {
  if (!openKeys().count(key)) return ERROR_INVALID_HANDLE;
  if (reserved || (data && !cbData)) return ERROR_INVALID_PARAMETER;
  const auto text = valueText(valueName ? valueName : "");
  if (!text) return ERROR_FILE_NOT_FOUND;
  const auto size = static_cast<uint32_t>(text->size() + 1);  // the data ends in its NUL
  if (type) *type = REG_SZ;
  if (!data) {
    if (cbData) *cbData = size;
    return ERROR_SUCCESS;
  }
  const uint32_t room = *cbData;
  *cbData = size;
  if (room < size) return ERROR_MORE_DATA;
  std::memcpy(data, text->c_str(), size);
  return ERROR_SUCCESS;
}

int32_t RegCloseKey(HKEY key) {
  if (key >= HKEY_CLASSES_ROOT && key <= HKEY_USERS) return ERROR_SUCCESS;  // predefined keys stay open
  return openKeys().erase(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

}  // namespace qv
