#include "Profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <limits>
#include <vector>

#include "SystemFacts.h"
#include "WholeFile.h"

namespace qv {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

// One line of the file: its text without the line break, and the break it had ("\n", "\r\n" or
// none for a last line without one), so untouched lines are written back byte for byte.
struct Line {
  std::string text;
  std::string ending;
};

enum class LineKind { Other, Section, Key };

struct LineView {
  LineKind kind = LineKind::Other;
  std::string_view name;   // section or key name, trimmed
  std::string_view value;  // key value, trimmed
};

LineView classify(const Line& line) {
  const std::string_view text = trim(line.text);
  if (text.empty() || text.front() == ';' || text.front() == '#') return {};
  if (text.front() == '[') {
    const size_t close = text.find(']');
    return {LineKind::Section, trim(text.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1)), {}};
  }
  const size_t equals = text.find('=');
  if (equals == std::string_view::npos) return {};
  const std::string_view key = trim(text.substr(0, equals));
  if (key.empty()) return {};
  return {LineKind::Key, key, trim(text.substr(equals + 1))};
}

class ProfileDocument {
 public:
  explicit ProfileDocument(std::string_view bytes) {
    size_t start = 0;
    while (start < bytes.size()) {
      const size_t newline = bytes.find('\n', start);
      if (newline == std::string_view::npos) {
        m_lines.push_back({std::string(bytes.substr(start)), ""});
        break;
      }
      std::string_view text = bytes.substr(start, newline - start);
      std::string ending = "\n";
      if (!text.empty() && text.back() == '\r') {
        text.remove_suffix(1);
        ending = "\r\n";
      }
      m_lines.push_back({std::string(text), std::move(ending)});
      start = newline + 1;
    }
  }

  std::string bytes() const {
    std::string out;
    for (const auto& line : m_lines) out += line.text + line.ending;
    return out;
  }

  std::optional<std::string> value(std::string_view section, std::string_view key) const {
    const auto range = sectionRange(section);
    if (!range) return std::nullopt;
    const auto index = keyLine(*range, key);
    if (!index) return std::nullopt;
    return std::string(classify(m_lines[*index]).value);
  }

  void setValue(std::string_view section, std::string_view key, std::string_view value) {
    const std::string text = std::string(key) + "=" + std::string(value);  // a new key's line
    const auto range = sectionRange(section);
    if (!range) {
      if (!m_lines.empty()) {
        if (m_lines.back().ending.empty()) m_lines.back().ending = newline();
        if (!trim(m_lines.back().text).empty()) m_lines.push_back({"", newline()});
      }
      m_lines.push_back({"[" + std::string(section) + "]", newline()});
      m_lines.push_back({text, newline()});
      return;
    }
    if (const auto index = keyLine(*range, key)) {
      // Keep the line's own spelling of the key and its blanks; only the value changes.
      std::string& line = m_lines[*index].text;
      size_t valueStart = line.find('=') + 1;
      while (valueStart < line.size() && isBlank(line[valueStart])) ++valueStart;
      line = line.substr(0, valueStart) + std::string(value);
      return;
    }
    // After the section's last non-blank line, so blank lines before the next section stay there.
    size_t insertAt = range->header + 1;
    for (size_t i = range->header + 1; i < range->end; ++i)
      if (!trim(m_lines[i].text).empty()) insertAt = i + 1;
    if (m_lines[insertAt - 1].ending.empty()) m_lines[insertAt - 1].ending = newline();
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(insertAt), Line{text, newline()});
  }

  bool removeKey(std::string_view section, std::string_view key) {
    const auto range = sectionRange(section);
    if (!range) return false;
    const auto index = keyLine(*range, key);
    if (!index) return false;
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(*index));
    return true;
  }

  bool removeSection(std::string_view section) {
    const auto range = sectionRange(section);
    if (!range) return false;
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(range->header),
                  m_lines.begin() + static_cast<std::ptrdiff_t>(range->end));
    return true;
  }

 private:
  struct Range {
    size_t header;  // the "[name]" line
    size_t end;     // the next section's header, or the end of the file
  };

  // The first section of that name; later ones of the same name are not looked at.
  std::optional<Range> sectionRange(std::string_view section) const {
    for (size_t i = 0; i < m_lines.size(); ++i) {
      const LineView view = classify(m_lines[i]);
      if (view.kind != LineKind::Section || !sameName(view.name, section)) continue;
      size_t end = i + 1;
      while (end < m_lines.size() && classify(m_lines[end]).kind != LineKind::Section) ++end;
      return Range{i, end};
    }
    return std::nullopt;
  }

  std::optional<size_t> keyLine(const Range& range, std::string_view key) const {
    for (size_t i = range.header + 1; i < range.end; ++i) {
      const LineView view = classify(m_lines[i]);
      if (view.kind == LineKind::Key && sameName(view.name, key)) return i;
    }
    return std::nullopt;
  }

  // New lines take the file's own line break.
  std::string newline() const {
    for (const auto& line : m_lines)
      if (!line.ending.empty()) return line.ending;
    return "\n";
  }

  std::vector<Line> m_lines;
};

// The file's bytes; empty text for a file that does not exist, nothing when it cannot be read.
std::optional<std::string> readFile(const std::string& path) {
  int error = 0;
  auto bytes = readWholeFile(path, &error);
  if (!bytes && error == ENOENT) return std::string();
  return bytes;
}

std::string folderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool makeFolders(const std::string& folder) {
  struct stat st{};
  if (::stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  const std::string parent = folderOf(folder);
  if (parent != folder && !makeFolders(parent)) return false;
  return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

bool writeAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(wrote);
  }
  return true;
}

// Writes the bytes to a new file beside the old one, flushes it to disk and renames it over the
// old one; on any failure the temporary file goes and the old file is untouched.
bool replaceFile(std::string path, const std::string& bytes) {
  // Replace what a link points at, not the link.
  struct stat st{};
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    if (char* real = ::realpath(path.c_str(), nullptr)) {
      path = real;
      std::free(real);
    }
  }
  const std::string folder = folderOf(path);
  if (!makeFolders(folder)) return false;
  const bool existed = ::stat(path.c_str(), &st) == 0;

  static unsigned counter = 0;
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;
  bool ok = writeAll(fd, bytes);
  if (ok && existed) ok = ::fchmod(fd, st.st_mode & 07777) == 0;
  if (ok) ok = ::fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  if (ok) ok = ::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  // Make the rename itself durable.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

bool hasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

int32_t parseProfileInt(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int64_t value = 0;
  // One more than the largest int32, so that -2147483648 can still be reached. "3000000000" gives
  // 2147483647 and "-3000000000" gives -2147483648; "-12abc" gives -12, and "abc" gives 0.
  constexpr int64_t limit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > limit) value = limit;  // clamped below; stops any overflow of the sum
  }
  if (negative) return static_cast<int32_t>(-value);
  return static_cast<int32_t>(value > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : value);
}

std::optional<std::string> resolveProfilePath(std::string_view fileName) {
  if (fileName.empty()) return std::nullopt;
  // A name with a slash is used as given, without looking at the configuration folders.
  if (fileName.find('/') != std::string_view::npos) return std::string(fileName);
  const SystemFacts& facts = systemFacts();
  // A relative XDG_CONFIG_HOME is ignored, as the XDG base directory rules ask. For "app.ini" with
  // HOME at /home/u the result is then /home/u/.config/app.ini, and the password database is asked
  // only when HOME is unset or empty.
  if (const auto config = facts.environment("XDG_CONFIG_HOME"); config && !config->empty() && config->front() == '/')
    return *config + "/" + std::string(fileName);
  std::string home = facts.environment("HOME").value_or("");
  if (home.empty()) {
    if (const auto user = facts.user()) home = user->home;
  }
  if (home.empty()) return std::nullopt;
  return home + "/.config/" + std::string(fileName);
}

int32_t GetPrivateProfileIntA(const char* lpAppName, const char* lpKeyName, int32_t nDefault, const char* lpFileName) {
  if (!lpAppName || !lpKeyName || !lpFileName) return nDefault;
  const auto path = resolveProfilePath(lpFileName);
  if (!path) return nDefault;
  const auto bytes = readFile(*path);
  if (!bytes) return nDefault;
  const auto value = ProfileDocument(*bytes).value(trim(lpAppName), trim(lpKeyName));
  return value ? parseProfileInt(*value) : nDefault;
}

int32_t WritePrivateProfileStringA(const char* lpAppName, const char* lpKeyName, const char* lpString,
                                   const char* lpFileName) {
  if (!lpAppName || !lpFileName) return 0;
  const std::string_view section = trim(lpAppName);
  if (section.empty() || hasLineBreak(section) || section.find(']') != std::string_view::npos) return 0;
  std::string_view key;
  if (lpKeyName) {
    key = trim(lpKeyName);
    if (key.empty() || hasLineBreak(key) || key.find('=') != std::string_view::npos || key.front() == '[' ||
        key.front() == ';' || key.front() == '#')
      return 0;
  }
  if (lpString && hasLineBreak(lpString)) return 0;

  const auto path = resolveProfilePath(lpFileName);
  if (!path) return 0;
  const auto bytes = readFile(*path);
  if (!bytes) return 0;  // never replace a file we could not read
  ProfileDocument document(*bytes);
  if (!lpKeyName) {
    if (!document.removeSection(section)) return 1;
  } else if (!lpString) {
    if (!document.removeKey(section, key)) return 1;
  } else {
    document.setValue(section, key, lpString);
  }
  return replaceFile(*path, document.bytes()) ? 1 : 0;
}

}  // namespace qv
