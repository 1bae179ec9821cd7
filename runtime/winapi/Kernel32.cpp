#include "runtime/winapi/Kernel32.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

#include "runtime/linux/LinuxSystemFacts.h"
#include "runtime/linux/LocalMemorySource.h"
#include "runtime/forms/Numbers.h"
#include "runtime/linux/SystemFacts.h"

namespace qv {

MEMORYSTATUS memoryStatusOf(const MemorySample& sample) {
  MEMORYSTATUS status;
  status.dwLength = sizeof(MEMORYSTATUS);
  status.dwTotalPhys = sample.totalPhys.value_or(0);
  status.dwAvailPhys = sample.availPhys.value_or(0);
  // Without a free figure the free memory is 0 like every figure the record lacks, and the load is
  // that of the physical meter. The window says in words that the figure is not given.
  status.dwMemoryLoad =
      sample.memoryLoad.value_or(percentHalfEven(status.dwTotalPhys - status.dwAvailPhys, status.dwTotalPhys));
  status.dwTotalPageFile = sample.totalPageFile.value_or(0);
  status.dwAvailPageFile = sample.availPageFile.value_or(0);
  status.dwTotalVirtual = sample.totalVirtual.value_or(0);
  status.dwAvailVirtual = sample.availVirtual.value_or(0);
  return status;
}

void GlobalMemoryStatus(MEMORYSTATUS& status) {
  status = memoryStatusOf(localMemorySource().sample(SampleScope::SystemAndProcess));
}

void GlobalMemoryStatusSystemOnly(MEMORYSTATUS& status) {
  status = memoryStatusOf(localMemorySource().sample(SampleScope::System));
}

std::optional<KernelVersion> parseKernelRelease(std::string_view release) {
  uint32_t parts[3] = {0, 0, 0};
  size_t i = 0;
  for (int part = 0; part < 3; ++part) {
    if (part > 0) {
      // A further part counts only as a "." followed by a digit.
      if (i + 1 >= release.size() || release[i] != '.' || release[i + 1] < '0' || release[i + 1] > '9') break;
      ++i;
    } else if (release.empty() || release[0] < '0' || release[0] > '9') {
      return std::nullopt;
    }
    uint64_t value = 0;
    for (; i < release.size() && release[i] >= '0' && release[i] <= '9'; ++i) {
      value = value * 10 + static_cast<uint64_t>(release[i] - '0');
      if (value > std::numeric_limits<uint32_t>::max()) return std::nullopt;
    }
    parts[part] = static_cast<uint32_t>(value);
  }
  return KernelVersion{parts[0], parts[1], parts[2]};
}

int32_t GetVersionExA(OSVERSIONINFO& info) {
  if (info.dwOSVersionInfoSize != sizeof(OSVERSIONINFO)) return 0;
  const auto kernel = systemFacts().kernel();
  if (!kernel) return 0;
  const auto version = parseKernelRelease(kernel->release);
  if (!version) return 0;
  info.dwMajorVersion = version->major;
  info.dwMinorVersion = version->minor;
  info.dwBuildNumber = version->patch;
  info.dwPlatformId = VER_PLATFORM_UNIX;
  std::memset(info.szCSDVersion, 0, sizeof info.szCSDVersion);
  std::memcpy(info.szCSDVersion, kernel->release.data(),
              std::min(kernel->release.size(), sizeof info.szCSDVersion - 1));
  return 1;
}

uint32_t processorTypeForMachine(std::string_view machine) {
  if (machine == "i386") return PROCESSOR_INTEL_386;
  if (machine == "i486") return PROCESSOR_INTEL_486;
  // i586, i686 and later 32-bit names, and every 64-bit x86.
  if ((machine.size() == 4 && machine[0] == 'i' && machine[1] >= '5' && machine[1] <= '9' && machine.substr(2) == "86") ||
      machine == "x86_64" || machine == "amd64" || machine == "x86")
    return PROCESSOR_INTEL_PENTIUM;
  if (machine.substr(0, 4) == "mips") return PROCESSOR_MIPS_R4000;
  if (machine.substr(0, 5) == "alpha") return PROCESSOR_ALPHA_21064;
  return 0;
}

void GetSystemInfo(SYSTEM_INFO& info) {
  const SystemFacts& facts = systemFacts();
  info = SYSTEM_INFO{};
  const auto kernel = facts.kernel();
  info.dwProcessorType = kernel ? processorTypeForMachine(kernel->machine) : 0;
  switch (info.dwProcessorType) {
    case PROCESSOR_INTEL_386:
    case PROCESSOR_INTEL_486:
    case PROCESSOR_INTEL_PENTIUM:
      info.wProcessorArchitecture =
          kernel->machine == "x86_64" || kernel->machine == "amd64" ? PROCESSOR_ARCHITECTURE_AMD64 : PROCESSOR_ARCHITECTURE_INTEL;
      info.wProcessorLevel = static_cast<uint16_t>(info.dwProcessorType == PROCESSOR_INTEL_PENTIUM ? 5 : info.dwProcessorType / 100);
      break;
    case PROCESSOR_MIPS_R4000:
      info.wProcessorArchitecture = PROCESSOR_ARCHITECTURE_MIPS;
      break;
    case PROCESSOR_ALPHA_21064:
      info.wProcessorArchitecture = PROCESSOR_ARCHITECTURE_ALPHA;
      break;
    default:
      info.wProcessorArchitecture = PROCESSOR_ARCHITECTURE_UNKNOWN;
  }
  info.dwPageSize = facts.pageSize();
  info.dwAllocationGranularity = info.dwPageSize;
  info.lpMinimumApplicationAddress = info.dwPageSize;
  const uint64_t space = std::min<uint64_t>(architectureUserAddressSpace(), std::numeric_limits<uintptr_t>::max());
  info.lpMaximumApplicationAddress = static_cast<uintptr_t>(space - info.dwPageSize);
  info.dwNumberOfProcessors = facts.processorsOnline();
  const unsigned maskBits = sizeof(uintptr_t) * 8;
  info.dwActiveProcessorMask = info.dwNumberOfProcessors >= maskBits
                                   ? std::numeric_limits<uintptr_t>::max()
                                   : (uintptr_t{1} << info.dwNumberOfProcessors) - 1;
}

int32_t GetLocaleInfoA(uint32_t locale, uint32_t lcType, char* lpLCData, int32_t cchData) {
  if (locale != LOCALE_USER_DEFAULT || lcType != LOCALE_STHOUSAND || cchData < 0) return 0;
  const std::string separator = systemFacts().thousandsSeparator();
  const auto needed = static_cast<int32_t>(separator.size() + 1);
  if (cchData == 0) return needed;
  if (!lpLCData || cchData < needed) return 0;
  std::memcpy(lpLCData, separator.c_str(), separator.size() + 1);
  return needed;
}

}  // namespace qv
