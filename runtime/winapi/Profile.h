#pragma once
// The kernel32 private profile calls: INI files with the Windows semantics the program relies on.
// Section and key names compare without regard to case; a write changes one line, or adds a key at
// the end of its section or a section at the end of the file, and leaves every other byte as it
// was (a byte-order mark and each line's break, "\n", "\r\n" or "\r", included). A file name without
// a folder lives in the user's configuration folder ($XDG_CONFIG_HOME, else ~/.config).
//
// A file is read and parsed once per snapshot, and a batch of writes is one replace of the file: under
// an advisory lock, the file as it is then, with the batch's writes, goes to a temporary file in the
// same folder, flushed to disk and renamed over the old one (see ProfileFile.h). A crash or a failed
// write leaves the old file whole, and writers do not lose each other's changes. Only regular files
// are read or replaced; anything else reads as no file and is never written.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The key's value read as an integer (see parseProfileInt); nDefault when the file, the section or
// the key is missing or the file cannot be read.
int32_t GetPrivateProfileIntA(const char* lpAppName, const char* lpKeyName, int32_t nDefault, const char* lpFileName);

// Sets the key to the text, creating the folder, the file, the section or the key as needed. A null
// value removes the key, a null key the whole section. Returns non-zero on success, 0 on failure
// (the old file then stays as it was). Names with line breaks, a key with "=" or a section with "]"
// cannot be written and fail.
int32_t WritePrivateProfileStringA(const char* lpAppName, const char* lpKeyName, const char* lpString,
                                   const char* lpFileName);

class ProfileDocument;

// A profile file read once, for any number of lookups.
class ProfileSnapshot {
 public:
  explicit ProfileSnapshot(const char* lpFileName);
  ~ProfileSnapshot();
  ProfileSnapshot(const ProfileSnapshot&) = delete;
  ProfileSnapshot& operator=(const ProfileSnapshot&) = delete;
  // The key's value text, blanks trimmed; empty when the file, the section or the key is missing.
  std::optional<std::string> value(const char* lpAppName, const char* lpKeyName) const;
  // As GetPrivateProfileIntA.
  int32_t getInt(const char* lpAppName, const char* lpKeyName, int32_t nDefault) const;

 private:
  std::unique_ptr<ProfileDocument> m_document;  // null when there was nothing to read
};

// The writes of one save, held back and written out together by commit() as one replace.
class ProfileBatch {
 public:
  explicit ProfileBatch(const char* lpFileName);
  ~ProfileBatch();
  ProfileBatch(const ProfileBatch&) = delete;
  ProfileBatch& operator=(const ProfileBatch&) = delete;
  // Holds a write as WritePrivateProfileStringA takes it (a null value removes the key, a null key
  // the section); false, and nothing held, for names or values that cannot be written.
  bool write(const char* lpAppName, const char* lpKeyName, const char* lpString);
  // The same for a key the caller read earlier, as `seen` (empty: it was missing), and has not
  // changed since: where another writer has given the key another value meanwhile (or added it),
  // that value stays. The caller decides what counts as its own change.
  bool writeUnlessChangedElsewhere(const char* lpAppName, const char* lpKeyName, const char* lpString,
                                   const std::optional<std::string>& seen);
  // Writes the held writes out as one replace of the file; true when the file now holds them (or
  // there was nothing to change). The batch is empty afterwards either way.
  bool commit();

  struct Write {
    std::string section;
    std::optional<std::string> key;    // none: remove the section
    std::optional<std::string> value;  // none: remove the key
    bool guarded = false;              // from writeUnlessChangedElsewhere
    std::optional<std::string> seen;
  };

 private:
  std::string m_fileName;
  std::vector<Write> m_writes;
};

// Where a profile file lives: a name with a "/" as it is, a bare name in $XDG_CONFIG_HOME (when set
// to an absolute folder), else in ~/.config. Empty when there is no such folder or the name is empty.
std::optional<std::string> resolveProfilePath(std::string_view fileName);

// The integer rule of profile values: leading blanks skipped, an optional sign, then the decimal
// digits up to the first other character ("2010.5" is 2010, " 7x" is 7); no digits give 0. Values
// beyond the 32-bit range are clamped to its ends.
int32_t parseProfileInt(std::string_view text);

}  // namespace qv
