#include "runtime/winapi/Profile.h"

#include <limits>

#include "runtime/winapi/ProfileDocument.h"
#include "runtime/linux/ProfileFile.h"
#include "runtime/linux/SystemFacts.h"

namespace qv {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool hasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

bool writableSection(std::string_view section) {
  return !section.empty() && !hasLineBreak(section) && section.find(']') == std::string_view::npos;
}

bool writableKey(std::string_view key) {
  return !key.empty() && !hasLineBreak(key) && key.find('=') == std::string_view::npos && key.front() != '[' &&
         key.front() != ';' && key.front() != '#';
}

// Whether another writer gave the key a value since the caller read it as `seen`: one it set, or
// added where the key was missing. A key another writer removed carries no value to keep.
bool changedElsewhere(const ProfileDocument& document, const ProfileBatch::Write& w) {
  const auto now = document.value(w.section, *w.key);
  return now && (!w.seen || *now != *w.seen);
}

// The held writes applied to the file as it is at the moment of the replace.
class BatchEdit final : public ProfileEdit {
 public:
  explicit BatchEdit(const std::vector<ProfileBatch::Write>& writes) : m_writes(writes) {}

  bool apply(std::string current) override {
    m_document = std::make_unique<ProfileDocument>(std::move(current));
    ProfileDocument& document = *m_document;
    for (const auto& w : m_writes) {
      if (!w.key) {
        document.removeSection(w.section);
      } else if (!w.value) {
        document.removeKey(w.section, *w.key);
      } else {
        if (w.guarded && changedElsewhere(document, w)) continue;
        document.setValue(w.section, *w.key, *w.value);
      }
    }
    return document.changed();
  }

  bool write(const std::function<bool(std::string_view)>& sink) const override { return m_document->write(sink); }

 private:
  const std::vector<ProfileBatch::Write>& m_writes;
  std::unique_ptr<ProfileDocument> m_document;
};

}  // namespace

ProfileSnapshot::ProfileSnapshot(const char* lpFileName) {
  if (!lpFileName) return;
  const auto path = resolveProfilePath(lpFileName);
  if (!path) return;
  ProfileRead read = readProfileFile(*path);
  if (read.status == ProfileReadStatus::Read) m_document = std::make_unique<ProfileDocument>(std::move(read.bytes));
}

ProfileSnapshot::~ProfileSnapshot() = default;

std::optional<std::string> ProfileSnapshot::value(const char* lpAppName, const char* lpKeyName) const {
  if (!m_document || !lpAppName || !lpKeyName) return std::nullopt;
  const auto found = m_document->value(trimProfileBlanks(lpAppName), trimProfileBlanks(lpKeyName));
  if (!found) return std::nullopt;
  return std::string(*found);
}

int32_t ProfileSnapshot::getInt(const char* lpAppName, const char* lpKeyName, int32_t nDefault) const {
  if (!m_document || !lpAppName || !lpKeyName) return nDefault;
  const auto found = m_document->value(trimProfileBlanks(lpAppName), trimProfileBlanks(lpKeyName));
  return found ? parseProfileInt(*found) : nDefault;
}

ProfileBatch::ProfileBatch(const char* lpFileName) : m_fileName(lpFileName ? lpFileName : "") {}

ProfileBatch::~ProfileBatch() = default;

bool ProfileBatch::write(const char* lpAppName, const char* lpKeyName, const char* lpString) {
  if (!lpAppName) return false;
  const std::string_view section = trimProfileBlanks(lpAppName);
  if (!writableSection(section)) return false;
  Write w{std::string(section), std::nullopt, std::nullopt, false, std::nullopt};
  if (lpKeyName) {
    const std::string_view key = trimProfileBlanks(lpKeyName);
    if (!writableKey(key)) return false;
    w.key = std::string(key);
    if (lpString) {
      if (hasLineBreak(lpString)) return false;
      w.value = std::string(lpString);
    }
  }
  m_writes.push_back(std::move(w));
  return true;
}

bool ProfileBatch::writeUnlessChangedElsewhere(const char* lpAppName, const char* lpKeyName, const char* lpString,
                                               const std::optional<std::string>& seen) {
  if (!lpKeyName || !lpString || !write(lpAppName, lpKeyName, lpString)) return false;
  m_writes.back().guarded = true;
  m_writes.back().seen = seen;
  return true;
}

bool ProfileBatch::commit() {
  std::vector<Write> writes = std::move(m_writes);
  m_writes.clear();
  if (writes.empty()) return true;
  const auto path = resolveProfilePath(m_fileName);
  if (!path) return false;
  BatchEdit edit(writes);
  return replaceProfileFile(*path, edit);
}

int32_t parseProfileInt(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int64_t value = 0;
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
  if (fileName.find('/') != std::string_view::npos) return std::string(fileName);
  const SystemFacts& facts = systemFacts();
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
  return ProfileSnapshot(lpFileName).getInt(lpAppName, lpKeyName, nDefault);
}

int32_t WritePrivateProfileStringA(const char* lpAppName, const char* lpKeyName, const char* lpString,
                                   const char* lpFileName) {
  if (!lpFileName) return 0;
  ProfileBatch batch(lpFileName);
  if (!batch.write(lpAppName, lpKeyName, lpString)) return 0;
  return batch.commit() ? 1 : 0;
}

}  // namespace qv
