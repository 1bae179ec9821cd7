#pragma once
// What tells that a machine is short of memory, as values: the kernel's out-of-memory kills (its
// counters, what its log says of each, the user's apps whose cgroups counted one, the user's
// processes as they stood) and the memory pressure; and the interface of what gives them. Each
// figure is empty where the machine does not give it, never 0.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv {

// The kernel's counters of out-of-memory kills, each from the start of what it counts.
struct KillCounts {
  std::optional<int64_t> system;       // oom_kill of /proc/vmstat: every kill on the machine
  std::optional<int64_t> userService;  // oom_kill of the user's own service manager's cgroup (v2)
  std::optional<int64_t> ownCgroup;    // oom_kill of the monitor's own memory cgroup (v1)
  bool operator==(const KillCounts&) const = default;
};

// One kill as the kernel's log tells it.
struct LoggedKill {
  int64_t pid = 0;
  std::string name;                    // the process's command name
  std::optional<int64_t> usedBytes;    // its resident memory when it was ended
  bool operator==(const LoggedKill&) const = default;
};

// An app unit of the user's (a scope or service under the user's service manager) and the kills its
// cgroup counted.
struct UnitKills {
  std::string unit;  // "app-gnome-org.example.Viewer-4242.scope"
  int64_t kills = 0;
  bool operator==(const UnitKills&) const = default;
};

// One of the user's processes as it stood at a look.
struct ProcessFootprint {
  int64_t pid = 0;
  std::string name;
  int64_t residentBytes = 0;
  bool operator==(const ProcessFootprint&) const = default;
};

class MemoryStrainSource {
 public:
  virtual ~MemoryStrainSource();
  virtual KillCounts killCounts() = 0;
  // Whether the kernel's log can be read here (the kernel may keep it from other users than root).
  virtual bool kernelLogReadable() = 0;
  // The kills the log told since the last call (the first call starts at the log's end).
  virtual std::vector<LoggedKill> newLoggedKills() = 0;
  // The user's app units and the kills each counted; empty where the machine keeps no such count.
  virtual std::vector<UnitKills> appUnitKills() = 0;
  // The user's own processes as they stand: the atMost largest by resident size, largest first.
  virtual std::vector<ProcessFootprint> userProcesses(size_t atMost) = 0;
  // The name that the desktop entry of this application id gives, where one is installed.
  virtual std::optional<std::string> desktopEntryName(const std::string& appId) = 0;
  // Descriptors that become readable when a kill may have happened, each to be drained once it has;
  // opened at the first call. Empty where the machine gives none.
  virtual std::vector<int> wakeDescriptors() = 0;
  // Empties a readable descriptor; whether what it held may tell of a kill (a kernel log's record of
  // anything else does not).
  virtual bool drain(int fd) = 0;
  // The share of the last 10 seconds in which some task waited for memory, in percent.
  virtual std::optional<double> pressureSomeAvg10() = 0;
};

}  // namespace qv
