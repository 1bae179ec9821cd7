// Fuzz target of the profile calls: the input is a settings file (after a few bytes that choose one
// write). Every key the file holds must read as a small model of the layout says, the integer rule
// must agree with a reference written another way, and a write must read back, keep every other line
// in its order and leave the other keys' values alone; a write that fails leaves the file as it was.
#include <fuzzer/FuzzedDataProvider.h>

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/winapi/Profile.h"

namespace {

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "invariant broken: %s\n", what.c_str());
  std::abort();
}

void check(bool ok, const std::string& what) {
  if (!ok) fail(what);
}

// ---- the reference integer rule: blanks, a sign, digits; the magnitude compared as text -----------

int32_t referenceInt(std::string_view text) {
  size_t i = text.find_first_not_of(" \t");
  if (i == std::string_view::npos) return 0;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  const size_t digitsEnd = text.find_first_not_of("0123456789", i);
  std::string_view digits = text.substr(i, digitsEnd == std::string_view::npos ? std::string_view::npos : digitsEnd - i);
  while (!digits.empty() && digits.front() == '0') digits.remove_prefix(1);
  const std::string_view limit = negative ? "2147483648" : "2147483647";
  if (digits.size() > limit.size() || (digits.size() == limit.size() && digits > limit))
    return negative ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
  int64_t magnitude = 0;
  for (char c : digits) magnitude = magnitude * 10 + (c - '0');
  return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

// ---- a small model of the file layout ---------------------------------------------------------------

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view withoutMark(std::string_view bytes) {
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) bytes.remove_prefix(kByteOrderMark.size());
  return bytes;
}

// The lines of a file after a leading byte-order mark, each with its break: "\r\n", "\n" or a lone
// "\r"; the last may have none.
std::vector<std::string> rawLines(std::string_view bytes) {
  std::vector<std::string> lines;
  bytes = withoutMark(bytes);
  while (!bytes.empty()) {
    const size_t cut = bytes.find_first_of("\r\n");
    if (cut == std::string_view::npos) {
      lines.emplace_back(bytes);
      break;
    }
    const size_t end = cut + (bytes[cut] == '\r' && cut + 1 < bytes.size() && bytes[cut + 1] == '\n' ? 2 : 1);
    lines.emplace_back(bytes.substr(0, end));
    bytes.remove_prefix(end);
  }
  return lines;
}

// A line's text without its break.
std::vector<std::string> splitLines(std::string_view bytes) {
  std::vector<std::string> lines = rawLines(bytes);
  for (std::string& line : lines)
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return lines;
}

std::string_view blanksTrimmed(std::string_view s) {
  const size_t first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

bool equalNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto low = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (low(a[i]) != low(b[i])) return false;
  }
  return true;
}

struct Entry {
  std::string section;  // as the header names it
  std::string key;
  std::string value;  // blanks trimmed
  size_t line;
};

struct Model {
  std::vector<std::string> lines;
  std::vector<std::pair<std::string, size_t>> sections;  // name and header line
  std::vector<Entry> entries;                             // keys inside a section, in file order

  explicit Model(std::string_view bytes) : lines(splitLines(bytes)) {
    std::optional<std::string> current;
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::string_view text = blanksTrimmed(lines[i]);
      if (text.empty() || text[0] == ';' || text[0] == '#') continue;
      if (text[0] == '[') {
        const size_t close = text.find(']');
        current = std::string(blanksTrimmed(text.substr(1, close == std::string_view::npos ? close : close - 1)));
        sections.emplace_back(*current, i);
        continue;
      }
      const size_t equals = text.find('=');
      if (equals == std::string_view::npos || !current) continue;
      const std::string_view key = blanksTrimmed(text.substr(0, equals));
      if (key.empty()) continue;
      entries.push_back({*current, std::string(key), std::string(blanksTrimmed(text.substr(equals + 1))), i});
    }
  }

  // Lookups go to the first section of the name and the first key of the name in it.
  std::optional<size_t> firstSection(std::string_view name) const {
    for (size_t s = 0; s < sections.size(); ++s)
      if (equalNoCase(sections[s].first, name)) return s;
    return std::nullopt;
  }
  size_t sectionEnd(size_t s) const { return s + 1 < sections.size() ? sections[s + 1].second : lines.size(); }

  const Entry* find(std::string_view section, std::string_view key) const {
    const auto s = firstSection(section);
    if (!s) return nullptr;
    for (const Entry& e : entries)
      if (e.line > sections[*s].second && e.line < sectionEnd(*s) && equalNoCase(e.key, key)) return &e;
    return nullptr;
  }
};

// ---- files -------------------------------------------------------------------------------------------

std::string g_folder;
std::string g_path;

void writeFile(const std::string& bytes) {
  std::ofstream out(g_path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  check(out.good(), "could not write the input file");
}

std::string readFile() {
  std::ifstream in(g_path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Only the settings file itself and its lock: a write must not leave its temporary file behind.
void checkFolderHoldsOnlyTheFile() {
  DIR* dir = ::opendir(g_folder.c_str());
  check(dir != nullptr, "temporary folder vanished");
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != ".." && name != "fuzz.ini" && name != "fuzz.ini.lock") fail("stray file " + name);
  }
  ::closedir(dir);
}

bool hasByte(std::string_view s, char c) { return s.find(c) != std::string_view::npos; }

// A name the calls can take as a C string and find again.
bool usableName(std::string_view s) { return !s.empty() && !hasByte(s, '\0'); }

bool writableSection(std::string_view s) {
  const std::string_view t = blanksTrimmed(s);
  return usableName(s) && !t.empty() && s.find_first_of("\r\n]") == std::string_view::npos;
}

bool writableKey(std::string_view k) {
  const std::string_view t = blanksTrimmed(k);
  return usableName(k) && !t.empty() && k.find_first_of("\r\n=") == std::string_view::npos && t[0] != '[' &&
         t[0] != ';' && t[0] != '#';
}

constexpr int32_t missing = -0x5EED;

int32_t readInt(const std::string& section, const std::string& key) {
  return qv::GetPrivateProfileIntA(section.c_str(), key.c_str(), missing, g_path.c_str());
}

int32_t expectedInt(const Model& model, const std::string& section, const std::string& key) {
  const Entry* e = model.find(section, key);
  return e ? referenceInt(e->value) : missing;
}

void checkEveryKey(const Model& model, const char* when) {
  for (const Entry& e : model.entries) {
    if (!usableName(e.section) || !usableName(e.key)) continue;
    const int32_t got = readInt(e.section, e.key);
    const int32_t want = expectedInt(model, e.section, e.key);
    if (got != want)
      fail(std::string(when) + ": [" + e.section + "] " + e.key + " read " + std::to_string(got) + ", expected " +
           std::to_string(want));
  }
}

// True when the old file's lines all appear in the new one in the same order, byte for byte, and a
// byte-order mark stays. A last line without a line break gets one when a line goes after it.
bool keptInOrder(const std::string& oldBytes, const std::string& newBytes) {
  if (withoutMark(oldBytes).size() != oldBytes.size() && withoutMark(newBytes).size() == newBytes.size()) return false;
  const std::vector<std::string> a = rawLines(oldBytes), b = rawLines(newBytes);
  const bool lastOpen = !a.empty() && a.back().back() != '\n' && a.back().back() != '\r';
  size_t j = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    auto same = [&](const std::string& line) {
      if (line == a[i]) return true;
      if (!lastOpen || i + 1 != a.size()) return false;
      return line == a[i] + "\n" || line == a[i] + "\r\n" || line == a[i] + "\r";
    };
    while (j < b.size() && !same(b[j])) ++j;
    if (j == b.size()) return false;
    ++j;
  }
  return true;
}

std::string pickName(FuzzedDataProvider& in, const std::vector<std::string>& existing) {
  if (!existing.empty() && in.ConsumeBool())
    return existing[in.ConsumeIntegralInRange<size_t>(0, existing.size() - 1)];
  return in.ConsumeRandomLengthString(12);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char folder[] = "/tmp/quorvane-fuzz-profile-XXXXXX";
  if (!::mkdtemp(folder)) std::abort();
  g_folder = folder;
  g_path = g_folder + "/fuzz.ini";
  // The folder goes when the fuzzer ends normally.
  std::atexit([] {
    ::unlink(g_path.c_str());
    ::rmdir(g_folder.c_str());
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The input: a mode byte, the value as 4 bytes (low first), the length of the choice bytes, the
  // choice bytes, then the file.
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto take = [&bytes](size_t n) {
    const std::string_view part = bytes.substr(0, n);
    bytes.remove_prefix(part.size());
    return part;
  };
  const std::string_view head = take(6);
  auto headByte = [head](size_t i) { return i < head.size() ? static_cast<uint8_t>(head[i]) : uint8_t{0}; };
  const uint8_t mode = headByte(0);
  const auto newValue = static_cast<int32_t>(uint32_t{headByte(1)} | uint32_t{headByte(2)} << 8 |
                                             uint32_t{headByte(3)} << 16 | uint32_t{headByte(4)} << 24);
  const std::string choice(take(headByte(5) % 41));
  const std::string original(bytes);

  // The integer rule on raw text, blanks and all.
  check(qv::parseProfileInt(original) == referenceInt(original), "parseProfileInt of the whole input");
  check(qv::parseProfileInt(choice) == referenceInt(choice), "parseProfileInt of the choice bytes");

  writeFile(original);
  const Model before(original);
  checkEveryKey(before, "before the write");

  // Choose the write: names of the file or made up, a value or a removal.
  FuzzedDataProvider pick(reinterpret_cast<const uint8_t*>(choice.data()), choice.size());
  std::vector<std::string> sectionNames;
  for (const auto& [name, line] : before.sections) sectionNames.push_back(name);
  // The calls see the names up to a first zero byte.
  std::string section = pickName(pick, sectionNames);
  section.resize(std::min(section.size(), section.find('\0')));
  std::vector<std::string> keyNames;
  for (const Entry& e : before.entries)
    if (equalNoCase(e.section, section)) keyNames.push_back(e.key);
  std::string key = pickName(pick, keyNames);
  key.resize(std::min(key.size(), key.find('\0')));
  const std::string valueText = std::to_string(newValue);

  const bool removeSection = mode % 8 == 6;
  const bool removeKey = mode % 8 == 7;
  const int32_t result = qv::WritePrivateProfileStringA(section.c_str(), removeSection ? nullptr : key.c_str(),
                                                        removeKey ? nullptr : valueText.c_str(), g_path.c_str());
  const std::string written = readFile();
  checkFolderHoldsOnlyTheFile();
  const bool valid = writableSection(section) && (removeSection || writableKey(key));
  if (!valid) {
    check(result == 0, "a write with an unwritable name succeeded");
    check(written == original, "a refused write changed the file");
    return 0;
  }
  check(result != 0, "a valid write failed");
  const Model after(written);
  // The names as the calls look them up: blanks trimmed.
  const std::string sectionName(blanksTrimmed(section));
  const std::string keyName(blanksTrimmed(key));
  const auto s = before.firstSection(sectionName);

  if (removeSection) {
    // The first section of the name goes, header to the next header; nothing else changes.
    std::vector<std::string> expected = before.lines;
    if (s)
      expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(before.sections[*s].second),
                     expected.begin() + static_cast<std::ptrdiff_t>(before.sectionEnd(*s)));
    check(after.lines == expected, "removing a section changed other lines");
    if (!s) check(written == original, "removing a missing section changed the file");
    return 0;
  }

  const Entry* old = before.find(sectionName, keyName);
  if (removeKey) {
    std::vector<std::string> expected = before.lines;
    if (old) expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(old->line));
    check(after.lines == expected, "removing a key changed other lines");
    if (!old) check(written == original, "removing a missing key changed the file");
    checkEveryKey(after, "after removing a key");
    return 0;
  }

  check(readInt(sectionName, keyName) == newValue, "the written value does not read back");
  if (old) {
    // Only the key's own line changes.
    check(after.lines.size() == before.lines.size(), "changing a key changed the line count");
    for (size_t i = 0; i < before.lines.size(); ++i)
      if (i != old->line) check(after.lines[i] == before.lines[i], "changing a key changed another line");
  } else {
    // A new key line, or a new section (maybe after one blank line): inserted, nothing else touched.
    const size_t added = after.lines.size() - before.lines.size();
    check(after.lines.size() > before.lines.size() && added <= (s ? 1u : 3u), "a new key added too many lines");
    check(keptInOrder(original, written), "a new key reordered or changed old lines");
  }
  // Every other key reads as before.
  for (const Entry& e : before.entries) {
    if (!usableName(e.section) || !usableName(e.key)) continue;
    if (equalNoCase(e.section, sectionName) && equalNoCase(e.key, keyName)) continue;
    check(readInt(e.section, e.key) == expectedInt(before, e.section, e.key),
          "[" + e.section + "] " + e.key + " changed with a write to another key");
  }
  return 0;
}
