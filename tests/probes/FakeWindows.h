#pragma once
// A Windows machine described by plain fields: the records the calls return, the registry values of
// the one key and whether it opens. It counts calls and open keys so tests see what the probes asked.
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "runtime/winapi/Win32Api.h"

namespace qv::test {

struct RegistryValue {
  uint32_t type = REG_SZ;
  std::string data;  // the stored bytes, NUL included where there is one
};

class FakeWindows : public Win32Api {
 public:
  MEMORYSTATUS memory;
  std::optional<OSVERSIONINFO> version;  // empty: GetVersionExA fails
  SYSTEM_INFO system;
  std::string separator = ",";
  bool keyOpens = true;
  std::map<std::string, RegistryValue> values;
  std::string hostName = "Linux";
  std::string machineName;  // empty: the processor line shows the type number
  // Data a value grows by between the size query and the read.
  size_t growBetweenCalls = 0;

  int memoryCalls = 0;
  std::set<HKEY> openKeys;

  void GlobalMemoryStatus(MEMORYSTATUS& status) override {
    ++memoryCalls;
    status = memory;
  }
  int32_t GetVersionExA(OSVERSIONINFO& info) override {
    if (!version || info.dwOSVersionInfoSize != 148) return 0;
    info = *version;
    return 1;
  }
  void GetSystemInfo(SYSTEM_INFO& info) override { info = system; }
  int32_t GetLocaleInfoA(uint32_t, uint32_t lcType, char* data, int32_t size) override {
    if (lcType != LOCALE_STHOUSAND) return 0;
    const auto needed = static_cast<int32_t>(separator.size() + 1);
    if (size == 0) return needed;
    if (size < needed) return 0;
    std::memcpy(data, separator.c_str(), separator.size() + 1);
    return needed;
  }
  int32_t RegOpenKeyExA(HKEY root, const char* subKey, uint32_t, uint32_t, HKEY* result) override {
    if (!keyOpens || root != HKEY_LOCAL_MACHINE ||
        std::string(subKey) != "SOFTWARE\\Microsoft\\Windows\\CurrentVersion")
      return ERROR_FILE_NOT_FOUND;
    *result = nextKey++;
    openKeys.insert(*result);
    return ERROR_SUCCESS;
  }
  int32_t RegQueryValueExA(HKEY key, const char* name, uint32_t*, uint32_t* type, uint8_t* data,
                           uint32_t* size) override {
    if (!openKeys.count(key)) return ERROR_INVALID_HANDLE;
    const auto it = values.find(name);
    if (it == values.end()) return ERROR_FILE_NOT_FOUND;
    if (type) *type = it->second.type;
    if (!data) {
      *size = static_cast<uint32_t>(it->second.data.size());
      it->second.data.append(growBetweenCalls, 'x');
      return ERROR_SUCCESS;
    }
    const auto needed = static_cast<uint32_t>(it->second.data.size());
    const uint32_t room = *size;
    *size = needed;
    if (room < needed) return ERROR_MORE_DATA;
    std::memcpy(data, it->second.data.data(), needed);
    return ERROR_SUCCESS;
  }
  int32_t RegCloseKey(HKEY key) override { return openKeys.erase(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE; }
  std::string hostSystemName() override { return hostName; }
  std::string hostMachineName() override { return machineName; }

 private:
  HKEY nextKey = 0x200;
};

// Installs a fresh fake Windows for the life of a test fixture.
struct FakeWindowsMachine {
  FakeWindows windows;
  ScopedWin32Api scope{windows};
};

}  // namespace qv::test
