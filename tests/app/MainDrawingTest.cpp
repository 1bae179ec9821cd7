// What the main window draws with its display objects: the meters in the colours of the rule, the
// date and time readouts on the virtual clock, and the identification lines in a blue that reads.
#include <QApplication>

#include "AppTestSupport.h"
#include "app/MemoryFigures.h"
#include "runtime/pixels/Contrast.h"
#include "runtime/forms/Look.h"
#include "runtime/qt/QtLook.h"

#include "widgets/lcd/CLCD.h"

namespace qv::test {
namespace {

// Pixels of one colour inside a control's rectangle on the form.
int countInside(const Form& form, const Control& control, uint32_t color) {
  const PixelRect r = control.pixelRect();
  int n = 0;
  for (int y = r.y; y < r.y + r.height; ++y)
    for (int x = r.x; x < r.x + r.width; ++x) n += form.image().pixel(x, y) == color;
  return n;
}

TEST_F(AppTest, MetersFollowTheColourRule) {
  memory.figures.totalPhys = 100;
  memory.setAvailable(30);  // total and physical 70: green
  memory.figures.totalVirtual = 100;
  memory.figures.availVirtual = 10;    // virtual 90: red
  memory.figures.totalPageFile = 100;
  memory.figures.availPageFile = 29;   // paging 71: yellow
  Main& form = start();
  const struct {
    int meter;
    OLE_COLOR color;
  } cases[] = {{0, kGreen}, {1, kGreen}, {2, kRed}, {3, kYellow}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.meter);
    EXPECT_GT(countInside(form, form.Meter[c.meter], c.color), 0);
    for (OLE_COLOR other : {kGreen, kYellow, kRed}) {
      if (other == c.color) continue;
      EXPECT_EQ(countInside(form, form.Meter[c.meter], other), 0);
    }
  }
  // The next refresh recolours: at 89 the total and physical loads turn yellow.
  memory.setAvailable(11);
  advance(2000);
  for (int meter : {0, 1}) {
    EXPECT_GT(countInside(form, form.Meter[meter], kYellow), 0) << meter;
    EXPECT_EQ(countInside(form, form.Meter[meter], kGreen), 0) << meter;
  }
}

// The time readout as a fresh readout with the monitor's settings draws text after sets caption
// sets (the colon blinks with each).
Surface expectedTime(const PictureBox& like, const std::string& text, int sets) {
  return readoutPixels(
      like,
      [](CLCD& lcd) {
        lcd.setShowUnlitSegments(vbFalse);
        lcd.setBlinkColon(vbTrue);
        lcd.setAlignment(2);
        lcd.setForeColor(kGreen);
        lcd.setAutoSize(1);
      },
      text, sets);
}

TEST_F(AppTest, TimeReadoutFiveMinutesAfterMidnight) {
  host().virtualClock.setLocalTime({2026, 1, 1, 0, 4, 59});
  Main& form = start();
  advance(1000);
  // Start-up drew the first caption, this tick the second: the colon is lit again.
  EXPECT_EQ(form.pictime.image(), expectedTime(form.pictime, "12:05:00 AM", 2));
  EXPECT_NE(form.pictime.image(), expectedTime(form.pictime, "12:05:00 AM", 1));
}

TEST_F(AppTest, DateAndTimeWaitWhileARefreshRuns) {
  Main& form = start();
  const Surface before = form.pictime.image();
  state().ScanBusy = vbTrue;  // as inside a refresh that waits in a message box
  advance(1000);
  EXPECT_EQ(form.pictime.image(), before);
  state().ScanBusy = vbFalse;
  advance(1000);
  EXPECT_NE(form.pictime.image(), before);
}

// The six identification lines are blue on the classic face; on a dark desktop face, where pure
// blue gives 1.7:1, they are the lighter blue that reaches 4.5:1.
TEST_F(AppTest, IdentificationLinesReadOnTheFaceOfEitherLook) {
  struct LookReset {
    QPalette palette = QApplication::palette();
    ~LookReset() {
      setLook(Look::Classic);
      QApplication::setPalette(palette);
    }
  } reset;
  const uint32_t dark = rgb(0x2B, 0x2B, 0x2B), blue = rgb(0, 0, 255);
  struct Case {
    Look look;
    uint32_t face, ink;
  } cases[] = {{Look::Classic, rgb(0xC0, 0xC0, 0xC0), blue}, {Look::Desktop, dark, readableOn(blue, dark)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(lookName(c.look));
    setLook(c.look);
    if (c.look == Look::Desktop) {
      QPalette palette = classicPalette();
      palette.setColor(QPalette::Button, QColor(0x2B, 0x2B, 0x2B));
      fillSystemPalette(palette);
    }
    Main& form = start();
    ASSERT_EQ(form.image().pixel(0, 0), c.face);
    EXPECT_GE(contrastRatio(c.ink, c.face), kReadableContrast);
    for (int i = 0; i < 6; ++i) EXPECT_GT(countInside(form, form.Label2[i], c.ink), 0) << "Label2(" << i << ")";
    main.reset();
  }
}

}  // namespace
}  // namespace qv::test
