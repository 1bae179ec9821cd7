#pragma once
// One reading of a machine's memory, as a value: the figures in bytes and the load in percent, each
// empty where the source could not give it. A figure that is not known is empty, never 0.
#include <cstdint>
#include <optional>

#include "memory/ContainerLimit.h"

namespace qv {

struct MemorySample {
  // Physical memory.
  std::optional<uint64_t> totalPhys;      // installed and usable, bytes
  std::optional<uint64_t> availPhys;      // available for new work without swapping, bytes; at most totalPhys
  // The paging file (swap).
  std::optional<uint64_t> totalPageFile;  // bytes
  std::optional<uint64_t> availPageFile;  // free, bytes; at most totalPageFile
  // The user address space of the process that took the sample; empty in a sample of the system's
  // figures alone (SampleScope::System).
  std::optional<uint64_t> totalVirtual;   // bytes
  std::optional<uint64_t> availVirtual;   // not yet mapped, bytes; at most totalVirtual
  // The share of physical memory in use, in whole percent (0 to 100), as the source works it out
  // from its own figures; empty where they do not give it.
  std::optional<uint64_t> memoryLoad;
  // Set where the physical figures above follow a cgroup's limit rather than the machine's memory.
  std::optional<ContainerLimit> limitedBy{};  // braces: older aggregate initialisations stay complete

  bool operator==(const MemorySample&) const = default;
};

}  // namespace qv
