#pragma once
// The cgroup limit a sample's physical figures follow inside a container: when the tightest memory
// limit on the process's cgroup path is below the machine's memory, total is that limit and
// available what the cgroup may still take, and the sample says so with this value.
#include <cstdint>
#include <string>

namespace qv {

struct ContainerLimit {
  uint64_t limit = 0;         // the limit in bytes: the sample's total
  std::string cgroupPath;     // the cgroup that sets it, in its hierarchy ("/docker/4f2a...")
  std::string setting;        // the file that holds it: "memory.max", "memory.high", "memory.limit_in_bytes"
  uint64_t machineTotal = 0;  // the machine's own MemTotal, bytes

  bool operator==(const ContainerLimit&) const = default;
};

}  // namespace qv
