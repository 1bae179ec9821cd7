#include "DetailsText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "runtime/forms/Numbers.h"

namespace qv {

namespace {
// A fraction with the given decimals, rounded halves to even.
std::string decimals(double value, int places, const NumberFormat& format) {
  if (!std::isfinite(value)) value = 0;
  const double scale = std::pow(10.0, places);
  // Below 2^63 after scaling, so the conversion is defined.
  const double limit = 9.0e18 / scale;
  const auto scaled = static_cast<int64_t>(roundHalfEven(std::clamp(value, -limit, limit) * scale));
  const auto unit = static_cast<int64_t>(scale);
  const int64_t whole = (scaled < 0 ? -scaled : scaled) / unit, fraction = (scaled < 0 ? -scaled : scaled) % unit;
  std::string digits = std::to_string(fraction);
  digits.insert(0, static_cast<size_t>(places) - digits.size(), '0');
  return (scaled < 0 ? "-" : "") + groupedNumber(whole, format) + (places > 0 ? format.decimalPoint + digits : "");
}
}  // namespace

int64_t byteCount(uint64_t bytes) {
  constexpr auto most = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  return static_cast<int64_t>(bytes > most ? most : bytes);
}

std::string percentFigure(double percent, const NumberFormat& format) { return decimals(percent, 2, format) + " %"; }

std::string rateFigure(double bytesPerSecond, const NumberFormat& format) {
  // The largest double below 2^63 that converts: anything faster is taken at the 64-bit limit.
  const double rounded = roundHalfEven(std::isfinite(bytesPerSecond) ? std::max(bytesPerSecond, 0.0) : 0.0);
  const int64_t bytes = rounded >= 9223372036854775807.0 ? std::numeric_limits<int64_t>::max()
                                                         : static_cast<int64_t>(rounded);
  return groupedNumber(bytes, format) + (bytes == 1 ? " byte a second = " : " bytes a second = ") +
         binaryAmount(bytes, format);
}

std::string ratioFigure(double ratio, const NumberFormat& format) { return decimals(ratio, 1, format) + " : 1"; }

std::string ratioReadout(double ratio) { return decimals(ratio, 1, NumberFormat{"", "."}); }

std::string pressureTip(bool full, int seconds, double percent, const NumberFormat& format) {
  return std::string(full ? "All tasks" : "Some tasks") + " stalled on memory " + percentFigure(percent, format) +
         " of the last " + groupedNumber(seconds, format) + " seconds";
}

std::string cgroupLine(const CgroupDetails& cgroup) {
  return std::string(cgroup.version == CgroupVersion::V2 ? "v2" : "v1") + " cgroup " +
         (cgroup.path.empty() ? std::string("/") : cgroup.path);
}

std::string cgroupName(const CgroupDetails& cgroup) {
  // The last step of the path names it; the whole path goes in the tip.
  const std::string& path = cgroup.path;
  const size_t slash = path.find_last_of('/', path.size() > 1 ? path.size() - 2 : 0);
  const std::string last = path.size() <= 1 || slash == std::string::npos ? "/" : path.substr(slash + 1);
  return std::string(cgroup.version == CgroupVersion::V2 ? "v2" : "v1") + " cgroup " + last;
}

std::string cgroupEventsLine(const CgroupEvents& events, const NumberFormat& format) {
  std::string line;
  auto add = [&](const char* name, const std::optional<uint64_t>& count) {
    if (!count) return;
    line += (line.empty() ? "Events: " : ", ") + std::string(name) + " " + groupedNumber(byteCount(*count), format);
  };
  add("limit reached", events.max);
  add("out of memory", events.oom);
  add("killed", events.oomKill);
  add("over high", events.high);
  return line.empty() ? "This cgroup counts no events" : line;
}

std::string boardStill(const std::string& line, int cells) {
  // The board counts characters, not bytes; a cut never splits one.
  std::vector<size_t> starts;
  for (size_t i = 0; i < line.size(); ++i)
    if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) starts.push_back(i);
  if (cells <= 0) return "";
  if (starts.size() <= static_cast<size_t>(cells)) return line;
  const size_t keep = cells > 3 ? static_cast<size_t>(cells) - 3 : static_cast<size_t>(cells);
  return line.substr(0, starts[keep]) + (cells > 3 ? "..." : "");
}

std::string historySummary(std::size_t points, int64_t highestLoad, double worstPressure,
                           std::optional<int64_t> lastLoad, std::optional<double> lastPressure,
                           const NumberFormat& format) {
  std::string text = groupedNumber(static_cast<int64_t>(points), format) + (points == 1 ? " point" : " points") +
                     " in the last hour; highest load " + groupedNumber(highestLoad, format) + " %, worst pressure " +
                     percentFigure(worstPressure, format);
  text += "; now: load " + (lastLoad ? groupedNumber(*lastLoad, format) + " %" : std::string("not given"));
  text += ", pressure " + (lastPressure ? percentFigure(*lastPressure, format) : std::string("not given"));
  return text;
}

}  // namespace qv
