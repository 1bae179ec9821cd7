// The object's state machine: defaults, Cls and Redisplay, the blink and flash phases, colour
// changes, binding, misuse without a container, the colour pickers and destruction.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "LcdFixture.h"

namespace qv::test {
namespace {

// Drives a CLCD through its public calls and judges it by its getters, the pixels of the bound
// box, and the message boxes and colour dialogs the scripted host records. Tests on LcdTest start
// with no container; those on Bound start with a box already bound. Each setCaption with text also
// advances the blink and flash phases, so the number and order of those calls is part of what is
// tested. Colour setters leave a bound box blank, and a later setCaption or Redisplay brings the
// text back.
TEST_F(LcdTest, NewObjectDefaults) {
  EXPECT_EQ(lcd.Alignment(), 1);
  EXPECT_EQ(lcd.ForeColor(), 255u);
  EXPECT_EQ(lcd.BackColor(), 0u);
  EXPECT_EQ(lcd.ShowUnlitSegments(), vbFalse);
  EXPECT_EQ(lcd.BlinkColon(), vbFalse);
  EXPECT_EQ(lcd.FlashDigits(), vbFalse);
  EXPECT_EQ(lcd.FitToContainer(), vbFalse);
  EXPECT_EQ(lcd.Caption(), "");
  EXPECT_FALSE(lcd.layout().valid);
  EXPECT_TRUE(host().messageBoxes.empty());
}

// AutoSize 2 and left alignment give cells 25 pixels high, 14 or 5 wide, starting at x 0, so the
// tests can name exact pixels. blank() looks for black, so it only fits while the background is
// the default one.
class Bound : public LcdTest {
 protected:
  void SetUp() override {
    lcd.setAutoSize(2);
    lcd.setAlignment(0);
    lcd.setContainer(&form.picBox);
  }
  bool blank() const { return allPixels(box(), 0, 0, 100, 25, black); }
};

TEST_F(Bound, BindingAloneDrawsNoText) {
  EXPECT_TRUE(blank());
  EXPECT_TRUE(host().messageBoxes.empty());
}

TEST_F(Bound, ClsClearsButKeepsTheCaptionAndRedisplayDrawsItAgain) {
  lcd.setCaption("12");
  // Taken by value, because box() returns a reference to the box's image, which Cls is about to
  // change.
  const Surface drawn = box();
  ASSERT_FALSE(blank());
  lcd.Cls();
  EXPECT_TRUE(blank());
  EXPECT_EQ(lcd.Caption(), "12");
  lcd.Redisplay();
  EXPECT_EQ(box(), drawn);
}

// The empty string clears the box but is not stored, so the getter still returns the last text
// that was drawn.
TEST_F(Bound, EmptyCaptionBehavesAsCls) {
  lcd.setCaption("12");
  lcd.setCaption("");
  EXPECT_TRUE(blank());
  EXPECT_EQ(lcd.Caption(), "12");
}

// The colon's upper dot is at x 1..3, y 7..9 of its narrow cell.
TEST_F(Bound, BlinkingColonStartsUnlitAndAlternatesPerCaptionSet) {
  lcd.setBlinkColon(vbTrue);
  // The rectangle spans the whole narrow cell over the dot's three rows, so a lit 3 x 3 dot gives
  // exactly 9 red pixels.
  const auto colonLit = [&] { return countPixels(box(), 0, 7, 5, 3, red) == 9; };
  lcd.setCaption(":");
  EXPECT_FALSE(colonLit());
  lcd.setCaption(":");
  EXPECT_TRUE(colonLit());
  lcd.setCaption(":");
  EXPECT_FALSE(colonLit());
  lcd.setBlinkColon(vbFalse);
  lcd.setCaption(":");
  EXPECT_TRUE(colonLit());
  // The last blinking phase was unlit, so the next drawing would be lit in either case; only a
  // second lit one shows that the alternation has stopped.
  lcd.setCaption(":");
  EXPECT_TRUE(colonLit());
}

TEST_F(Bound, FlashingHidesEveryCellFirstThenShowsTheText) {
  lcd.setFlashDigits(vbTrue);
  lcd.setShowUnlitSegments(vbTrue);
  lcd.setCaption("8:.");
  // Hidden: each cell keeps its place and shows the unlit dots only.
  EXPECT_TRUE(showsWide(box(), 0, lcd, 11, 0));
  // The cells start at 0, 14 and 14 + 5 = 19. Strip row 0 holds the cells with unlit segments
  // showing; the hidden colon is narrow cell 3 and the hidden point narrow cell 1, against 2 and 0
  // when lit.
  EXPECT_TRUE(showsNarrow(box(), 14, lcd, 3, 0));
  EXPECT_TRUE(showsNarrow(box(), 19, lcd, 1, 0));
  lcd.setCaption("8:.");
  EXPECT_TRUE(showsWide(box(), 0, lcd, 8, 0));
  EXPECT_TRUE(showsNarrow(box(), 14, lcd, 2, 0));
  EXPECT_TRUE(showsNarrow(box(), 19, lcd, 0, 0));
  // A different text does not restart the phase: the last drawing was visible, so this one is
  // hidden.
  lcd.setCaption("8");
  EXPECT_TRUE(showsWide(box(), 0, lcd, 11, 0));
  lcd.setFlashDigits(vbFalse);
  lcd.setCaption("8");
  EXPECT_TRUE(showsWide(box(), 0, lcd, 8, 0));
}

TEST_F(Bound, ColourChangeLeavesTheBoxBlankUntilTheNextDrawing) {
  lcd.setCaption("8");
  lcd.setForeColor(green);
  EXPECT_TRUE(blank());
  lcd.setCaption("8");
  // Pixel (5, 1) lies on a lit segment of the 8 in the first cell, while (50, 10), used below, is
  // right of that 14-pixel cell and shows plain background.
  EXPECT_EQ(box().pixel(5, 1), green);
  lcd.setBackColor(rgb(0, 0, 80));
  EXPECT_TRUE(allPixels(box(), 0, 0, 100, 25, rgb(0, 0, 80)));
  lcd.Redisplay();
  EXPECT_EQ(box().pixel(5, 1), green);
  EXPECT_EQ(box().pixel(50, 10), rgb(0, 0, 80));
}

TEST_F(Bound, BindingSomethingElseShowsTheCriticalMessageAndKeepsTheOldBox) {
  lcd.setContainer(&form.lblText);
  lcd.setContainer(nullptr);
  lcd.setContainer(&form);
  ASSERT_EQ(host().messageBoxes.size(), 3u);
  for (const MessageBoxCall& call : host().messageBoxes) {
    EXPECT_EQ(call.text, "LCD container is not a PictureBox!");
    EXPECT_EQ(call.style, 16);
    EXPECT_EQ(call.title, App::ProductName());
  }
  // Drawing still works after three refused bindings, a null pointer among them, so none of them
  // unbound the first box.
  lcd.setCaption("8");
  EXPECT_TRUE(showsWide(box(), 0, lcd, 8));
}

// One object serving two boxes in turn keeps its state and lays out again for each height.
TEST_F(Bound, OneObjectDrawsTwoBoxesInTurn) {
  lcd.setAutoSize(1);
  lcd.setAlignment(1);
  lcd.setForeColor(green);
  lcd.setCaption("12");
  const Surface first = box();
  lcd.setContainer(&form.picOther);  // 60 x 21, no border
  EXPECT_EQ(lcd.Caption(), "12");
  lcd.setCaption("34");
  EXPECT_EQ(lcd.layout().cellHeight, 21);
  EXPECT_EQ(box(), first);
  const Surface& other = form.picOther.image();
  // At 21 pixels high a wide cell is 21 * 14 / 25 = 11.76, rounded to 12. Two of them take columns
  // 35 to 58, leaving 0 to 34 and column 59 as background.
  EXPECT_TRUE(allPixels(other, 0, 0, 59 - 24, 21, black));  // two 12-pixel cells end at column 59
  EXPECT_GT(countPixels(other, 35, 0, 24, 21, green), 0);
  EXPECT_TRUE(allPixels(other, 59, 0, 1, 21, black));
  lcd.setContainer(&form.picBox);
  lcd.setCaption("12");
  EXPECT_EQ(lcd.layout().cellHeight, 25);
  EXPECT_EQ(box(), first);
}

TEST_F(LcdTest, WithoutAContainerTheDrawingOperationsShowTheExclamationMessage) {
  const std::pair<const char*, std::function<void()>> operations[] = {
      {"Caption", [&] { lcd.setCaption("12"); }},
      {"Cls", [&] { lcd.Cls(); }},
      {"Redisplay", [&] { lcd.Redisplay(); }},
  };
  for (const auto& [name, run] : operations) {
    // Cleared on each pass so that the count below belongs to this operation alone.
    host().messageBoxes.clear();
    run();
    ASSERT_EQ(host().messageBoxes.size(), 1u) << name;
    EXPECT_EQ(host().messageBoxes[0].text, "The Container property has not been set!") << name;
    EXPECT_EQ(host().messageBoxes[0].style, 48) << name;
    EXPECT_EQ(host().messageBoxes[0].title, App::ProductName()) << name;
  }
  // The refused caption was not stored either, and no layout was computed.
  EXPECT_EQ(lcd.Caption(), "");
  EXPECT_FALSE(lcd.layout().valid);
}

TEST_F(LcdTest, WithoutAContainerSettersStoreQuietly) {
  lcd.setShowUnlitSegments(vbTrue);
  lcd.setAlignment(2);
  lcd.setBlinkColon(vbTrue);
  lcd.setFlashDigits(vbTrue);
  lcd.setForeColor(green);
  lcd.setBackColor(rgb(1, 2, 3));
  lcd.setAutoSize(1);
  EXPECT_TRUE(host().messageBoxes.empty());
  EXPECT_EQ(lcd.ShowUnlitSegments(), vbTrue);
  EXPECT_EQ(lcd.Alignment(), 2);
  EXPECT_EQ(lcd.ForeColor(), green);
  EXPECT_EQ(lcd.BackColor(), rgb(1, 2, 3));
  // The colours reach the strip once a box is bound.
  lcd.setContainer(&form.picBox);
  // The same spot as box pixel (5, 1): cell 8 starts at x 14 * 8 = 112 and the row at y 25, giving
  // (117, 26). Four rows lower lies background inside the digit.
  EXPECT_EQ(lcd.recoloredStrip().pixel(14 * 8 + 5, 26), green);
  EXPECT_EQ(lcd.recoloredStrip().pixel(14 * 8 + 5, 30), rgb(1, 2, 3));
}

TEST_F(Bound, CancelledPickersChangeNothing) {
  lcd.setCaption("8");
  const Surface drawn = box();
  lcd.SelectForeColor();
  lcd.SelectBackColor();
  ASSERT_EQ(host().colorRequests.size(), 2u);
  EXPECT_EQ(host().colorRequests[0], std::make_pair(OLE_COLOR{255}, std::string("Select Color")));
  EXPECT_EQ(host().colorRequests[1], std::make_pair(OLE_COLOR{0}, std::string("Select Color")));
  EXPECT_EQ(lcd.ForeColor(), 255u);
  EXPECT_EQ(lcd.BackColor(), 0u);
  EXPECT_EQ(box(), drawn);
}

TEST_F(Bound, PickedColoursRecolourAndRedraw) {
  lcd.setCaption("8");
  // The answers are used in order, one per dialog. Unlike setForeColor, a picked colour redraws
  // the caption at once, with no further setCaption.
  host().colorAnswers = {green, rgb(0, 0, 100)};
  lcd.SelectForeColor();
  EXPECT_EQ(lcd.ForeColor(), green);
  EXPECT_EQ(box().pixel(5, 1), green);
  lcd.SelectBackColor();
  EXPECT_EQ(lcd.BackColor(), rgb(0, 0, 100));
  EXPECT_EQ(host().colorRequests[1].first, 0u);  // opened on the old background
  EXPECT_EQ(box().pixel(5, 1), green);
  EXPECT_EQ(box().pixel(50, 10), rgb(0, 0, 100));
}

// A dialog that returns the colour it opened on is no change: not even the blank box is redrawn.
TEST_F(Bound, PickingTheSameColourDoesNotRedraw) {
  lcd.setCaption("8");
  // The setter leaves the box blank while the caption is kept, so any redraw by the picker would
  // make the 8 appear.
  lcd.setForeColor(green);
  ASSERT_TRUE(blank());
  host().colorAnswers = {green};
  lcd.SelectForeColor();
  EXPECT_TRUE(blank());
}

TEST_F(LcdTest, DestructionClearsTheBoundBox) {
  auto readout = std::make_unique<CLCD>();
  readout->setContainer(&form.picBox);
  readout->setCaption("88");
  ASSERT_GT(countPixels(box(), 0, 0, 100, 25, red), 0);
  // Drawn by the test, not the readout, to show that destruction clears the whole box and not just
  // the cells.
  form.picBox.Line(0, 0, 10, 10, green, LineShape::FilledBox);
  readout.reset();
  EXPECT_TRUE(allPixels(box(), 0, 0, 100, 25, black));
}

TEST_F(LcdTest, ABoxThatWentWithItsFormCountsAsUnbound) {
  auto other = std::make_unique<LcdTestForm>();
  auto readout = std::make_unique<CLCD>();
  readout->setContainer(&other->picBox);
  readout->setCaption("88");
  // The form takes its picture box with it while the readout still has that box as its container.
  other.reset();
  host().messageBoxes.clear();
  readout->setCaption("12");  // nothing left to draw on: the misuse message, not freed memory
  ASSERT_EQ(host().messageBoxes.size(), 1u);
  EXPECT_EQ(host().messageBoxes[0].text, "The Container property has not been set!");
  readout.reset();  // and destruction leaves the gone box alone
}

}  // namespace
}  // namespace qv::test
