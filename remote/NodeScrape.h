#pragma once
// What a node exporter's scrape tells of its machine: the memory sample the monitor shows, the
// pressure counters, and the lines that say which machine it is.
#include <optional>
#include <string>
#include <string_view>

#include "memory/MemorySample.h"

namespace qv {

struct NodeIdentity {
  std::string nodename;  // node_uname_info's labels: the machine's name,
  std::string sysname;   // its kernel ("Linux"),
  std::string release;   // the kernel's release,
  std::string version;   // the kernel's build line,
  std::string machine;   // the hardware ("x86_64")
  std::string osName;    // node_os_info's pretty_name ("Debian GNU/Linux 12 (bookworm)")
  bool operator==(const NodeIdentity&) const = default;
};

struct NodeFigures {
  // Physical memory and swap from the meminfo gauges, the load worked out as the local source does.
  // The virtual pair is the machine's commit charge: the commit limit as the total, what is left
  // under it as free. A remote machine has no counterpart of the monitor process's own address
  // space, and its commit charge is the figure of virtual memory its owner reads.
  MemorySample sample;
  // The pressure counters, seconds since boot; a rate needs two scrapes.
  std::optional<double> pressureWaiting;  // node_pressure_memory_waiting_seconds_total
  std::optional<double> pressureStalled;  // node_pressure_memory_stalled_seconds_total
  std::optional<double> time;             // node_time_seconds: the machine's clock at the scrape
  NodeIdentity identity;
};

struct NodeScrape {
  std::optional<NodeFigures> figures;  // empty when the text is not a scrape with memory figures
  std::string error;                   // why, in words; empty with figures
};

// Reads a scrape of the text format. Malformed text, or a scrape without node_memory_MemTotal_bytes,
// gives an error instead of figures; a gauge that is not a finite size (negative, NaN, infinite)
// leaves its figure empty.
NodeScrape readNodeScrape(std::string_view text);

}  // namespace qv
