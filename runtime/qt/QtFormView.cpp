#include "runtime/qt/QtFormView.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QScrollBar>
#include <QWindow>
#include <algorithm>
#include <memory>

#include "runtime/qt/ControlAccessible.h"
#include "runtime/qt/DialogFrame.h"
#include "runtime/qt/DrawnIconEngine.h"
#include "runtime/qt/FormWindow.h"
#include "runtime/qt/LabelWidget.h"
#include "runtime/qt/OptionButtonWidget.h"
#include "runtime/qt/PictureBoxWidget.h"
#include "runtime/qt/QtConvert.h"
#include "runtime/qt/QtImage.h"
#include "runtime/qt/QtText.h"
#include "runtime/qt/RuntimeCall.h"
#include "runtime/qt/ScrollBarWidget.h"
#include "runtime/qt/StoreMove.h"
#include "runtime/qt/TrueColorEffect.h"
#include "runtime/forms/App.h"
#include "runtime/pixels/DirtyRect.h"
#include "runtime/forms/Dispatch.h"
#include "runtime/forms/Form.h"
#include "runtime/forms/Desktop.h"
#include "runtime/forms/Numbers.h"
#include "runtime/forms/CommonDialog.h"
#include "runtime/forms/Frame.h"
#include "runtime/forms/InputControls.h"
#include "runtime/forms/Label.h"
#include "runtime/forms/LineControl.h"
#include "runtime/forms/PictureBox.h"
#include "runtime/forms/Timer.h"

namespace qv {

namespace {
// The compact meter's kind of window: no caption and no control box make a bare floating box that
// never takes the focus away from the program's other windows.
bool isBareBox(const Form& form) { return !form.ControlBox() && form.Caption().empty(); }

bool hasFixedSize(const Form& form) { return form.BorderStyle() != vbSizable && form.BorderStyle() != 5; }

Qt::Alignment textAlignment(int16_t alignment) {
  switch (alignment) {
    case 1: return Qt::AlignRight | Qt::AlignVCenter;
    case 2: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

Qt::CheckState checkState(int16_t value) {
  switch (value) {
    case 1: return Qt::Checked;
    case 2: return Qt::PartiallyChecked;
    default: return Qt::Unchecked;
  }
}

// Qt's scroll bars need minimum <= maximum; a bar whose Min exceeds Max runs the other way, so the
// Qt bar works on the mirrored value and always has its minimum at the top.
struct ScrollMapping {
  int lo, hi;
  bool mirrored;
  explicit ScrollMapping(const VScrollBar& bar)
      : lo(std::min(bar.Min(), bar.Max())), hi(std::max(bar.Min(), bar.Max())), mirrored(bar.Min() > bar.Max()) {}
  int toQt(int value) const { return mirrored ? lo + hi - value : value; }
  int fromQt(int position) const { return mirrored ? lo + hi - position : position; }
};

int toPixels(double twips, double twipsPerPixel) { return static_cast<int>(roundHalfEven(twips / twipsPerPixel)); }

// Windowless controls (labels; lines and shapes are painted by the container itself) lie on their
// container, under every control that has a window of its own, whatever the order they were made in.
// Each keeps its order within its own group.
void stackWindowlessUnder(QWidget* parent) {
  const QObjectList children = parent->children();  // bottom first
  for (QObject* child : children) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget && !widget->isWindow() && !dynamic_cast<LabelWidget*>(widget)) widget->raise();
  }
}

// What a control's widget tells about it: its tooltip and what assistive technology reads.
void describe(const Control& control, QWidget& widget) {
  const QString tip = QString::fromStdString(control.ToolTipText());
  if (widget.toolTip() != tip) widget.setToolTip(tip);
  syncAccessible(control, widget);
}

}  // namespace

QtFormView::QtFormView(Form& form)
    : m_form(form), m_window(new FormWindow(*this)), m_alive(std::make_shared<bool>(true)) {
  m_window->setObjectName(QString::fromStdString(form.Name()));
  // Controls without a font of their own take the form's, as they do at design time.
  m_window->setFont(toQFont(form.font(), desktop().screen().dpiY));
  applyWindowFlags();
  for (int i = 0; i < form.ControlsCount(); ++i) ensureWidget(form.Controls(i));
  formChanged();
}

QtFormView::~QtFormView() {
  *m_alive = false;
  for (auto& [control, widget] : m_widgets) {
    if (auto* box = dynamic_cast<PictureBoxWidget*>(widget)) box->detach();
    if (auto* label = dynamic_cast<LabelWidget*>(widget)) label->detach();
  }
  m_window->detach();
  if (!QCoreApplication::instance()) return;  // Qt is gone already; so are its windows
  m_window->hide();
  RuntimeCall::dispose(m_window);
}

QWidget* QtFormView::window() const { return m_window; }

QWidget* QtFormView::widgetOf(const Control& control) const {
  auto it = m_widgets.find(&control);
  return it == m_widgets.end() ? nullptr : it->second;
}

void QtFormView::applyWindowFlags() {
  const int16_t style = m_form.BorderStyle();
  const bool box = isBareBox(m_form);
  Qt::WindowFlags flags;
  if (box || style == vbBSNone) {
    flags = (box || !m_form.ShowInTaskbar()) ? Qt::Tool : Qt::Window;
    flags |= Qt::FramelessWindowHint;
    if (box) {
      flags |= Qt::WindowDoesNotAcceptFocus;
      m_window->setAttribute(Qt::WA_ShowWithoutActivating);
    }
  } else if (style == vbFixedDialog || style == vbFixedToolWindow || style == 5) {
    // A dialog frame: a title and at most a close box, no minimize or maximize button.
    flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (m_form.ControlBox()) flags |= Qt::WindowCloseButtonHint;
  } else {
    flags = m_form.ShowInTaskbar() ? Qt::Window : Qt::Tool;
    if (!m_form.ControlBox()) flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    else if (style == vbFixedSingle)
      flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
  }
  if (m_topmost) flags |= Qt::WindowStaysOnTopHint;
  m_window->setWindowFlags(flags);
}

void QtFormView::applyFormGeometry() {
  // A frame the form draws itself lies inside the window, around the client area.
  const int frame = m_form.drawnFrameWidth();
  const QSize client(m_form.pixelWidth() + 2 * frame, m_form.pixelHeight() + 2 * frame);
  if (hasFixedSize(m_form) || isBareBox(m_form)) {
    if (m_window->minimumSize() != client || m_window->maximumSize() != client) m_window->setFixedSize(client);
  } else if (m_window->size() != client) {
    m_window->resize(client);
  }
  // A window's position is that of its frame, as the form's Left and Top are.
  const QPoint pos(toPixels(m_form.Left(), Screen::TwipsPerPixelX()), toPixels(m_form.Top(), Screen::TwipsPerPixelY()));
  QWindow* handle = m_window->windowHandle();
  if (handle && !m_window->isVisible()) {
    // Unmapped, the window has no frame; QWidget::move alone would put the client area at pos when the
    // window comes back, so ask the window system for the frame's place itself.
    m_placedPos = pos;
    m_window->move(pos);
    handle->setFramePosition(pos);
  } else if (m_window->pos() != pos || !m_placedPos) {
    m_placedPos = pos;
    m_window->move(pos);
  }
}

void QtFormView::formChanged() {
  m_window->setWindowTitle(QString::fromStdString(m_form.Caption()));
  // Each size the window system asks for is drawn, not scaled: an icon drawn for it, or whole pixels.
  // A new QIcon for the same picture at every activation would only be made again: the window keeps
  // its icon until the picture changes.
  const PicturePtr& icon = m_form.Icon();
  if (icon != m_shownIcon) {
    m_shownIcon = icon;
    m_window->setWindowIcon(icon ? iconOf(*icon) : QIcon());
  }
  applyFormGeometry();
  m_window->update();
}

void QtFormView::show() {
  applyFormGeometry();
  const bool wasVisible = m_window->isVisible();
  // An iconified window (the window manager's doing: it has no minimize button) comes back whole.
  if (m_window->isMinimized()) m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
  m_window->show();
  if (QWindow* handle = m_window->windowHandle();
      handle && handle->flags().testFlag(Qt::WindowStaysOnTopHint) != m_topmost)
    handle->setFlag(Qt::WindowStaysOnTopHint, m_topmost);
  if (!isBareBox(m_form)) {
    // Showing a form activates it, also when it comes back from being hidden; a window that was
    // already on screen comes to the front first (a newly mapped one is there already).
    if (wasVisible) m_window->raise();
    m_window->activateWindow();
  }
}

void QtFormView::hide() {
  rememberFrame();
  m_window->hide();
}

void QtFormView::setTopmost(bool topmost) {
  m_topmost = topmost;
  QWindow* handle = m_window->windowHandle();
  if (handle && m_window->isVisible()) {
    // QWidget::setWindowFlag would hide and re-map the window: move, flicker and activation.
    handle->setFlag(Qt::WindowStaysOnTopHint, topmost);
  } else {
    // Not on screen: the flag simply takes effect when the window is next shown.
    m_window->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
  }
}

FrameMargins QtFormView::frameMargins() const {
  // The form's own frame counts as the window system's would, also before the window is shown.
  if (m_form.drawnFrameWidth()) return m_form.frameMargins();
  // Hidden, the window has no frame: it keeps the one the window system last reported for it.
  return m_window->isVisible() ? shownFrame() : m_lastFrame;
}

void QtFormView::rememberFrame() {
  if (m_window->isVisible() && !m_form.drawnFrameWidth()) m_lastFrame = shownFrame();
}

FrameMargins QtFormView::shownFrame() const {
  const QRect frame = m_window->frameGeometry(), client = m_window->geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

QWidget* QtFormView::containerWidget(const Control& control) {
  if (auto* container = dynamic_cast<Control*>(control.Container()); container && container != &control)
    if (QWidget* widget = ensureWidget(*container)) return widget;
  return m_window;
}

QPoint QtFormView::containerOrigin(const Control& control) const {
  // A picture box's client area starts inside its border; a frame places its controls from its corner.
  if (auto* box = dynamic_cast<const PictureBox*>(control.Container())) return {box->borderPx(), box->borderPx()};
  if (!dynamic_cast<const Control*>(control.Container())) return {m_form.drawnFrameWidth(), m_form.drawnFrameWidth()};
  return {0, 0};
}

QWidget* QtFormView::ensureWidget(Control& control) {
  if (auto it = m_widgets.find(&control); it != m_widgets.end()) return it->second;
  if (dynamic_cast<Timer*>(&control) || dynamic_cast<CommonDialog*>(&control) ||
      dynamic_cast<LineControl*>(&control)) {
    m_widgets[&control] = nullptr;
    return nullptr;
  }
  m_widgets[&control] = nullptr;  // a container cycle ends here instead of recursing
  QWidget* parent = containerWidget(control);
  QWidget* widget = makeWidget(control, parent);
  m_widgets[&control] = widget;
  if (widget && TrueColorEffect::needed()) widget->setGraphicsEffect(new TrueColorEffect(widget));
  if (widget) stackWindowlessUnder(parent);
  if (widget) sync(control, widget);
  return widget;
}

QWidget* QtFormView::makeWidget(Control& control, QWidget* parent) {
  const std::shared_ptr<bool> alive = m_alive;
  if (auto* box = dynamic_cast<PictureBox*>(&control)) return new PictureBoxWidget(*box, parent);
  if (auto* label = dynamic_cast<Label*>(&control)) return new LabelWidget(*label, parent);
  if (auto* text = dynamic_cast<TextBox*>(&control)) {
    auto* edit = new QLineEdit(parent);
    edit->installEventFilter(this);
    // Read-only typing is refused by Qt already; userEdit refuses it again and puts the text back.
    QObject::connect(edit, &QLineEdit::textEdited, this, [text](const QString& value) {
      RuntimeCall::run([&] { text->userEdit(value.toStdString()); });
    });
    return edit;
  }
  if (auto* scroll = dynamic_cast<VScrollBar*>(&control)) {
    auto* bar = new ScrollBarWidget(parent);
    // The runtime owns the value: each user action becomes one step or one setValue, and the bar's
    // slider is then put where the runtime's value is, so Change fires once per change.
    QObject::connect(bar, &QAbstractSlider::actionTriggered, this, [scroll, bar, alive](int action) {
      RuntimeCall::run([&] {
        switch (action) {
          case QAbstractSlider::SliderSingleStepAdd: scroll->userStep(scroll->SmallChange()); break;
          case QAbstractSlider::SliderSingleStepSub: scroll->userStep(-scroll->SmallChange()); break;
          case QAbstractSlider::SliderPageStepAdd: scroll->userStep(scroll->LargeChange()); break;
          case QAbstractSlider::SliderPageStepSub: scroll->userStep(-scroll->LargeChange()); break;
          case QAbstractSlider::SliderMove:
          case QAbstractSlider::SliderToMinimum:
          case QAbstractSlider::SliderToMaximum: {
            const ScrollMapping map(*scroll);
            const int position = std::clamp(bar->sliderPosition(), map.lo, map.hi);
            scroll->setValue(static_cast<int16_t>(map.fromQt(position)));
            break;
          }
          default: break;
        }
      });
      if (*alive) bar->setSliderPosition(ScrollMapping(*scroll).toQt(scroll->Value()));
    });
    return bar;
  }
  if (auto* check = dynamic_cast<CheckBox*>(&control)) {
    auto* button = new QCheckBox(parent);
    QObject::connect(button, &QAbstractButton::clicked, this, [check, button, alive] {
      RuntimeCall::run([&] { check->userToggle(); });
      if (*alive) button->setCheckState(checkState(check->Value()));
    });
    return button;
  }
  if (auto* option = dynamic_cast<OptionButton*>(&control)) {
    // An arrow key chooses the next or previous button of the group and moves the focus to it.
    auto* button = new OptionButtonWidget(
        [this, option, alive](int step) {
          OptionButton* next = option->neighbour(step);
          if (!next) return false;
          RuntimeCall::run([&] { next->userSelect(); });
          if (*alive)
            if (QWidget* widget = widgetOf(*next)) widget->setFocus(Qt::OtherFocusReason);
          return true;
        },
        parent);
    // The runtime clears the other buttons of the container; Qt's own grouping would fight it.
    button->setAutoExclusive(false);
    QObject::connect(button, &QAbstractButton::clicked, this, [option, button, alive] {
      RuntimeCall::run([&] { option->userSelect(); });
      if (*alive) button->setChecked(option->Value());
    });
    return button;
  }
  if (dynamic_cast<Frame*>(&control)) return new QGroupBox(parent);
  return nullptr;
}

void QtFormView::sync(Control& control, QWidget* widget) {
  if (QWidget* parent = containerWidget(control); widget->parentWidget() != parent) {
    widget->setParent(parent);
    stackWindowlessUnder(parent);
  }
  const PixelRect r = control.pixelRect();
  widget->setGeometry(QRect(containerOrigin(control) + QPoint(r.x, r.y), QSize(r.width, r.height)));
  widget->setEnabled(control.Enabled());
  describe(control, *widget);
  if (auto* text = dynamic_cast<TextBox*>(&control)) {
    auto* edit = static_cast<QLineEdit*>(widget);
    const QString value = QString::fromStdString(text->Text());
    if (edit->text() != value) edit->setText(value);
    edit->setAlignment(textAlignment(text->Alignment()));
    edit->setReadOnly(text->ReadOnly());
  } else if (auto* scroll = dynamic_cast<VScrollBar*>(&control)) {
    auto* bar = static_cast<QScrollBar*>(widget);
    const ScrollMapping map(*scroll);
    bar->setRange(map.lo, map.hi);
    bar->setSingleStep(std::max<int>(1, scroll->SmallChange()));
    bar->setPageStep(std::max<int>(1, scroll->LargeChange()));
    bar->setValue(map.toQt(scroll->Value()));
  } else if (auto* check = dynamic_cast<CheckBox*>(&control)) {
    auto* button = static_cast<QCheckBox*>(widget);
    button->setText(QString::fromStdString(check->Caption()));
    button->setCheckState(checkState(check->Value()));
  } else if (auto* option = dynamic_cast<OptionButton*>(&control)) {
    auto* button = static_cast<QRadioButton*>(widget);
    button->setText(QString::fromStdString(option->Caption()));
    button->setChecked(option->Value());
  } else if (auto* frame = dynamic_cast<Frame*>(&control)) {
    static_cast<QGroupBox*>(widget)->setTitle(QString::fromStdString(frame->Caption()));
  }
  // A label that a meter or 3D text was drawn over is hidden, yet it stays what assistive technology
  // finds in that place: its widget remains, painting nothing and passing clicks on to the form.
  const bool standIn = dynamic_cast<Label*>(&control) && !control.AccessibleName().empty();
  widget->setVisible(control.Visible() || standIn);
  // A label or picture box the keyboard may stop on; the other kinds take the focus as they do.
  if (dynamic_cast<LabelWidget*>(widget) || dynamic_cast<PictureBoxWidget*>(widget)) {
    const Qt::FocusPolicy policy = control.TabStop() ? Qt::StrongFocus : Qt::NoFocus;
    if (widget->focusPolicy() != policy) widget->setFocusPolicy(policy);
  }
  widget->update();
  // A control that moves, shows or hides over a box leaves Qt a part of the box to paint.
  for (auto& [other, otherWidget] : m_widgets)
    if (auto* box = dynamic_cast<PictureBoxWidget*>(otherWidget)) box->markPaintDue();
}

void QtFormView::controlChanged(Control& control) {
  if (dynamic_cast<LineControl*>(&control)) {
    containerWidget(control)->update();
    return;
  }
  if (QWidget* widget = ensureWidget(control)) sync(control, widget);
}

// The figures are described anew at every refresh: that must not move, re-stack or repaint anything.
void QtFormView::controlDescribed(Control& control) {
  QWidget* widget = widgetOf(control);
  if (!widget) {
    controlChanged(control);
    return;
  }
  describe(control, *widget);
}

void QtFormView::surfaceChanged(DrawingSurface& surface) {
  if (&surface == static_cast<DrawingSurface*>(&m_form)) {
    repaintArea(m_window, m_window->rect());
  } else if (auto* box = dynamic_cast<PictureBox*>(&surface)) {
    // The border is the widget's own, not the surface's: it stays as it is.
    const int b = box->borderPx();
    if (QWidget* widget = widgetOf(*box)) repaintArea(widget, widget->rect().adjusted(b, b, -b, -b));
  }
}

void QtFormView::surfaceAreaChanged(DrawingSurface& surface, const DirtyRect& area) {
  const QRect changed(area.x, area.y, area.width, area.height);
  if (&surface == static_cast<DrawingSurface*>(&m_form)) {
    // A form that draws its own frame shows its surface inside it.
    const int frame = m_form.drawnFrameWidth();
    repaintArea(m_window, changed.translated(frame, frame));
  } else if (auto* box = dynamic_cast<PictureBox*>(&surface)) {
    if (QWidget* widget = widgetOf(*box)) repaintArea(widget, changed.translated(box->borderPx(), box->borderPx()));
  }
}

namespace {
bool hasVisibleChild(const QWidget& widget) {
  for (const QObject* child : widget.children())
    if (auto* w = qobject_cast<const QWidget*>(child); w && !w->isHidden()) return true;
  return false;
}

void markPaintDue(QWidget& widget) {
  if (auto* box = dynamic_cast<PictureBoxWidget*>(&widget)) box->markPaintDue();
}

// Hands a widget's pending areas to Qt, which paints them at its next paint.
void updateAreas(QWidget& widget, const AreaList& areas) {
  markPaintDue(widget);
  for (const QRect& area : areas.rects()) widget.update(area);
  if (!areas.rest().isEmpty()) widget.update(areas.rest());
}

// The same, for the part of them where pixels changed.
void updateAreasWithin(QWidget& widget, const AreaList& areas, const QRect& changed) {
  markPaintDue(widget);
  for (const QRect& area : areas.rects())
    if (const QRect part = area & changed; !part.isEmpty()) widget.update(part);
  if (const QRegion part = areas.rest() & changed; !part.isEmpty()) widget.update(part);
}
}  // namespace

void QtFormView::surfaceAreaMoved(DrawingSurface& surface, const DirtyRect& source, int dx, int dy) {
  auto* box = dynamic_cast<PictureBox*>(&surface);
  auto* widget = box ? dynamic_cast<PictureBoxWidget*>(widgetOf(*box)) : nullptr;
  // Qt moves the pixels the widget shows and repaints only what the move uncovers: the graph's scroll
  // then sends the window system a few new columns instead of the whole picture. Line controls and
  // child controls drawn over the box would move with them, so such a box is painted again instead.
  const bool movable = widget && !box->Parent().hasLineControls() && !hasVisibleChild(*widget);
  if (!movable) {
    FormView::surfaceAreaMoved(surface, source, dx, dy);
    return;
  }
  // What this dispatch drew before the move moves with it: Qt must know of it first.
  const bool drewFirst = hasPendingAreas(*widget);
  for (auto& [pending, areas] : m_pendingAreas) {
    if (pending != widget) continue;
    updateAreas(*widget, areas);
    areas = AreaList();
    break;
  }
  widget->forgetShownPixels();
  const int b = box->borderPx();
  const QRect from(source.x + b, source.y + b, source.width, source.height);
  // Moved in the window's store, what the move uncovered is painted there when the dispatch ends,
  // with what the dispatch draws after the move, and sent in one go with the moved pixels.
  if (!drewFirst && !widget->paintDue() && moveInStore(*widget, from, dx, dy)) {
    for (const QRect& uncovered : QRegion(from) - QRegion(from.translated(dx, dy))) repaintArea(widget, uncovered);
    movedInStore(*widget, from | from.translated(dx, dy));
    return;
  }
  widget->markPaintDue();
  widget->scroll(dx, dy, from | from.translated(dx, dy));
}

bool QtFormView::hasPendingAreas(const QWidget& widget) const {
  for (const auto& [pending, areas] : m_pendingAreas)
    if (pending == &widget) return !areas.empty();
  return false;
}

void QtFormView::movedInStore(QWidget& widget, const QRect& reach) {
  for (auto& [moved, region] : m_movedInStore) {
    if (moved == &widget) {
      region += reach;
      return;
    }
  }
  m_movedInStore.emplace_back(&widget, QRegion(reach));
}

void QtFormView::repaintArea(QWidget* widget, const QRect& area) {
  // Qt paints the areas of one turn of the event loop at once anyway, but every area it is told of
  // costs it some work: a timer handler's many small drawings go to it as a few rectangles per widget.
  for (auto& [pending, areas] : m_pendingAreas) {
    if (pending == widget) {
      areas.add(area);
      return;
    }
  }
  const bool first = m_pendingAreas.empty();
  m_pendingAreas.emplace_back(widget, AreaList());
  m_pendingAreas.back().second.add(area);
  // Outside a timer dispatch this repaints at once.
  if (first) {
    atDispatchEnd([this, alive = m_alive] {
      if (*alive) repaintPendingAreas();
    });
  }
}

void QtFormView::repaintPendingAreas() {
  auto pending = std::move(m_pendingAreas);
  m_pendingAreas.clear();
  auto moved = std::move(m_movedInStore);
  m_movedInStore.clear();
  for (auto& [widget, areas] : pending) {
    if (!widget) continue;
    QWidget* const target = widget.data();  // a structured binding: lambdas may not capture it
    if (auto it = std::find_if(moved.begin(), moved.end(), [target](const auto& m) { return m.first == target; });
        it != moved.end()) {
      QRegion painted = areas.rest();
      for (const QRect& area : areas.rects()) painted += area;
      sendFromStore(*static_cast<PictureBoxWidget*>(widget.data()), painted, it->second);
      continue;
    }
    // A box drawn over with what it showed before (a readout with the same figure) needs no paint.
    if (auto* box = dynamic_cast<PictureBoxWidget*>(widget.data())) {
      updateAreasWithin(*widget, areas, box->changedArea());
      continue;
    }
    if (widget == m_window) {
      updateChangedFormAreas(areas);
      continue;
    }
    updateAreas(*widget, areas);
  }
}

void QtFormView::updateChangedFormAreas(const AreaList& areas) {
  if (!areas.rest().isEmpty()) {
    // Scattered drawings: too many to compare one by one.
    m_formShown.forget();
    updateAreas(*m_window, areas);
    return;
  }
  const int frame = m_form.drawnFrameWidth();
  // The form's meters are drawn again at every refresh, mostly with the pixels they show already.
  for (const QRect& area : areas.rects())
    if (const QRect changed = m_formShown.changedPart(m_form.image(), area.translated(-frame, -frame)); !changed.isEmpty())
      m_window->update(changed.translated(frame, frame));
}

void QtFormView::windowCloseRequested() {
  RuntimeCall::run([this] { m_form.closeRequested(); });  // may unload the form and so end this view
}

void QtFormView::windowActivated() {
  RuntimeCall::run([this] { m_form.windowActivated(); });
}

void QtFormView::windowMoved(QPoint framePos) {
  // The window system places the frame when it maps the window: its size is known from then on.
  rememberFrame();
  if (m_placedPos && framePos == *m_placedPos) return;  // where the runtime put it
  m_placedPos = framePos;
  RuntimeCall::run([&] {
    m_form.windowMoved(framePos.x() * Screen::TwipsPerPixelX(), framePos.y() * Screen::TwipsPerPixelY());
  });
}

bool QtFormView::eventFilter(QObject* watched, QEvent* event) {
  // The box's own Copy and Select All menu would hide the window's menu wherever the box has the
  // focus, as the Menu key's request goes to the focus first; its keys do those jobs anyway.
  if (event->type() != QEvent::ContextMenu || !m_form.onContextMenu) return QObject::eventFilter(watched, event);
  event->accept();
  windowContextMenu();
  return true;
}

void QtFormView::windowContextMenu() {
  if (!m_form.onContextMenu) return;
  RuntimeCall::run([this] { m_form.onContextMenu(); });
}

void QtFormView::windowMinimized() {
  RuntimeCall call;
  m_form.windowMinimized();
}

void QtFormView::windowRestored() {
  RuntimeCall call;
  m_form.windowRestored();
}

void QtFormView::windowClicked() {
  RuntimeCall::run([this] { m_form.raiseClick(); });
}

}  // namespace qv
