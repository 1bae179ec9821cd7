#pragma once
// Reads the memory figures of /proc/meminfo and the process's mapped size from /proc/self/statm
// (its first field, in pages; cheaper for the kernel to produce than /proc/self/status).
// The root folder is given, so tests read fixture folders; every read reads the files afresh, through
// files kept open (ProcFile.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/linux/ProcFile.h"
#include "runtime/linux/SystemFacts.h"

namespace qv {

class ProcMemoryReader {
 public:
  // pageSize converts statm's pages to bytes; 0 asks the system for its page size.
  explicit ProcMemoryReader(std::string root, uint64_t pageSize = 0);
  const std::string& root() const { return m_root; }
  // Figures in bytes; a missing file, field or unreadable number leaves its figure empty, and one too
// large for 64 bits is the largest 64-bit figure.
  // The address space is left at 0: it is not a /proc figure.
  MemoryFacts read() const;
  // The halves of read(): the system's figures of meminfo, and the process's size of statm.
  void readSystem(MemoryFacts& figures) const;
  void readMapped(MemoryFacts& figures) const;

 private:
  std::string m_root;
  uint64_t m_pageSize;
  mutable ProcFile m_meminfo;
  mutable ProcFile m_statm;
};

// The value of one "Name:   123 kB" line in the text of a /proc file, in bytes; empty when the field
// is missing or its number unreadable, the largest 64-bit value when it is too large.
std::optional<uint64_t> procField(std::string_view text, std::string_view name);

// Free physical memory on kernels without MemAvailable (before 3.14, and some container views):
// MemFree + Buffers + Cached, as free(1) counted it there; empty without MemFree.
std::optional<uint64_t> availableWithoutEstimate(std::optional<uint64_t> memFree, std::optional<uint64_t> buffers,
                                                 std::optional<uint64_t> cached);

// The first field of /proc/self/statm, the process's mapped size in pages; empty when unreadable,
// the largest 64-bit value when too large.
std::optional<uint64_t> statmSizePages(std::string_view text);

}  // namespace qv
