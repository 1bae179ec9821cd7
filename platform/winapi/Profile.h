#pragma once
// The kernel32 private profile calls: INI files with the Windows semantics the program relies on.
// Section and key names compare without regard to case; a write changes one line, or adds a key at
// the end of its section or a section at the end of the file, and leaves every other byte as it
// was. A file name without a folder lives in the user's configuration folder ($XDG_CONFIG_HOME,
// else ~/.config). Files are replaced whole: a temporary file in the same folder, flushed to disk,
// then renamed over the old one, so a failed write never leaves a file cut short.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// Where a profile file lives: a name with a "/" as it is, a bare name in $XDG_CONFIG_HOME (when set
// to an absolute folder), else in ~/.config. Empty when there is no such folder or the name is empty.
std::optional<std::string> resolveProfilePath(std::string_view fileName);

// The integer rule of profile values: leading blanks skipped, an optional sign, then the decimal
// digits up to the first other character ("2010.5" is 2010, " 7x" is 7); no digits give 0. Values
// beyond the 32-bit range are clamped to its ends.
int32_t parseProfileInt(std::string_view text);

}  // namespace qv
