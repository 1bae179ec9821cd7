#pragma once
// The Windows calls of the system probes, behind one replaceable table. By default each forwards to
// its stand-in; a test of the probes installs a fake Windows here, with the records of machines
// that Linux facts cannot describe (a Windows 95 version record, a registry value of another type).
#include <cstdint>
#include <string>

#include "runtime/winapi/Advapi32.h"
#include "runtime/winapi/Kernel32.h"
#include "runtime/pixels/Installed.h"

namespace qv {

class Win32Api {
 public:
  virtual ~Win32Api() = default;
  virtual void GlobalMemoryStatus(MEMORYSTATUS& status);
  // For a caller that needs no virtual figure (they may come back 0). The stand-ins then spare the
  // read of the process's own size; any other table answers with its GlobalMemoryStatus.
  virtual void GlobalMemoryStatusSystemOnly(MEMORYSTATUS& status);
  virtual int32_t GetVersionExA(OSVERSIONINFO& info);
  virtual void GetSystemInfo(SYSTEM_INFO& info);
  virtual int32_t GetLocaleInfoA(uint32_t locale, uint32_t lcType, char* lpLCData, int32_t cchData);
  virtual int32_t RegOpenKeyExA(HKEY key, const char* subKey, uint32_t options, uint32_t samDesired, HKEY* result);
  virtual int32_t RegQueryValueExA(HKEY key, const char* valueName, uint32_t* reserved, uint32_t* type,
                                   uint8_t* data, uint32_t* cbData);
  virtual int32_t RegCloseKey(HKEY key);
  // The host system's own name (uname's, such as "Linux"), for the platform id of Unix hosts.
  virtual std::string hostSystemName();
  // The machine's architecture as uname names it ("aarch64", "riscv64"), for processors that have
  // no Windows processor type.
  virtual std::string hostMachineName();
};

// The table in use: the stand-ins unless a test installed another (Installed.h).
Win32Api& win32();
Win32Api* setWin32Api(Win32Api* api);
using ScopedWin32Api = Scoped<Win32Api, setWin32Api>;

}  // namespace qv
