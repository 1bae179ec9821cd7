#include "MachineRows.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "FigureText.h"

namespace qv {

namespace {

bool holds(std::string_view name, std::string_view filter) {
  if (filter.empty()) return true;
  auto eq = [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); };
  return std::search(name.begin(), name.end(), filter.begin(), filter.end(), eq) != name.end();
}

// Where a machine's row goes: reachable with a load first, then reachable without, then the rest.
int rank(const MachineFigures& m) { return !m.problem.empty() ? 2 : m.load ? 0 : 1; }

int64_t wholeBytes(double bytes) { return static_cast<int64_t>(std::llround(std::max(0.0, bytes))); }

}  // namespace

std::vector<size_t> shownOrder(const std::vector<MachineFigures>& machines, std::string_view filter) {
  std::vector<size_t> order;
  order.reserve(machines.size());
  for (size_t i = 0; i < machines.size(); ++i)
    if (holds(machines[i].instance, filter)) order.push_back(i);
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const MachineFigures &x = machines[a], &y = machines[b];
    if (rank(x) != rank(y)) return rank(x) < rank(y);
    if (rank(x) == 0 && *x.load != *y.load) return *x.load > *y.load;
    return x.instance < y.instance;
  });
  return order;
}

std::string availableText(const MachineFigures& m) {
  return m.availableBytes ? binaryAmount(wholeBytes(*m.availableBytes)) : NotGivenText;
}

std::string swapText(const MachineFigures& m) {
  return m.swapUsedBytes ? binaryAmount(wholeBytes(*m.swapUsedBytes)) : NotGivenText;
}

std::string pressureText(const MachineFigures& m) {
  if (!m.pressure) return NotGivenText;
  // Tenths of a percent of the time some task waited for memory.
  const int64_t tenths = std::llround(std::clamp(*m.pressure, 0.0, 1.0) * 1000.0);
  return std::to_string(tenths / 10) + figureFormat().decimalPoint + std::to_string(tenths % 10) + " %";
}

int loadPercent(const MachineFigures& m) {
  if (!m.load) return -1;
  return static_cast<int>(std::lround(std::clamp(*m.load, 0.0, 1.0) * 100.0));
}

}  // namespace qv
