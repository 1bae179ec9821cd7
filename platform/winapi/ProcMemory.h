#pragma once
// Reads the memory figures of /proc/meminfo and the process's mapped size from /proc/self/status.
// The root folder is given, so tests read fixture folders; every read opens the files afresh.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

struct ProcMemory {
  std::optional<uint64_t> memTotal;
  std::optional<uint64_t> memAvailable;
  std::optional<uint64_t> swapTotal;
  std::optional<uint64_t> swapFree;
  std::optional<uint64_t> vmSize;
};

class ProcMemoryReader {
 public:
  explicit ProcMemoryReader(std::string root) : m_root(std::move(root)) {}
  const std::string& root() const { return m_root; }
  // Figures in bytes; a missing file, field or unreadable number leaves its figure empty.
  ProcMemory read() const;

 private:
  std::string m_root;
};

// The value of one "Name:   123 kB" line in the text of a /proc file, in bytes; empty when the field
// is missing or its number is unreadable or too large.
std::optional<uint64_t> procField(std::string_view text, std::string_view name);

}  // namespace qv
