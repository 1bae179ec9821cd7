#pragma once
// The facts of the machine we run on, read from /proc, uname, sysconf, the password database and
// the environment on every call. The monitor takes one memory sample for all it shows at once
// (LocalMemorySource.h), so the memory files are read once per sample.
#include <optional>
#include <string>

#include "runtime/linux/CgroupReader.h"
#include "runtime/linux/ProcMemory.h"
#include "runtime/linux/SystemFacts.h"

namespace qv {

// The user address space of this process: the RLIMIT_AS limit when finite (never more than the
// architecture offers), else the architecture's user address space.
uint64_t userAddressSpace(std::optional<uint64_t> addressSpaceLimit);
// The architecture's user address space for a process of this build: 2^47 bytes on x86_64.
uint64_t architectureUserAddressSpace();

class LinuxSystemFacts : public SystemFacts {
 public:
  // procRoot is the folder that holds meminfo, self/statm and self/cgroup, "/proc" on a real
  // machine; sysRoot the one under which the cgroup hierarchies are mounted, "/sys".
  explicit LinuxSystemFacts(std::string procRoot = "/proc", std::string sysRoot = "/sys")
      : m_proc(procRoot), m_cgroup(procRoot, std::move(sysRoot)) {}

  MemoryFacts memory() const override;
  // Reads meminfo only; statm is read when memory() is asked.
  MemoryFacts systemMemory() const override;
  std::optional<CgroupDetails> memoryCgroup() const override;
  std::optional<KernelFacts> kernel() const override;
  uint32_t processorsOnline() const override;
  std::optional<UserFacts> user() const override;
  std::optional<std::string> environment(const std::string& name) const override;
  std::string thousandsSeparator() const override;

 private:
  ProcMemoryReader m_proc;
  mutable MemoryCgroupReader m_cgroup;
};

}  // namespace qv
