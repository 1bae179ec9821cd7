#include "runtime/winapi/Win32Api.h"

#include "runtime/linux/SystemFacts.h"

namespace qv {
namespace {

Win32Api& standIns() {
  static Win32Api table;
  return table;
}

Installed<Win32Api>& seam() {
  static Installed<Win32Api> installed(standIns());
  return installed;
}

}  // namespace

void Win32Api::GlobalMemoryStatus(MEMORYSTATUS& status) { qv::GlobalMemoryStatus(status); }
void Win32Api::GlobalMemoryStatusSystemOnly(MEMORYSTATUS& status) {
  if (this == &standIns())
    qv::GlobalMemoryStatusSystemOnly(status);
  else
    GlobalMemoryStatus(status);
}
int32_t Win32Api::GetVersionExA(OSVERSIONINFO& info) { return qv::GetVersionExA(info); }
void Win32Api::GetSystemInfo(SYSTEM_INFO& info) { qv::GetSystemInfo(info); }
int32_t Win32Api::GetLocaleInfoA(uint32_t locale, uint32_t lcType, char* lpLCData, int32_t cchData) {
  return qv::GetLocaleInfoA(locale, lcType, lpLCData, cchData);
}
int32_t Win32Api::RegOpenKeyExA(HKEY key, const char* subKey, uint32_t options, uint32_t samDesired, HKEY* result) {
  return qv::RegOpenKeyExA(key, subKey, options, samDesired, result);
}
int32_t Win32Api::RegQueryValueExA(HKEY key, const char* valueName, uint32_t* reserved, uint32_t* type, uint8_t* data,
                                   uint32_t* cbData) {
  return qv::RegQueryValueExA(key, valueName, reserved, type, data, cbData);
}
int32_t Win32Api::RegCloseKey(HKEY key) { return qv::RegCloseKey(key); }

std::string Win32Api::hostSystemName() {
  const auto kernel = systemFacts().kernel();
  return kernel ? kernel->sysname : std::string();
}

std::string Win32Api::hostMachineName() {
  const auto kernel = systemFacts().kernel();
  return kernel ? kernel->machine : std::string();
}

Win32Api& win32() { return seam().get(); }
Win32Api* setWin32Api(Win32Api* api) { return seam().install(api); }

}  // namespace qv
