// The compact meter on a real Qt window (offscreen platform): the kind of window it is and closing
// it by a click on its parts.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QPointer>
#include <QWindow>
#include <memory>

#include "app/Form1.h"
#include "app/MonitorState.h"
#include "FixedLoadSource.h"
#include "runtime/qt/QtConvert.h"
#include "support/ViewFixture.h"

namespace qv {
namespace {

// A left button press and release at one point of a widget, as a click is.
void click(QWidget* widget, QPoint at) {
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
  }
}

class CompactMeterWindow : public test::ViewFixture {
 protected:
  CompactMeterWindow() {
    guard.host().screenInfo = {800, 600, 96, 96};
  }

  void open() {
    meter = std::make_unique<Form1>(state, memory);
    meter->onClosed = [this] {
      ++closedCalls;
      meter.reset();  // released inside the click, as the opener does at the latest
    };
    meter->Show();
    state.MeterShown = vbTrue;
  }

  test::FixedLoadSource memory;
  MonitorState state;  // the opener's, which the window reads and marks
  std::unique_ptr<Form1> meter;
  int closedCalls = 0;
};

TEST_F(CompactMeterWindow, IsAFramelessBoxThatTakesNoFocus) {
  open();
  QWidget* window = viewOf(*meter).window();
  ASSERT_TRUE(window->isVisible());
  const Qt::WindowFlags flags = window->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
  // The client area of 3495 x 630 twips at 15 twips per pixel inside a 3-pixel dialog frame.
  EXPECT_EQ(window->size(), QSize(239, 48));
  // It touches the right edge of the screen, its bottom 0.6 of its height above the screen's bottom:
  // left 12000 - 3585 twips, top 9000 - 720 x 1.6 twips.
  EXPECT_EQ(window->pos(), QPoint(561, 523));
  EXPECT_EQ(meter->Width(), 3585);
}

TEST_F(CompactMeterWindow, DrawsARaisedDialogFrameAroundItsClientArea) {
  open();
  QWidget* window = viewOf(*meter).window();
  const QImage shot = window->grab().toImage();
  ASSERT_EQ(shot.size(), QSize(239, 48));
  const auto colour = [](OLE_COLOR c) { return QColor(toQColor(c)).rgb(); };
  const QRgb light = colour(SystemColor::Light3D), dark = colour(SystemColor::DarkShadow3D),
             highlight = colour(SystemColor::Highlight3D), shadow = colour(SystemColor::ButtonShadow),
             face = colour(SystemColor::ButtonFace);
  struct Case {
    int x, y;
    QRgb expected;
    const char* where;
  } cases[] = {
      {0, 0, light, "outer top-left corner"},       {120, 0, light, "outer top edge"},
      {0, 20, light, "outer left edge"},            {237, 0, light, "outer top edge, last light pixel"},
      {238, 0, dark, "outer top-right corner"},     {0, 47, dark, "outer bottom-left corner"},
      {120, 47, dark, "outer bottom edge"},         {238, 20, dark, "outer right edge"},
      {1, 1, highlight, "inner top-left corner"},   {120, 1, highlight, "inner top edge"},
      {1, 20, highlight, "inner left edge"},        {237, 1, shadow, "inner top-right corner"},
      {120, 46, shadow, "inner bottom edge"},       {237, 20, shadow, "inner right edge"},
      {2, 2, face, "face ring, top-left"},          {120, 45, face, "face ring, bottom"},
      {236, 20, face, "face ring, right"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(shot.pixel(c.x, c.y), c.expected) << c.where << " at " << c.x << ", " << c.y;
  // The client area starts inside the frame: the meter's label at 2, 19 pixels of it.
  EXPECT_EQ(widgetOf(*meter, meter->Meter).pos(), QPoint(3 + 2, 3 + 19));
}

TEST_F(CompactMeterWindow, AClickOnAnyPartClosesTheWindow) {
  enum Part { TheForm, TheMeter, TheTitle };
  for (Part part : {TheForm, TheMeter, TheTitle}) {
    SCOPED_TRACE(part);
    closedCalls = 0;
    open();
    QPointer<QWidget> window = viewOf(*meter).window();
    QWidget* target = window;
    QPoint at(4, 4);  // the form's own background, inside the frame and outside both labels
    if (part == TheMeter) target = &widgetOf(*meter, meter->Meter), at = QPoint(5, 5);
    if (part == TheTitle) target = &widgetOf(*meter, meter->Label1), at = QPoint(2, 2);
    click(target, at);
    EXPECT_EQ(closedCalls, 1);
    EXPECT_EQ(meter, nullptr);
    EXPECT_EQ(state.MeterShown, vbFalse);
    flushDeletes();
    EXPECT_TRUE(window.isNull());
  }
}

}  // namespace
}  // namespace qv
