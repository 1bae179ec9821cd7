#pragma once
// Swap by kind: the devices of /proc/swaps (partitions and files on disk, zram devices in memory)
// and the zram devices of /sys/block with their original and compressed sizes.
#include <string>
#include <string_view>
#include <vector>

#include "memory/MemoryDetails.h"

namespace qv {

// The devices of /proc/swaps's text (a header line, then one line a device; sizes in KiB). A line
// that is garbled is left out; a /dev/zram* device is zram whatever its type says.
std::vector<SwapDevice> swapDevicesOf(std::string_view swaps);

// The zram device of one /sys/block/zramN folder: mm_stat where the kernel has it (4.2 on), else the
// older one-figure files; disksize. name is the folder's own name.
ZramDevice zramDeviceIn(const std::string& folder, std::string name);

// Every /sys/block/zram* device under sysRoot, in name order; none where there is no zram.
std::vector<ZramDevice> zramDevices(const std::string& sysRoot);

}  // namespace qv
