#include "runtime/linux/MachineIdentityReader.h"

#include "runtime/linux/KernelText.h"
#include "runtime/linux/WholeFile.h"

namespace qv {

namespace {

// "name<blanks>: value" -> value, when the line's name is name.
std::optional<std::string_view> cpuinfoValue(std::string_view line, std::string_view name) {
  if (line.substr(0, name.size()) != name) return std::nullopt;
  line.remove_prefix(name.size());
  skipBlanks(line);
  if (line.empty() || line.front() != ':') return std::nullopt;
  line.remove_prefix(1);
  skipBlanks(line);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.remove_suffix(1);
  return line;
}

}  // namespace

void cpuInfoOf(std::string_view cpuinfo, MachineIdentity& identity) {
  uint32_t processors = 0;
  std::string_view line;
  while (nextLine(cpuinfo, line)) {
    if (cpuinfoValue(line, "processor")) {
      ++processors;
    } else if (!identity.cpuModel) {
      if (const auto model = cpuinfoValue(line, "model name"); model && !model->empty()) identity.cpuModel = *model;
    }
  }
  if (processors > 0) identity.processors = processors;
}

std::optional<std::string> prettyNameOf(std::string_view osRelease) {
  std::string_view line;
  while (nextLine(osRelease, line)) {
    if (line.substr(0, 12) != "PRETTY_NAME=") continue;
    line.remove_prefix(12);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.remove_suffix(1);
    // A shell value: quoted with " or ', or bare; inside double quotes a backslash escapes the next
    // character.
    std::string value;
    if (!line.empty() && (line.front() == '"' || line.front() == '\'')) {
      const char quote = line.front();
      size_t i = 1;
      for (; i < line.size() && line[i] != quote; ++i) {
        if (quote == '"' && line[i] == '\\' && i + 1 < line.size()) ++i;
        value += line[i];
      }
      if (i == line.size()) return std::nullopt;  // no closing quote
    } else {
      value.assign(line);
    }
    if (value.empty()) return std::nullopt;
    return value;
  }
  return std::nullopt;
}

MachineIdentity readMachineIdentity(const std::string& procRoot, const std::string& fileRoot) {
  MachineIdentity identity;
  if (const auto cpuinfo = readWholeFile(procRoot + "/cpuinfo")) cpuInfoOf(*cpuinfo, identity);
  if (const auto release = readWholeFile(procRoot + "/sys/kernel/osrelease")) {
    std::string_view text = *release;
    std::string_view line;
    if (nextLine(text, line) && !line.empty()) identity.kernelRelease = std::string(line);
  }
  // The distribution's own file, else the vendor's default it stands in for.
  for (const char* file : {"/etc/os-release", "/usr/lib/os-release"}) {
    if (const auto text = readWholeFile(fileRoot + file)) {
      identity.prettyName = prettyNameOf(*text);
      break;
    }
  }
  return identity;
}

}  // namespace qv
