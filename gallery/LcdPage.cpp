#include "LcdPage.h"

#include <cstdio>
#include <string>

#include "runtime/forms/App.h"
#include "runtime/forms/Clock.h"

namespace {

// Pixels of the 96 dpi screen the page was laid out for, 15 twips each: on a screen of more dots per
// inch the page grows with its text, as the forms laid out in twips do.
double pxX(int pixels) { return pixels * 15.0; }
double pxY(int pixels) { return pixels * 15.0; }

void placePx(qv::Control& control, int x, int y, int w, int h) { control.place(pxX(x), pxY(y), pxX(w), pxY(h)); }

// border: 0 none, 1 flat fixed single, 2 3D fixed single.
qv::PictureBox& box(qv::PictureBox& picture, int x, int y, int w, int h, int border) {
  picture.setBorderStyle(border == 0 ? 0 : 1);
  picture.setAppearance(border == 2 ? 1 : 0);
  placePx(picture, x, y, w, h);
  return picture;
}

// Fixes the height at 16 pixels, so a caption at y = 8 ends at 24, just above the box that starts
// at 26.
qv::Label& caption(qv::Label& label, int x, int y, int w, const std::string& text) {
  placePx(label, x, y, w, 16);
  label.setCaption(text);
  return label;
}

// "HH:MM:SS AM" on a 12-hour clock, as the monitor's time readout shows it.
std::string clockText(const qv::LocalDateTime& t) {
  // Hours 0 and 12 both leave remainder 0 and must read 12: 00:05:09 becomes "12:05:09 AM", and
  // 13:05:09 becomes "01:05:09 PM". The text takes 11 characters and its end mark, which fits the
  // 16 bytes.
  const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d %s", hour12, t.minute, t.second, t.hour < 12 ? "AM" : "PM");
  return text;
}

constexpr int boxHeight = 29;

}  // namespace

// The nine AutoSize boxes are missing from the initializer list because the body creates them in a
// loop; until then picAutoSize holds null pointers.
LcdPage::LcdPage()
    : Form("LcdPage"),
      lblClock(add<qv::Label>("lblClock")),
      picClock(add<qv::PictureBox>("picClock")),
      lblCounter(add<qv::Label>("lblCounter")),
      picCounter(add<qv::PictureBox>("picCounter")),
      lblFlash(add<qv::Label>("lblFlash")),
      picFlash(add<qv::PictureBox>("picFlash")),
      lblAlign(add<qv::Label>("lblAlign")),
      picAlign{&add<qv::PictureBox>("picAlign", 0), &add<qv::PictureBox>("picAlign", 1),
               &add<qv::PictureBox>("picAlign", 2)},
      lblAutoSize(add<qv::Label>("lblAutoSize")),
      picAutoSize{},
      lblUnlit(add<qv::Label>("lblUnlit")),
      picUnlit{&add<qv::PictureBox>("picUnlit", 0), &add<qv::PictureBox>("picUnlit", 1)},
      lblPick(add<qv::Label>("lblPick")),
      picPick(add<qv::PictureBox>("picPick")),
      picForeSwatch(add<qv::PictureBox>("picForeSwatch")),
      lblForePicker(add<qv::Label>("lblForePicker")),
      picBackSwatch(add<qv::PictureBox>("picBackSwatch")),
      lblBackPicker(add<qv::Label>("lblBackPicker")),
      tmrClock(add<qv::Timer>("tmrClock")),
      tmrCounter(add<qv::Timer>("tmrCounter")),
      tmrFlash(add<qv::Timer>("tmrFlash")) {
  setCaption("LCD readout");
  setClientSize(pxX(560), pxY(440));

  caption(lblClock, 10, 8, 170, "Clock, blinking colon");
  box(picClock, 10, 26, 170, boxHeight, 2);
  caption(lblCounter, 195, 8, 170, "Counter");
  box(picCounter, 195, 26, 170, boxHeight, 2);
  caption(lblFlash, 380, 8, 170, "Flashing digits");
  box(picFlash, 380, 26, 170, boxHeight, 2);

  caption(lblAlign, 10, 68, 540, "Alignment: left, right, centred");
  for (int i = 0; i < 3; ++i) box(*picAlign[static_cast<size_t>(i)], 10 + 185 * i, 86, 170, boxHeight, 1);

  caption(lblAutoSize, 10, 128, 540,
          "AutoSize 0, 1 and 2 (rows) on boxes without a border, flat and 3D (columns)");
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      // The index row * 3 + column is both the control's index and its place in the array, so row
      // 2, column 1 is box 7. drawShowcase() uses the same formula, and the two must stay in step.
      auto& picture = add<qv::PictureBox>("picAutoSize", static_cast<int16_t>(row * 3 + column));
      // The column number doubles as the border kind for box(): 0 none, 1 flat, 2 3D. Columns
      // start at x = 10, 195 and 380, rows at y = 146, 194 and 242.
      picAutoSize[static_cast<size_t>(row * 3 + column)] = &box(picture, 10 + 185 * column, 146 + 48 * row, 170, 38, column);
    }

  caption(lblUnlit, 10, 292, 540, "Unlit segments off and on");
  for (int i = 0; i < 2; ++i) box(*picUnlit[static_cast<size_t>(i)], 10 + 185 * i, 310, 170, boxHeight, 2);

  caption(lblPick, 10, 352, 540, "Colour pickers: click a swatch or its label");
  box(picPick, 10, 370, 170, 37, 2);
  box(picForeSwatch, 195, 372, 16, 16, 1);
  caption(lblForePicker, 217, 372, 160, "Foreground colour...");
  box(picBackSwatch, 195, 392, 16, 16, 1);
  caption(lblBackPicker, 217, 392, 160, "Background colour...");
  // Swatch and label share one handler, so a click on either opens the same picker.
  lblForePicker.onClick = picForeSwatch.onClick = [this] { pickForeColor(); };
  lblBackPicker.onClick = picBackSwatch.onClick = [this] { pickBackColor(); };

  tmrClock.onTimer = [this] { tickClock(); };
  tmrCounter.onTimer = [this] { tickCounter(); };
  tmrFlash.onTimer = [this] { mFlashLCD.Redisplay(); };
}

// Each readout that keeps its own box gets its look first, then the box, then its caption. The
// clock and the counter are ticked once by hand, so they show something before their timers first
// fire.
void LcdPage::Form_Load() {
  mClockLCD.setForeColor(qv::rgb(0, 255, 0));
  mClockLCD.setAlignment(2);
  mClockLCD.setAutoSize(1);
  mClockLCD.setBlinkColon(qv::vbTrue);
  mClockLCD.setContainer(&picClock);
  tickClock();

  mCounterLCD.setForeColor(qv::rgb(255, 176, 0));
  mCounterLCD.setAutoSize(1);
  mCounterLCD.setShowUnlitSegments(qv::vbTrue);
  mCounterLCD.setContainer(&picCounter);
  tickCounter();

  mFlashLCD.setAutoSize(1);
  mFlashLCD.setAlignment(2);
  mFlashLCD.setFlashDigits(qv::vbTrue);
  mFlashLCD.setContainer(&picFlash);
  mFlashLCD.setCaption("-88.8");

  drawShowcase();

  mPickLCD.setForeColor(qv::rgb(0, 255, 255));
  mPickLCD.setBackColor(qv::rgb(0, 0, 96));
  mPickLCD.setAutoSize(1);
  mPickLCD.setAlignment(2);
  mPickLCD.setShowUnlitSegments(qv::vbTrue);
  mPickLCD.setContainer(&picPick);
  mPickLCD.setCaption("1,234.5");
  showSwatches();

  // Intervals come last, when every readout is bound and filled. The clock ticks once a second,
  // the counter ten times and the flashing readout twice.
  tmrClock.setInterval(1000);
  tmrCounter.setInterval(100);
  tmrFlash.setInterval(500);
}

// Stops the three timers, so no tick draws into a readout while the page is closing.
void LcdPage::Form_Unload(int16_t&) {
  tmrClock.setEnabled(false);
  tmrCounter.setEnabled(false);
  tmrFlash.setEnabled(false);
}

void LcdPage::tickClock() { mClockLCD.setCaption(clockText(qv::clock().localNow())); }

void LcdPage::tickCounter() {
  // Counts from 1, as the first tick comes before any display, and goes from 999999 to 0, so the
  // text never has more than six digits.
  mCount = (mCount + 1) % 1000000;
  mCounterLCD.setCaption(std::to_string(mCount));
}

// One object draws every showcase box in turn, keeping its caption between bindings.
void LcdPage::drawShowcase() {
  mShowcaseLCD.setAutoSize(1);
  // Alignment and unlit segments redraw into the bound box at once, so bind first.
  for (int i = 0; i < 3; ++i) {
    mShowcaseLCD.setContainer(picAlign[static_cast<size_t>(i)]);
    // The index is the alignment code: 0 left, 1 right, 2 centred. The loop ends on 2 and nothing
    // below changes it, so the later showcase boxes are drawn centred.
    mShowcaseLCD.setAlignment(static_cast<int16_t>(i));
    mShowcaseLCD.setCaption("-12.5");
  }
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      mShowcaseLCD.setContainer(picAutoSize[static_cast<size_t>(row * 3 + column)]);
      mShowcaseLCD.setAutoSize(static_cast<int16_t>(row));  // each box lays out for itself
      mShowcaseLCD.setCaption("10:45 PM");
    }
  }
  // The loop above ended with AutoSize 2; this puts 1 back before the unlit boxes are drawn.
  mShowcaseLCD.setAutoSize(1);
  for (int i = 0; i < 2; ++i) {
    mShowcaseLCD.setContainer(picUnlit[static_cast<size_t>(i)]);
    // The left box is drawn with unlit segments off and the right one with them on, both with the
    // same text for comparison.
    mShowcaseLCD.setShowUnlitSegments(i == 0 ? qv::vbFalse : qv::vbTrue);
    mShowcaseLCD.setCaption("12:34.5");
  }
}

// The swatches are refreshed after the picker returns, whatever was chosen there.
void LcdPage::pickForeColor() {
  mPickLCD.SelectForeColor();
  showSwatches();
}

void LcdPage::pickBackColor() {
  mPickLCD.SelectBackColor();
  showSwatches();
}

// Reads the colours back from the readout instead of keeping copies, so the swatches cannot drift
// from what it uses.
void LcdPage::showSwatches() {
  picForeSwatch.setBackColor(mPickLCD.ForeColor());
  picBackSwatch.setBackColor(mPickLCD.BackColor());
}
