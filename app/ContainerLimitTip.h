#pragma once
// Inside a container the physical figures follow the cgroup's limit (ContainerLimit.h); their tips
// say so, so that nobody takes the container's memory for the machine's.
#include <optional>
#include <string>

#include "FigureText.h"
#include "MonitorState.h"
#include "memory/ContainerLimit.h"

namespace qv {

// tip, with a line added for the figures built on physical memory (free, total and used physical,
// the total and physical loads) when the sample's figures follow a limit: "Within the limit of
// 2.0 GiB that memory.max sets on /docker/4f2a; the machine has 23.5 GiB". Other figures and
// samples outside a container keep tip as it is.
std::string withContainerLimit(std::string tip, mem::Slot slot, const std::optional<ContainerLimit>& limit,
                               const NumberFormat& format = figureFormat());

}  // namespace qv
