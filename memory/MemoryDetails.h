#pragma once
// What a machine's memory is doing beyond the sample's few figures: the physical memory broken
// down, the commit charge, swap by kind, pressure, the kernel's counters, the memory cgroup the
// monitor runs in, the processes that use the most, and what the machine is. Plain values; every
// figure the kernel may not give is an empty optional, never 0.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv {

// Physical memory in bytes. The parts free, reclaimable, shared, kernel and applications do not
// overlap and add up to total, so they stack into one bar; used and available are the kernel's own
// view (used = total - available) and cut across them.
struct PhysicalBreakdown {
  std::optional<uint64_t> total;         // MemTotal
  std::optional<uint64_t> available;     // MemAvailable, else MemFree + Buffers + Cached; at most total
  std::optional<uint64_t> used;          // total - available
  std::optional<uint64_t> free;          // MemFree: not used for anything
  std::optional<uint64_t> reclaimable;   // Buffers + Cached - Shmem + SReclaimable, and the ZFS ARC
  std::optional<uint64_t> shared;        // Shmem: tmpfs and shared anonymous memory
  std::optional<uint64_t> kernel;        // SUnreclaim + PageTables + KernelStack
  std::optional<uint64_t> applications;  // what is left of total: the processes' own memory
  std::optional<uint64_t> zfsArc;        // the ZFS ARC's size, counted in reclaimable; empty without ZFS

  bool operator==(const PhysicalBreakdown&) const = default;
};

// The commit charge: what the processes were promised, and the limit strict overcommit would hold
// it to. The figure a Linux user means by "virtual memory".
struct CommitCharge {
  std::optional<uint64_t> committed;  // Committed_AS, bytes
  std::optional<uint64_t> limit;      // CommitLimit, bytes

  bool operator==(const CommitCharge&) const = default;
};

// The compressed cache in front of swap; both empty on a kernel without it.
struct ZswapFigures {
  std::optional<uint64_t> poolSize;    // Zswap: memory the compressed pool takes, bytes
  std::optional<uint64_t> storedSize;  // Zswapped: the original size of the pages it holds, bytes

  bool operator==(const ZswapFigures&) const = default;
};

enum class SwapKind {
  Partition,  // a disk partition or other block device
  File,       // a file on a file system
  Zram,       // a compressed block device in memory (/dev/zram*), not disk
};

// One line of /proc/swaps.
struct SwapDevice {
  std::string name;            // the path as the kernel gives it, escapes decoded
  SwapKind kind = SwapKind::Partition;
  uint64_t size = 0;           // bytes
  uint64_t used = 0;           // bytes
  int priority = 0;

  bool operator==(const SwapDevice&) const = default;
};

// One zram device, from /sys/block/zramN/mm_stat and disksize.
struct ZramDevice {
  std::string name;                         // "zram0"
  std::optional<uint64_t> diskSize;         // disksize: the most it may hold uncompressed, bytes
  std::optional<uint64_t> originalSize;     // orig_data_size: what it holds, uncompressed, bytes
  std::optional<uint64_t> compressedSize;   // compr_data_size: that compressed, bytes
  std::optional<uint64_t> memoryUsed;       // mem_used_total: memory it takes, overhead included, bytes

  bool operator==(const ZramDevice&) const = default;
};

// The original size over the compressed size ("3.1 : 1"); empty where either is unknown or nothing
// is compressed.
std::optional<double> compressionRatio(const ZramDevice& device);

struct SwapDetails {
  std::optional<std::vector<SwapDevice>> devices;  // empty when /proc/swaps cannot be read
  std::vector<ZramDevice> zram;                    // every zram device, in use as swap or not
  ZswapFigures zswap;

  bool operator==(const SwapDetails&) const = default;
};

// One line of a pressure file: the share of time some (or all) tasks stalled on memory, in percent
// over the last 10, 60 and 300 seconds, and the total stall time.
struct PressureLine {
  double avg10 = 0;
  double avg60 = 0;
  double avg300 = 0;
  uint64_t totalMicroseconds = 0;

  bool operator==(const PressureLine&) const = default;
};

// A pressure file (/proc/pressure/memory, a cgroup's memory.pressure). Each line is empty where the
// kernel has no pressure figures or the line cannot be read.
struct Pressure {
  std::optional<PressureLine> some;  // at least one task stalled
  std::optional<PressureLine> full;  // every non-idle task stalled at once

  bool operator==(const Pressure&) const = default;
};

// Counters of /proc/vmstat, since boot. A rate is two readings apart (counterRate).
struct VmCounters {
  std::optional<uint64_t> pswpin;   // pages swapped in
  std::optional<uint64_t> pswpout;  // pages swapped out
  std::optional<uint64_t> oomKill;  // processes the kernel's out-of-memory killer ended

  bool operator==(const VmCounters&) const = default;
};

// How fast a counter rose between two readings seconds apart, per second; empty where either reading
// is missing, the counter went back (a reset) or no time passed.
std::optional<double> counterRate(std::optional<uint64_t> before, std::optional<uint64_t> after, double seconds);

enum class CgroupVersion { V1, V2 };

// What a memory cgroup counted (v2 memory.events; v1 gives oom_kill alone, in memory.oom_control).
struct CgroupEvents {
  std::optional<uint64_t> oom;      // times the limit was reached and reclaim failed
  std::optional<uint64_t> oomKill;  // processes ended by the out-of-memory killer
  std::optional<uint64_t> max;      // times usage was about to go over memory.max
  std::optional<uint64_t> high;     // times usage went over memory.high and was throttled

  bool operator==(const CgroupEvents&) const = default;
};

// The memory cgroup a process runs in.
struct CgroupDetails {
  CgroupVersion version = CgroupVersion::V2;
  std::string path;                    // in its hierarchy, as /proc/PID/cgroup gives it: "/user.slice/..."
  std::string folder;                  // where its files are: the mount point joined with path
  std::optional<uint64_t> usage;       // memory.current (v2), memory.usage_in_bytes (v1), bytes
  std::optional<uint64_t> limit;       // the tightest hard limit on the path to the root; empty: none
  std::string limitPath;               // the cgroup that sets it, in the hierarchy; empty without one
  std::optional<uint64_t> high;        // the tightest memory.high on the path (v2); empty: none
  std::string highPath;                // the cgroup that sets it; empty without one
  std::optional<uint64_t> fileCache;   // memory.stat: file (v2), total_cache or cache (v1), bytes
  CgroupEvents events;
  Pressure pressure;                   // its own memory.pressure (v2)

  bool operator==(const CgroupDetails&) const = default;
};

// One process among those that use the most memory.
struct ProcessMemory {
  int pid = 0;
  std::string name;                // comm: the kernel's short name, at most 15 bytes
  uint64_t rss = 0;                // resident size, bytes
  std::optional<uint64_t> pss;     // proportional share, bytes, as of its last reading (one process a pass);
                                   // empty where smaps_rollup is not readable or not yet read
  std::optional<uint32_t> uid;     // the owner; empty where the process went away
  std::string app;                 // the desktop app id from its cgroup scope; empty outside one

  bool operator==(const ProcessMemory&) const = default;
};

struct ProcessList {
  std::vector<ProcessMemory> top;  // the largest by rss, largest first
  uint64_t counted = 0;            // the processes whose statm the pass read, kernel threads included

  bool operator==(const ProcessList&) const = default;
};

// What the machine is, for the identification lines' tooltips.
struct MachineIdentity {
  std::optional<std::string> cpuModel;       // the first "model name" of /proc/cpuinfo
  std::optional<uint32_t> processors;        // the processors /proc/cpuinfo lists
  std::optional<std::string> kernelRelease;  // /proc/sys/kernel/osrelease
  std::optional<std::string> prettyName;     // PRETTY_NAME of os-release

  bool operator==(const MachineIdentity&) const = default;
};

// The parts a caller asks for: a reading costs only what is asked.
enum DetailsPart : unsigned {
  PhysicalPart = 1u << 0,   // physical, commit, zswap (one read of meminfo)
  SwapPart = 1u << 1,       // /proc/swaps and the zram devices
  PressurePart = 1u << 2,   // /proc/pressure/memory
  CountersPart = 1u << 3,   // /proc/vmstat
  CgroupPart = 1u << 4,     // the memory cgroup
  ProcessesPart = 1u << 5,  // the pass over every process
  MachinePart = 1u << 6,    // cpuinfo, the kernel release, os-release
  AllParts = (1u << 7) - 1,
};

// One reading of what was asked; the parts not asked for keep their empty defaults.
struct MemoryDetails {
  PhysicalBreakdown physical;
  CommitCharge commit;
  SwapDetails swap;
  Pressure pressure;
  VmCounters counters;
  std::optional<CgroupDetails> cgroup;  // empty where the memory cgroup cannot be found
  ProcessList processes;
  MachineIdentity machine;

  bool operator==(const MemoryDetails&) const = default;
};

// Where details come from: the local machine, or a test's fixed figures.
class MemoryDetailsSource {
 public:
  virtual ~MemoryDetailsSource();
  // The figures of this moment, read afresh, for the parts asked (a DetailsPart mask).
  virtual MemoryDetails details(unsigned parts) = 0;
  // Nothing will be asked for a while (the details are not shown): let go of what is held open
  // for the next reading. The next reading opens it again.
  virtual void release() {}
};

}  // namespace qv
