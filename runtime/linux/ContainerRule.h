#pragma once
// Inside a container the machine's figures are wrong in the reassuring direction: the processes may
// use no more than their cgroup's limit. When the tightest limit on the cgroup's path (memory.max or
// memory.high, whichever is lower) is below the machine's total, the sample's physical figures follow
// it: total is the limit, available is the limit less the cgroup's usage plus its file cache (a
// container's page cache can be dropped, so it is not "used"), never more than the machine's own
// available and never below 0, and the load is worked out from those two. Outside a container, or
// where the cgroup's figures are missing, the sample is left as it is.
#include "memory/MemoryDetails.h"
#include "memory/MemorySample.h"

namespace qv {

void applyContainerLimit(MemorySample& sample, const CgroupDetails& cgroup);

}  // namespace qv
