// The ANSI form of UTF-8 text: one Windows-1252 code unit per character, "?" for anything else.
#include <gtest/gtest.h>

#include "runtime/forms/AnsiText.h"

namespace qv::test {
namespace {

TEST(AnsiText, GivesOneCodeUnitPerCharacter) {
  struct Case {
    const char* name;
    std::string utf8;
    std::string ansi;
  };
  const Case cases[] = {
      {"ASCII stays", "Hello ~", "Hello ~"},
      {"Latin-1 letters", "A\xC3\xA9" "B M\xC3\x9C" "NCHEN", "A\xE9" "B M\xDC" "NCHEN"},
      {"the code page's own 0x80 to 0x9F", "\xE2\x82\xAC" "5 \xE2\x80\x9Cq\xE2\x80\x9D \xC5\xB8",
       "\x80" "5 \x93q\x94 \x9F"},
      {"outside the code page", "\xCE\xA9 \xE6\x97\xA5 \xF0\x9F\x98\x80", "? ? ?"},
      {"C1 controls are not the code page's", "\xC2\x81\xC2\x80", "??"},
      {"a stray continuation byte", "a\x80z", "a?z"},
      {"a sequence cut short, then ASCII", "a\xE2\x82z", "a?z"},
      {"a sequence cut short at the end", "a\xF0\x9F\x98", "a?"},
      {"overlong forms and surrogates", "\xC0\xAF\xE0\x80\xAF\xED\xA0\x80", "????????"},
      {"a lone Latin-1 byte is malformed", "\xE9", "?"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(toAnsi(c.utf8), c.ansi);
  }
}

}  // namespace
}  // namespace qv::test
