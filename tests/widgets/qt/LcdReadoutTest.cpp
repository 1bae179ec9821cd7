// qv::LcdReadout as a number display: what each text or number draws, read back cell by cell from
// the widget's pixels through the segment shapes; the letters the strip lacks against the strip's
// own 8 and blank; whole-factor scaling; overflow; the phase timer; and
// the disabled and right-to-left pictures. This file is also compiled with QT_NO_KEYWORDS.
#include <gtest/gtest.h>

#include <QImage>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QtGlobal>
#include <cmath>
#include <limits>
#include <functional>
#include <map>
#include <utility>

#include "support/ScriptedHost.h"
#include "widgets/lcd/GlyphStrip.h"
#include "widgets/qt/LcdReadout.h"

namespace qv {
namespace {

constexpr int wide = 14, narrow = 5, cellHeight = 25;
const QColor lit(255, 0, 0);  // the readout's default colours: red on black

// The seven-segment forms a reader expects, as segment letters a to g.
const std::map<QChar, QString> expectedSegments{
    {u'0', "abcdef"}, {u'1', "bc"},    {u'2', "abdeg"},  {u'3', "abcdg"},  {u'4', "bcfg"},   {u'5', "acdfg"},
    {u'6', "acdefg"}, {u'7', "abc"},   {u'8', "abcdefg"}, {u'9', "abcdfg"}, {u'-', "g"},     {u' ', ""},
    {u'A', "abcefg"}, {u'P', "abefg"}, {u'b', "cdefg"},  {u'C', "adef"},   {u'd', "bcdeg"},  {u'E', "adefg"},
    {u'F', "aefg"},   {u'o', "cdeg"},  {u'r', "eg"},
};

// One pixel well inside each segment a to g of a wide cell.
constexpr int segmentProbe[7][2] = {{6, 2}, {11, 6}, {11, 17}, {6, 22}, {2, 17}, {2, 6}, {6, 12}};

bool isNarrow(QChar c) { return c == u'.' || c == u':' || c == u','; }

int naturalWidth(const QString& cells) {
  int w = 1;
  for (const QChar c : cells) w += isNarrow(c) ? narrow : wide;
  return w;
}

// Reads the cells of a right-aligned picture at its natural size, assuming the expected cell
// widths; a wide cell reads as the character whose segments it shows ('?' for none), a narrow one
// as the point, colon or comma it shows. Everything left of the cells must be unlit.
QString readCells(const QImage& shot, const QString& expected) {
  const auto on = [&](int x, int y) { return QColor(shot.pixel(x, y)) == lit; };
  int x = shot.width() - naturalWidth(expected);
  for (int left = 0; left < x; ++left)
    for (int y = 0; y < cellHeight; ++y)
      if (on(left, y)) return QStringLiteral("lit at %1,%2 left of the cells").arg(left).arg(y);
  QString read;
  for (const QChar c : expected) {
    if (isNarrow(c)) {
      read += on(x + 2, 22) ? u'.' : on(x + 2, 8) && on(x + 2, 18) ? u':' : on(x + 2, 3) ? u',' : u'?';
      x += narrow;
      continue;
    }
    QString segments;
    for (int s = 0; s < 7; ++s)
      if (on(x + segmentProbe[s][0], segmentProbe[s][1])) segments += QChar(u'a' + s);
    QChar found = u'?';
    for (const auto& [glyph, shape] : expectedSegments)
      if (shape == segments) found = glyph;
    read += found;
    x += wide;
  }
  return read;
}

class LcdReadoutTest : public ::testing::Test {
 protected:
  // The picture at its natural size: the widget exactly as wide as the room or the cells.
  QImage shotAtNaturalSize(LcdReadout& lcd, const QString& cells) {
    lcd.resize(std::max(lcd.sizeHint().width(), naturalWidth(cells)), cellHeight);
    return lcd.grab().toImage();
  }
  test::HostFixtureGuard guard;
  test::ScriptedHost& host = guard.host();
};

struct DrawCase {
  const char* name;
  int digitCount;
  LcdReadout::Mode mode;
  std::function<void(LcdReadout&)> give;
  QString cells;  // what must be drawn
  bool overflow;
};

TEST_F(LcdReadoutTest, DrawsEveryCharacterOfTextsAndNumbers) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  using M = LcdReadout::Mode;
  const DrawCase cases[] = {
      {"five digits fill the default room", 5, M::Dec, [](auto& l) { l.display(12345); }, "12345", false},
      {"a sixth digit overflows but is drawn", 5, M::Dec, [](auto& l) { l.display(123456); }, "123456", true},
      {"a big exponent", 5, M::Dec, [](auto& l) { l.display(1e21); }, "1E21", false},
      {"a small exponent keeps its sign", 5, M::Dec, [](auto& l) { l.display(1e-7); }, "1E-7", false},
      {"a million at seven digits", 7, M::Dec, [](auto& l) { l.display(1234567.0); }, "1234567", false},
      {"a million rounded into five", 5, M::Dec, [](auto& l) { l.display(1234567.0); }, "1.2E6", false},
      {"a negative fraction rounded", 5, M::Dec, [](auto& l) { l.display(-3.14159); }, "-3.14", false},
      {"2^63 in decimal", 5, M::Dec, [](auto& l) { l.display(9223372036854775808.0); }, "9E18", false},
      {"NaN", 5, M::Dec, [nan](auto& l) { l.display(nan); }, "Error", true},
      {"infinity", 5, M::Dec, [inf](auto& l) { l.display(inf); }, "Error", true},
      {"minus infinity in hex", 5, M::Hex, [inf](auto& l) { l.display(-inf); }, "Error", true},
      {"hex letters", 5, M::Hex, [](auto& l) { l.display(0xabcdef); }, "AbCdEF", true},
      {"a negative hex number", 5, M::Hex, [](auto& l) { l.display(-255); }, "-FF", false},
      {"binary", 5, M::Bin, [](auto& l) { l.display(5); }, "101", false},
      {"octal", 5, M::Oct, [](auto& l) { l.display(8); }, "10", false},
      {"-2^63 in hex", 17, M::Hex, [](auto& l) { l.display(-9223372036854775808.0); }, "-8000000000000000", false},
      {"2^63 is not a 64-bit value", 17, M::Hex, [](auto& l) { l.display(9223372036854775808.0); }, "Error", true},
      {"a fraction in hex", 5, M::Hex, [](auto& l) { l.display(2.5); }, "Error", true},
      {"a 64-bit text", 20, M::Dec, [](auto& l) { l.display(QStringLiteral("18446744073709551615")); },
       "18446744073709551615", false},
      {"an exponent text keeps its value", 9, M::Dec, [](auto& l) { l.display(QStringLiteral("1.23457e+06")); },
       "1.23457E6", false},
      {"digits of another script", 5, M::Dec, [](auto& l) { l.setText(QStringLiteral("12\u0663")); }, "123", false},
      {"a clock", 5, M::Dec, [](auto& l) { l.setText(QStringLiteral("12:34")); }, "12:34", false},
      {"a point and a comma", 5, M::Dec, [](auto& l) { l.setText(QStringLiteral("1,5.0")); }, "1,5.0", false},
  };
  for (const DrawCase& c : cases) {
    LcdReadout lcd;
    lcd.setDigitCount(c.digitCount);
    lcd.setMode(c.mode);
    QSignalSpy overflow(&lcd, &LcdReadout::overflow);
    c.give(lcd);
    EXPECT_EQ(readCells(shotAtNaturalSize(lcd, c.cells), c.cells), c.cells) << c.name;
    EXPECT_EQ(overflow.count(), c.overflow ? 1 : 0) << c.name;
  }
}

// The letters the strip lacks are its own 8 with the unused segments taken from its blank: with
// unlit segments shown, every pixel of an E is the 8's inside segments a, d, e, f and g and the
// blank's everywhere else.
TEST_F(LcdReadoutTest, OwnLettersAreTheStripsSegments) {
  const auto cellOf = [&](const QString& text) {
    LcdReadout lcd;
    lcd.setShowUnlitSegments(true);
    lcd.setDigitCount(1);
    lcd.setText(text);
    lcd.resize(lcd.sizeHint());
    return lcd.grab().toImage().copy(0, 0, wide, cellHeight);
  };
  const QImage e = cellOf(QStringLiteral("E")), eight = cellOf(QStringLiteral("8")), blank = cellOf(QStringLiteral(" "));
  ASSERT_NE(eight, blank);
  const auto inSegment = [](int s, int x, int y) {
    const lcd::Shape& shape = lcd::segmentShapes[static_cast<std::size_t>(s)];
    for (int r = 0; r < shape.runCount; ++r) {
      const lcd::Run& run = shape.runs[static_cast<std::size_t>(r)];
      if (run.y == y && x >= run.x0 && x <= run.x1) return true;
    }
    return false;
  };
  int differing = 0;
  for (int y = 0; y < cellHeight; ++y)
    for (int x = 0; x < wide; ++x) {
      bool fromEight = false;
      for (const int s : {0, 3, 4, 5, 6}) fromEight = fromEight || inSegment(s, x, y);
      differing += e.pixel(x, y) != (fromEight ? eight : blank).pixel(x, y);
    }
  EXPECT_EQ(differing, 0);
}

// The picture grows by whole factors only, placed by the alignment and centred vertically; the
// size hint is the room for digitCount cells whatever is shown. At 100 x 60 five digits are all
// there (the widget is too narrow for factor 2).
TEST_F(LcdReadoutTest, ScalesByWholeFactorsAndHintsItsRoom) {
  LcdReadout lcd;
  for (const QString& text : {QString(), QStringLiteral("8"), QStringLiteral("88:88"), QStringLiteral("12\u0663")}) {
    lcd.setText(text);
    EXPECT_EQ(lcd.sizeHint(), QSize(5 * wide + 1, cellHeight)) << qPrintable(text);
  }
  lcd.setText(QStringLiteral("12345"));
  lcd.resize(lcd.sizeHint());
  const QImage natural = lcd.grab().toImage();
  struct Placement {
    QSize size;
    int factor, x, y;
  };
  for (const Placement& p : {Placement{{100, 60}, 1, 29, 17}, Placement{{150, 60}, 2, 8, 5}, Placement{{300, 90}, 3, 87, 7}}) {
    lcd.resize(p.size);
    const QImage shot = lcd.grab().toImage();
    const QImage expected = natural.scaled(natural.size() * p.factor);
    EXPECT_EQ(shot.copy(p.x, p.y, expected.width(), expected.height()), expected) << p.size.width();
    EXPECT_EQ(QColor(shot.pixel(0, 0)), QColor(Qt::black)) << p.size.width();
  }
  lcd.setDigitCount(8);
  EXPECT_EQ(lcd.sizeHint(), QSize(8 * wide + 1, cellHeight));
}

// Too wide a text keeps every cell: narrowed to the room with fitToWidth (the full height kept),
// or the whole picture smaller without it.
TEST_F(LcdReadoutTest, OverflowNarrowsOrShrinksButKeepsEveryCell) {
  const auto litRows = [](const QImage& shot) {
    int first = -1, last = -1;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x)
        if (QColor(shot.pixel(x, y)) == lit) {
          if (first < 0) first = y;
          last = y;
        }
    return last - first + 1;
  };
  for (const bool fit : {true, false}) {
    LcdReadout lcd;
    lcd.setDigitCount(3);
    lcd.setFitToWidth(fit);
    QSignalSpy overflow(&lcd, &LcdReadout::overflow);
    lcd.display(88888);
    EXPECT_EQ(overflow.count(), 1);
    lcd.resize(lcd.sizeHint());
    const QImage shot = lcd.grab().toImage();
    // A lit pixel in the leftmost and the rightmost fifth: the first and the last 8 are there.
    bool left = false, right = false;
    for (int y = 0; y < cellHeight; ++y)
      for (int x = 0; x < 8; ++x) {
        left = left || QColor(shot.pixel(x, y)) == lit;
        right = right || QColor(shot.pixel(shot.width() - 2 - x, y)) == lit;
      }
    EXPECT_TRUE(left && right) << "fit " << fit;
    if (fit)
      EXPECT_EQ(litRows(shot), 23) << "segments from row 1 to 23";
    else
      EXPECT_LT(litRows(shot), 23 * 43 / 71 + 2);
  }
}

// Each property tells of its changes, once per change; the same value again is no change.
TEST_F(LcdReadoutTest, EveryPropertySignalsItsChanges) {
  LcdReadout lcd;
  const QMetaObject& meta = LcdReadout::staticMetaObject;
  for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
    EXPECT_TRUE(meta.property(i).hasNotifySignal()) << meta.property(i).name();
  struct Change {
    const char* property;
    QVariant value;
  };
  const Change changes[] = {
      {"text", QStringLiteral("1:2")},     {"value", 2.5},
      {"digitCount", 7},                   {"mode", QStringLiteral("Hex")},
      {"foregroundColor", QColor(Qt::green)}, {"backgroundColor", QColor(Qt::blue)},
      {"alignment", QVariant::fromValue(Qt::Alignment(Qt::AlignLeft))},
      {"showUnlitSegments", true},         {"blinkColon", true},
      {"flashDigits", true},               {"fitToWidth", true},
  };
  for (const Change& c : changes) {
    const QMetaProperty property = meta.property(meta.indexOfProperty(c.property));
    QSignalSpy spy(&lcd, property.notifySignal());
    ASSERT_TRUE(property.write(&lcd, c.value)) << c.property;
    property.write(&lcd, c.value);
    EXPECT_EQ(spy.count(), 1) << c.property;
  }
  EXPECT_EQ(lcd.mode(), LcdReadout::Hex);
  EXPECT_EQ(lcd.text(), QStringLiteral("2.5"));
}

// Colons blink on the readout's own timer, with no new text, and only while it is on show.
TEST_F(LcdReadoutTest, ColonBlinksOnItsOwnTimerWhileShown) {
  LcdReadout lcd;
  lcd.setBlinkColon(true);
  lcd.setText(QStringLiteral("1:2"));
  lcd.resize(lcd.sizeHint());
  lcd.show();
  const auto colon = [&] { return readCells(lcd.grab().toImage(), QStringLiteral("1:2")); };
  EXPECT_EQ(colon(), QStringLiteral("1:2"));
  host.virtualClock.advance(500);
  EXPECT_EQ(colon(), QStringLiteral("1?2")) << "unlit colon";
  host.virtualClock.advance(500);
  EXPECT_EQ(colon(), QStringLiteral("1:2"));
  lcd.setText(QStringLiteral("1:3"));  // a new text does not turn the phase over
  EXPECT_EQ(readCells(lcd.grab().toImage(), QStringLiteral("1:3")), QStringLiteral("1:3"));
  lcd.hide();
  host.virtualClock.advance(500);
  EXPECT_EQ(readCells(lcd.grab().toImage(), QStringLiteral("1:3")), QStringLiteral("1:3")) << "hidden";
}

// Disabled, the segments are drawn half-way to the background; right to left, a right-aligned
// readout stands at the left unless its alignment is absolute.
TEST_F(LcdReadoutTest, FollowsEnabledAndLayoutDirection) {
  LcdReadout lcd;
  lcd.setDigitCount(2);
  lcd.setText(QStringLiteral("8"));
  lcd.resize(lcd.sizeHint());
  const auto litAt = [&](int x, const QColor& colour) { return QColor(lcd.grab().toImage().pixel(x, 12)) == colour; };
  const int leftCell = 6, rightCell = wide + 6;  // the middle segment of each cell
  EXPECT_TRUE(litAt(rightCell, lit));
  lcd.setEnabled(false);
  EXPECT_TRUE(litAt(rightCell, QColor(127, 0, 0)));
  lcd.setEnabled(true);
  lcd.setLayoutDirection(Qt::RightToLeft);
  EXPECT_TRUE(litAt(leftCell, lit));
  EXPECT_FALSE(litAt(rightCell, lit));
  lcd.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
  EXPECT_TRUE(litAt(rightCell, lit));
}

}  // namespace
}  // namespace qv
