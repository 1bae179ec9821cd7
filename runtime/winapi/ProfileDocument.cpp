#include "runtime/winapi/ProfileDocument.h"

#include <cstring>

namespace qv {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

}  // namespace

std::string_view trimProfileBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

ProfileDocument::ProfileDocument(std::string bytes) : m_bytes(std::move(bytes)) {
  std::string_view rest = m_bytes;
  if (rest.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    m_byteOrderMark = true;
    rest.remove_prefix(kByteOrderMark.size());
  }
  const char* const end = rest.data() + rest.size();
  size_t breaks = 0;
  for (const char* p = rest.data(); (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p))));
       ++p)
    ++breaks;
  m_lines.reserve(breaks + 1);
  const char* start = rest.data();
  while (start < end) {
    // The next "\n" or "\r"; memchr finds the usual "\n" fast, a lone "\r" before it is looked for after.
    const char* lf = static_cast<const char*>(std::memchr(start, '\n', static_cast<size_t>(end - start)));
    const char* limit = lf ? lf : end;
    const char* cr = static_cast<const char*>(std::memchr(start, '\r', static_cast<size_t>(limit - start)));
    const char* stop = limit;
    Ending ending = lf ? Ending::Lf : Ending::None;
    if (cr && cr + 1 == lf) {
      stop = cr;
      ending = Ending::CrLf;
    } else if (cr) {
      stop = cr;
      ending = Ending::Cr;
    }
    const std::string_view text(start, static_cast<size_t>(stop - start));
    m_lines.push_back({text, ending, kindOf(text)});
    start = stop + endingText(ending).size();
  }
}

std::string_view ProfileDocument::endingText(Ending ending) {
  switch (ending) {
    case Ending::Lf: return "\n";
    case Ending::CrLf: return "\r\n";
    case Ending::Cr: return "\r";
    case Ending::None: break;
  }
  return {};
}

ProfileDocument::Kind ProfileDocument::kindOf(std::string_view line) {
  const std::string_view text = trimProfileBlanks(line);
  if (text.empty() || text.front() == ';' || text.front() == '#') return Kind::Other;
  if (text.front() == '[') return Kind::Section;
  return keyName(text) ? Kind::Key : Kind::Other;
}

std::string_view ProfileDocument::sectionName(std::string_view line) {
  const std::string_view text = trimProfileBlanks(line);
  const size_t close = text.find(']');
  return trimProfileBlanks(text.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
}

std::optional<std::string_view> ProfileDocument::keyName(std::string_view line) {
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  const std::string_view key = trimProfileBlanks(line.substr(0, equals));
  if (key.empty()) return std::nullopt;
  return key;
}

std::string_view ProfileDocument::keyValue(std::string_view line) {
  return trimProfileBlanks(line.substr(line.find('=') + 1));
}

std::string ProfileDocument::bytes() const {
  std::string out;
  write([&out](std::string_view piece) {
    out += piece;
    return true;
  });
  return out;
}

std::optional<std::string_view> ProfileDocument::value(std::string_view section, std::string_view key) const {
  const auto range = sectionRange(section);
  if (!range) return std::nullopt;
  const auto index = keyLine(*range, key);
  if (!index) return std::nullopt;
  return keyValue(m_lines[*index].text);
}

std::string_view ProfileDocument::own(std::string text) {
  m_owned.push_back(std::move(text));
  return m_owned.back();
}

void ProfileDocument::insertLine(size_t at, std::string text, Ending ending) {
  // An empty line ended by "\n" after one ended by a lone "\r" would read back as one "\r\n".
  if (text.empty() && ending == Ending::Lf && at > 0 && m_lines[at - 1].ending == Ending::Cr) ending = Ending::Cr;
  // Likewise a line ended by a lone "\r" before an empty line ended by "\n": it takes "\r\n" itself.
  if (ending == Ending::Cr && at < m_lines.size() && m_lines[at].text.empty() && m_lines[at].ending == Ending::Lf)
    ending = Ending::CrLf;
  const std::string_view owned = own(std::move(text));
  m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at), Line{owned, ending, kindOf(owned)});
}

void ProfileDocument::setValue(std::string_view section, std::string_view key, std::string_view value) {
  const std::string text = std::string(key) + "=" + std::string(value);  // a new key's line
  const auto range = sectionRange(section);
  if (!range) {
    if (!m_lines.empty()) {
      if (m_lines.back().ending == Ending::None) m_lines.back().ending = newline();
      if (!trimProfileBlanks(m_lines.back().text).empty()) insertLine(m_lines.size(), "", newline());
    }
    insertLine(m_lines.size(), "[" + std::string(section) + "]", newline());
    insertLine(m_lines.size(), text, newline());
    m_changed = true;
    return;
  }
  if (const auto index = keyLine(*range, key)) {
    // Keep the line's own spelling of the key and its blanks; only the value changes.
    Line& line = m_lines[*index];
    size_t valueStart = line.text.find('=') + 1;
    while (valueStart < line.text.size() && isBlank(line.text[valueStart])) ++valueStart;
    std::string replaced = std::string(line.text.substr(0, valueStart)) + std::string(value);
    if (replaced == line.text) return;
    line.text = own(std::move(replaced));
    m_changed = true;
    return;
  }
  // After the section's last non-blank line, so blank lines before the next section stay there.
  size_t insertAt = range->header + 1;
  for (size_t i = range->header + 1; i < range->end; ++i)
    if (!trimProfileBlanks(m_lines[i].text).empty()) insertAt = i + 1;
  if (m_lines[insertAt - 1].ending == Ending::None) m_lines[insertAt - 1].ending = newline();
  // A new key takes the break of the line it follows: files mixing breaks keep each part's own.
  insertLine(insertAt, text, m_lines[insertAt - 1].ending);
  m_changed = true;
}

bool ProfileDocument::removeKey(std::string_view section, std::string_view key) {
  const auto range = sectionRange(section);
  if (!range) return false;
  const auto index = keyLine(*range, key);
  if (!index) return false;
  eraseLines(*index, *index + 1);
  return true;
}

void ProfileDocument::eraseLines(size_t from, size_t to) {
  m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(from), m_lines.begin() + static_cast<std::ptrdiff_t>(to));
  m_changed = true;
  // A lone "\r" now before an empty line ended by "\n" would read back as one "\r\n": it becomes one.
  if (from > 0 && from < m_lines.size() && m_lines[from - 1].ending == Ending::Cr && m_lines[from].text.empty() &&
      m_lines[from].ending == Ending::Lf)
    m_lines[from - 1].ending = Ending::CrLf;
}

bool ProfileDocument::removeSection(std::string_view section) {
  const auto range = sectionRange(section);
  if (!range) return false;
  eraseLines(range->header, range->end);
  return true;
}

// The first section of that name; later ones of the same name are not looked at.
std::optional<ProfileDocument::Range> ProfileDocument::sectionRange(std::string_view section) const {
  for (size_t i = 0; i < m_lines.size(); ++i) {
    if (m_lines[i].kind != Kind::Section || !sameName(sectionName(m_lines[i].text), section)) continue;
    size_t end = i + 1;
    while (end < m_lines.size() && m_lines[end].kind != Kind::Section) ++end;
    return Range{i, end};
  }
  return std::nullopt;
}

std::optional<size_t> ProfileDocument::keyLine(const Range& range, std::string_view key) const {
  for (size_t i = range.header + 1; i < range.end; ++i) {
    if (m_lines[i].kind != Kind::Key) continue;
    if (sameName(*keyName(m_lines[i].text), key)) return i;
  }
  return std::nullopt;
}

// New lines take the file's own line break.
ProfileDocument::Ending ProfileDocument::newline() const {
  for (const auto& line : m_lines)
    if (line.ending != Ending::None) return line.ending;
  return Ending::Lf;
}

}  // namespace qv
