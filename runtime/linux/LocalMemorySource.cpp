#include "LocalMemorySource.h"

#include <algorithm>

#include "runtime/forms/Numbers.h"
#include "runtime/linux/ContainerRule.h"

namespace qv {

namespace {
// A free figure is given only with its total, and never above it.
std::optional<uint64_t> freeOf(const std::optional<uint64_t>& free, const std::optional<uint64_t>& total) {
  if (!free) return std::nullopt;
  return std::min(*free, total.value_or(0));
}
}  // namespace

MemorySample sampleOf(const MemoryFacts& facts) {
  MemorySample sample;
  sample.totalPhys = facts.memTotal;
  sample.availPhys = freeOf(facts.memAvailable, facts.memTotal);
  sample.totalPageFile = facts.swapTotal;
  sample.availPageFile = freeOf(facts.swapFree, facts.swapTotal);
  if (facts.addressSpace != 0) sample.totalVirtual = facts.addressSpace;
  if (facts.mappedSize)
    sample.availVirtual = facts.addressSpace > *facts.mappedSize ? facts.addressSpace - *facts.mappedSize : 0;
  if (sample.totalPhys && sample.availPhys)
    sample.memoryLoad = percentHalfEven(*sample.totalPhys - *sample.availPhys, *sample.totalPhys);
  return sample;
}

MemorySample LocalMemorySource::sample(SampleScope scope) {
  const SystemFacts& machine = systemFacts();
  MemorySample sample;
  if (scope == SampleScope::System) {
    MemoryFacts facts = machine.systemMemory();
    facts.mappedSize.reset();
    facts.addressSpace = 0;
    sample = sampleOf(facts);
  } else {
    sample = sampleOf(machine.memory());
  }
  if (scope == SampleScope::SystemAndProcess || m_limitBinds.value_or(true)) {
    if (const auto cgroup = machine.memoryCgroup()) applyContainerLimit(sample, *cgroup);
    m_limitBinds = sample.limitedBy.has_value();
  }
  return sample;
}

MemorySource& localMemorySource() {
  static LocalMemorySource machine;
  return machine;
}

}  // namespace qv
