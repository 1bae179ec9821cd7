#include "runtime/linux/KernelText.h"

#include <algorithm>
#include <limits>

namespace qv {

namespace {
constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

std::optional<uint64_t> takeUnsigned(std::string_view& text) {
  if (text.empty() || !isDigit(text.front())) return std::nullopt;
  uint64_t value = 0;
  size_t i = 0;
  for (; i < text.size() && isDigit(text[i]); ++i) {
    const auto digit = static_cast<uint64_t>(text[i] - '0');
    value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
  }
  text.remove_prefix(i);
  return value;
}

void skipBlanks(std::string_view& text) {
  size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  text.remove_prefix(i);
}

std::optional<uint64_t> wholeNumber(std::string_view text) {
  skipBlanks(text);
  const auto value = takeUnsigned(text);
  skipBlanks(text);
  if (!text.empty() && text.front() == '\n') text.remove_prefix(1);
  if (!value || !text.empty()) return std::nullopt;
  return value;
}

bool nextLine(std::string_view& text, std::string_view& line) {
  if (text.empty()) return false;
  const size_t end = text.find('\n');
  if (end == std::string_view::npos) {
    line = text;
    text = {};
  } else {
    line = text.substr(0, end);
    text.remove_prefix(end + 1);
  }
  return true;
}

std::optional<uint64_t> keyedValue(std::string_view text, std::string_view name) {
  std::string_view line;
  while (nextLine(text, line)) {
    if (line.size() <= name.size() || line.substr(0, name.size()) != name || !isBlank(line[name.size()])) continue;
    line.remove_prefix(name.size());
    return wholeNumber(line);
  }
  return std::nullopt;
}

// The kernel writes a blank, a tab, a newline and a backslash in a path as \040, \011, \012, \134.
std::string unescapedPath(std::string_view path) {
  std::string out;
  out.reserve(path.size());
  for (size_t i = 0; i < path.size(); ++i) {
    if (path[i] == '\\' && path.size() - i >= 4) {
      const auto digits = path.substr(i + 1, 3);
      if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '7'; })) {
        out += static_cast<char>(((digits[0] - '0') << 6) | ((digits[1] - '0') << 3) | (digits[2] - '0'));
        i += 3;
        continue;
      }
    }
    out += path[i];
  }
  return out;
}

uint64_t saturatingAdd(uint64_t a, uint64_t b) { return b > kMax - a ? kMax : a + b; }

uint64_t saturatingMultiply(uint64_t a, uint64_t b) { return a != 0 && b > kMax / a ? kMax : a * b; }

}  // namespace qv
