// Fuzz target of the readers of the kernel's text files: the first byte picks a reader, the rest is
// the file's text (for the cgroup finder, the cgroup text and mountinfo apart at the first NUL). No
// reader may crash, and what each gives must keep its own rules: the physical parts stack to no more
// than total and used and available make it up, pressure averages stay within 0..100, a cgroup's
// folder lies under its mount, an app id is one name, a decoded path is never longer than its text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "runtime/linux/CgroupReader.h"
#include "runtime/linux/KernelText.h"
#include "runtime/linux/MachineIdentityReader.h"
#include "runtime/linux/MeminfoDetails.h"
#include "runtime/linux/PressureText.h"
#include "runtime/linux/ProcessScan.h"
#include "runtime/linux/SwapReaders.h"

namespace {

void check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

void checkPressure(const qv::Pressure& pressure) {
  for (const auto& line : {pressure.some, pressure.full}) {
    if (!line) continue;
    for (const double avg : {line->avg10, line->avg60, line->avg300}) check(avg >= 0 && avg <= 100, "pressure within 0..100");
  }
}

void checkPhysical(const qv::PhysicalBreakdown& p) {
  if (p.available) check(p.total && *p.available <= *p.total && p.used && *p.used + *p.available == *p.total,
                         "used and available make up total");
  uint64_t sum = 0;
  for (const auto& part : {p.free, p.reclaimable, p.shared, p.kernel, p.applications}) {
    if (!part) continue;
    check(p.total.has_value(), "a part without a total");
    check(*part <= *p.total - sum, "the parts stack to no more than total");
    sum += *part;
  }
  if (p.applications) check(sum == *p.total, "all parts make up total");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (data[0] % 12) {
    case 0: {
      const auto arc = qv::arcSizeOf(text);
      checkPhysical(qv::meminfoDetailsOf(text, arc).physical);
      checkPhysical(qv::meminfoDetailsOf(text, uint64_t{1} << 40).physical);
      break;
    }
    case 1:
      for (const auto& device : qv::swapDevicesOf(text))
        check(device.name.size() <= text.size(), "a device's name within its text");
      break;
    case 2:
      checkPressure(qv::pressureOf(text));
      break;
    case 3:
      (void)qv::vmCountersOf(text);
      break;
    case 4: {
      const size_t nul = text.find('\0');
      const auto cgroup = text.substr(0, nul);
      const auto mountinfo = nul == std::string_view::npos ? std::string_view{} : text.substr(nul + 1);
      if (const auto location = qv::memoryCgroupOf(cgroup, mountinfo, "/nonexistent-sys")) {
        check(location->folder.compare(0, location->mountFolder.size(), location->mountFolder) == 0,
              "the cgroup's folder under its mount");
        check(!location->path.empty() && location->path.front() == '/', "a cgroup path from the root");
      }
      break;
    }
    case 5:
      (void)qv::cgroupLimitOf(text, qv::CgroupVersion::V1);
      (void)qv::cgroupLimitOf(text, qv::CgroupVersion::V2);
      break;
    case 6:
      (void)qv::cgroupEventsOf(text, qv::CgroupVersion::V1);
      (void)qv::cgroupEventsOf(text, qv::CgroupVersion::V2);
      break;
    case 7:
      (void)qv::statmResidentPages(text);
      break;
    case 8: {
      const auto app = qv::appOfCgroupPath(text);
      check(app.find('/') == std::string::npos, "an app id is one name");
      (void)qv::appOfCgroupPath(qv::unitPathOf(text));
      break;
    }
    case 9: {
      qv::MachineIdentity identity;
      qv::cpuInfoOf(text, identity);
      if (identity.cpuModel) check(identity.cpuModel->size() <= text.size(), "a model name within its text");
      break;
    }
    case 10:
      if (const auto name = qv::prettyNameOf(text)) check(!name->empty() && name->size() <= text.size(), "a name within its text");
      break;
    default:
      check(qv::unescapedPath(text).size() <= text.size(), "a decoded path no longer than its text");
      (void)qv::keyedValue(text, "oom_kill");
      (void)qv::wholeNumber(text);
      break;
  }
  return 0;
}
