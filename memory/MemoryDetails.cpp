#include "memory/MemoryDetails.h"

namespace qv {

MemoryDetailsSource::~MemoryDetailsSource() = default;

std::optional<double> compressionRatio(const ZramDevice& device) {
  if (!device.originalSize || !device.compressedSize || *device.compressedSize == 0) return std::nullopt;
  return static_cast<double>(*device.originalSize) / static_cast<double>(*device.compressedSize);
}

std::optional<double> counterRate(std::optional<uint64_t> before, std::optional<uint64_t> after, double seconds) {
  if (!before || !after || *after < *before || !(seconds > 0)) return std::nullopt;
  return static_cast<double>(*after - *before) / seconds;
}

}  // namespace qv
