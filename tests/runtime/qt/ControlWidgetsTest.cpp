// The control widgets among themselves and toward the user: windowless labels lie under the controls
// that have windows, the scroll bar takes the focus and the keys and shows its arrows however short,
// and nothing a handler throws goes on into Qt's event loop.
#include <QAbstractButton>
#include <QEventLoop>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "support/ScriptedDialogs.h"
#include "support/ViewFixture.h"
#include "runtime/forms/App.h"
#include "runtime/forms/RuntimeError.h"
#include "runtime/forms/Frame.h"
#include "runtime/forms/InputControls.h"
#include "runtime/forms/Label.h"
#include "runtime/forms/PictureBox.h"
#include "runtime/forms/Timer.h"
#include "runtime/qt/QtClock.h"
#include "runtime/qt/QtConvert.h"

namespace qv::test {
namespace {

constexpr uint32_t red = rgb(255, 0, 0), blue = rgb(0, 0, 255);

uint32_t at(const QImage& image, int x, int y) { return fromQColor(QColor(image.pixel(x, y))); }

using ControlWidgets = ViewFixture;

// --- Stacking ---------------------------------------------------------------------------------------

// A picture box and a scroll bar, each with an opaque red label over its edge, the first label made
// after its box, the second before its bar. 100 × 60 pixels.
class OverlapForm : public Form {
 public:
  OverlapForm() : Form("OverlapForm") {
    setClientSize(1500, 900);
    setBackColor(rgb(0, 128, 0));
    labelBefore.place(900, 450, 450, 150);  // 60, 30, 30 × 10: over the bar's bottom end
    labelBefore.setBackColor(red);
    pic.place(150, 150, 600, 450);  // 10, 10, 40 × 30
    pic.setAppearance(0);           // a one-pixel black border
    pic.setBackColor(blue);
    bar.place(1050, 150, 195, 450);  // 70, 10, 13 × 30
    labelAfter.place(75, 525, 300, 150);  // 5, 35, 20 × 10: over the box's bottom border
    labelAfter.setBackColor(red);
  }
  Label& labelBefore = add<Label>("LabelBefore");
  PictureBox& pic = add<PictureBox>("Pic");
  VScrollBar& bar = add<VScrollBar>("Bar");
  Label& labelAfter = add<Label>("LabelAfter");
};

TEST_F(ControlWidgets, LabelsLieUnderControlsWithWindowsWhateverTheOrderTheyWereMade) {
  OverlapForm form;
  form.Show();
  const QImage shot = viewOf(form).window()->grab().toImage();
  // The box's border and inside show through where the later label overlaps them.
  EXPECT_EQ(at(shot, 12, 39), 0u) << "the box's bottom border";
  EXPECT_EQ(at(shot, 10, 38), 0u) << "the box's left border";
  EXPECT_EQ(at(shot, 15, 37), blue);
  EXPECT_EQ(at(shot, 12, 40), red) << "the label outside the box";
  // The earlier label is under the bar too.
  const QImage barShot = widgetOf(form, form.bar).grab().toImage();
  EXPECT_EQ(at(shot, 75, 35), at(barShot, 5, 25));
  EXPECT_NE(at(shot, 75, 35), red);
  EXPECT_EQ(at(shot, 88, 35), red) << "the label beside the bar";
  // A label moved into the box later still lies under a control made before it, and over the form.
  form.labelAfter.Move(150, 1500);
  EXPECT_EQ(at(viewOf(form).window()->grab().toImage(), 12, 39), 0u);
}

// --- The scroll bar -------------------------------------------------------------------------------------

class ScanRateForm : public Form {
 public:
  ScanRateForm() : Form("ScanRateForm") {
    setClientSize(1500, 1500);
    check.place(0, 0, 900, 225);
    check.setCaption("Check");
    scroll.place(1050, 0, 195, 285);  // 13 × 19 pixels
    scroll.setMin(1);
    scroll.setMax(60);
    scroll.setSmallChange(1);
    scroll.setLargeChange(5);
    text.place(0, 600, 900, 300);
  }
  CheckBox& check = add<CheckBox>("Check1");
  VScrollBar& scroll = add<VScrollBar>("VScroll1");
  TextBox& text = add<TextBox>("Text1");
};

TEST_F(ControlWidgets, TabReachesTheScrollBarInTheLayoutsOrder) {
  ScanRateForm form;
  form.Show();
  QWidget* window = viewOf(form).window();
  QWidget& check = widgetOf(form, form.check);
  QWidget& bar = widgetOf(form, form.scroll);
  QWidget& text = widgetOf(form, form.text);
  EXPECT_TRUE(bar.focusPolicy() & Qt::TabFocus);
  check.setFocus(Qt::TabFocusReason);
  ASSERT_EQ(window->focusWidget(), &check);
  QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(window->focusWidget(), &bar);
  QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(window->focusWidget(), &text);
}

TEST_F(ControlWidgets, ScrollBarKeysStepThePageAndTheEndsAndRaiseChange) {
  struct Case {
    Qt::Key key;
    int16_t expected;
  };
  const Case cases[] = {{Qt::Key_Down, 11},     {Qt::Key_Right, 11},  {Qt::Key_Up, 9},    {Qt::Key_Left, 9},
                        {Qt::Key_PageDown, 15}, {Qt::Key_PageUp, 5},  {Qt::Key_Home, 1},  {Qt::Key_End, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(QTest::toString(c.key));
    ScanRateForm form;
    form.scroll.setValue(10);
    int changes = 0;
    form.scroll.onChange = [&] { ++changes; };
    form.Show();
    auto& bar = static_cast<QScrollBar&>(widgetOf(form, form.scroll));
    QTest::keyClick(&bar, c.key);
    EXPECT_EQ(form.scroll.Value(), c.expected);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(bar.value(), c.expected);
  }
}

// --- Option buttons -------------------------------------------------------------------------------------

// Four option buttons in a frame, the third disabled, and one on the form outside it.
class OptionsForm : public Form {
 public:
  OptionsForm() : Form("OptionsForm") {
    setClientSize(3000, 2400);
    frame.place(150, 150, 2100, 1320);
    OptionButton* inFrame[] = {&a, &b, &c, &d};
    for (int i = 0; i < 4; ++i) {
      inFrame[i]->setContainer(frame);
      inFrame[i]->place(75, 225 + 270 * i, 1800, 225);
      inFrame[i]->setCaption(std::string(1, static_cast<char>('A' + i)));
    }
    c.setEnabled(false);
    outside.place(150, 1800, 1800, 225);
    outside.setCaption("Outside");
    for (OptionButton* o : {&a, &b, &c, &d, &outside}) o->onClick = [this, o] { clicked.push_back(o); };
  }
  Frame& frame = add<Frame>("Frame1");
  OptionButton& a = add<OptionButton>("OptionA");
  OptionButton& b = add<OptionButton>("OptionB");
  OptionButton& c = add<OptionButton>("OptionC");
  OptionButton& d = add<OptionButton>("OptionD");
  OptionButton& outside = add<OptionButton>("Outside");
  std::vector<OptionButton*> clicked;
};

// The arrow keys choose the next or previous button of the frame, round from the ends, passing over the
// disabled one, raise its Click and move the focus there, as the classic option buttons do.
TEST_F(ControlWidgets, ArrowKeysMoveTheChoiceBetweenTheOptionButtonsOfAGroup) {
  struct Case {
    const char* from;
    Qt::Key key;
    const char* to;
  };
  const Case cases[] = {{"OptionA", Qt::Key_Down, "OptionB"}, {"OptionA", Qt::Key_Right, "OptionB"},
                        {"OptionB", Qt::Key_Down, "OptionD"}, {"OptionD", Qt::Key_Down, "OptionA"},
                        {"OptionA", Qt::Key_Up, "OptionD"},   {"OptionA", Qt::Key_Left, "OptionD"},
                        {"OptionD", Qt::Key_Up, "OptionB"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " " + QTest::toString(c.key) + " " + c.to);
    OptionsForm form;
    OptionButton* options[] = {&form.a, &form.b, &form.c, &form.d};
    OptionButton* from = nullptr;
    OptionButton* to = nullptr;
    for (OptionButton* o : options) {
      if (o->Name() == c.from) from = o;
      if (o->Name() == c.to) to = o;
    }
    ASSERT_TRUE(from && to);
    from->setValue(true);
    form.outside.setValue(true);
    form.clicked.clear();
    form.Show();
    QWidget& widget = widgetOf(form, *from);
    widget.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&widget, c.key);
    EXPECT_TRUE(to->Value());
    EXPECT_FALSE(from->Value());
    EXPECT_EQ(form.clicked, (std::vector<OptionButton*>{to}));
    EXPECT_TRUE(form.outside.Value()) << "a button of another container keeps its choice";
    EXPECT_EQ(viewOf(form).window()->focusWidget(), &widgetOf(form, *to));
    EXPECT_TRUE(static_cast<QAbstractButton&>(widgetOf(form, *to)).isChecked());
    EXPECT_FALSE(static_cast<QAbstractButton&>(widget).isChecked());
  }
}

// A button alone in its container has nowhere to move the choice: the key changes nothing.
TEST_F(ControlWidgets, AnOptionButtonAloneKeepsItsChoiceUnderTheArrowKeys) {
  OptionsForm form;
  form.outside.setValue(true);
  form.clicked.clear();
  form.Show();
  QTest::keyClick(&widgetOf(form, form.outside), Qt::Key_Down);
  EXPECT_TRUE(form.outside.Value());
  EXPECT_TRUE(form.clicked.empty());
}

// The rows of an arrow in the button of rows top to bottom - 1: the number of ButtonText pixels inside
// its two-pixel bevel in each row that has any, top to bottom.
std::vector<int> arrowRows(const QImage& image, int top, int bottom) {
  std::vector<int> rows;
  const uint32_t ink = resolveColor(SystemColor::ButtonText);
  for (int y = top + 2; y < bottom - 2; ++y) {
    int count = 0;
    for (int x = 2; x < image.width() - 2; ++x) count += at(image, x, y) == ink ? 1 : 0;
    if (count > 0) rows.push_back(count);
  }
  return rows;
}

TEST_F(ControlWidgets, AShortScrollBarShowsItsTwoArrowsInAnyStyle) {
  std::unique_ptr<QStyle> windows(QStyleFactory::create("Windows"));
  ASSERT_TRUE(windows);
  for (QStyle* style : {static_cast<QStyle*>(nullptr), windows.get()}) {
    SCOPED_TRACE(style ? "Windows" : "the application's style");
    ScanRateForm form;
    form.Show();
    auto& bar = static_cast<QScrollBar&>(widgetOf(form, form.scroll));
    if (style) bar.setStyle(style);
    const QImage shot = bar.grab().toImage();
    ASSERT_EQ(shot.size(), QSize(13, 19));
    const std::vector<int> up = arrowRows(shot, 0, 9), down = arrowRows(shot, 10, 19);
    ASSERT_GE(up.size(), 2u);
    ASSERT_GE(down.size(), 2u);
    EXPECT_LT(up.front(), up.back()) << "the upper arrow points up";
    EXPECT_GT(down.front(), down.back()) << "the lower arrow points down";
    // The buttons stand out: a light top edge and a dark bottom edge on each.
    EXPECT_EQ(at(shot, 6, 0), resolveColor(SystemColor::Light3D));
    EXPECT_EQ(at(shot, 6, 8), resolveColor(SystemColor::DarkShadow3D));
    EXPECT_EQ(at(shot, 6, 18), resolveColor(SystemColor::DarkShadow3D));
    // A click on each arrow steps the value, as the style's parts of the bar say.
    form.scroll.setValue(10);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(6, 16));
    EXPECT_EQ(form.scroll.Value(), 11);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(6, 2));
    EXPECT_EQ(form.scroll.Value(), 10);
    bar.setStyle(nullptr);
  }
}

// --- Nothing thrown reaches the event loop ------------------------------------------------------------

struct NotAnException {};

class HandlerForm : public Form {
 public:
  HandlerForm() : Form("HandlerForm") {
    setClientSize(1500, 900);
    pic.place(150, 150, 600, 450);
    label.place(900, 150, 450, 195);
    label.setCaption("Hi");
    scroll.place(1200, 450, 195, 285);
  }
  PictureBox& pic = add<PictureBox>("Pic");
  Label& label = add<Label>("Label");
  VScrollBar& scroll = add<VScrollBar>("Scroll");
  Timer& timer = add<Timer>("Timer1");
};

constexpr const char* internalErrorText = "Run-time error '51':\n\nInternal error";

TEST_F(ControlWidgets, AnythingAHandlerThrowsIsShownAndTheNextEventStillArrives) {
  HandlerForm form;
  int clicks = 0, doubleClicks = 0, changes = 0;
  form.pic.onClick = [&] {
    ++clicks;
    throw std::out_of_range("basic_string::substr");
  };
  form.label.onDblClick = [&] {
    ++doubleClicks;
    throw NotAnException{};
  };
  form.scroll.onChange = [&] {
    ++changes;
    raiseError(errOverflow);
  };
  form.Show();
  auto& boxes = guard.host().messageBoxes;

  QTest::mouseClick(&widgetOf(form, form.pic), Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseClick(&widgetOf(form, form.pic), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(clicks, 2);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, internalErrorText);
  EXPECT_EQ(boxes[0].style, 16);
  EXPECT_EQ(boxes[0].title, App::ProductName());

  QTest::mouseDClick(&widgetOf(form, form.label), Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(doubleClicks, 1);
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[2].text, internalErrorText);

  auto& bar = static_cast<QScrollBar&>(widgetOf(form, form.scroll));
  QTest::keyClick(&bar, Qt::Key_Down);
  EXPECT_EQ(changes, 1);
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[3].text, "Run-time error '6':\n\nOverflow");
  EXPECT_EQ(bar.value(), form.scroll.Value()) << "the bar shows the value the runtime kept";
}


TEST(ControlWidgetsTimers, ATimerWhoseHandlerThrowsIsShownAndKeepsTicking) {
  // Qt's real clock, so that timers fire from Qt's event loop.
  ScriptedDialogs host;
  const ScopedDialogs dialogs(host);
  QtClock realClock;
  const ScopedClock clock(realClock);
  HandlerForm form;
  int ticks = 0;
  form.timer.onTimer = [&] {
    ++ticks;
    if (ticks == 1) throw std::out_of_range("index");
    if (ticks == 2) throw NotAnException{};
  };
  form.timer.setInterval(1);
  form.timer.setEnabled(true);
  QEventLoop loop;
  QTimer poll, limit;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (ticks >= 3) loop.quit();
  });
  QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
  poll.start(1);
  limit.setSingleShot(true);
  limit.start(5000);
  loop.exec();
  form.timer.setEnabled(false);
  EXPECT_GE(ticks, 3);
  ASSERT_EQ(host.messageBoxes.size(), 2u);
  EXPECT_EQ(host.messageBoxes[0].text, internalErrorText);
  EXPECT_EQ(host.messageBoxes[1].text, internalErrorText);
}

}  // namespace
}  // namespace qv::test
