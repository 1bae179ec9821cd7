// What a change of palette, font, enabled state or layout direction does to each widget's pixels,
// at run time on a shown widget: each either follows it or is fixed by design, as its header says.
// A disabled board dims every dot half-way to its background and comes back whole.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPalette>
#include <functional>
#include <memory>

#include "support/ScriptedHost.h"
#include "widgets/qt/LcdReadout.h"
#include "widgets/qt/MessageBoard.h"
#include "widgets/qt/PercentMeter.h"

namespace qv {
namespace {

QImage shot(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

std::unique_ptr<QWidget> shown(std::unique_ptr<QWidget> widget, int width, int height) {
  widget->setAttribute(Qt::WA_DontShowOnScreen);
  widget->resize(width, height);
  widget->show();
  return widget;
}

std::unique_ptr<QWidget> readout() {
  auto lcd = std::make_unique<LcdReadout>();
  lcd->setDigitCount(4);
  lcd->setAlignment(Qt::AlignLeft);
  lcd->setText(QStringLiteral("12"));
  return shown(std::move(lcd), 57, 25);
}

std::unique_ptr<QWidget> board() {
  auto b = std::make_unique<MessageBoard>();
  b->setEffect(MessageBoard::Still);
  b->setText(QStringLiteral("HI"));
  return shown(std::move(b), 90, 28);
}

std::unique_ptr<QWidget> meter() {
  auto m = std::make_unique<PercentMeter>();
  m->setShowPercent(true);
  m->setValue(30);
  return shown(std::move(m), 90, 20);
}

void newPalette(QWidget& w) {
  QPalette p = w.palette();
  for (const QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Button,
                                         QPalette::ButtonText, QPalette::Base, QPalette::Text})
    p.setColor(role, QColor(0x20, 0x60, 0x90));
  w.setPalette(p);
}

void biggerFont(QWidget& w) {
  QFont f = w.font();
  f.setPointSize(f.pointSize() * 2);
  f.setBold(true);
  w.setFont(f);
}

TEST(ChangeEventsTest, EachWidgetFollowsWhatItsHeaderSaysAndKeepsTheRest) {
  struct Case {
    const char* what;
    std::function<std::unique_ptr<QWidget>()> make;
    std::function<void(QWidget&)> change;
    bool follows;
  };
  const auto disable = [](QWidget& w) { w.setEnabled(false); };
  const auto rightToLeft = [](QWidget& w) { w.setLayoutDirection(Qt::RightToLeft); };
  const Case cases[] = {
      {"readout, palette (its colours are its own)", readout, newPalette, false},
      {"readout, font (it has none)", readout, biggerFont, false},
      {"readout, disabled", readout, disable, true},
      {"readout, right to left", readout, rightToLeft, true},
      {"board, palette (its colours are its own)", board, newPalette, false},
      {"board, font (dot-matrix glyphs)", board, biggerFont, false},
      {"board, disabled", board, disable, true},
      {"board, right to left (the marquee keeps its way)", board, rightToLeft, false},
      {"meter, palette", meter, newPalette, true},
      {"meter, font", meter, biggerFont, true},
      {"meter, disabled", meter, disable, true},
      {"meter, right to left (the bar keeps growing rightwards)", meter, rightToLeft, false},
  };
  test::HostFixtureGuard guard;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::unique_ptr<QWidget> widget = c.make();
    const QImage before = shot(*widget);
    c.change(*widget);
    EXPECT_EQ(shot(*widget) != before, c.follows);
  }
}

TEST(ChangeEventsTest, ADisabledBoardDimsEveryDotHalfWayToItsBackground) {
  test::HostFixtureGuard guard;
  const std::unique_ptr<QWidget> widget = board();
  auto& b = static_cast<MessageBoard&>(*widget);
  b.setBackgroundColor(QColor(0, 0, 100));
  const QImage enabled = shot(b);
  b.setEnabled(false);
  const QImage disabled = shot(b);
  ASSERT_EQ(disabled.size(), enabled.size());
  const QRgb back = b.backgroundColor().rgb();
  int lit = 0;
  for (int y = 0; y < enabled.height(); ++y)
    for (int x = 0; x < enabled.width(); ++x) {
      const QRgb e = enabled.pixel(x, y);
      lit += e != back;
      const QRgb expected = qRgb((qRed(e) + qRed(back)) / 2, (qGreen(e) + qGreen(back)) / 2, (qBlue(e) + qBlue(back)) / 2);
      ASSERT_EQ(disabled.pixel(x, y), expected) << x << ", " << y;
    }
  EXPECT_GT(lit, 0);
  EXPECT_EQ(b.foregroundColor(), QColor(Qt::white)) << "the setting stays";
  b.setEnabled(true);
  EXPECT_EQ(shot(b), enabled);
}

}  // namespace
}  // namespace qv
