#pragma once
// The instant queries that read a whole fleet, one per figure, and how their answers join into one
// row per machine (by the instance label).
#include <array>
#include <string>
#include <string_view>

#include "memory/FleetFigures.h"
#include "runtime/qt_fleet/PrometheusReply.h"

namespace qv {

enum class FleetFigure { Up, Load, Available, Pressure, SwapUsed };
inline constexpr size_t FleetFigureCount = 5;

// The query of a figure for the targets of job: `up` lists every target, reachable or not, so that a
// machine whose exporter is down still has its row.
std::string fleetQuery(FleetFigure figure, std::string_view job);

// One row per instance named by any answer, a figure taken from the answer of its query; a NaN or
// infinite value is a figure the server could not work out, and stays empty. The first failed
// answer's error is the snapshot's; the warnings of all are kept, each once.
FleetSnapshot joinFleet(const std::array<InstantReply, FleetFigureCount>& replies);

}  // namespace qv
