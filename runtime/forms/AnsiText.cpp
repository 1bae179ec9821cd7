#include "runtime/forms/AnsiText.h"

#include <array>
#include <cstdint>

namespace qv {

namespace {

// The characters of 0x80 to 0x9F in Windows-1252; 0 where the code page has none there.
constexpr std::array<char32_t, 32> cp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88-8F
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98-9F
};

char toCodeUnit(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (size_t i = 0; i < cp1252High.size(); ++i)
    if (cp1252High[i] != 0 && cp1252High[i] == c) return static_cast<char>(0x80 + i);
  return '?';
}

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

std::string toAnsi(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      ++i;
      continue;
    }
    // The length of the sequence and the range its second byte must lie in, which rules out
    // overlong forms, surrogates and values past U+10FFFF.
    size_t length = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    char32_t c = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      c = lead & 0x0F;
      if (lead == 0xE0) lo = 0xA0;
      if (lead == 0xED) hi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      c = lead & 0x07;
      if (lead == 0xF0) lo = 0x90;
      if (lead == 0xF4) hi = 0x8F;
    }
    ++i;
    if (length == 0) {  // a stray continuation byte or a byte that never leads
      out += '?';
      continue;
    }
    size_t taken = 1;
    for (; taken < length && i < utf8.size(); ++taken, ++i) {
      const auto b = static_cast<unsigned char>(utf8[i]);
      if (taken == 1 ? (b < lo || b > hi) : !isContinuation(b)) break;
      c = (c << 6) | (b & 0x3F);
    }
    out += taken == length ? toCodeUnit(c) : '?';
  }
  return out;
}

}  // namespace qv
