// What a screen reader is told of the three Qt widgets, read through Qt's accessibility interfaces
// as the AT-SPI bridge reads them: the readout and the board as static text named by what they show,
// the meter as a progress bar from 0 to 100 with its figure as its text value.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>

#include "SampleWidgets.h"
#include "support/ScriptedHost.h"
#include "widgets/qt/LcdReadout.h"
#include "widgets/qt/MessageBoard.h"
#include "widgets/qt/PercentMeter.h"

namespace qv {
namespace {

class WidgetAccessibleTest : public ::testing::Test {
 protected:
  test::HostFixtureGuard guard;
};

TEST_F(WidgetAccessibleTest, EachWidgetHasTheStockRoleNameAndValue) {
  test::SampleWidgets widgets(40);
  auto& [readout, board, meter] = widgets;
  struct Case {
    QWidget* widget;
    QAccessible::Role role;
    QString name;
    QString value;
  };
  for (const Case& c : {Case{&readout, QAccessible::StaticText, QStringLiteral("12:34"), QString()},
                        Case{&board, QAccessible::StaticText, QStringLiteral("Hello"), QString()},
                        Case{&meter, QAccessible::ProgressBar, QString(), QStringLiteral("40%")}}) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(c.widget);
    ASSERT_NE(face, nullptr) << c.widget->metaObject()->className();
    EXPECT_EQ(face->role(), c.role) << c.widget->metaObject()->className();
    EXPECT_EQ(face->text(QAccessible::Name), c.name) << c.widget->metaObject()->className();
    EXPECT_EQ(face->text(QAccessible::Value), c.value) << c.widget->metaObject()->className();
    // A name the program gives wins over the widget's own words.
    c.widget->setAccessibleName(QStringLiteral("Given"));
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Given")) << c.widget->metaObject()->className();
  }
  QAccessibleValueInterface* value = QAccessible::queryAccessibleInterface(&meter)->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->minimumValue().toInt(), 0);
  EXPECT_EQ(value->maximumValue().toInt(), 100);
  meter.setValue(75);
  EXPECT_EQ(value->currentValue().toInt(), 75);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&readout)->valueInterface(), nullptr);
}

// The board's name follows its text; the readout's too, through its own getter.
TEST_F(WidgetAccessibleTest, NamesFollowTheText) {
  MessageBoard board;
  LcdReadout readout;
  board.setText(QStringLiteral("First"));
  readout.setText(QStringLiteral("1"));
  QAccessibleInterface* boardFace = QAccessible::queryAccessibleInterface(&board);
  QAccessibleInterface* readoutFace = QAccessible::queryAccessibleInterface(&readout);
  board.setText(QStringLiteral("Second"));
  readout.setText(QStringLiteral("2"));
  EXPECT_EQ(boardFace->text(QAccessible::Name), QStringLiteral("Second"));
  EXPECT_EQ(readoutFace->text(QAccessible::Name), QStringLiteral("2"));
}

}  // namespace
}  // namespace qv
