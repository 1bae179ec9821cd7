// Captions arrive as UTF-8 and the board lays them out by character: one cell per character in its
// ANSI form, for the still text, the strip of a transition, the marquee and the length limits.
#include <gtest/gtest.h>

#include "DisplayFixture.h"
#include "runtime/forms/App.h"
#include "runtime/forms/RuntimeError.h"

namespace qv::test {
namespace {

using Access = ElectronicDisplayAccess;

struct CaptionCase {
  const char* name;
  std::string utf8;
  std::string cells;  // the cell each character takes, as its ANSI code
  int left;           // text left on a 99-pixel borderless board
};

const CaptionCase captionCases[] = {
    {"e-acute", "A\xC3\xA9" "B", "A\xE9" "B", 22},
    {"euro sign", "\xE2\x82\xAC" "5", "\x80" "5", 31},
    {"U-umlaut", "M\xC3\x9C" "NCHEN", "M\xDC" "NCHEN", -11},
    {"outside the code page", "A\xE6\x97\xA5" "B", "A?B", 22},
    {"malformed bytes", "A\xE2\x82" "B", "A?B", 22},
};

TEST(ElectronicDisplayCharacters, StillTextAndStripTakeOneCellPerCharacter) {
  for (const CaptionCase& c : captionCases) {
    SCOPED_TRACE(c.name);
    const int width = 18 * static_cast<int>(c.cells.size());
    DisplayFixture f;
    f.display->setEffect(1);
    f.display->setCaption(c.utf8);
    EXPECT_EQ(f.display->Caption(), c.utf8) << "the caption reads back as given";
    EXPECT_EQ(Access::mlTextLeft(*f.display), c.left);
    EXPECT_EQ(Access::mlTextRight(*f.display), c.left + width);
    for (size_t i = 0; i < c.cells.size(); ++i) {
      const auto cell = electronic_display::GetCellOrigin(c.cells.substr(i, 1));
      EXPECT_TRUE(sameRegion(f.board(), c.left + 18 * static_cast<int>(i), 0, f.sheet(), cell.x, cell.y, 18, 27))
          << "cell " << i;
    }
    // A transition composes the same cells on its strip.
    f.display->setEffect(2);
    f.display->setCaption(c.utf8);
    f.display->Animate(1);
    EXPECT_EQ(Access::mlTextRight(*f.display) - Access::mlTextLeft(*f.display), width);
  }
}

TEST(ElectronicDisplayCharacters, TheMarqueeRunsSixStepsPerCharacter) {
  for (const CaptionCase& c : captionCases) {
    SCOPED_TRACE(c.name);
    DisplayFixture f;
    f.display->setScrollAmount(0);
    f.display->setNotifyWhenFinished(vbTrue);
    f.display->setEffect(0);
    f.display->setCaption(c.utf8);
    const int steps = 6 * static_cast<int>(c.cells.size());
    for (int i = 0; i < steps; ++i) f.display->Animate(1);
    EXPECT_EQ(Access::mnCharIndex(*f.display), static_cast<int16_t>(c.cells.size()));
    EXPECT_TRUE(f.display->workForm().timScroll.Enabled()) << "still scrolling the last character";
    f.display->Animate(1);
    EXPECT_TRUE(f.display->workForm().timNotify.Enabled()) << "the text ran out at step " << steps + 1;
  }
  // The character outside the code page scrolls in as "?".
  DisplayFixture f;
  f.display->setScrollAmount(5);
  f.display->setEffect(0);
  f.display->setCaption("\xE6\x97\xA5");
  f.display->Animate(1);
  const auto question = electronic_display::GetCellOrigin("?");
  const int e = Access::mnScrollX(*f.display);
  EXPECT_TRUE(sameRegion(f.board(), e - 18, 0, f.sheet(), question.x, question.y, 21, 27));
}

TEST(ElectronicDisplayCharacters, CentredTextIsLimitedTo1820Characters) {
  const std::string eAcute = "\xC3\xA9";
  std::string caption;
  for (int i = 0; i < 1820; ++i) caption += eAcute;
  DisplayFixture f;
  f.display->setEffect(1);
  f.display->setCaption(caption);  // 3640 bytes, 1820 characters
  EXPECT_EQ(Access::mlTextRight(*f.display) - Access::mlTextLeft(*f.display), 32760);
  try {
    f.display->setCaption(caption + eAcute);
    ADD_FAILURE() << "no overflow";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), errOverflow);
  }
}

// The marquee's character index is 16 bits: at the end of a caption of 32,767 characters or more the
// next character overflows, and the timer step handles that like any other error.
TEST(ElectronicDisplayCharacters, ALongMarqueeOverflowsAtItsEndAndTheProgramGoesOn) {
  for (const size_t length : {size_t{32767}, size_t{40000}}) {
    SCOPED_TRACE(length);
    DisplayFixture f;
    f.display->setScrollAmount(5);  // one step per character
    f.display->setInterval(1);
    f.display->setEffect(0);
    f.display->setCaption(std::string(length, 'A'));
    VirtualClock& clock = f.guard.host().virtualClock;
    clock.advance(3);
    ASSERT_EQ(Access::mnCharIndex(*f.display), 3);
    Access::skipToCharacter(*f.display, 32766);
    clock.advance(1);
    EXPECT_EQ(Access::mnCharIndex(*f.display), 32767);
    EXPECT_TRUE(f.guard.host().messageBoxes.empty());
    clock.advance(1);
    ASSERT_EQ(f.guard.host().messageBoxes.size(), 1u);
    EXPECT_EQ(f.guard.host().messageBoxes[0].text, "Run-time error '6':\n\nOverflow");
    EXPECT_EQ(f.guard.host().messageBoxes[0].title, App::ProductName());
    EXPECT_FALSE(f.running());
    clock.advance(100);
    EXPECT_EQ(f.guard.host().messageBoxes.size(), 1u);
    // Called directly, the step gives its caller the same overflow.
    try {
      f.display->Animate(1);
      ADD_FAILURE() << "no overflow";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), errOverflow);
    }
    // The display goes on with a new caption.
    f.display->setCaption("AB");
    EXPECT_TRUE(f.running());
  }
}

}  // namespace
}  // namespace qv::test
