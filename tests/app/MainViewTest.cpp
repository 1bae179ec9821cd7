// The main window on real Qt widgets (offscreen platform): what lies on top where controls overlap,
// and the order in which Tab visits the controls.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include "AppTestSupport.h"
#include "app/Main.h"
#include "runtime/qt/QtFormView.h"

namespace qv::test {
namespace {

class MainView : public AppTest {
 protected:
  MainView() {
    host().viewFactory = [](Form& form) { return std::make_unique<QtFormView>(form); };
  }
  QtFormView& view() { return *dynamic_cast<QtFormView*>(main->view()); }
  QWidget& widgetOf(const Control& control) { return *view().widgetOf(control); }
};

// The empty title Label1(17) lies over picDate's bottom border and picGraph1's top-left corner; both
// boxes show whole, the label being drawn on the form under them.
TEST_F(MainView, TheEmptyTitleCutsNoNotchIntoThePictureBoxes) {
  Main& form = start();
  ASSERT_TRUE(form.Visible());
  const QImage window = view().window()->grab().toImage();
  for (PictureBox* box : {&form.picDate, &form.picGraph1}) {
    SCOPED_TRACE(box->Name());
    QWidget& widget = widgetOf(*box);
    const QImage own = widget.grab().toImage();
    const QRect label = widgetOf(form.Label1[17]).geometry();
    const QRect overlap = label.intersected(widget.geometry());
    ASSERT_FALSE(overlap.isEmpty());
    for (int y = overlap.top(); y <= overlap.bottom(); ++y)
      for (int x = overlap.left(); x <= overlap.right(); ++x)
        EXPECT_EQ(window.pixel(x, y), own.pixel(x - widget.x(), y - widget.y())) << x << "," << y;
  }
}

TEST_F(MainView, TabVisitsTheScanRateBarInTheLayoutsOrder) {
  Main& form = start();
  QWidget* window = view().window();
  widgetOf(form.Text1).setFocus(Qt::TabFocusReason);
  const Control* expected[] = {&form.VScroll1, &form.Check1, &form.Check2,
                                 &form.Option1,  &form.Option2, &form.Option3, &form.Option4, &form.Text1};
  for (const Control* next : expected) {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(window->focusWidget(), &tab);
    EXPECT_EQ(window->focusWidget(), &widgetOf(*next)) << next->Name();
  }
}

// The graph's option buttons take the arrow keys as the classic ones do: the choice moves, round from
// the last to the first, and the graph follows through the buttons' Click.
TEST_F(MainView, ArrowKeysChooseTheGraphsFigure) {
  Main& form = start();
  ASSERT_EQ(state().settings.GraphOption, 1);
  widgetOf(form.Option1).setFocus(Qt::TabFocusReason);
  struct Step {
    Qt::Key key;
    OptionButton* chosen;
    int16_t graph;
  } steps[] = {{Qt::Key_Down, &form.Option2, 2}, {Qt::Key_Right, &form.Option3, 3}, {Qt::Key_Down, &form.Option4, 4},
               {Qt::Key_Down, &form.Option1, 1}, {Qt::Key_Up, &form.Option4, 4},    {Qt::Key_Left, &form.Option3, 3}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.chosen->Name());
    QTest::keyClick(view().window()->focusWidget(), s.key);
    EXPECT_EQ(state().settings.GraphOption, s.graph);
    EXPECT_EQ(view().window()->focusWidget(), &widgetOf(*s.chosen));
    for (OptionButton* o : {&form.Option1, &form.Option2, &form.Option3, &form.Option4})
      EXPECT_EQ(o->Value(), o == s.chosen) << o->Name();
  }
}

}  // namespace
}  // namespace qv::test
