#include "CommandLine.h"

#include <cstdint>

namespace qv {

namespace {
constexpr const char* kUsage =
    "Usage: quorvane [--help | --version]\n"
    "Watch physical memory, swap and address space: percent meters, LCD readouts and a graph.\n"
    "\n"
    "  -h, --help     print this help and exit\n"
    "  -V, --version  print the version and exit\n"
    "\n"
    "The monitor takes no other arguments. Its options are set in its window and its\n"
    "context menu, and kept in Quorvane.ini in the user's configuration folder.\n";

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

const char* programVersion() { return QV_VERSION; }

std::optional<int> handleCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return std::nullopt;
  const std::string& first = args.front();
  if (args.size() == 1 && (first == "--help" || first == "-h")) {
    out << kUsage;
    return 0;
  }
  if (args.size() == 1 && (first == "--version" || first == "-V")) {
    out << "quorvane " << programVersion() << '\n';
    return 0;
  }
  // One argument named at a time: the first the program cannot take.
  const bool known = first == "--help" || first == "-h" || first == "--version" || first == "-V";
  const std::string& wrong = known ? args[1] : first;
  err << "quorvane: " << (known ? "unexpected argument '" : "unrecognized argument '") << shownArgument(wrong) << "'\n"
      << "Try 'quorvane --help' for more information.\n";
  return 2;
}

}  // namespace qv
