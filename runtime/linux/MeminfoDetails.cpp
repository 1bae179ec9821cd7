#include "runtime/linux/MeminfoDetails.h"

#include <algorithm>
#include <array>

#include "runtime/linux/KernelText.h"
#include "runtime/linux/ProcMemory.h"

namespace qv {

namespace {

// The fields read, in one pass over the text.
enum Field {
  MemTotal, MemFree, MemAvailable, Buffers, Cached, Shmem, SReclaimable, SUnreclaim, KernelStack, PageTables,
  CommittedAS, CommitLimit, Zswap, Zswapped, FieldCount
};
constexpr std::array<std::string_view, FieldCount> kNames = {
    "MemTotal", "MemFree", "MemAvailable", "Buffers", "Cached", "Shmem", "SReclaimable", "SUnreclaim",
    "KernelStack", "PageTables", "Committed_AS", "CommitLimit", "Zswap", "Zswapped"};

using Fields = std::array<std::optional<uint64_t>, FieldCount>;

Fields fieldsOf(std::string_view text) {
  Fields fields;
  std::string_view line;
  while (nextLine(text, line)) {
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    const auto name = line.substr(0, colon);
    const auto at = std::find(kNames.begin(), kNames.end(), name);
    if (at == kNames.end()) continue;
    auto& field = fields[static_cast<size_t>(at - kNames.begin())];
    if (!field) field = procField(line, name);
  }
  return fields;
}

// Takes a part from what is left of total, no more than is left.
std::optional<uint64_t> takePart(std::optional<uint64_t> part, std::optional<uint64_t>& left) {
  if (!part || !left) return std::nullopt;
  const uint64_t taken = std::min(*part, *left);
  *left -= taken;
  return taken;
}

}  // namespace

MeminfoDetails meminfoDetailsOf(std::string_view meminfo, std::optional<uint64_t> zfsArcSize) {
  const Fields f = fieldsOf(meminfo);
  MeminfoDetails details;
  PhysicalBreakdown& p = details.physical;
  p.total = f[MemTotal];
  p.available = f[MemAvailable] ? f[MemAvailable] : availableWithoutEstimate(f[MemFree], f[Buffers], f[Cached]);
  if (p.total && p.available) {
    p.available = std::min(*p.available, *p.total);
    p.used = *p.total - *p.available;
  } else {
    p.available.reset();
  }
  p.zfsArc = zfsArcSize;

  // Cached holds Shmem, which cannot be dropped; the slab's reclaimable part can.
  std::optional<uint64_t> reclaimable;
  if (f[Cached]) {
    const uint64_t pageCache = *f[Cached] - std::min(*f[Cached], f[Shmem].value_or(0));
    reclaimable = saturatingAdd(saturatingAdd(pageCache, f[Buffers].value_or(0)), f[SReclaimable].value_or(0));
    reclaimable = saturatingAdd(*reclaimable, zfsArcSize.value_or(0));
  }
  std::optional<uint64_t> kernel;
  if (f[SUnreclaim])
    kernel = saturatingAdd(saturatingAdd(*f[SUnreclaim], f[PageTables].value_or(0)), f[KernelStack].value_or(0));

  std::optional<uint64_t> left = p.total;
  p.free = takePart(f[MemFree], left);
  p.reclaimable = takePart(reclaimable, left);
  p.shared = takePart(f[Shmem], left);
  p.kernel = takePart(kernel, left);
  if (p.free && p.reclaimable && p.shared && p.kernel) p.applications = left;

  details.commit = {f[CommittedAS], f[CommitLimit]};
  details.zswap = {f[Zswap], f[Zswapped]};
  return details;
}

std::optional<uint64_t> arcSizeOf(std::string_view arcstats) {
  std::string_view line;
  while (nextLine(arcstats, line)) {
    if (line.size() < 5 || line.substr(0, 4) != "size" || (line[4] != ' ' && line[4] != '\t')) continue;
    line.remove_prefix(4);
    skipBlanks(line);
    if (!takeUnsigned(line)) return std::nullopt;  // the row's type
    skipBlanks(line);
    return wholeNumber(line);
  }
  return std::nullopt;
}

}  // namespace qv
