#pragma once
// The rows of the details window's process list: the processes that use the most memory, those of
// one desktop app (its cgroup scope gives the app id) gathered into one row named after the app.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "memory/MemoryDetails.h"

namespace qv {

struct ProcessRow {
  std::string name;              // the app's name, or the process's own
  std::vector<int> pids;         // the processes of the row, largest first
  uint64_t rss = 0;              // their resident sizes added, bytes
  std::optional<uint64_t> pss;   // their proportional shares added; empty unless every one gave it
  bool operator==(const ProcessRow&) const = default;
};

// The app's name for an app id ("org.example.Viewer" -> "Image Viewer"), empty where no desktop
// entry names it.
using AppNamer = std::function<std::optional<std::string>(const std::string& appId)>;

// Rows of the processes given (largest first), at most maxRows: the processes of one app make one
// row where the app is known, at the place of its largest; the others one row each. A row's name is
// the app's name where appName knows it, else the app id, else the process's name.
std::vector<ProcessRow> processRows(const std::vector<ProcessMemory>& processes, const AppNamer& appName,
                                    std::size_t maxRows = 10);

}  // namespace qv
