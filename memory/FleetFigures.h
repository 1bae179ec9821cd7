#pragma once
// A fleet's memory at one moment, as values: one row of figures per machine, and what went wrong in
// words. A figure a machine did not give is empty, never 0.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qv {

struct MachineFigures {
  std::string instance;                  // the machine as its scrape target names it ("host:9100")
  std::optional<double> load;            // share of physical memory in use, 0 to 1
  std::optional<double> availableBytes;  // available for new work without swapping
  std::optional<double> pressure;        // share of time some task waited for memory, 0 to 1
  std::optional<double> swapUsedBytes;   // swap in use
  std::string problem;                   // why this machine gave no figures this time, empty when it
                                         // did; figures beside a problem are its last ones

  bool operator==(const MachineFigures&) const = default;
};

struct FleetSnapshot {
  std::vector<MachineFigures> machines;  // in no particular order
  std::string error;                     // why the fleet could not be read at all, empty when it could
  std::vector<std::string> warnings;     // what the server said besides the figures

  bool operator==(const FleetSnapshot&) const = default;
};

// What gives fleet snapshots: a query server, or a plain list of exporters. Reading a fleet takes the
// network, so a refresh only starts one; the snapshot arrives later from the event loop.
class FleetSource {
 public:
  virtual ~FleetSource();
  using Done = std::function<void(FleetSnapshot)>;
  // Starts a refresh; done runs once, later, unless the source is destroyed first. A refresh asked
  // for while one is under way is ignored, so a slow server never piles up requests.
  virtual void refresh(Done done) = 0;
  // The fleet in words, for a window's title: the server's address, or how many exporters.
  virtual std::string describe() const = 0;
};

}  // namespace qv
