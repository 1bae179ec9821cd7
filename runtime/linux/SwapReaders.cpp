#include "runtime/linux/SwapReaders.h"

#include <dirent.h>

#include <algorithm>
#include <charconv>

#include "runtime/linux/KernelText.h"
#include "runtime/linux/WholeFile.h"

namespace qv {

namespace {

constexpr uint64_t KiB = 1024;

// The next field of a /proc/swaps line, which the kernel separates with blanks.
std::string_view takeField(std::string_view& line) {
  skipBlanks(line);
  size_t end = 0;
  while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
  const auto field = line.substr(0, end);
  line.remove_prefix(end);
  return field;
}

std::optional<int> signedNumber(std::string_view field) {
  int value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (error != std::errc() || end != field.data() + field.size()) return std::nullopt;
  return value;
}

std::optional<uint64_t> fileNumber(const std::string& path) {
  const auto text = readWholeFile(path);
  return text ? wholeNumber(*text) : std::nullopt;
}

}  // namespace

std::vector<SwapDevice> swapDevicesOf(std::string_view swaps) {
  std::vector<SwapDevice> devices;
  std::string_view line;
  bool header = true;
  while (nextLine(swaps, line)) {
    if (header) {
      header = false;
      if (line.substr(0, 8) == "Filename") continue;
    }
    const auto name = takeField(line);
    const auto type = takeField(line);
    const auto size = wholeNumber(takeField(line));
    const auto used = wholeNumber(takeField(line));
    const auto priority = signedNumber(takeField(line));
    if (name.empty() || !size || !used || !priority) continue;
    SwapDevice device;
    device.name = unescapedPath(name);
    if (device.name.rfind("/dev/zram", 0) == 0) {
      device.kind = SwapKind::Zram;
    } else if (type == "file") {
      device.kind = SwapKind::File;
    } else {
      device.kind = SwapKind::Partition;
    }
    device.size = saturatingMultiply(*size, KiB);
    device.used = saturatingMultiply(*used, KiB);
    device.priority = *priority;
    devices.push_back(std::move(device));
  }
  return devices;
}

ZramDevice zramDeviceIn(const std::string& folder, std::string name) {
  ZramDevice device;
  device.name = std::move(name);
  device.diskSize = fileNumber(folder + "/disksize");
  if (const auto mmStat = readWholeFile(folder + "/mm_stat")) {
    std::string_view text = *mmStat;
    std::optional<uint64_t>* fields[] = {&device.originalSize, &device.compressedSize, &device.memoryUsed};
    for (auto* field : fields) {
      skipBlanks(text);
      *field = takeUnsigned(text);
      if (!*field) break;
    }
    // A garbled line gives nothing rather than a part of it.
    if (!device.memoryUsed) device.originalSize = device.compressedSize = device.memoryUsed = std::nullopt;
  } else {
    device.originalSize = fileNumber(folder + "/orig_data_size");
    device.compressedSize = fileNumber(folder + "/compr_data_size");
    device.memoryUsed = fileNumber(folder + "/mem_used_total");
  }
  return device;
}

std::vector<ZramDevice> zramDevices(const std::string& sysRoot) {
  std::vector<ZramDevice> devices;
  const std::string block = sysRoot + "/block";
  DIR* dir = ::opendir(block.c_str());
  if (!dir) return devices;
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.size() > 4 && name.substr(0, 4) == "zram") names.emplace_back(name);
  }
  ::closedir(dir);
  // zram2 before zram10.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
  for (auto& name : names) devices.push_back(zramDeviceIn(block + "/" + name, name));
  return devices;
}

}  // namespace qv
