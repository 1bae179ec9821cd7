#include "runtime/linux/ProcMemory.h"

#include "runtime/linux/WholeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

namespace qv {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::optional<uint64_t> procField(std::string_view text, std::string_view name) {
  size_t lineStart = 0;
  while (lineStart < text.size()) {
    size_t lineEnd = text.find('\n', lineStart);
    if (lineEnd == std::string_view::npos) lineEnd = text.size();
    const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
    lineStart = lineEnd + 1;
    if (line.size() <= name.size() || line.substr(0, name.size()) != name || line[name.size()] != ':') continue;

    size_t i = name.size() + 1;
    while (i < line.size() && isBlank(line[i])) ++i;
    if (i == line.size() || line[i] < '0' || line[i] > '9') return std::nullopt;
    // A figure too large for 64 bits is the largest there is, not a wrapped or a missing one.
    uint64_t value = 0;
    constexpr uint64_t max = std::numeric_limits<uint64_t>::max();
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
      const auto digit = static_cast<uint64_t>(line[i] - '0');
      value = value > (max - digit) / 10 ? max : value * 10 + digit;
    }
    while (i < line.size() && isBlank(line[i])) ++i;
    const std::string_view unit = line.substr(i);
    if (unit == "kB") {
      value = value > max / 1024 ? max : value * 1024;
    } else if (!unit.empty()) {
      return std::nullopt;
    }
    return value;
  }
  return std::nullopt;
}

std::optional<uint64_t> statmSizePages(std::string_view text) {
  size_t i = 0;
  if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
  uint64_t pages = 0;
  constexpr uint64_t max = std::numeric_limits<uint64_t>::max();
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    const auto digit = static_cast<uint64_t>(text[i] - '0');
    pages = pages > (max - digit) / 10 ? max : pages * 10 + digit;
  }
  if (i < text.size() && text[i] != ' ' && text[i] != '\n') return std::nullopt;
  return pages;
}

std::optional<uint64_t> availableWithoutEstimate(std::optional<uint64_t> memFree, std::optional<uint64_t> buffers,
                                                 std::optional<uint64_t> cached) {
  if (!memFree) return std::nullopt;
  uint64_t sum = *memFree;
  for (const auto& part : {buffers, cached}) {
    const uint64_t add = part.value_or(0);
    sum = add > std::numeric_limits<uint64_t>::max() - sum ? std::numeric_limits<uint64_t>::max() : sum + add;
  }
  return sum;
}

ProcMemoryReader::ProcMemoryReader(std::string root, uint64_t pageSize)
    : m_root(std::move(root)), m_pageSize(pageSize), m_meminfo(m_root + "/meminfo"), m_statm(m_root + "/self/statm") {
  if (m_pageSize == 0) {
    const long page = ::sysconf(_SC_PAGESIZE);
    m_pageSize = page > 0 ? static_cast<uint64_t>(page) : 4096;
  }
}

MemoryFacts ProcMemoryReader::read() const {
  MemoryFacts figures;
  readSystem(figures);
  readMapped(figures);
  return figures;
}

void ProcMemoryReader::readSystem(MemoryFacts& figures) const {
  figures.memTotal = figures.memAvailable = figures.swapTotal = figures.swapFree = std::nullopt;
  if (const auto meminfo = m_meminfo.read()) {
    figures.memTotal = procField(*meminfo, "MemTotal");
    figures.memAvailable = procField(*meminfo, "MemAvailable");
    if (!figures.memAvailable) {
      figures.memAvailable = availableWithoutEstimate(procField(*meminfo, "MemFree"), procField(*meminfo, "Buffers"),
                                                      procField(*meminfo, "Cached"));
    }
    figures.swapTotal = procField(*meminfo, "SwapTotal");
    figures.swapFree = procField(*meminfo, "SwapFree");
  }
}

void ProcMemoryReader::readMapped(MemoryFacts& figures) const {
  figures.mappedSize = std::nullopt;
  if (const auto statm = m_statm.read()) {
    const auto pages = statmSizePages(*statm);
    if (pages) {
      constexpr uint64_t max = std::numeric_limits<uint64_t>::max();
      figures.mappedSize = *pages > max / m_pageSize ? max : *pages * m_pageSize;
    }
  }
}

}  // namespace qv
