#include "runtime/forms/CommandLine.h"

#include <algorithm>
#include <cstdint>

namespace qv {

namespace {
// The length of the well-formed UTF-8 sequence at the start of bytes (shortest form, no surrogates,
// nothing past U+10FFFF), with its code point in point; 0 when there is none.
size_t utf8Sequence(std::string_view bytes, char32_t& point) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(bytes[i]); };
  const uint8_t lead = byte(0);
  const size_t length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
  if (length == 0 || bytes.size() < length) return 0;
  constexpr uint8_t leadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  point = lead & leadBits[length];
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    point = (point << 6) | (byte(i) & 0x3F);
  }
  const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
  if (overlong || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) return 0;
  return length;
}

// Characters a terminal acts on rather than shows: controls, and the marks that reorder or break text.
bool isControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
         (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

void appendEscaped(std::string& shown, std::string_view bytes) {
  constexpr const char* digits = "0123456789ABCDEF";
  for (const char b : bytes) {
    const auto v = static_cast<uint8_t>(b);
    shown += "\\x";
    shown += digits[v >> 4];
    shown += digits[v & 0x0F];
  }
}

bool isHelp(const std::string& arg) { return arg == "--help" || arg == "-h"; }
bool isVersion(const std::string& arg) { return arg == "--version" || arg == "-V"; }

// An option begins with a dash and a letter or a second dash; "-1" is a (negative) operand.
bool isOption(const std::string& arg) {
  return arg.size() >= 2 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9');
}

CommandLine refuse(const CommandLineRules& rules, std::ostream& err, const std::string& reason) {
  err << rules.program << ": " << reason << '\n'
      << "Try '" << rules.program << " --help' for more information.\n";
  return {2, {}, {}, {}};
}
}  // namespace

std::string shownArgument(std::string_view bytes) {
  std::string shown;
  while (!bytes.empty()) {
    char32_t point = 0;
    size_t length = utf8Sequence(bytes, point);
    if (length == 0) {
      appendEscaped(shown, bytes.substr(0, 1));
      length = 1;
    } else if (isControl(point)) {
      appendEscaped(shown, bytes.substr(0, length));
    } else if (point == '\\') {
      shown += "\\\\";
    } else {
      shown.append(bytes.substr(0, length));
    }
    bytes.remove_prefix(length);
  }
  return shown;
}

std::vector<std::string> CommandLine::valuesOf(std::string_view option) const {
  std::vector<std::string> out;
  for (const auto& [name, value] : values)
    if (name == option) out.push_back(value);
  return out;
}

bool CommandLine::has(std::string_view flag) const {
  return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

CommandLine parseCommandLine(const CommandLineRules& rules, const std::vector<std::string>& args, std::ostream& out,
                             std::ostream& err) {
  if (args.size() == 1 && isHelp(args[0])) {
    out << rules.usage;
    return {0, {}, {}, {}};
  }
  if (args.size() == 1 && isVersion(args[0])) {
    out << rules.program << ' ' << rules.version << '\n';
    return {0, {}, {}, {}};
  }
  CommandLine line;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Help and version stand alone: whatever comes with them is what the program cannot take.
    if (isHelp(arg) || isVersion(arg)) return refuse(rules, err, "unexpected argument '" + shownArgument(args[i == 0 ? 1 : i]) + "'");
    if (isOption(arg)) {
      const std::string name = arg.substr(0, arg.find('='));
      const auto valued = std::find_if(rules.valueOptions.begin(), rules.valueOptions.end(),
                                       [&name](const CommandLineRules::ValueOption& o) { return o.name == name; });
      if (valued != rules.valueOptions.end()) {
        std::string value;
        if (name.size() < arg.size()) {
          value = arg.substr(name.size() + 1);
        } else if (i + 1 < args.size()) {
          value = args[++i];
        } else {
          return refuse(rules, err, "option '" + name + "' needs a value");
        }
        if (valued->check)
          if (std::optional<std::string> reason = valued->check(value)) return refuse(rules, err, *reason);
        line.values.emplace_back(name, value);
        continue;
      }
      if (std::find(rules.flags.begin(), rules.flags.end(), arg) == rules.flags.end())
        return refuse(rules, err, "unrecognized argument '" + shownArgument(arg) + "'");
      line.flags.push_back(arg);
      continue;
    }
    if (!rules.checkOperand) return refuse(rules, err, "unrecognized argument '" + shownArgument(arg) + "'");
    if (line.operand) return refuse(rules, err, "unexpected argument '" + shownArgument(arg) + "'");
    if (std::optional<std::string> reason = rules.checkOperand(arg)) return refuse(rules, err, *reason);
    line.operand = arg;
  }
  return line;
}

}  // namespace qv
