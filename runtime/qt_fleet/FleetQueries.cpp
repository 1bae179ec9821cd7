#include "runtime/qt_fleet/FleetQueries.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace qv {

namespace {

// A label value inside a PromQL string: the job name comes from the settings file.
std::string quoted(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out + '"';
}

std::optional<double> figure(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace

std::string fleetQuery(FleetFigure figure, std::string_view job) {
  const std::string sel = "{job=" + quoted(job) + "}";
  switch (figure) {
    case FleetFigure::Up: return "up" + sel;
    case FleetFigure::Load:
      return "1 - node_memory_MemAvailable_bytes" + sel + " / node_memory_MemTotal_bytes" + sel;
    case FleetFigure::Available: return "node_memory_MemAvailable_bytes" + sel;
    case FleetFigure::Pressure: return "rate(node_pressure_memory_waiting_seconds_total" + sel + "[1m])";
    case FleetFigure::SwapUsed: return "node_memory_SwapTotal_bytes" + sel + " - node_memory_SwapFree_bytes" + sel;
  }
  return {};
}

FleetSnapshot joinFleet(const std::array<InstantReply, FleetFigureCount>& replies) {
  FleetSnapshot snap;
  for (const InstantReply& r : replies) {
    if (!r.ok() && snap.error.empty()) snap.error = r.error;
    for (const std::string& w : r.warnings)
      if (std::find(snap.warnings.begin(), snap.warnings.end(), w) == snap.warnings.end()) snap.warnings.push_back(w);
  }
  if (!snap.error.empty()) return snap;

  std::unordered_map<std::string, size_t> row;
  auto at = [&](const std::string& instance) -> MachineFigures& {
    auto [it, added] = row.try_emplace(instance, snap.machines.size());
    if (added) snap.machines.push_back(MachineFigures{instance, {}, {}, {}, {}, {}});
    return snap.machines[it->second];
  };
  for (size_t f = 0; f < FleetFigureCount; ++f) {
    for (const auto& [instance, value] : replies[f].points) {
      MachineFigures& m = at(instance);
      switch (static_cast<FleetFigure>(f)) {
        case FleetFigure::Up:
          if (value != 1) m.problem = "not reachable: the server's last scrape of it failed";
          break;
        case FleetFigure::Load: m.load = figure(value); break;
        case FleetFigure::Available: m.availableBytes = figure(value); break;
        case FleetFigure::Pressure: m.pressure = figure(value); break;
        case FleetFigure::SwapUsed: m.swapUsedBytes = figure(value); break;
      }
    }
  }
  // A target the server reaches that serves no memory figures says so rather than showing blanks.
  for (MachineFigures& m : snap.machines)
    if (m.problem.empty() && !m.load && !m.availableBytes && !m.swapUsedBytes) m.problem = "no memory figures";
  return snap;
}

}  // namespace qv
