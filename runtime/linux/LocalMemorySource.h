#pragma once
// The memory samples of the machine we run on: one read of /proc/meminfo per sample, and of
// /proc/self/statm when the virtual figures are asked for, through the machine's facts (SystemFacts.h),
// which a test may replace. Inside a container the physical figures follow the cgroup's limit
// (ContainerRule.h), for which the cgroup's files are read at each refresh, and at the graph's steps
// too where a limit binds.
#include <optional>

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

 private:
  // Whether the last look at the memory cgroup found a limit below the machine's total; empty before
  // the first look. The refresh (the process's figures too) always looks; the graph's steps between
  // refreshes look only where a limit binds, so that a machine outside a container reads no cgroup
  // file ten times a second.
  std::optional<bool> m_limitBinds;
};

// The source of the monitor's figures when no other is given.
MemorySource& localMemorySource();

}  // namespace qv
