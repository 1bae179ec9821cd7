// The Qt view of a form: the window, the control widgets in their places, the pixels they show, and
// the user's input going back to the runtime.
#include <memory>
#include <optional>

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QAccessible>
#include <QBackingStore>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include "support/PaintLog.h"
#include "support/ViewFixture.h"
#include "runtime/forms/Dispatch.h"
#include "runtime/forms/Frame.h"
#include "runtime/forms/InputControls.h"
#include "runtime/forms/Label.h"
#include "runtime/forms/LineControl.h"
#include "runtime/forms/PictureBox.h"
#include "runtime/qt/QtConvert.h"
#include "runtime/qt/StoreMove.h"
#include "runtime/winapi/Gdi32.h"

namespace qv::test {
namespace {

// 100 × 60 pixels of client area; every place is a whole number of 15-twip pixels.
class SampleForm : public Form {
 public:
  SampleForm() : Form("SampleForm") {
    setCaption("Sample");
    setBorderStyle(vbFixedDialog);
    setClientSize(1500, 900);
    pic.place(150, 150, 600, 450);          // 10, 10, 40 × 30
    label.place(900, 150, 450, 195);        // 60, 10, 30 × 13
    label.setCaption("Hi");
    inner.setContainer(pic);
    inner.place(30, 45, 150, 150);          // 2, 3 inside the picture's client area
    text.place(900, 450, 450, 240);         // 60, 30, 30 × 16
    frame.place(150, 600, 1200, 270);       // 10, 40, 80 × 18
    option.setContainer(frame);
    option.place(75, 90, 600, 150);         // 5, 6 from the frame's corner
  }
  int unloads = 0;
  int activations = 0;
  int clicks = 0;
  bool cancelUnload = false;

  PictureBox& pic = add<PictureBox>("Pic");
  Label& label = add<Label>("Label");
  Label& inner = add<Label>("Inner");
  TextBox& text = add<TextBox>("Text");
  Frame& frame = add<Frame>("Frame");
  OptionButton& option = add<OptionButton>("Option");

 protected:
  void Form_Unload(int16_t& cancel) override {
    ++unloads;
    if (cancelUnload) cancel = -1;
  }
  void Form_Activate() override { ++activations; }
  void Form_Click() override { ++clicks; }
};

using QtFormViewTest = ViewFixture;

// Shows the sample form with its picture box drawing in pixels and nothing over the box.
void showForDrawing(SampleForm& form) {
  form.inner.setVisible(false);
  form.pic.setScaleMode(vbPixels);
  form.Show();
  QCoreApplication::processEvents();
}

TEST_F(QtFormViewTest, ShowsATopLevelWindowOfTheClientSizeWithControlsAtTheirPixelRects) {
  SampleForm form;
  form.Show();
  QWidget* window = viewOf(form).window();
  ASSERT_TRUE(window->isWindow());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->size(), QSize(100, 60));
  EXPECT_EQ(window->windowTitle(), "Sample");

  struct Case {
    const Control* control;
    const QWidget* parent;
    QRect geometry;
  };
  QWidget* pic = &widgetOf(form, form.pic);
  QWidget* frame = &widgetOf(form, form.frame);
  const Case cases[] = {
      {&form.pic, window, {10, 10, 40, 30}},
      {&form.label, window, {60, 10, 30, 13}},
      {&form.inner, pic, {2 + 2, 3 + 2, 10, 10}},  // inside the picture box's 2-pixel 3D border
      {&form.text, window, {60, 30, 30, 16}},
      {&form.frame, window, {10, 40, 80, 18}},
      {&form.option, frame, {5, 6, 40, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->Name());
    const QWidget& widget = widgetOf(form, *c.control);
    EXPECT_EQ(widget.parentWidget(), c.parent);
    EXPECT_EQ(widget.geometry(), c.geometry);
    EXPECT_TRUE(widget.isVisible());
  }

  // Changes in code reach the widgets.
  form.label.Move(1500, 300);
  form.inner.setVisible(false);
  EXPECT_EQ(widgetOf(form, form.label).pos(), QPoint(100, 20));
  EXPECT_FALSE(widgetOf(form, form.inner).isVisible());
  form.setCaption("Renamed");
  EXPECT_EQ(window->windowTitle(), "Renamed");
  form.setIcon(makePicture(Surface(16, 16, rgb(255, 0, 0))));
  const QImage icon = window->windowIcon().pixmap(16, 16).toImage();
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(fromQColor(QColor(icon.pixel(8, 8))), rgb(255, 0, 0));
  // An icon drawn for 22 pixels gives the window system that picture at 22, not the 16 one scaled.
  form.setIcon(makePicture(Surface(16, 16, rgb(255, 0, 0)), {Surface(22, 22, rgb(0, 0, 255))}));
  const QImage at22 = window->windowIcon().pixmap(22, 22).toImage();
  ASSERT_EQ(at22.size(), QSize(22, 22));
  for (QPoint p : {QPoint(0, 0), QPoint(11, 11), QPoint(21, 21)}) EXPECT_EQ(fromQColor(QColor(at22.pixel(p))), rgb(0, 0, 255));
}

TEST_F(QtFormViewTest, WindowKindFollowsBorderStyleAndControlBox) {
  struct Case {
    const char* name;
    int16_t borderStyle;
    bool controlBox;
    const char* caption;
    Qt::WindowType type;
    Qt::WindowFlags present;  // hints the window must have
    Qt::WindowFlags absent;   // and must not have
    bool fixed;
    bool takesFocus;
    int drawnFrame;  // pixels of frame the form draws itself around its client area
  };
  const Case cases[] = {
      {"fixed dialog", vbFixedDialog, true, "Main", Qt::Tool,
       Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
       Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::FramelessWindowHint, true, true, 0},
      {"bare box", vbFixedDialog, false, "", Qt::Tool, Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus,
       Qt::WindowTitleHint, true, false, 3},
      {"no border", vbBSNone, true, "Plain", Qt::Window, Qt::FramelessWindowHint, Qt::WindowDoesNotAcceptFocus, true, true, 0},
      {"sizable", vbSizable, true, "Big", Qt::Window, {}, Qt::FramelessWindowHint | Qt::CustomizeWindowHint, false,
       true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Form form("Kind");
    form.setBorderStyle(c.borderStyle);
    form.setControlBox(c.controlBox);
    form.setCaption(c.caption);
    form.setClientSize(600, 300);
    form.Show();
    QWidget* window = viewOf(form).window();
    EXPECT_EQ(window->windowType(), c.type);
    EXPECT_EQ(window->windowFlags() & c.present, c.present);
    EXPECT_EQ(window->windowFlags() & c.absent, Qt::WindowFlags());
    const QSize size = QSize(40, 20) + QSize(2 * c.drawnFrame, 2 * c.drawnFrame);
    EXPECT_EQ(window->minimumSize() == size && window->maximumSize() == size, c.fixed);
    EXPECT_EQ(window->size(), size);
    EXPECT_EQ(window->testAttribute(Qt::WA_ShowWithoutActivating), !c.takesFocus);
    form.Unload();
  }
}

TEST_F(QtFormViewTest, PictureBoxShowsItsSurfaceInsideItsBorder) {
  const uint32_t red = rgb(255, 0, 0), blue = rgb(0, 0, 255);
  struct Case {
    const char* name;
    int16_t appearance;
    int border;
    uint32_t topLeft[2], bottomRight[2];  // outer ring then inner ring
  };
  const Case cases[] = {
      {"3D", 1, 2, {resolveColor(SystemColor::ButtonShadow), resolveColor(SystemColor::DarkShadow3D)},
       {resolveColor(SystemColor::Highlight3D), resolveColor(SystemColor::Light3D)}},
      {"flat", 0, 1, {0, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SampleForm form;
    form.inner.setVisible(false);  // the grab shows child widgets too
    form.pic.setAppearance(c.appearance);
    form.pic.setBackColor(blue);
    form.pic.setScaleMode(vbPixels);
    form.Show();
    form.pic.Line(0, 0, 2, 1, red, LineShape::FilledBox);  // the surface's corner, 3 × 2 pixels
    form.pic.Refresh();
    QWidget& widget = widgetOf(form, form.pic);
    const QImage shot = widget.grab().toImage();
    ASSERT_EQ(shot.size(), QSize(40, 30));
    auto at = [&](int x, int y) { return fromQColor(QColor(shot.pixel(x, y))); };
    const int b = c.border;
    for (int ring = 0; ring < b; ++ring) {
      EXPECT_EQ(at(ring, ring + 5), c.topLeft[ring]) << "left edge, ring " << ring;
      EXPECT_EQ(at(ring + 5, ring), c.topLeft[ring]) << "top edge, ring " << ring;
      EXPECT_EQ(at(39 - ring, 15), c.bottomRight[ring]) << "right edge, ring " << ring;
      EXPECT_EQ(at(15, 29 - ring), c.bottomRight[ring]) << "bottom edge, ring " << ring;
    }
    // The surface starts just inside the border, pixel for pixel.
    EXPECT_EQ(at(b, b), red);
    EXPECT_EQ(at(b + 2, b + 1), red);
    EXPECT_EQ(at(b + 3, b), blue);
    EXPECT_EQ(at(b, b + 2), blue);
    EXPECT_EQ(at(39 - b, 29 - b), blue);
    for (int y = 0; y < form.pic.pixelHeight(); y += 7)
      for (int x = 0; x < form.pic.pixelWidth(); x += 5)
        EXPECT_EQ(at(x + b, y + b), form.pic.image().pixel(x, y)) << x << "," << y;
    form.Unload();
  }
}

class LinedForm : public SampleForm {
 public:
  LineControl& line = add<LineControl>("Line1");
};

TEST_F(QtFormViewTest, FormWindowShowsTheFormSurfaceAndItsLines) {
  LinedForm form;
  form.setBackColor(rgb(0, 128, 0));
  form.setScaleMode(vbPixels);
  form.line.placeLine(15 * 20, 15 * 58, 15 * 90, 15 * 58);  // 20,58 to 90,58, below the frame
  form.line.setBorderColor(rgb(255, 0, 255));
  form.Show();
  form.PSet(3, 50, rgb(255, 255, 0));
  const QImage shot = viewOf(form).window()->grab().toImage();
  auto at = [&](int x, int y) { return fromQColor(QColor(shot.pixel(x, y))); };
  EXPECT_EQ(at(3, 50), rgb(255, 255, 0));
  EXPECT_EQ(at(4, 50), rgb(0, 128, 0));
  EXPECT_EQ(at(20, 58), rgb(255, 0, 255));
  EXPECT_EQ(at(60, 58), rgb(255, 0, 255));
  EXPECT_EQ(at(90, 58), rgb(255, 0, 255));
  EXPECT_EQ(at(60, 59), rgb(0, 128, 0));
  EXPECT_EQ(at(19, 58), rgb(0, 128, 0));
  EXPECT_EQ(at(91, 58), rgb(0, 128, 0));
}

TEST_F(QtFormViewTest, ReadOnlyTextBoxRefusesTypingAndAnEditableOneTakesIt) {
  SampleForm form;
  int changes = 0;
  form.text.onChange = [&] { ++changes; };
  form.text.setText("2");
  form.text.setReadOnly(true);
  changes = 0;
  form.Show();
  auto& edit = static_cast<QLineEdit&>(widgetOf(form, form.text));
  EXPECT_EQ(edit.text(), "2");
  EXPECT_TRUE(edit.isReadOnly());

  QTest::keyClicks(&edit, "5");
  EXPECT_EQ(edit.text(), "2");
  EXPECT_EQ(form.text.Text(), "2");

  // Even if the line edit lets a key through, the runtime refuses the edit and puts the text back.
  edit.setReadOnly(false);
  QTest::keyClicks(&edit, "7");
  EXPECT_EQ(form.text.Text(), "2");
  EXPECT_EQ(edit.text(), "2");
  EXPECT_TRUE(edit.isReadOnly());
  EXPECT_EQ(changes, 0);

  form.text.setReadOnly(false);
  edit.end(false);
  QTest::keyClicks(&edit, "5");
  EXPECT_EQ(form.text.Text(), "25");
  EXPECT_EQ(changes, 1);
}

TEST_F(QtFormViewTest, ClicksAndMovesReachTheControlUnderThePointer) {
  SampleForm form;
  int picClicks = 0, labelClicks = 0;
  form.pic.onClick = [&] { ++picClicks; };
  form.label.onClick = [&] { ++labelClicks; };
  form.Show();
  QWidget* window = viewOf(form).window();

  QTest::mouseClick(&widgetOf(form, form.pic), Qt::LeftButton, {}, QPoint(20, 15));
  QTest::mouseClick(&widgetOf(form, form.label), Qt::LeftButton, {}, QPoint(3, 3));
  QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(95, 5));  // bare background
  EXPECT_EQ(picClicks, 1);
  EXPECT_EQ(labelClicks, 1);
  EXPECT_EQ(form.clicks, 1);

  struct Move {
    int16_t scaleMode;
    double expected;  // of widget pixel 7, which is surface pixel 5 inside the 2-pixel border
  };
  for (const Move m : {Move{vbTwips, 75.0}, Move{vbPixels, 5.0}}) {
    form.pic.setScaleMode(m.scaleMode);
    std::vector<std::array<double, 4>> moves;
    form.pic.onMouseMove = [&](int16_t button, int16_t shift, double x, double y) {
      moves.push_back({double(button), double(shift), x, y});
    };
    QWidget& pic = widgetOf(form, form.pic);
    QMouseEvent event(QEvent::MouseMove, QPointF(7, 7), pic.mapToGlobal(QPointF(7, 7)), Qt::NoButton,
                      Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(&pic, &event);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0], (std::array<double, 4>{1, 1, m.expected, m.expected}));
  }
}

TEST_F(QtFormViewTest, ClosingTheWindowAsksTheFormToUnload) {
  for (const bool cancel : {true, false}) {
    SCOPED_TRACE(cancel ? "cancelled" : "unloaded");
    SampleForm form;
    form.cancelUnload = cancel;
    form.Show();
    QPointer<QWidget> window = viewOf(form).window();
    EXPECT_FALSE(window->close());  // the runtime decides, not Qt
    EXPECT_EQ(form.unloads, 1);
    EXPECT_EQ(form.Loaded(), cancel);
    EXPECT_EQ(form.view() != nullptr, cancel);
    flushDeletes();
    EXPECT_EQ(!window.isNull(), cancel);
    if (cancel) {
      EXPECT_TRUE(window->isVisible());
    }
  }
}

TEST_F(QtFormViewTest, AFormUnloadedFromItsOwnClickHandlerGoesQuietly) {
  auto form = std::make_unique<SampleForm>();
  form->label.onClick = [&] { form.reset(); };  // unloads and destroys the form inside the click
  form->Show();
  QPointer<QWidget> window = viewOf(*form).window();
  QPointer<QWidget> label = &widgetOf(*form, form->label);
  QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(form, nullptr);
  ASSERT_FALSE(window.isNull());  // deleted only once Qt is done with the event
  EXPECT_FALSE(window->isVisible());
  flushDeletes();
  EXPECT_TRUE(window.isNull());
  EXPECT_TRUE(label.isNull());
}

TEST_F(QtFormViewTest, ShowingActivatesTheFormOnce) {
  SampleForm form;
  form.Show();
  EXPECT_TRUE(QTest::qWaitFor([&] { return form.activations > 0; }, 1000));
  form.Show();
  QCoreApplication::processEvents();
  EXPECT_EQ(form.activations, 1);
}

TEST_F(QtFormViewTest, WindowSitsAtTheFormsPlaceAndReportsMoves) {
  SampleForm form;
  form.Move(1500, 3000);
  form.Show();
  QWidget* window = viewOf(form).window();
  EXPECT_EQ(window->pos(), QPoint(100, 200));
  form.Move(3000, 4500);
  EXPECT_EQ(window->pos(), QPoint(200, 300));
  window->move(310, 420);  // as the user dragging it would
  EXPECT_DOUBLE_EQ(form.Left(), 310 * 15.0);
  EXPECT_DOUBLE_EQ(form.Top(), 420 * 15.0);
  // Moved while hidden, it comes back at the new place.
  form.Hide();
  form.Move(4500, 6000);
  form.Show();
  EXPECT_EQ(window->pos(), QPoint(300, 400));
  EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(300, 400));
  EXPECT_DOUBLE_EQ(form.Left(), 4500);
  // Width and Height are the outer size: the client area plus whatever frame the platform reports.
  const FrameMargins m = form.frameMargins();
  EXPECT_DOUBLE_EQ(form.Width(), 1500 + (m.left + m.right) * 15.0);
  EXPECT_DOUBLE_EQ(form.Height(), 900 + (m.top + m.bottom) * 15.0);
}

TEST_F(QtFormViewTest, TopmostSetsTheFlagOnTheShownWindowWithoutRemappingIt) {
  SampleForm form;
  form.Move(1500, 1500);
  form.Show();
  QtFormView& view = viewOf(form);
  QWidget* window = view.window();
  const WId id = window->winId();
  view.setTopmost(true);
  EXPECT_TRUE(window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->winId(), id);
  EXPECT_EQ(window->pos(), QPoint(100, 100));
  view.setTopmost(false);
  EXPECT_FALSE(window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));

  // Set while hidden, it applies when the window is next shown.
  form.Hide();
  view.setTopmost(true);
  form.Show();
  EXPECT_TRUE(window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
}

class OptionsForm : public Form {
 public:
  OptionsForm() : Form("OptionsForm") {
    setClientSize(1500, 1500);
    scroll.place(0, 0, 195, 900);
    check.place(300, 0, 900, 225);
    one.place(300, 300, 900, 225);
    two.place(300, 600, 900, 225);
    check.setCaption("Check");
    one.setCaption("One");
    two.setCaption("Two");
  }
  VScrollBar& scroll = add<VScrollBar>("Scroll");
  CheckBox& check = add<CheckBox>("Check");
  OptionButton& one = add<OptionButton>("One");
  OptionButton& two = add<OptionButton>("Two");
};

TEST_F(QtFormViewTest, ScrollBarActionsStepTheValueAndRaiseChangeOncePerChange) {
  struct Case {
    const char* name;
    int16_t min, max, value, small, large;
    QAbstractSlider::SliderAction action;
    int16_t expected;
  };
  const Case cases[] = {
      {"lower arrow", 1, 60, 1, 1, 5, QAbstractSlider::SliderSingleStepAdd, 2},
      {"upper arrow", 1, 60, 7, 1, 5, QAbstractSlider::SliderSingleStepSub, 6},
      {"track below", 1, 60, 7, 1, 5, QAbstractSlider::SliderPageStepAdd, 12},
      {"lower arrow at Max", 1, 60, 60, 1, 5, QAbstractSlider::SliderSingleStepAdd, 60},
      {"upper arrow at Min", 1, 60, 1, 1, 5, QAbstractSlider::SliderSingleStepSub, 1},
      {"lower arrow, Min above Max", 10, 0, 5, 1, 3, QAbstractSlider::SliderSingleStepAdd, 4},
      {"track above, Min above Max", 10, 0, 5, 1, 3, QAbstractSlider::SliderPageStepSub, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OptionsForm form;
    form.scroll.setMin(c.min);
    form.scroll.setMax(c.max);
    form.scroll.setValue(c.value);
    form.scroll.setSmallChange(c.small);
    form.scroll.setLargeChange(c.large);
    int changes = 0;
    form.scroll.onChange = [&] { ++changes; };
    form.Show();
    auto& bar = static_cast<QScrollBar&>(widgetOf(form, form.scroll));
    bar.triggerAction(c.action);
    EXPECT_EQ(form.scroll.Value(), c.expected);
    EXPECT_EQ(changes, c.expected == c.value ? 0 : 1);
    // The bar shows the value with Min at the top.
    const bool mirrored = c.min > c.max;
    EXPECT_EQ(bar.value(), mirrored ? c.min + c.max - c.expected : c.expected);
    form.Unload();
  }
}

TEST_F(QtFormViewTest, DraggingTheScrollBoxSetsTheValueAndTheBarShowsWhatTheRuntimeKept) {
  OptionsForm form;
  form.scroll.setMin(1);
  form.scroll.setMax(60);
  std::vector<int16_t> changes;
  form.scroll.onChange = [&] { changes.push_back(form.scroll.Value()); };
  form.Show();
  auto& bar = static_cast<QScrollBar&>(widgetOf(form, form.scroll));
  bar.setSliderDown(true);
  bar.setSliderPosition(30);
  bar.setSliderDown(false);
  EXPECT_EQ(form.scroll.Value(), 30);
  EXPECT_EQ(bar.value(), 30);
  EXPECT_EQ(changes, std::vector<int16_t>{30});

  // A handler that puts the value elsewhere wins over where the user left the box or arrow.
  form.scroll.onChange = [&] {
    changes.push_back(form.scroll.Value());
    if (form.scroll.Value() % 5 != 0) form.scroll.setValue(static_cast<int16_t>(form.scroll.Value() / 5 * 5 + 5));
  };
  changes.clear();
  bar.setSliderDown(true);
  bar.setSliderPosition(33);
  bar.setSliderDown(false);
  EXPECT_EQ(form.scroll.Value(), 35);
  EXPECT_EQ(bar.value(), 35);
  bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(form.scroll.Value(), 40);
  EXPECT_EQ(bar.value(), 40);
  EXPECT_EQ(changes, (std::vector<int16_t>{33, 35, 36, 40}));
}

TEST_F(QtFormViewTest, CheckBoxesAndOptionButtonsFollowTheRuntime) {
  OptionsForm form;
  int checkClicks = 0, optionClicks = 0;
  form.check.onClick = [&] { ++checkClicks; };
  form.one.onClick = [&] { ++optionClicks; };
  form.two.onClick = [&] { ++optionClicks; };
  form.one.setValue(true);
  optionClicks = 0;
  form.Show();
  auto& check = static_cast<QCheckBox&>(widgetOf(form, form.check));
  auto& one = static_cast<QRadioButton&>(widgetOf(form, form.one));
  auto& two = static_cast<QRadioButton&>(widgetOf(form, form.two));
  EXPECT_TRUE(one.isChecked());

  // Clicks land on the indicator, at the buttons' left.
  const QPoint indicator(6, 7);
  QTest::mouseClick(&check, Qt::LeftButton, {}, indicator);
  EXPECT_EQ(form.check.Value(), 1);
  EXPECT_EQ(check.checkState(), Qt::Checked);
  EXPECT_EQ(checkClicks, 1);

  QTest::mouseClick(&two, Qt::LeftButton, {}, indicator);
  EXPECT_TRUE(form.two.Value());
  EXPECT_FALSE(form.one.Value());
  EXPECT_TRUE(two.isChecked());
  EXPECT_FALSE(one.isChecked());
  EXPECT_EQ(optionClicks, 1);

  // A second click on the chosen button changes nothing, and Qt's own toggle is undone.
  QTest::mouseClick(&two, Qt::LeftButton, {}, indicator);
  EXPECT_TRUE(two.isChecked());
  EXPECT_EQ(optionClicks, 1);

  form.check.setValue(2);
  EXPECT_EQ(check.checkState(), Qt::PartiallyChecked);
}

TEST_F(QtFormViewTest, ContextMenuReachesTheFormFromAnywhereOnIt) {
  SampleForm form;
  int menus = 0;
  form.Show();
  QWidget* window = viewOf(form).window();
  auto ask = [](QWidget* widget) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(widget, &event);
  };
  ask(window);  // without a handler nothing happens
  form.onContextMenu = [&] { ++menus; };
  ask(window);
  ask(&widgetOf(form, form.pic));
  EXPECT_EQ(menus, 2);
}

TEST_F(QtFormViewTest, AHiddenLabelWithANameStaysForAssistiveTechnologyButTakesNoClicks) {
  SampleForm form;
  form.Show();
  QWidget& label = widgetOf(form, form.label);
  form.label.setVisible(false);
  EXPECT_FALSE(label.isVisible());  // no name: simply hidden
  form.label.setAccessibleName("Load");
  form.label.setAccessibleValue("37 %");
  form.label.setToolTipText("37 % in use");
  EXPECT_TRUE(label.isVisible());
  EXPECT_EQ(label.accessibleName(), "Load");
  EXPECT_EQ(label.toolTip(), "37 % in use");
  int labelClicks = 0;
  form.label.onClick = [&] { ++labelClicks; };
  QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(labelClicks, 0);
  EXPECT_EQ(form.clicks, 1);  // the form under it has the click
  // It paints nothing: the form's own pixels show through.
  const QImage shown = viewOf(form).window()->grab().toImage();
  form.label.setAccessibleName("");
  const QImage without = viewOf(form).window()->grab().toImage();
  EXPECT_EQ(shown, without);
}


// Figures are described anew at every refresh: a new tooltip or accessible value reaches the widget
// and assistive technology, and repaints nothing.
TEST_F(QtFormViewTest, ANewDescriptionReachesTheWidgetAndRepaintsNothing) {
  SampleForm form;
  form.pic.setAccessibleName("Graph");
  form.Show();
  QCoreApplication::processEvents();
  QWidget& widget = widgetOf(form, form.pic);
  const QRect placed = widget.geometry();
  PaintLog log;
  widget.installEventFilter(&log);
  viewOf(form).window()->installEventFilter(&log);
  for (const char* figure : {"12%", "13%", "13%"}) {
    SCOPED_TRACE(figure);
    form.pic.setToolTipText(std::string("in use ") + figure);
    form.pic.setAccessibleValue(figure);
    QCoreApplication::processEvents();
    EXPECT_EQ(widget.toolTip().toStdString(), std::string("in use ") + figure);
    QAccessibleInterface* described = QAccessible::queryAccessibleInterface(&widget);
    ASSERT_NE(described, nullptr);
    EXPECT_EQ(described->text(QAccessible::Value).toStdString(), figure);
    EXPECT_EQ(described->text(QAccessible::Name).toStdString(), "Graph");
  }
  EXPECT_EQ(log.paints(), 0);
  EXPECT_EQ(widget.geometry(), placed);
  // Anything drawn still repaints.
  form.pic.setBackColor(rgb(0, 0, 255));
  QCoreApplication::processEvents();
  EXPECT_GT(log.paints(), 0);
  widget.removeEventFilter(&log);
  viewOf(form).window()->removeEventFilter(&log);
}

// A timer handler's drawings reach the screen together when its dispatch ends, in one paint of what
// they touched; drawing outside a timer repaints at the next turn of the event loop as before.
TEST_F(QtFormViewTest, ATimerHandlersDrawingsArePaintedTogetherWhenItEnds) {
  const OLE_COLOR red = rgb(255, 0, 0);
  SampleForm form;
  showForDrawing(form);
  QWidget& widget = widgetOf(form, form.pic);
  const int b = form.pic.borderPx();
  PaintLog log;
  widget.installEventFilter(&log);
  {
    DispatchScope tick;
    form.pic.Line(0, 0, 2, 1, red, LineShape::FilledBox);
    form.pic.Line(30, 20, 32, 22, red, LineShape::FilledBox);
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.regions.empty()) << "painted in the middle of the handler";
  }
  QCoreApplication::processEvents();
  ASSERT_EQ(log.regions.size(), 1u);
  EXPECT_TRUE(log.regions[0].contains(QRect(b, b, 3, 2)));
  EXPECT_TRUE(log.regions[0].contains(QRect(30 + b, 20 + b, 3, 3)));
  const QImage shot = widget.grab().toImage();
  EXPECT_EQ(fromQColor(QColor(shot.pixel(b + 2, b + 1))), red);
  EXPECT_EQ(fromQColor(QColor(shot.pixel(32 + b, 22 + b))), red);

  log.regions.clear();
  form.pic.Line(10, 10, 11, 11, red, LineShape::FilledBox);
  QCoreApplication::processEvents();
  ASSERT_EQ(log.regions.size(), 1u);
  EXPECT_TRUE(log.regions[0].contains(QRect(10 + b, 10 + b, 2, 2)));
  widget.removeEventFilter(&log);
  form.Unload();
}

// Drawings on the form and on a box, taken in turns within one timer handler, each repaint the
// widget of the surface they were drawn on, at that surface's place in it.
TEST_F(QtFormViewTest, DrawingsInTurnsOnTwoSurfacesRepaintTheirOwnWidgets) {
  const OLE_COLOR red = rgb(255, 0, 0);
  SampleForm form;
  form.setScaleMode(vbPixels);
  showForDrawing(form);
  QWidget& box = widgetOf(form, form.pic);
  QWidget& window = *viewOf(form).window();
  const int b = form.pic.borderPx(), frame = form.drawnFrameWidth();
  PaintLog boxLog, windowLog;
  box.installEventFilter(&boxLog);
  window.installEventFilter(&windowLog);
  struct Mark {
    bool onBox;
    int x, y;
  };
  // Away from the box on the form, and apart from each other, so that no area covers another.
  const Mark marks[] = {{true, 1, 1},  {true, 20, 2},   {false, 70, 45}, {true, 5, 20},
                        {true, 30, 25}, {false, 90, 50}, {false, 5, 50},  {true, 12, 12}};
  {
    DispatchScope tick;
    for (const Mark& m : marks) {
      DrawingSurface& surface = m.onBox ? static_cast<DrawingSurface&>(form.pic) : form;
      surface.Line(m.x, m.y, m.x + 1, m.y + 1, red, LineShape::FilledBox);
    }
  }
  QCoreApplication::processEvents();
  ASSERT_EQ(boxLog.paints(), 1);
  ASSERT_GE(windowLog.paints(), 1);
  QRegion windowPainted;
  for (const QRegion& r : windowLog.regions) windowPainted += r;
  for (const Mark& m : marks) {
    SCOPED_TRACE(testing::Message() << (m.onBox ? "box " : "form ") << m.x << "," << m.y);
    if (m.onBox)
      EXPECT_TRUE(boxLog.regions[0].contains(QRect(m.x + b, m.y + b, 2, 2)));
    else
      EXPECT_TRUE(windowPainted.contains(QRect(m.x + frame, m.y + frame, 2, 2)));
  }
  box.removeEventFilter(&boxLog);
  window.removeEventFilter(&windowLog);
  form.Unload();
}

// A timer handler that draws a box over with the pixels it already shows (a readout redrawn with the
// same figure) repaints nothing; one that leaves other pixels repaints. Outside a timer every drawing
// repaints, as each is shown at once.
TEST_F(QtFormViewTest, ABoxDrawnOverWithTheSamePixelsIsNotRepainted) {
  const OLE_COLOR red = rgb(255, 0, 0), green = rgb(0, 255, 0);
  SampleForm form;
  showForDrawing(form);
  QWidget& widget = widgetOf(form, form.pic);
  PaintLog log;
  widget.installEventFilter(&log);
  // Clear and draw a mark, as a readout does at every refresh.
  auto redraw = [&](OLE_COLOR color, bool inATick) {
    std::optional<DispatchScope> tick;
    if (inATick) tick.emplace();
    form.pic.Cls();
    form.pic.Line(4, 4, 9, 9, color, LineShape::FilledBox);
  };
  struct Step {
    OLE_COLOR color;
    bool inATick;
    bool repainted;
  } steps[] = {
      {red, true, true},   {red, true, false},  {green, false, true}, {red, true, true},
      {red, false, true},  {red, true, false},  {green, true, true},  {green, true, false},
  };
  int step = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(step++);
    const int before = log.paints();
    redraw(s.color, s.inATick);
    QCoreApplication::processEvents();
    EXPECT_EQ(log.paints() > before, s.repainted);
    const QImage shot = widget.grab().toImage();
    const int b = form.pic.borderPx();
    EXPECT_EQ(fromQColor(QColor(shot.pixel(6 + b, 6 + b))), s.color);
  }
  widget.removeEventFilter(&log);
  form.Unload();
}

// The form's own surface keeps the same rule for the areas it draws again and again (the meters at
// every refresh): a redraw with the pixels shown already sends nothing, a changed one is sent, and a
// drawing over part of a kept area makes the next redraw of that area be sent in full.
TEST_F(QtFormViewTest, AFormAreaDrawnOverWithTheSamePixelsIsNotRepainted) {
  const OLE_COLOR red = rgb(255, 0, 0), green = rgb(0, 255, 0), blue = rgb(0, 0, 255);
  SampleForm form;
  form.setScaleMode(vbPixels);
  showForDrawing(form);
  QWidget& window = *viewOf(form).window();
  const int frame = form.drawnFrameWidth();
  PaintLog log;
  window.installEventFilter(&log);
  struct Step {
    const char* what;
    OLE_COLOR color;
    bool part;       // a smaller box over the meter's lower right corner instead of the meter
    bool inATick;
    bool repainted;
  } steps[] = {
      {"first drawing", red, false, true, true},
      {"the same again", red, false, true, false},
      {"a new colour", green, false, true, true},
      {"that colour again", green, false, true, false},
      {"outside a timer, the same", green, false, false, false},
      {"a drawing over part of it", blue, true, true, true},
      {"the meter over it again", green, false, true, true},
      {"and once more", green, false, true, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    const int before = log.paints();
    {
      std::optional<DispatchScope> tick;
      if (s.inATick) tick.emplace();
      if (s.part)
        form.Line(64, 50, 74, 56, s.color, LineShape::FilledBox);
      else
        form.Line(60, 45, 70, 55, s.color, LineShape::FilledBox);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(log.paints() > before, s.repainted);
    // What the window's backing store holds is what a paint of the surface now gives (grab() paints
    // anew), and the surface holds this step's drawing.
    const QImage fresh = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QPaintDevice* device = window.backingStore() ? window.backingStore()->paintDevice() : nullptr;
    ASSERT_TRUE(device && device->devType() == QInternal::Image);
    const QImage& shown = *static_cast<QImage*>(device);
    for (const QPoint p : {QPoint(62, 47), QPoint(68, 53)})
      EXPECT_EQ(shown.pixel(p + QPoint(frame, frame)), fresh.pixel(p + QPoint(frame, frame))) << p.x() << "," << p.y();
    EXPECT_EQ(form.image().pixel(62, 47) == form.image().pixel(68, 53), !s.part) << "the corner both drawings cover";
  }
  window.removeEventFilter(&log);
  form.Unload();
}

// A box that sizes itself to its picture and is given another picture of the same size (the scan
// indicator's two pictures, in turn within one refresh) moves nothing and repaints only if the
// pixels it shows change.
TEST_F(QtFormViewTest, AnAutoSizedBoxGivenPicturesOfItsSizeRepaintsOnlyWhatChanged) {
  SampleForm form;
  form.pic.setBorderStyle(0);
  form.pic.setAutoSize(true);
  const PicturePtr idle = makePicture(Surface(20, 20, rgb(0, 0, 255)));
  const PicturePtr busy = makePicture(Surface(20, 20, rgb(255, 0, 0)));
  form.pic.setPicture(idle);
  showForDrawing(form);
  QWidget& widget = widgetOf(form, form.pic);
  const QRect placed = widget.geometry();
  {
    // The first comparison has nothing to compare with yet.
    DispatchScope refresh;
    form.pic.setPicture(busy);
    form.pic.setPicture(idle);
  }
  QCoreApplication::processEvents();
  PaintLog log;
  widget.installEventFilter(&log);
  {
    DispatchScope refresh;
    form.pic.setPicture(busy);
    form.pic.setPicture(idle);
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(log.paints(), 0);
  EXPECT_EQ(widget.geometry(), placed);
  {
    DispatchScope refresh;
    form.pic.setPicture(busy);
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(log.paints(), 1);
  EXPECT_EQ(fromQColor(QColor(widget.grab().toImage().pixel(5, 5))), rgb(255, 0, 0));
  widget.removeEventFilter(&log);
  form.Unload();
}

// What the window's backing store holds where a box shows its surface, one pixel per surface pixel.
QImage shownPixels(QWidget& box, int border, QSize size) {
  QWidget* window = box.window();
  QPaintDevice* device = window->backingStore() ? window->backingStore()->paintDevice() : nullptr;
  if (!device || device->devType() != QInternal::Image) return {};
  return static_cast<QImage*>(device)->copy(QRect(box.mapTo(window, QPoint(border, border)), size));
}

// A box that scrolls its pixels with BitBlt onto itself shows what its surface holds after every
// step, both ways: moved in the window's store and sent from there when the dispatch ends, or by
// Qt's scroll and repaint (where the store cannot be used, and with store moves off, the way a
// platform without them goes). Qt moves what the widget shows and repaints what the move uncovered
// and what was drawn, also when drawings came before the move in the same handler or an earlier
// handler's paint is still to come. A box that cannot be moved that way (a child control over it,
// line controls on its form) is painted again, and shows the same.
TEST_F(QtFormViewTest, AScrolledBoxShowsWhatItsSurfaceHolds) {
  struct Case {
    const char* name;
    bool lines;          // the form has a line control (away from the box)
    bool child;          // the box has a visible child control
    bool drawFirst;      // the handler draws a mark before it scrolls
    bool paintBetween;   // the event loop paints after every step, not only after the last
    bool drawBack;       // the handler then draws the whole box as it was before the move
    bool moved;          // the last step's paint leaves the moved pixels to Qt
  };
  const Case cases[] = {
      {"graph steps", false, false, false, true, false, true},
      {"a drawing before the move", false, false, true, true, false, true},
      {"steps with no paint between", false, false, true, false, false, true},
      {"moved, then drawn back as it was", false, false, false, true, true, false},
      {"a child control over the box", false, true, false, true, false, false},
      {"line controls on the form", true, false, false, true, false, false},
  };
  for (const bool inStore : {true, false})
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SCOPED_TRACE(inStore ? "store moves" : "Qt's scroll");
    setStoreMoves(inStore);
    const int movesBefore = storeMovesMade();
    std::unique_ptr<SampleForm> made = c.lines ? std::make_unique<LinedForm>() : std::make_unique<SampleForm>();
    SampleForm& form = *made;
    if (c.lines) static_cast<LinedForm&>(form).line.placeLine(15 * 60, 15 * 55, 15 * 90, 15 * 55);
    form.inner.setVisible(c.child);
    form.pic.setScaleMode(vbPixels);
    form.Show();
    QWidget& widget = widgetOf(form, form.pic);
    const int b = form.pic.borderPx(), w = form.pic.pixelWidth(), h = form.pic.pixelHeight();
    // Columns of colours that differ from their neighbours, so that a move by the wrong amount shows.
    auto drawPattern = [&] {
      for (int x = 0; x < w; ++x) form.pic.Line(x, 0, x, h, rgb(x * 6, (x * 37) & 255, 255 - x * 5));
    };
    drawPattern();
    QCoreApplication::processEvents();
    QRect covered;  // what the child control covers, in surface pixels
    if (c.child) covered = widgetOf(form, form.inner).geometry().translated(-b, -b);
    PaintLog log;
    widget.installEventFilter(&log);
    HDC dc = form.pic.hDC();
    int lastY = 0;
    for (int step = 1; step <= 12; ++step) {
      SCOPED_TRACE(step);
      {
        DispatchScope tick;
        if (c.drawFirst) form.pic.PSet(w - 1 - step, step % h, rgb(255, 255, 0));
        BitBlt(dc, 0, 0, w - 2, h, dc, 2, 0, SRCCOPY);
        BitBlt(dc, w - 2, 0, 2, h, nullptr, 0, 0, BLACKNESS);
        form.pic.setForeColor(rgb(255, 0, 0));
        const int y = (step * 7) % h;
        MoveToEx(dc, w - 3, lastY, nullptr);
        LineTo(dc, w - 1, y);
        lastY = y;
        if (c.drawBack) drawPattern();
      }
      if (!c.paintBetween && step < 12) continue;
      log.regions.clear();
      QCoreApplication::processEvents();
      const QImage shown = shownPixels(widget, b, QSize(w, h));
      ASSERT_EQ(shown.size(), QSize(w, h));
      int wrong = 0;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          if (!covered.contains(x, y) && (shown.pixel(x, y) & 0xFFFFFFu) != (form.pic.image().row(y)[x] & 0xFFFFFFu))
            ++wrong;
      EXPECT_EQ(wrong, 0);
    }
    QRegion painted;
    for (const QRegion& r : log.regions) painted += r;
    const bool paintedAll = (QRegion(b, b, w - 4, h) - painted).isEmpty();
    // The store is used where nothing Qt still owes the box is moved: no drawing before the move,
    // no child or line over it.
    const bool storeUsable = inStore && !c.drawFirst && !c.child && !c.lines;
    EXPECT_EQ(storeMovesMade() > movesBefore, storeUsable);
    if (!storeUsable) {
      EXPECT_EQ(!paintedAll, c.moved);
    }
    widget.removeEventFilter(&log);
    form.Unload();
  }
  setStoreMoves(true);
}

// A repaint inside a box's picture is copied into the window's image without a painter, and the
// window shows there what a painter draws: the picture where drawn, the border left as it was.
TEST_F(QtFormViewTest, ARepaintInsideTheBoxShowsWhatAPainterDraws) {
  struct Case {
    const char* name;
    int16_t borderStyle, appearance;
  };
  const Case cases[] = {{"3D border", 1, 1}, {"flat border", 1, 0}, {"no border", 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SampleForm form;
    form.pic.setBorderStyle(c.borderStyle);
    form.pic.setAppearance(c.appearance);
    showForDrawing(form);
    QWidget& widget = widgetOf(form, form.pic);
    for (int i = 0; i < 6; ++i) {
      DispatchScope tick;
      form.pic.Line(3 * i, i, 3 * i + 4, i + 9, rgb(40 * i, 255 - 30 * i, 90), LineShape::FilledBox);
    }
    QCoreApplication::processEvents();
    const QImage painted = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown = shownPixels(widget, 0, widget.size()).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), painted.size());
    int wrong = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) wrong += (shown.pixel(x, y) & 0xFFFFFFu) != (painted.pixel(x, y) & 0xFFFFFFu);
    EXPECT_EQ(wrong, 0);
    form.Unload();
  }
}

}  // namespace
}  // namespace qv::test
