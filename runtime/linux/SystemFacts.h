#pragma once
// The Linux facts behind the Windows stand-ins, behind one interface so that tests can replace the
// machine: memory figures, the kernel's name and release, the processors, the user and the
// environment. Every call asks afresh.
#include <cstdint>
#include <optional>
#include <string>

#include "memory/MemoryDetails.h"
#include "runtime/pixels/Installed.h"

namespace qv {

// Memory figures in bytes, as the host reported them; empty where a file or field was missing.
struct MemoryFacts {
  std::optional<uint64_t> memTotal;      // MemTotal
  std::optional<uint64_t> memAvailable;  // MemAvailable, else MemFree + Buffers + Cached
  std::optional<uint64_t> swapTotal;     // SwapTotal
  std::optional<uint64_t> swapFree;      // SwapFree
  std::optional<uint64_t> mappedSize;    // the process's VmSize
  uint64_t addressSpace = 0;             // the process's user address space
};

// What uname reports.
struct KernelFacts {
  std::string sysname;  // e.g. "Linux"
  std::string release;  // e.g. "6.1.0-18-amd64"
  std::string machine;  // e.g. "x86_64"
};

// The user's entry in the password database.
struct UserFacts {
  std::string login;
  std::string gecos;  // full name, then comma-separated office and phone fields
  std::string home;
};

class SystemFacts {
 public:
  virtual ~SystemFacts() = default;
  virtual MemoryFacts memory() const = 0;
  // The system-wide figures alone (MemTotal, MemAvailable, SwapTotal, SwapFree); the process's
  // mapped size and address space may be left out. By default all of memory().
  virtual MemoryFacts systemMemory() const { return memory(); }
  // The memory cgroup this process runs in, its usage, limits and file cache (the events and
  // pressure left out); none by default, so a machine a test makes up is not in a container.
  virtual std::optional<CgroupDetails> memoryCgroup() const { return std::nullopt; }
  virtual std::optional<KernelFacts> kernel() const = 0;
  virtual uint32_t processorsOnline() const = 0;
  virtual std::optional<UserFacts> user() const = 0;
  virtual std::optional<std::string> environment(const std::string& name) const = 0;
  // The user's locale thousands separator, as UTF-8 text (may be empty).
  virtual std::string thousandsSeparator() const = 0;
  // The size of a memory page in bytes (4096 where the system does not say).
  virtual uint32_t pageSize() const;
};

// The facts the stand-ins use: the real machine unless a test installed others (Installed.h).
const SystemFacts& systemFacts();
const SystemFacts* setSystemFacts(const SystemFacts* facts);
using ScopedSystemFacts = Scoped<const SystemFacts, setSystemFacts>;

}  // namespace qv
