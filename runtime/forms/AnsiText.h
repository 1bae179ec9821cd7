#pragma once
// The ANSI form of the runtime's UTF-8 strings, for code that counts or looks up characters: one
// Windows-1252 code unit per character, as the runtime's conversion gives it.
#include <string>
#include <string_view>

namespace qv {

// One byte per character: a character of the Windows-1252 code page takes its code there, any other
// becomes "?". A malformed sequence (a stray continuation byte, a sequence cut short, an overlong or
// surrogate form) becomes one "?" for each of its maximal parts, as a Unicode decoder replaces it.
std::string toAnsi(std::string_view utf8);

}  // namespace qv
