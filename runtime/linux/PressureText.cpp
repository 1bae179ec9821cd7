#include "runtime/linux/PressureText.h"

#include <algorithm>
#include <charconv>

#include "runtime/linux/KernelText.h"

namespace qv {

namespace {

// "name=" then a number at the start of text; text moves past it and one blank.
bool takeAverage(std::string_view& text, std::string_view name, double& value) {
  if (text.substr(0, name.size()) != name || text.size() == name.size() || text[name.size()] != '=') return false;
  text.remove_prefix(name.size() + 1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data()) return false;
  if (!(value >= 0)) value = 0;  // NaN too
  value = std::min(value, 100.0);
  text.remove_prefix(static_cast<size_t>(end - text.data()));
  skipBlanks(text);
  return true;
}

std::optional<PressureLine> pressureLineOf(std::string_view line) {
  PressureLine figures;
  if (!takeAverage(line, "avg10", figures.avg10) || !takeAverage(line, "avg60", figures.avg60) ||
      !takeAverage(line, "avg300", figures.avg300))
    return std::nullopt;
  if (line.substr(0, 6) != "total=") return std::nullopt;
  const auto total = wholeNumber(line.substr(6));
  if (!total) return std::nullopt;
  figures.totalMicroseconds = *total;
  return figures;
}

}  // namespace

Pressure pressureOf(std::string_view text) {
  Pressure pressure;
  std::string_view line;
  while (nextLine(text, line)) {
    if (line.substr(0, 5) == "some ") {
      if (!pressure.some) pressure.some = pressureLineOf(line.substr(5));
    } else if (line.substr(0, 5) == "full ") {
      if (!pressure.full) pressure.full = pressureLineOf(line.substr(5));
    }
  }
  return pressure;
}

VmCounters vmCountersOf(std::string_view vmstat) {
  VmCounters counters;
  std::string_view line;
  // One pass: vmstat has some 180 lines, and the three are far apart.
  while (nextLine(vmstat, line)) {
    std::optional<uint64_t>* counter = nullptr;
    std::string_view rest;
    if (line.substr(0, 7) == "pswpin ") {
      counter = &counters.pswpin, rest = line.substr(7);
    } else if (line.substr(0, 8) == "pswpout ") {
      counter = &counters.pswpout, rest = line.substr(8);
    } else if (line.substr(0, 9) == "oom_kill ") {
      counter = &counters.oomKill, rest = line.substr(9);
    }
    if (counter && !*counter) *counter = wholeNumber(rest);
  }
  return counters;
}

}  // namespace qv
