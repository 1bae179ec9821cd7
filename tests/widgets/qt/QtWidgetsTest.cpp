// The Qt-native widgets on the scripted host's virtual clock: the board's finish notice arrives as
// the finished() signal, the readout's alignment keeps its values, and the board and meter follow
// their sizes (the readout's own cases are in LcdReadoutTest). Pixel identity with the display
// classes is checked against the installed tree (tests/install).
#include <gtest/gtest.h>

#include <QImage>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "runtime/qt/QtText.h"
#include "widgets/qt/WidgetHost.h"
#include "support/ScriptedHost.h"
#include "widgets/qt/LcdReadout.h"
#include "widgets/qt/MessageBoard.h"
#include "widgets/qt/PercentMeter.h"

namespace qv {
namespace {

class QtWidgetsTest : public ::testing::Test {
 protected:
  test::HostFixtureGuard guard;
  test::ScriptedHost& host = guard.host();
};

TEST_F(QtWidgetsTest, BoardSignalsTheEndOfARunOnlyWhenAskedTo) {
  for (const bool notify : {true, false}) {
    MessageBoard board;
    board.resize(180, 28);
    QSignalSpy finished(&board, &MessageBoard::finished);
    board.setEffect(MessageBoard::Still);
    board.setNotifyWhenFinished(notify);
    board.setNotifyDelay(1);
    board.setText(QStringLiteral("DONE"));
    host.virtualClock.advance(500);
    EXPECT_EQ(finished.count(), 0) << "before the delay, notify " << notify;
    host.virtualClock.advance(5000);
    EXPECT_EQ(finished.count(), notify ? 1 : 0) << "notify " << notify;
  }
}

TEST_F(QtWidgetsTest, BoardKeepsWholeDotColumnsAndItsHeight) {
  MessageBoard board;
  board.resize(100, 40);
  const QImage shot = board.grab().toImage();
  ASSERT_EQ(shot.height(), 40);
  // 33 columns of 3 pixels; the last pixel column and the rows below 28 are the board's background.
  EXPECT_EQ(shot.pixel(99, 5), board.backgroundColor().rgb());
  EXPECT_EQ(shot.pixel(10, 30), board.backgroundColor().rgb());
  EXPECT_EQ(board.sizeHint().height(), 28);
}

// In a window on screen the board's pixels go straight into the window's image, and the window
// shows what a grab (through a painter) shows, wherever the board sits in it; a board whose last
// columns lie beyond its whole dot columns is painted as before.
TEST_F(QtWidgetsTest, BoardOnScreenShowsWhatItsGrabShows) {
  for (const int width : {90, 100}) {
    SCOPED_TRACE(width);
    QWidget window;
    window.resize(140, 60);
    auto* board = new MessageBoard(&window);
    board->setGeometry(17, 11, width, 28);
    board->setEffect(MessageBoard::Still);
    board->setText(QStringLiteral("HI"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    const QImage shown = window.screen()->grabWindow(window.winId(), 17, 11, width, 28).toImage();
    const QImage grabbed = board->grab().toImage();
    ASSERT_EQ(shown.size(), grabbed.size());
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), grabbed.convertToFormat(QImage::Format_RGB32));
  }
}

TEST_F(QtWidgetsTest, ReadoutAlignmentMapsToTheClassValues) {
  LcdReadout lcd;
  EXPECT_EQ(lcd.alignment(), Qt::AlignRight);
  for (const Qt::Alignment a : {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight}) {
    lcd.setAlignment(a | Qt::AlignVCenter);
    EXPECT_EQ(lcd.alignment(), a);
  }
}

TEST_F(QtWidgetsTest, MeterClampsAndSignalsItsValue) {
  PercentMeter meter;
  meter.resize(100, 20);
  QSignalSpy changed(&meter, &PercentMeter::valueChanged);
  meter.setValue(150);
  meter.setValue(100);
  meter.setValue(-5);
  EXPECT_EQ(meter.value(), 0);
  ASSERT_EQ(changed.count(), 2);
  EXPECT_EQ(changed[0][0].toInt(), 100);
  EXPECT_EQ(changed[1][0].toInt(), 0);
}

TEST_F(QtWidgetsTest, MeterBarTakesItsShareOfTheInnerWidth) {
  PercentMeter meter;
  meter.resize(104, 20);
  meter.setSolid(true);
  meter.setFillColor(QColor(0, 0, 255));
  for (const int percent : {0, 25, 50, 100}) {
    meter.setValue(percent);
    const QImage shot = meter.grab().toImage();
    int filled = 0;
    for (int x = 0; x < shot.width(); ++x) filled += QColor(shot.pixel(x, 10)) == QColor(0, 0, 255);
    // The label is 102 wide inside the ring; the bar is percent of its 100 inner pixels long, and
    // a filled box includes its far corner, so one column more.
    EXPECT_EQ(filled, percent + 1) << percent;
    EXPECT_NE(QColor(shot.pixel(0, 0)), QColor(shot.pixel(50, 10))) << "a ring at the edge, " << percent;
  }
}

// A widget fills in the roles a program left empty, Qt's text and timers among them, and leaves the
// ones it installed alone.
TEST(QtWidgetsHost, FillsInOnlyTheRolesNobodyInstalled) {
  VirtualClock virtualClock;
  const ScopedClock installed(virtualClock);
  {
    const LcdReadout readout;
  }
  EXPECT_EQ(&clock(), &virtualClock);
  EXPECT_NE(dynamic_cast<QtTextRole*>(&textRole()), nullptr);
  EXPECT_EQ(&dialogs(), &qtw::warningDialogs()) << "message boxes become warnings";
}

}  // namespace
}  // namespace qv
