// One rule for a bad value, over every setter of the three Qt widgets: a number outside its range is
// clamped to the nearest end (one warning, the getter reads the clamped value, the change signalled
// once); a value with no nearest valid one is refused (one warning, the value in force stays, no
// signal). Never a message box.
#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QSignalSpy>
#include <algorithm>
#include <climits>
#include <functional>
#include <memory>

#include "support/ScriptedHost.h"
#include "widgets/qt/LcdReadout.h"
#include "widgets/qt/MessageBoard.h"
#include "widgets/qt/PercentMeter.h"

namespace qv {
namespace {

// Counts the warnings Qt's message handler sees while it lives.
class WarningCount {
 public:
  WarningCount() : m_previous(qInstallMessageHandler(&WarningCount::handle)) { s_count = 0; }
  ~WarningCount() { qInstallMessageHandler(m_previous); }
  int count() const { return s_count; }

 private:
  static void handle(QtMsgType type, const QMessageLogContext&, const QString&) { s_count += type == QtWarningMsg; }
  static inline int s_count = 0;
  QtMessageHandler m_previous;
};

enum class Widget { Readout, Board, Meter };

std::unique_ptr<QWidget> make(Widget which) {
  std::unique_ptr<QWidget> widget;
  if (which == Widget::Readout) {
    auto readout = std::make_unique<LcdReadout>();
    readout->setText(QStringLiteral("42"));
    widget = std::move(readout);
  } else if (which == Widget::Board) {
    auto board = std::make_unique<MessageBoard>();
    board->setText(QStringLiteral("HI"));
    widget = std::move(board);
  } else {
    auto meter = std::make_unique<PercentMeter>();
    meter->setValue(40);
    widget = std::move(meter);
  }
  widget->resize(widget->sizeHint());
  return widget;
}

// A call on the widget as its own class.
template <class W>
std::function<void(QWidget&)> on(void (*call)(W&)) {
  return [call](QWidget& w) { call(static_cast<W&>(w)); };
}

class BadValuesTest : public ::testing::Test {
 protected:
  test::HostFixtureGuard guard;
  test::ScriptedHost& host = guard.host();
};

// The typed setter of a number property, as a program calls it: a bad enum code is cast, as C++
// lets it be.
template <class W, class T>
std::function<void(QWidget&, int)> setter(void (W::*set)(T)) {
  return [set](QWidget& w, int v) { (static_cast<W&>(w).*set)(static_cast<T>(v)); };
}

TEST_F(BadValuesTest, NumbersOutOfRangeAreClampedToTheNearestEnd) {
  struct Case {
    Widget widget;
    const char* property;
    std::function<void(QWidget&, int)> set;
    int given, lowest, highest;
  };
  const auto digitCount = setter(&LcdReadout::setDigitCount), mode = setter(&LcdReadout::setMode),
             effect = setter(&MessageBoard::setEffect), interval = setter(&MessageBoard::setInterval),
             scroll = setter(&MessageBoard::setScrollAmount), flashes = setter(&MessageBoard::setFlashCount),
             delay = setter(&MessageBoard::setNotifyDelay), value = setter(&PercentMeter::setValue);
  const Case cases[] = {
      {Widget::Readout, "digitCount", digitCount, 0, 1, 99},
      {Widget::Readout, "digitCount", digitCount, 100, 1, 99},
      {Widget::Readout, "digitCount", digitCount, INT_MIN, 1, 99},
      {Widget::Readout, "mode", mode, -1, LcdReadout::Hex, LcdReadout::Bin},
      {Widget::Readout, "mode", mode, 7, LcdReadout::Hex, LcdReadout::Bin},
      {Widget::Board, "effect", effect, INT_MAX, MessageBoard::Marquee, MessageBoard::Flash},
      {Widget::Board, "effect", effect, -1, MessageBoard::Marquee, MessageBoard::Flash},
      {Widget::Board, "interval", interval, 0, 1, 32767},
      {Widget::Board, "interval", interval, 40000, 1, 32767},
      {Widget::Board, "scrollAmount", scroll, 1000000, 0, 3},
      {Widget::Board, "scrollAmount", scroll, -1, 0, 3},
      {Widget::Board, "flashCount", flashes, -3, 0, 32767},
      {Widget::Board, "flashCount", flashes, 70000, 0, 32767},
      {Widget::Board, "notifyDelay", delay, -5, 0, 32},
      {Widget::Board, "notifyDelay", delay, 33, 0, 32},
      {Widget::Meter, "value", value, 150, 0, 100},
      {Widget::Meter, "value", value, -5, 0, 100},
      {Widget::Meter, "value", value, INT_MIN, 0, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.property << " " << c.given);
    const std::unique_ptr<QWidget> widget = make(c.widget);
    const QMetaProperty property = widget->metaObject()->property(widget->metaObject()->indexOfProperty(c.property));
    ASSERT_TRUE(property.isValid());
    const int before = property.read(widget.get()).toInt();
    const int expected = std::clamp(c.given, c.lowest, c.highest);
    QSignalSpy notified(widget.get(), property.notifySignal());
    WarningCount warnings;
    c.set(*widget, c.given);
    EXPECT_EQ(property.read(widget.get()).toInt(), expected);
    EXPECT_EQ(warnings.count(), 1);
    EXPECT_EQ(notified.count(), before == expected ? 0 : 1);
  }
  // A pause cannot be negative either: it holds the run for no time.
  MessageBoard board;
  WarningCount warnings;
  board.pause(-5);
  EXPECT_EQ(warnings.count(), 1);
  EXPECT_TRUE(host.messageBoxes.empty());
}

TEST_F(BadValuesTest, ValuesWithNoNearestValidOneAreRefused) {
  struct Case {
    Widget widget;
    const char* property;
    const char* what;
    std::function<void(QWidget&)> set;
  };
  const Case cases[] = {
      {Widget::Readout, "foregroundColor", "invalid", on<LcdReadout>([](LcdReadout& w) { w.setForegroundColor({}); })},
      {Widget::Readout, "backgroundColor", "invalid", on<LcdReadout>([](LcdReadout& w) { w.setBackgroundColor({}); })},
      {Widget::Readout, "alignment", "justified",
       on<LcdReadout>([](LcdReadout& w) { w.setAlignment(Qt::AlignJustify); })},
      {Widget::Readout, "alignment", "left and right",
       on<LcdReadout>([](LcdReadout& w) { w.setAlignment(Qt::AlignLeft | Qt::AlignRight); })},
      {Widget::Readout, "alignment", "no horizontal part",
       on<LcdReadout>([](LcdReadout& w) { w.setAlignment(Qt::AlignVCenter); })},
      {Widget::Readout, "text", "a letter without a cell",
       on<LcdReadout>([](LcdReadout& w) { w.setText(QStringLiteral("12x")); })},
      {Widget::Readout, "text", "a plus sign, displayed",
       on<LcdReadout>([](LcdReadout& w) { w.display(QStringLiteral("+5")); })},
      {Widget::Board, "foregroundColor", "invalid", on<MessageBoard>([](MessageBoard& w) { w.setForegroundColor({}); })},
      {Widget::Board, "backgroundColor", "invalid", on<MessageBoard>([](MessageBoard& w) { w.setBackgroundColor({}); })},
      {Widget::Meter, "fillColor", "invalid", on<PercentMeter>([](PercentMeter& w) { w.setFillColor({}); })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.property << ": " << c.what);
    const std::unique_ptr<QWidget> widget = make(c.widget);
    const QMetaProperty property = widget->metaObject()->property(widget->metaObject()->indexOfProperty(c.property));
    ASSERT_TRUE(property.isValid());
    const QVariant before = property.read(widget.get());
    const QImage picture = widget->grab().toImage();
    QSignalSpy notified(widget.get(), property.notifySignal());
    WarningCount warnings;
    c.set(*widget);
    EXPECT_EQ(property.read(widget.get()), before);
    EXPECT_EQ(warnings.count(), 1);
    EXPECT_EQ(notified.count(), 0);
    if (c.widget != Widget::Board) {  // the board moves on its own
      EXPECT_EQ(widget->grab().toImage(), picture);
    }
  }
  EXPECT_TRUE(host.messageBoxes.empty());
}

}  // namespace
}  // namespace qv
