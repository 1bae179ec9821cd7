#pragma once
// The processes that use the most memory: one pass over /proc/*/statm (the resident size), then,
// for the few largest only, the name (comm), the owner and the desktop app (the cgroup's scope). A
// process that goes away during the pass is left out. The buffers are kept from one pass to the next.
//
// An open and a close cost more than the read itself, so each process's statm stays open from one
// pass to the next while the process lives (the soft limit of open files is raised for them where
// it is too low, keeping 512 free); a scan that is no longer shown should be destroyed or its files
// closed.
//
// The proportional share (smaps_rollup) costs the kernel a walk of the process's whole page table,
// some 20 to 40 us a megabyte resident: ten large processes would cost tens of milliseconds a pass,
// and a browser of 2 GiB alone as much. So a pass reads it for one process of the list at most (one
// not yet read first, else the next in turn), and only once a credit of 64 MiB of resident memory
// a pass covers that process's resident size; the others keep the figure of their last reading. The
// shares cost a millisecond or two a pass on average, and a 2 GiB process's share is some 32 passes
// old at most; one above 8 GiB resident gets none. A process that is not the user's own gives none.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "memory/MemoryDetails.h"

namespace qv {

class ProcessScan {
 public:
  // pageSize turns statm's pages into bytes; 0 asks the system.
  explicit ProcessScan(std::string procRoot, uint64_t pageSize = 0);
  ~ProcessScan();
  ProcessScan(const ProcessScan&) = delete;
  ProcessScan& operator=(const ProcessScan&) = delete;
  // The count largest by resident size (none with nothing resident).
  ProcessList scan(size_t count = 10);
  // Closes the statm files kept open; the next scan opens them again.
  void closeFiles();
  // How many statm files are open between passes.
  size_t filesOpen() const { return m_statm.size(); }

 private:
  struct OpenStatm {
    int pid;
    int fd;
  };
  static size_t filesToKeep(size_t processes);
  std::optional<uint64_t> residentPages(int dir, int pid, std::vector<OpenStatm>& kept, size_t keepAtMost);
  void readShares(int dir, std::vector<ProcessMemory>& top);
  struct Resident {
    int pid;
    uint64_t pages;
  };
  std::string m_root;
  uint64_t m_pageSize;
  struct Share {
    int pid;
    uint64_t pss;
  };
  std::vector<Resident> m_resident;
  std::vector<OpenStatm> m_statm;    // the files kept open, by pid
  std::vector<OpenStatm> m_keptNow;  // those of the pass under way
  size_t m_lastCounted = 0;
  std::vector<Share> m_shares;  // the last proportional shares read, of the last list's processes
  size_t m_nextShare = 0;       // where in the list the turn of reading shares is
  static constexpr uint64_t kShareCreditPerPass = uint64_t{64} << 20;
  static constexpr uint64_t kShareCreditMost = uint64_t{8} << 30;
  uint64_t m_shareCredit = 0;   // resident bytes whose share may be read, grown each pass
  std::string m_buffer;
};

// The second field of statm's text, resident pages; empty where garbled.
std::optional<uint64_t> statmResidentPages(std::string_view statm);

// The desktop app a cgroup path belongs to, as the id of its desktop entry without ".desktop": the
// scope or service a desktop starts an app in ("app-gnome-org.example.Viewer-4242.scope",
// "app-org.example.Viewer@123.service" give "org.example.Viewer"; "snap.x.y-<id>.scope" gives
// "x_y"), from the innermost such part of the path; empty outside one.
std::string appOfCgroupPath(std::string_view path);

// The path of a /proc/PID/cgroup text that names the desktop's units: the v2 "0::" line, else v1's
// "name=systemd" one.
std::string_view unitPathOf(std::string_view cgroupText);

}  // namespace qv
