#include "ContainerLimitTip.h"

#include <algorithm>
#include <limits>

namespace qv {

namespace {
int64_t asFigure(uint64_t bytes) {
  return static_cast<int64_t>(std::min<uint64_t>(bytes, std::numeric_limits<int64_t>::max()));
}
}  // namespace

std::string withContainerLimit(std::string tip, mem::Slot slot, const std::optional<ContainerLimit>& limit,
                               const NumberFormat& format) {
  const bool physical = slot == mem::AvailPhys || slot == mem::TotalPhys || slot == mem::UsedPhys ||
                        slot == mem::MemoryLoad || slot == mem::PhysLoad;
  if (!physical || !limit) return tip;
  const std::string where = limit->cgroupPath.empty() ? std::string("this cgroup") : limit->cgroupPath;
  tip += "\nWithin the limit of " + binaryAmount(asFigure(limit->limit), format) + " that " + limit->setting +
         " sets on " + where + "; the machine has " + binaryAmount(asFigure(limit->machineTotal), format);
  return tip;
}

}  // namespace qv
