// The exposition reader: one pass over each line with a cursor; a sample is checked whole (name,
// labels, value, timestamp) before it is handed on.
#include "remote/Exposition.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace qv::exposition {

namespace {

bool nameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':'; }
bool nameChar(char c) { return nameStart(c) || (c >= '0' && c <= '9'); }
bool blank(char c) { return c == ' ' || c == '\t'; }

struct Cursor {
  std::string_view s;
  std::size_t i = 0;
  bool done() const { return i >= s.size(); }
  char peek() const { return done() ? '\0' : s[i]; }
  void skipBlanks() {
    while (!done() && blank(s[i])) ++i;
  }
  std::string_view takeWhile(bool (*keep)(char)) {
    const std::size_t from = i;
    while (!done() && keep(s[i])) ++i;
    return s.substr(from, i - from);
  }
  std::string_view takeToken() {
    const std::size_t from = i;
    while (!done() && !blank(s[i])) ++i;
    return s.substr(from, i - from);
  }
};

// A metric or label name: a letter, '_' or ':' first (labels take no ':', which is let pass here).
std::string_view takeName(Cursor& c) {
  if (!nameStart(c.peek())) return {};
  return c.takeWhile(nameChar);
}

// A quoted label value, the cursor on the opening quote; false on a bad escape or a missing quote.
bool skipQuoted(Cursor& c) {
  if (c.peek() != '"') return false;
  ++c.i;
  while (!c.done()) {
    const char ch = c.s[c.i++];
    if (ch == '"') return true;
    if (ch == '\\') {
      if (c.done()) return false;
      const char e = c.s[c.i++];
      if (e != '\\' && e != '"' && e != 'n') return false;
    }
  }
  return false;
}

// Checks a label block, the cursor just past '{'; leaves it just past '}'. The error, or empty.
const char* skipLabels(Cursor& c) {
  for (;;) {
    c.skipBlanks();
    if (c.peek() == '}') {
      ++c.i;
      return nullptr;
    }
    if (takeName(c).empty()) return "a label name was expected";
    c.skipBlanks();
    if (c.peek() != '=') return "'=' was expected after a label name";
    ++c.i;
    c.skipBlanks();
    if (!skipQuoted(c)) return "a label value is not a properly quoted string";
    c.skipBlanks();
    if (c.peek() == ',') {
      ++c.i;
    } else if (c.peek() != '}') {
      return "',' or '}' was expected after a label";
    }
  }
}

bool parseValue(std::string_view t, double& out) {
  if (t.empty()) return false;
  if (t.front() == '+') t.remove_prefix(1);  // "+Inf"; from_chars takes a '-' alone
  if (t.empty()) return false;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
  if (ec == std::errc::result_out_of_range) {
    // A magnitude past double's range reads as its infinity, as other readers of the format do.
    out = (t.front() == '-') ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    return end == t.data() + t.size();
  }
  return ec == std::errc() && end == t.data() + t.size();
}

bool parseTimestamp(std::string_view t, int64_t& out) {
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
  return ec == std::errc() && end == t.data() + t.size();
}

}  // namespace

std::optional<std::string> Sample::label(std::string_view key) const {
  Cursor c{labels};
  while (!c.done()) {
    c.skipBlanks();
    const std::string_view name = takeName(c);
    if (name.empty()) return std::nullopt;  // only checked blocks get here
    c.skipBlanks();
    ++c.i;  // '='
    c.skipBlanks();
    ++c.i;  // the opening quote
    const bool wanted = name == key;
    std::string value;
    while (!c.done() && c.s[c.i] != '"') {
      char ch = c.s[c.i++];
      if (ch == '\\' && !c.done()) {
        ch = c.s[c.i++];
        if (ch == 'n') ch = '\n';
      }
      if (wanted) value += ch;
    }
    ++c.i;  // the closing quote
    if (wanted) return value;
    c.skipBlanks();
    if (c.peek() == ',') ++c.i;
  }
  return std::nullopt;
}

std::optional<ParseError> parse(std::string_view text, const std::function<void(const Sample&)>& visit) {
  std::size_t lineNo = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    Cursor c{line};
    c.skipBlanks();
    if (c.done() || c.peek() == '#') continue;
    auto error = [&](const char* why) { return ParseError{lineNo, why}; };

    Sample sample;
    sample.name = takeName(c);
    if (sample.name.empty()) return error("a metric name was expected");
    if (c.peek() == '{') {
      ++c.i;
      const std::size_t from = c.i;
      if (const char* why = skipLabels(c)) return error(why);
      sample.labels = line.substr(from, c.i - 1 - from);
    }
    if (!blank(c.peek())) return error("a space and a value were expected after the name");
    c.skipBlanks();
    if (!parseValue(c.takeToken(), sample.value)) return error("the value is not a number");
    c.skipBlanks();
    if (!c.done()) {
      int64_t ts = 0;
      if (!parseTimestamp(c.takeToken(), ts)) return error("the timestamp is not a whole number");
      sample.timestamp = ts;
      c.skipBlanks();
      if (!c.done()) return error("text after the timestamp");
    }
    visit(sample);
  }
  return std::nullopt;
}

}  // namespace qv::exposition
