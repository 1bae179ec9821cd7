#pragma once
// The memory samples of the machine we run on: one read of /proc/meminfo per sample, and of
// /proc/self/statm when the virtual figures are asked for, through the machine's facts (SystemFacts.h),
// which a test may replace. Inside a container the physical figures follow the cgroup's limit
// (ContainerRule.h), for which the cgroup's limit files are read with each sample.
#include "memory/MemorySource.h"
#include "runtime/linux/SystemFacts.h"

namespace qv {

// A sample of figures as the host reported them. A free figure above its total is taken at the
// total (some container views report more free than there is), so no load comes out below 0; the
// free virtual space is the address space less the mapped size, 0 at the least; the load is the
// share of physical memory not available, in whole percent, halves to even.
MemorySample sampleOf(const MemoryFacts& facts);

class LocalMemorySource final : public MemorySource {
 public:
  MemorySample sample(SampleScope scope) override;
};

// The source of the monitor's figures when no other is given.
MemorySource& localMemorySource();

}  // namespace qv
