#include "runtime/linux/ContainerRule.h"

#include <algorithm>

#include "runtime/forms/Numbers.h"

namespace qv {

void applyContainerLimit(MemorySample& sample, const CgroupDetails& cgroup) {
  if (!sample.totalPhys || !cgroup.usage) return;
  const bool v2 = cgroup.version == CgroupVersion::V2;
  std::optional<uint64_t> bound = cgroup.limit;
  std::string path = cgroup.limitPath;
  std::string setting = v2 ? "memory.max" : "memory.limit_in_bytes";
  if (cgroup.high && (!bound || *cgroup.high < *bound)) {
    bound = cgroup.high;
    path = cgroup.highPath;
    setting = "memory.high";
  }
  if (!bound || *bound >= *sample.totalPhys) return;

  // The cgroup's page cache is charged to it but can be dropped.
  const uint64_t used = *cgroup.usage - std::min(*cgroup.usage, cgroup.fileCache.value_or(0));
  uint64_t available = *bound > used ? *bound - used : 0;
  if (sample.availPhys) available = std::min(available, *sample.availPhys);

  sample.limitedBy = ContainerLimit{*bound, std::move(path), std::move(setting), *sample.totalPhys};
  sample.totalPhys = *bound;
  sample.availPhys = available;
  sample.memoryLoad = percentHalfEven(*bound - available, *bound);
}

}  // namespace qv
