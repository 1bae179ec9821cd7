#include "remote/NodeScrape.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "remote/Exposition.h"
#include "runtime/forms/Numbers.h"

namespace qv {

namespace {

// A byte gauge as a size: whole, finite and within 64 bits, else not a figure.
std::optional<uint64_t> bytesOf(double v) {
  const double whole = std::round(v);
  if (!std::isfinite(whole) || whole < 0 || whole >= 18446744073709551616.0) return std::nullopt;
  return static_cast<uint64_t>(whole);
}

std::optional<uint64_t> freeUnder(const std::optional<uint64_t>& free, const std::optional<uint64_t>& total) {
  if (!free || !total) return std::nullopt;
  return std::min(*free, *total);
}

}  // namespace

NodeScrape readNodeScrape(std::string_view text) {
  std::optional<uint64_t> memTotal, memAvailable, swapTotal, swapFree, commitLimit, committed;
  NodeFigures f;
  bool unameSeen = false;
  const auto error = exposition::parse(text, [&](const exposition::Sample& s) {
    if (!s.name.starts_with("node_")) return;
    const std::string_view n = s.name.substr(5);
    if (n.starts_with("memory_")) {
      const std::string_view m = n.substr(7);
      if (m == "MemTotal_bytes") memTotal = bytesOf(s.value);
      else if (m == "MemAvailable_bytes") memAvailable = bytesOf(s.value);
      else if (m == "SwapTotal_bytes") swapTotal = bytesOf(s.value);
      else if (m == "SwapFree_bytes") swapFree = bytesOf(s.value);
      else if (m == "CommitLimit_bytes") commitLimit = bytesOf(s.value);
      else if (m == "Committed_AS_bytes") committed = bytesOf(s.value);
    } else if (n == "pressure_memory_waiting_seconds_total") {
      if (std::isfinite(s.value)) f.pressureWaiting = s.value;
    } else if (n == "pressure_memory_stalled_seconds_total") {
      if (std::isfinite(s.value)) f.pressureStalled = s.value;
    } else if (n == "time_seconds") {
      if (std::isfinite(s.value)) f.time = s.value;
    } else if (n == "uname_info" && !unameSeen) {
      unameSeen = true;
      f.identity.nodename = s.label("nodename").value_or("");
      f.identity.sysname = s.label("sysname").value_or("");
      f.identity.release = s.label("release").value_or("");
      f.identity.version = s.label("version").value_or("");
      f.identity.machine = s.label("machine").value_or("");
    } else if (n == "os_info" && f.identity.osName.empty()) {
      f.identity.osName = s.label("pretty_name").value_or("");
    }
  });
  if (error) return {std::nullopt, "malformed reply, line " + std::to_string(error->line) + ": " + error->message};
  // A scrape always has the meminfo collector's total when it has any memory figure at all.
  if (!memTotal) return {std::nullopt, "no memory figures in the reply (no node_memory_MemTotal_bytes)"};

  MemorySample& sample = f.sample;
  sample.totalPhys = memTotal;
  sample.availPhys = freeUnder(memAvailable, memTotal);
  sample.totalPageFile = swapTotal;
  sample.availPageFile = freeUnder(swapFree, swapTotal);
  if (commitLimit && committed) {
    sample.totalVirtual = commitLimit;
    // Overcommitted, nothing is left under the limit.
    sample.availVirtual = *commitLimit > *committed ? *commitLimit - *committed : 0;
  }
  if (sample.availPhys)
    sample.memoryLoad = percentHalfEven(*sample.totalPhys - *sample.availPhys, *sample.totalPhys);
  return {std::move(f), {}};
}

}  // namespace qv
