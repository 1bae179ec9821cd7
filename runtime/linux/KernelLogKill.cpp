#include "runtime/linux/KernelLogKill.h"

#include <array>
#include <charconv>
#include <algorithm>
#include <limits>

namespace qv {

namespace {

// The whole number at the start of text, digits only; nothing where there is none or it overflows.
std::optional<int64_t> leadingNumber(std::string_view text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data() || value < 0) return std::nullopt;
  return value;
}

// "anon-rss:123kB" -> 123 (kB) for the key given, where the line has it.
std::optional<int64_t> kilobytesOf(std::string_view line, std::string_view key) {
  for (size_t at = line.find(key); at != std::string_view::npos; at = line.find(key, at + 1)) {
    // A whole key: at the line's start or after a blank or comma.
    if (at > 0 && line[at - 1] != ' ' && line[at - 1] != ',') continue;
    if (line.substr(at + key.size(), 1) != ":") continue;
    return leadingNumber(line.substr(at + key.size() + 1));
  }
  return std::nullopt;
}

}  // namespace

std::optional<LoggedKill> kernelLogKill(std::string_view record) {
  // The text after the record's header, up to the end of its first line (continuation lines hold
  // the record's dictionary).
  if (const size_t header = record.find(';'); header != std::string_view::npos) record.remove_prefix(header + 1);
  record = record.substr(0, record.find('\n'));
  constexpr std::string_view marker = "Killed process ";
  const size_t at = record.find(marker);
  if (at == std::string_view::npos) return std::nullopt;
  // "Out of memory: Killed process", "Memory cgroup out of memory: Killed process".
  const std::string_view lead = record.substr(0, at);
  if (lead.find("out of memory") == std::string_view::npos && lead.find("Out of memory") == std::string_view::npos)
    return std::nullopt;
  std::string_view rest = record.substr(at + marker.size());
  const auto pid = leadingNumber(rest);
  const size_t open = rest.find(" (");
  if (!pid || *pid == 0 || open == std::string_view::npos) return std::nullopt;
  // A command name may hold ") " itself: it ends at the last ") " before the sizes.
  const size_t sizes = rest.find(" total-vm:");
  const size_t close = rest.substr(0, sizes).rfind(')');
  if (close == std::string_view::npos || close < open + 2) return std::nullopt;
  LoggedKill kill;
  kill.pid = *pid;
  kill.name = std::string(rest.substr(open + 2, close - open - 2));
  std::optional<int64_t> kilobytes;
  for (std::string_view key : std::array<std::string_view, 3>{"anon-rss", "file-rss", "shmem-rss"}) {
    const auto part = kilobytesOf(rest, key);
    if (!part) continue;
    kilobytes = std::min(kilobytes.value_or(0) + *part, std::numeric_limits<int64_t>::max() / 1024);
  }
  if (kilobytes) kill.usedBytes = *kilobytes * 1024;
  return kill;
}

}  // namespace qv
