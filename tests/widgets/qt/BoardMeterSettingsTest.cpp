// The board's and the meter's settings as Qt properties: a NOTIFY signal that fires once per change
// and never for the value in force, the effect as a named enum, and a board that restarts nothing when its text is set again. This file is built with
// QT_NO_KEYWORDS, so the two headers are seen to compile without Qt's keywords.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPalette>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QSignalSpy>

#include "support/ScriptedHost.h"
#include "widgets/qt/MessageBoard.h"
#include "widgets/qt/PercentMeter.h"

namespace qv {
namespace {

// A widget laid out at its size before anything is set, as in a shown window: a hidden widget gets
// its resize event only when it is shown or grabbed.
void layOut(QWidget& widget, int width, int height) {
  widget.setAttribute(Qt::WA_DontShowOnScreen);
  widget.resize(width, height);
  widget.show();
}

class BoardMeterSettingsTest : public ::testing::Test {
 protected:
  test::HostFixtureGuard guard;
  test::ScriptedHost& host = guard.host();
};

// Every property the two classes declare has a NOTIFY signal, which a new value fires once and the
// value in force does not fire at all.
TEST_F(BoardMeterSettingsTest, EveryPropertyNotifiesEachChangeOnce) {
  struct Change {
    const char* property;
    QVariant value;
  };
  MessageBoard board;
  PercentMeter meter;
  board.resize(90, 28);
  meter.resize(60, 20);
  const QList<Change> boardChanges{{"text", QStringLiteral("A")},
                                   {"foregroundColor", QColor(255, 0, 0)},
                                   {"backgroundColor", QColor(0, 0, 64)},
                                   {"effect", QStringLiteral("Flash")},
                                   {"interval", 75},
                                   {"scrollAmount", 2},
                                   {"showGrid", false},
                                   {"flashCount", 4},
                                   {"notifyWhenFinished", true},
                                   {"notifyDelay", 2}};
  const QList<Change> meterChanges{
      {"value", 40}, {"fillColor", QColor(0, 128, 0)}, {"showPercent", true}, {"solid", false}, {"raised", true}};
  for (auto [widget, changes] : {std::pair<QWidget*, QList<Change>>{&board, boardChanges}, {&meter, meterChanges}}) {
    const QMetaObject* meta = widget->metaObject();
    ASSERT_EQ(meta->propertyCount() - meta->propertyOffset(), changes.size()) << meta->className();
    for (const Change& change : changes) {
      const QMetaProperty property = meta->property(meta->indexOfProperty(change.property));
      ASSERT_TRUE(property.hasNotifySignal()) << change.property;
      QSignalSpy spy(widget, property.notifySignal());
      const QVariant before = widget->property(change.property);
      ASSERT_TRUE(widget->setProperty(change.property, change.value)) << change.property;
      const QVariant inForce = widget->property(change.property);
      ASSERT_NE(inForce, before) << change.property << " is changed by the table's value";
      widget->setProperty(change.property, inForce);
      EXPECT_EQ(spy.count(), 1) << change.property;
      ASSERT_GE(spy.count(), 1);
      EXPECT_EQ(spy[0][0], inForce) << change.property << " signals the value in force";
    }
  }
}

TEST_F(BoardMeterSettingsTest, EffectIsANamedEnumProperty) {
  const QMetaEnum effects = QMetaEnum::fromType<MessageBoard::Effect>();
  for (int code = MessageBoard::Marquee; code <= MessageBoard::Flash; ++code)
    EXPECT_NE(effects.valueToKey(code), nullptr) << "code " << code << " has a name";
  EXPECT_EQ(effects.keyCount(), 35);
  MessageBoard board;
  const QMetaProperty property = board.metaObject()->property(board.metaObject()->indexOfProperty("effect"));
  EXPECT_TRUE(property.isEnumType());
  ASSERT_TRUE(board.setProperty("effect", QStringLiteral("EnterFromLeft")));
  EXPECT_EQ(board.effect(), MessageBoard::EnterFromLeft);
  EXPECT_EQ(board.effect(), 9) << "the names keep the display's codes";
}

TEST_F(BoardMeterSettingsTest, DefaultBoardIsAReadableMarquee) {
  const MessageBoard board;
  EXPECT_EQ(board.effect(), MessageBoard::Marquee);
  EXPECT_EQ(board.interval(), MessageBoard::defaultInterval);
  EXPECT_GE(board.interval(), 50);
  EXPECT_LE(board.interval(), 80);
}

// The marquee steps on the virtual clock: after n intervals the text has moved n dot columns in.
TEST_F(BoardMeterSettingsTest, DefaultMarqueeStepsOnceAnInterval) {
  MessageBoard board;
  layOut(board, 90, 28);
  board.setText(QStringLiteral("W"));
  const auto litColumns = [&] {
    const QImage shot = board.grab().toImage();
    int lit = 0;
    for (int x = 0; x < shot.width(); x += 3) {
      bool any = false;
      for (int y = 0; y < 28; ++y) any = any || QColor(shot.pixel(x + 1, y)) == board.foregroundColor();
      lit += any;
    }
    return lit;
  };
  host.virtualClock.advance(MessageBoard::defaultInterval - 1);
  EXPECT_EQ(litColumns(), 0) << "no step before the first interval";
  host.virtualClock.advance(9 * MessageBoard::defaultInterval + 1);
  EXPECT_GE(litColumns(), 1);
  EXPECT_LE(litColumns(), 10) << "ten steps, at most ten columns";
}

TEST_F(BoardMeterSettingsTest, SettingTheSameTextRestartsNothing) {
  MessageBoard board;
  layOut(board, 90, 28);
  board.setNotifyWhenFinished(true);
  QSignalSpy finished(&board, &MessageBoard::finished);
  QSignalSpy textChanged(&board, &MessageBoard::textChanged);
  const QString text = QStringLiteral("Same text");
  board.setText(text);
  // A run of 9 characters of 6 columns across 30 columns takes about 84 steps, 4.2 s.
  int cleared = 0;
  for (int i = 0; i < 40 && finished.isEmpty(); ++i) {
    host.virtualClock.advance(500);
    const QImage before = board.grab().toImage();
    board.setText(text);
    cleared += board.grab().toImage() != before;
  }
  EXPECT_EQ(cleared, 0) << "times the same text cleared the board";
  EXPECT_EQ(finished.count(), 1) << "the marquee ends though its text is refreshed every 500 ms";
  EXPECT_EQ(textChanged.count(), 1);
  // Another text does start over: the board is cleared at once.
  board.setText(QStringLiteral("Other"));
  const QImage blank = board.grab().toImage();
  for (int x = 0; x < 90; x += 3) EXPECT_NE(QColor(blank.pixel(x + 1, 13)), board.foregroundColor()) << x;
}

// A flash counts its phases down and leaves the display at still text; the widget's settings stay,
// and restarting flashes again as many times.
TEST_F(BoardMeterSettingsTest, FlashSettingsSurviveTheRun) {
  MessageBoard board;
  layOut(board, 90, 28);
  board.setFlashCount(2);
  board.setEffect(MessageBoard::Flash);
  board.setNotifyWhenFinished(true);
  QSignalSpy finished(&board, &MessageBoard::finished);
  board.setText(QStringLiteral("F"));
  for (int round = 1; round <= 2; ++round) {
    for (int i = 0; i < 100 && finished.count() < round; ++i) host.virtualClock.advance(100);
    EXPECT_EQ(finished.count(), round);
    EXPECT_EQ(board.effect(), MessageBoard::Flash);
    EXPECT_EQ(board.flashCount(), 2);
    board.restart();
  }
}

// Pixels of one colour in a grab of the widget.
int pixelsOf(QWidget& widget, const QColor& color) {
  const QImage shot = widget.grab().toImage();
  int n = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) n += QColor(shot.pixel(x, y)) == color;
  return n;
}

TEST_F(BoardMeterSettingsTest, MeterFollowsPaletteEnabledStateAndFont) {
  PercentMeter meter;
  layOut(meter, 120, 24);
  meter.setSolid(true);
  meter.setShowPercent(true);
  const QColor fill(0, 0, 255), face(0x12, 0x56, 0x34), text(0xF0, 0xE0, 0x10), greyed(0x70, 0x10, 0x70);
  meter.setFillColor(fill);
  meter.setValue(25);
  QPalette palette = meter.palette();
  palette.setColor(QPalette::Active, QPalette::Button, face);
  palette.setColor(QPalette::Active, QPalette::ButtonText, text);
  palette.setColor(QPalette::Disabled, QPalette::Dark, greyed);
  ASSERT_EQ(pixelsOf(meter, face), 0);
  meter.setPalette(palette);
  const QImage shot = meter.grab().toImage();
  EXPECT_EQ(QColor(shot.pixel(100, 12)), face) << "the face right of the bar";
  EXPECT_GT(pixelsOf(meter, text), 0) << "the figure";
  const int bar = pixelsOf(meter, fill);
  EXPECT_GT(bar, 0);

  meter.setEnabled(false);
  EXPECT_EQ(pixelsOf(meter, fill), 0);
  EXPECT_EQ(pixelsOf(meter, greyed), bar) << "the same bar, greyed";
  EXPECT_EQ(meter.fillColor(), fill) << "the setting stays";
  meter.setEnabled(true);
  EXPECT_EQ(pixelsOf(meter, fill), bar);

  meter.setValue(50);  // a figure over the face and the bar alike
  const int small = pixelsOf(meter, text);
  QFont font = meter.font();
  font.setPointSize(font.pointSize() * 2);
  font.setBold(true);
  meter.setFont(font);
  EXPECT_GT(pixelsOf(meter, text), small * 3 / 2) << "a bigger, bold figure";
}

}  // namespace
}  // namespace qv
