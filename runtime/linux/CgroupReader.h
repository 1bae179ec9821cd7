#pragma once
// The memory cgroup a process runs in, on cgroup v1 (the memory controller's own hierarchy) or v2
// (the unified one, where it holds the memory controller), found through /proc/PID/cgroup and the
// mount points of /proc/PID/mountinfo, and its figures: usage, the tightest limits on the path to
// the root, file cache, events and pressure.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "memory/MemoryDetails.h"
#include "runtime/linux/ProcFile.h"

namespace qv {

// Where a memory cgroup is: its version, its path in the hierarchy, the folder of its files and the
// folder of the hierarchy's mount (the highest the walk to the root may go).
struct CgroupLocation {
  CgroupVersion version = CgroupVersion::V2;
  std::string path;
  std::string folder;
  std::string mountFolder;

  bool operator==(const CgroupLocation&) const = default;
};

// The memory cgroup of the texts of /proc/PID/cgroup and /proc/PID/mountinfo: the v1 "memory"
// controller's line where a v1 memory hierarchy is mounted, else the v2 "0::" line where the v2
// hierarchy holds the memory controller (its root's cgroup.controllers, read under sysRoot). Mount
// points under /sys are taken under sysRoot. Empty where neither is there.
std::optional<CgroupLocation> memoryCgroupOf(std::string_view cgroupText, std::string_view mountinfoText,
                                             const std::string& sysRoot);

// What the parts of a cgroup reading cost: the limit figures alone (the container rule, every
// sample) or everything (the details window).
enum class CgroupReading { Limits, Everything };

// The cgroup's files as they are read: each opened afresh, or (kept) held open and read again from
// the start, which spares a refresh the opens and closes.
class CgroupFiles {
 public:
  explicit CgroupFiles(bool kept = false) : m_kept(kept) {}
  // The file's whole text, valid until the next read; empty where it cannot be read.
  std::optional<std::string_view> read(const std::string& path);
  // Closes every file held open (the cgroup moved).
  void forget() { m_open.clear(); }

 private:
  bool m_kept;
  std::string m_text;
  std::vector<std::unique_ptr<ProcFile>> m_open;
};

// The figures of the cgroup at location. A limit of "max" (v2) or near 2^63 (v1) is none.
CgroupDetails cgroupDetailsAt(const CgroupLocation& location, CgroupReading reading);
CgroupDetails cgroupDetailsAt(const CgroupLocation& location, CgroupReading reading, CgroupFiles& files);

// A limit file's text: its bytes, or empty for "max", v1's unlimited figure (2^62 and above) and
// garbled text.
std::optional<uint64_t> cgroupLimitOf(std::string_view text, CgroupVersion version);

// v2 memory.events ("oom 1\noom_kill 1\n..."); v1 memory.oom_control gives oom_kill alone.
CgroupEvents cgroupEventsOf(std::string_view text, CgroupVersion version);

// The memory cgroup of the process procPid ("self" or a number) under the given roots, and its figures.
std::optional<CgroupDetails> readMemoryCgroup(const std::string& procRoot, const std::string& sysRoot,
                                              const std::string& procPid, CgroupReading reading);

// The memory cgroup of this process, read again and again: /proc/self/cgroup is read each time (a
// process may be moved), mountinfo and the mount points only when that changed.
class MemoryCgroupReader {
 public:
  MemoryCgroupReader(std::string procRoot, std::string sysRoot);
  std::optional<CgroupDetails> read(CgroupReading reading);

 private:
  std::string m_procRoot;
  std::string m_sysRoot;
  ProcFile m_cgroup;
  CgroupFiles m_files{true};
  std::string m_lastCgroupText;
  bool m_located = false;
  std::optional<CgroupLocation> m_location;
};

}  // namespace qv
