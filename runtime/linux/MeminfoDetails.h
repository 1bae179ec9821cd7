#pragma once
// The physical breakdown, the commit charge and zswap, from one read of /proc/meminfo, and the ZFS
// ARC's size from /proc/spl/kstat/zfs/arcstats.
#include <optional>
#include <string_view>

#include "memory/MemoryDetails.h"

namespace qv {

struct MeminfoDetails {
  PhysicalBreakdown physical;
  CommitCharge commit;
  ZswapFigures zswap;
};

// The figures of meminfo's text. The ARC's size, where ZFS is loaded, counts as reclaimable: the
// kernel counts its pages as used, so it comes off the applications' part (and off the kernel's,
// should that be too small). The parts are taken from total in the order free, reclaimable, shared,
// kernel, so that garbled figures still stack to total; a part whose fields are missing is empty,
// and then so is applications.
MeminfoDetails meminfoDetailsOf(std::string_view meminfo, std::optional<uint64_t> zfsArcSize);

// The "size" row of arcstats (name, type, data), bytes; empty where missing or garbled.
std::optional<uint64_t> arcSizeOf(std::string_view arcstats);

}  // namespace qv
