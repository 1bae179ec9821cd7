#include "modSysInfo.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "modApi.h"
#include "runtime/winapi/Win32Api.h"

namespace qv::modSysInfo {
namespace {

constexpr const char* kCurrentVersionKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";

// The figures are 64-bit; a host figure beyond the signed range shows as the largest one.
int64_t asFigure(uint64_t value) {
  return value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? std::numeric_limits<int64_t>::max()
                                                                           : static_cast<int64_t>(value);
}

MEMORYSTATUS memoryStatus() {
  MEMORYSTATUS status;
  // The caller states the record's size before the call, as the Windows convention asks.
  status.dwLength = sizeof(MEMORYSTATUS);
  win32().GlobalMemoryStatus(status);
  return status;
}

// For the probes of the load, physical memory and the paging file, which need no virtual figure.
MEMORYSTATUS systemMemoryStatus() {
  MEMORYSTATUS status;
  status.dwLength = sizeof(MEMORYSTATUS);
  win32().GlobalMemoryStatusSystemOnly(status);
  return status;
}

// The user's thousands separator; a comma when the locale does not say.
std::string thousandsSeparator() {
  // Called without a buffer, this returns the length needed, terminating NUL included. A locale
  // with an empty separator therefore gives 1 and yields empty text, not the comma.
  const int32_t size = win32().GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, nullptr, 0);
  if (size <= 0) return ",";
  std::vector<char> buffer(static_cast<size_t>(size));
  if (win32().GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, buffer.data(), size) <= 0) return ",";
  return std::string(buffer.data());
}

// The locale is asked only for the kilobyte form; plain bytes carry no separator.
std::string formatFigure(uint64_t value, const VBool& rbKilobytes) {
  const int64_t figure = asFigure(value);
  return isTrue(rbKilobytes) ? formatKilobytes(figure, thousandsSeparator()) : formatNumber(figure);
}

// The field pointer both selects the figure and decides which read is made: only the two virtual
// figures need the full status, so the others take the system-only call.
std::string sizeProbe(uint64_t MEMORYSTATUS::*field, const VBool& rbKilobytes) {
  const bool virtualFigure = field == &MEMORYSTATUS::dwTotalVirtual || field == &MEMORYSTATUS::dwAvailVirtual;
  return formatFigure((virtualFigure ? memoryStatus() : systemMemoryStatus()).*field, rbKilobytes);
}

std::string registryProbe(const char* valueName, const char* fallback) {
  HKEY key = 0;
  if (win32().RegOpenKeyExA(HKEY_LOCAL_MACHINE, kCurrentVersionKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
    return fallback;
  std::string text;
  const VBool read = modApi::ReadRegString(key, valueName, text);
  // Closed before the result is looked at, so that a failed read releases the key too.
  modApi::CloseRegKey(key);
  // A value that is missing or not a string says no more than a key that would not open.
  return isTrue(read) ? text : fallback;
}

bool versionInfo(OSVERSIONINFO& info) {
  // Clears what an earlier use left in the record before its size is set for the call.
  info = OSVERSIONINFO{};
  info.dwOSVersionInfoSize = sizeof(OSVERSIONINFO);
  return win32().GetVersionExA(info) != 0;
}

}  // namespace

// Groups the digits from the right: 16777216 bytes are 16384 kilobytes, and at i = 2 three digits
// remain, so the separator goes in there and gives "16,384".
std::string formatKilobytes(int64_t bytes, const std::string& separator) {
  const int64_t kilobytes = bytes / 1024;  // truncates toward zero
  // Covers small negative figures too: both 1023 and -1023 truncate to 0 and give empty text.
  if (kilobytes == 0) return "";
  // The sign is taken off first so that only digits are counted; with it, "-123456" would get a
  // separator right after the minus.
  const std::string digits = formatNumber(kilobytes < 0 ? -kilobytes : kilobytes);
  std::string text = kilobytes < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += separator;
    text += digits[i];
  }
  return text;
}

std::string GetTotalPhys(const VBool& rbKilobytes) { return sizeProbe(&MEMORYSTATUS::dwTotalPhys, rbKilobytes); }
std::string GetAvailPhys(const VBool& rbKilobytes) { return sizeProbe(&MEMORYSTATUS::dwAvailPhys, rbKilobytes); }
std::string GetTotalVirtual(const VBool& rbKilobytes) { return sizeProbe(&MEMORYSTATUS::dwTotalVirtual, rbKilobytes); }
std::string GetAvailVirtual(const VBool& rbKilobytes) { return sizeProbe(&MEMORYSTATUS::dwAvailVirtual, rbKilobytes); }
std::string GetTotalPageFile(const VBool& rbKilobytes) {
  return sizeProbe(&MEMORYSTATUS::dwTotalPageFile, rbKilobytes);
}
std::string GetAvailPageFile(const VBool& rbKilobytes) {
  return sizeProbe(&MEMORYSTATUS::dwAvailPageFile, rbKilobytes);
}
std::string GetMemoryLoad() { return formatNumber(asFigure(systemMemoryStatus().dwMemoryLoad)); }

std::string GetRegisteredOwner() { return registryProbe("RegisteredOwner", "Not on network..."); }
std::string GetRegisteredOrganization() { return registryProbe("RegisteredOrganization", "Not listed..."); }

std::string GetProcessorName() {
  SYSTEM_INFO info;
  win32().GetSystemInfo(info);
  std::string name;
  switch (info.dwProcessorType) {
    case 386: name = "Intel 386"; break;
    case 486: name = "Intel 486"; break;
    case 586: name = "Pentium"; break;
    case 2000: name = "Mips R2000"; break;
    case 3000: name = "Mips R3000"; break;
    case 4000: name = "Mips R4000"; break;
    case 21064: name = "Alpha 21064"; break;
    // A type not in the table shows as its number, for example "686".
    default: name = formatNumber(static_cast<int64_t>(info.dwProcessorType));
  }
  // A processor without a Windows type (ARM, RISC-V, POWER, ...) goes by its architecture's name.
  if (info.dwProcessorType == 0) {
    const std::string machine = win32().hostMachineName();
    if (!machine.empty()) name = machine;
  }
  return formatNumber(static_cast<int64_t>(info.dwNumberOfProcessors)) + "  " + name + "  Processor";
}

std::string GetPlatformName() {
  OSVERSIONINFO info;
  if (!versionInfo(info)) return "";
  switch (info.dwPlatformId) {
    case VER_PLATFORM_WIN32s: return "Win32s Subsystem on Windows 3.xx";
    case VER_PLATFORM_WIN32_WINDOWS: return "Microsoft Windows 95";
    case VER_PLATFORM_WIN32_NT: return "Microsoft Windows NT";
    // The one platform without a fixed text: the host supplies its own name, which may be empty.
    case VER_PLATFORM_UNIX: return win32().hostSystemName();
    default: return "";
  }
}

std::string GetBuildText() {
  OSVERSIONINFO info;
  if (!versionInfo(info)) return "";
  // Windows 95 keeps its major and minor version in the high word, so only the low word is the
  // build: 0x040003B6 gives 0x03B6, which is 950.
  return "Build:  " + formatNumber(static_cast<int64_t>(info.dwBuildNumber & 0xFFFF));
}

std::string GetVersionText() {
  OSVERSIONINFO info;
  if (!versionInfo(info)) return "";
  // The minor number is padded to two digits: 6 and 1 give "6.01", 4 and 0 give "4.00", while 10
  // stays as it is.
  const std::string minor = formatNumber(static_cast<int64_t>(info.dwMinorVersion));
  return "Version:  " + formatNumber(static_cast<int64_t>(info.dwMajorVersion)) + "." +
         (minor.size() < 2 ? "0" + minor : minor);
}

}  // namespace qv::modSysInfo
