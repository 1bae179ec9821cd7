// The compact meter on a real Qt window (offscreen platform): the kind of window it is and closing
// it by a click on its parts.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QPointer>
#include <QWindow>
#include <memory>

#include "app/Form1.h"
#include "app/Globals.h"
#include "platform/qt/ViewFixture.h"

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
    resetGlobals();
  }
  ~CompactMeterWindow() override { resetGlobals(); }

  void open() {
    meter = std::make_unique<Form1>();
    meter->onClosed = [this] {
      ++closedCalls;
      meter.reset();  // released inside the click, as the opener does at the latest
    };
    meter->Show();
    MeterShown = vbTrue;
  }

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
  EXPECT_EQ(window->size(), QSize(233, 42));  // 3495 x 630 twips at 15 twips per pixel
  EXPECT_EQ(window->pos(), QPoint(567, 533));  // 8505, 7992 twips
}

TEST_F(CompactMeterWindow, AClickOnAnyPartClosesTheWindow) {
  enum Part { TheForm, TheMeter, TheTitle };
  for (Part part : {TheForm, TheMeter, TheTitle}) {
    SCOPED_TRACE(part);
    closedCalls = 0;
    open();
    QPointer<QWidget> window = viewOf(*meter).window();
    QWidget* target = window;
    QPoint at(1, 1);  // the form's own background, outside both labels
    if (part == TheMeter) target = &widgetOf(*meter, meter->Meter), at = QPoint(5, 5);
    if (part == TheTitle) target = &widgetOf(*meter, meter->Label1), at = QPoint(2, 2);
    click(target, at);
    EXPECT_EQ(closedCalls, 1);
    EXPECT_EQ(meter, nullptr);
    EXPECT_EQ(MeterShown, vbFalse);
    flushDeletes();
    EXPECT_TRUE(window.isNull());
  }
}

}  // namespace
}  // namespace qv
