#pragma once
// A reader of the Prometheus text exposition format, on the C++ standard library alone. It walks the
// text once and hands each sample to the caller as views into the text: nothing is copied or
// allocated per line, and a label's value is unescaped only when asked for.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qv::exposition {

struct Sample {
  std::string_view name;             // the metric's name
  std::string_view labels;           // between the braces, as sent (escapes kept); empty without labels
  double value = 0;                  // NaN and the infinities as the text gives them
  std::optional<int64_t> timestamp;  // milliseconds since the epoch, where the line gives one

  // The value of the label named key, its escapes (\\, \", \n) resolved; empty when there is none.
  std::optional<std::string> label(std::string_view key) const;
};

struct ParseError {
  std::size_t line = 0;  // from 1
  std::string message;
};

// Calls visit for each sample line, in order. Comments (HELP, TYPE and any other) and blank lines are
// passed over. A line that is not a sample, a comment or blank ends the walk: the scrape as a whole
// is not to be trusted then, and the error says which line and why.
std::optional<ParseError> parse(std::string_view text, const std::function<void(const Sample&)>& visit);

}  // namespace qv::exposition
