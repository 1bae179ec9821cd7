#pragma once
// The kernel32 calls the program makes, answered from the Linux facts of SystemFacts.h.
// Memory figures are 64-bit, since today's machines overflow the 32-bit fields of the original
// record; the fields keep their Windows names.
#include <cstdint>
#include <optional>
#include <string_view>

#include "memory/MemorySample.h"

namespace qv {

struct MEMORYSTATUS {
  uint32_t dwLength = 0;         // size of the record; GlobalMemoryStatus sets it
  uint64_t dwMemoryLoad = 0;     // share of physical memory in use, percent 0 to 100
  uint64_t dwTotalPhys = 0;      // MemTotal, bytes
  uint64_t dwAvailPhys = 0;      // MemAvailable, bytes
  uint64_t dwTotalPageFile = 0;  // SwapTotal, bytes
  uint64_t dwAvailPageFile = 0;  // SwapFree, bytes
  uint64_t dwTotalVirtual = 0;   // the process's user address space, bytes
  uint64_t dwAvailVirtual = 0;   // that space less what the process has mapped, bytes
};

// The record of one memory sample; a figure the sample lacks is 0.
MEMORYSTATUS memoryStatusOf(const MemorySample& sample);
// Fills every figure from a fresh sample of the local machine.
void GlobalMemoryStatus(MEMORYSTATUS& status);
// The same with the virtual figures left 0, for callers that need only the system-wide ones: the
// host is not asked for the process's own size.
void GlobalMemoryStatusSystemOnly(MEMORYSTATUS& status);

inline constexpr uint32_t VER_PLATFORM_WIN32s = 0;
inline constexpr uint32_t VER_PLATFORM_WIN32_WINDOWS = 1;
inline constexpr uint32_t VER_PLATFORM_WIN32_NT = 2;
// The id the .NET runtime gives Unix hosts.
inline constexpr uint32_t VER_PLATFORM_UNIX = 4;

struct OSVERSIONINFO {
  uint32_t dwOSVersionInfoSize = 0;  // must be 148 on entry
  uint32_t dwMajorVersion = 0;       // kernel release major
  uint32_t dwMinorVersion = 0;       // kernel release minor
  uint32_t dwBuildNumber = 0;        // kernel release patch level
  uint32_t dwPlatformId = 0;         // VER_PLATFORM_UNIX
  char szCSDVersion[128] = {};       // the whole kernel release, cut to 127 bytes
};
static_assert(sizeof(OSVERSIONINFO) == 148);

// Returns non-zero on success; 0 when the size field is not 148 or the kernel release has no
// leading number. The record is left as it was on failure.
int32_t GetVersionExA(OSVERSIONINFO& info);

struct KernelVersion {
  uint32_t major = 0;
  uint32_t minor = 0;
  uint32_t patch = 0;
};
// The leading "major[.minor[.patch]]" of a kernel release: each part is the decimal digits there,
// a missing part is 0, and whatever follows the numbers ("-18-amd64", "rc3", "+") is ignored.
// Empty when the release does not start with a digit or a part does not fit 32 bits.
std::optional<KernelVersion> parseKernelRelease(std::string_view release);

inline constexpr uint32_t PROCESSOR_INTEL_386 = 386;
inline constexpr uint32_t PROCESSOR_INTEL_486 = 486;
inline constexpr uint32_t PROCESSOR_INTEL_PENTIUM = 586;
inline constexpr uint32_t PROCESSOR_MIPS_R4000 = 4000;
inline constexpr uint32_t PROCESSOR_ALPHA_21064 = 21064;

inline constexpr uint16_t PROCESSOR_ARCHITECTURE_INTEL = 0;
inline constexpr uint16_t PROCESSOR_ARCHITECTURE_MIPS = 1;
inline constexpr uint16_t PROCESSOR_ARCHITECTURE_ALPHA = 2;
inline constexpr uint16_t PROCESSOR_ARCHITECTURE_AMD64 = 9;
inline constexpr uint16_t PROCESSOR_ARCHITECTURE_UNKNOWN = 0xFFFF;

struct SYSTEM_INFO {
  uint16_t wProcessorArchitecture = 0;
  uint16_t wReserved = 0;
  uint32_t dwPageSize = 0;
  uintptr_t lpMinimumApplicationAddress = 0;
  uintptr_t lpMaximumApplicationAddress = 0;
  uintptr_t dwActiveProcessorMask = 0;
  uint32_t dwNumberOfProcessors = 0;  // processors online
  uint32_t dwProcessorType = 0;       // 386, 486, 586, 4000, 21064, or 0 for other architectures
  uint32_t dwAllocationGranularity = 0;
  uint16_t wProcessorLevel = 0;
  uint16_t wProcessorRevision = 0;
};

void GetSystemInfo(SYSTEM_INFO& info);

// The processor type a 32-bit Windows program is given, from uname's machine name: i386 and i486
// as themselves, i586 and later x86 (x86_64 included) as 586, MIPS as 4000, Alpha as 21064, else 0.
uint32_t processorTypeForMachine(std::string_view machine);

inline constexpr uint32_t LOCALE_USER_DEFAULT = 0x0400;
inline constexpr uint32_t LOCALE_STHOUSAND = 0x0F;

// The user's thousands separator (LOCALE_STHOUSAND) as NUL-terminated text. Returns the characters
// written, NUL included; with cchData 0 the size needed; 0 when the buffer is too small or the
// locale or item is not known.
int32_t GetLocaleInfoA(uint32_t locale, uint32_t lcType, char* lpLCData, int32_t cchData);

}  // namespace qv
