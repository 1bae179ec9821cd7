#pragma once
// The out-of-memory killer's line in the kernel's log, as /dev/kmsg gives each record
// ("6,1234,5678,-;Out of memory: Killed process 4242 (imageview) total-vm:..kB, anon-rss:..kB,
// file-rss:..kB, shmem-rss:..kB, UID:1000 ..."), the cgroup's own killer's line too
// ("Memory cgroup out of memory: Killed process ...").
#include <optional>
#include <string_view>

#include "memory/MemoryStrain.h"

namespace qv {

// The kill a record tells, or nothing for any other record. The memory it used is its resident
// sizes added up (anonymous, file and shared), where the line gives them.
std::optional<LoggedKill> kernelLogKill(std::string_view record);

}  // namespace qv
