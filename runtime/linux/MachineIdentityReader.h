#pragma once
// What the machine is: the processor's model name and how many processors /proc/cpuinfo lists, the
// kernel release, and the distribution's PRETTY_NAME (etc/os-release, else usr/lib/os-release).
#include <string>
#include <string_view>

#include "memory/MemoryDetails.h"

namespace qv {

// The first "model name" of cpuinfo's text and the number of its "processor" lines.
void cpuInfoOf(std::string_view cpuinfo, MachineIdentity& identity);

// The value of PRETTY_NAME in os-release's text, its quotes and escapes undone; empty without it.
std::optional<std::string> prettyNameOf(std::string_view osRelease);

// procRoot holds cpuinfo and sys/kernel/osrelease; fileRoot is the root folder under which
// etc/os-release is found ("" for the machine's own).
MachineIdentity readMachineIdentity(const std::string& procRoot, const std::string& fileRoot);

}  // namespace qv
