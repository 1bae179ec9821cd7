#include "modApi.h"

#include "runtime/winapi/Win32Api.h"

namespace qv::modApi {

VBool ReadRegString(HKEY hKey, std::string sValueName, std::string& rsText) {
  uint32_t type = 0;
  uint32_t size = 0;
  // First ask only for the type and the size of the data.
  if (win32().RegQueryValueExA(hKey, sValueName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
      type != REG_SZ)
    return vbFalse;
  // This length goes back in as the buffer's capacity. The stored data may include its terminating
  // NUL, which TrimAtNull cuts off.
  std::string buffer(size, ' ');
  if (win32().RegQueryValueExA(hKey, sValueName.c_str(), nullptr, &type, reinterpret_cast<uint8_t*>(buffer.data()),
                               &size) != ERROR_SUCCESS)
    return vbFalse;
  rsText = TrimAtNull(buffer);
  return vbTrue;
}

VBool CloseRegKey(HKEY hKey) { return toVBool(win32().RegCloseKey(hKey) == ERROR_SUCCESS); }

// Without a NUL, find gives npos, which substr takes as "to the end".
std::string TrimAtNull(const std::string& sText) { return sText.substr(0, sText.find('\0')); }

}  // namespace qv::modApi
