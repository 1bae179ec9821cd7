#include "runtime/qt/ControlAccessible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMenu>
#include <QRadioButton>
#include <QVariant>
#include <QWidget>
#include <algorithm>

#include "runtime/qt/FormWindow.h"
#include "runtime/qt/LabelWidget.h"
#include "runtime/qt/PictureBoxWidget.h"
#include "runtime/qt/RuntimeCall.h"
#include "runtime/forms/Control.h"
#include "runtime/forms/Label.h"
#include "runtime/forms/PictureBox.h"

namespace qv {

namespace {
const char* const kValueProperty = "qvAccessibleValue";
const char* const kPercentProperty = "qvAccessiblePercent";

// The control behind a label or picture-box widget; null once the control has gone.
Control* controlOf(QObject* object) {
  if (auto* label = dynamic_cast<LabelWidget*>(object)) return label->label();
  if (auto* box = dynamic_cast<PictureBoxWidget*>(object)) return box->box();
  return nullptr;
}

// A caption's text as read: "&&" is an ampersand, a single "&" only marks the access key.
QString withoutAccessKey(const QString& caption) {
  QString text;
  text.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&' && ++i == caption.size()) break;
    text += caption[i];
  }
  return text;
}

// A hidden control, and a label or picture box that gives neither a name nor a caption (an empty
// label, a title drawn as 3D text whose words are the name of the control it stands over, a box
// that only takes the icon's messages), tell a reader nothing: they stay out of the tree.
bool hasSomethingToSay(QWidget& widget) {
  if (widget.isHidden()) return false;
  if (!dynamic_cast<LabelWidget*>(&widget) && !dynamic_cast<PictureBoxWidget*>(&widget)) return true;
  const Control* control = controlOf(&widget);
  if (!control) return false;
  if (!control->AccessibleName().empty()) return true;
  const auto* label = dynamic_cast<const Label*>(control);
  return label && label->Visible() && !label->Caption().empty();
}

// What a reader finds inside a window or control: the child controls with something to say, in
// their order.
QList<QWidget*> readableChildren(const QWidget& parent) {
  QList<QWidget*> children;
  for (QObject* object : parent.children()) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && !widget->isWindow() && !qobject_cast<QMenu*>(widget) && hasSomethingToSay(*widget)) children << widget;
  }
  return children;
}

// The open popup menus that are no submenu of another: Qt gives each the application as its parent,
// yet lists only the windows among the application's children.
QList<QMenu*> openMenus() {
  QList<QMenu*> menus;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* menu = qobject_cast<QMenu*>(widget);
    if (menu && menu->isVisible() && !qobject_cast<QMenu*>(menu->parentWidget())) menus << menu;
  }
  return menus;
}

// The application: its windows, then its open context menus, so that a reader walking the tree
// finds a menu that a key opened as well as one whose focus it followed.
class ApplicationInterface : public QAccessibleApplication {
 public:
  int childCount() const override { return QAccessibleApplication::childCount() + static_cast<int>(openMenus().size()); }
  QAccessibleInterface* child(int index) const override {
    const int windows = QAccessibleApplication::childCount();
    if (index < windows) return QAccessibleApplication::child(index);
    const QList<QMenu*> menus = openMenus();
    index -= windows;
    return index < menus.size() ? QAccessible::queryAccessibleInterface(menus[index]) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const int window = QAccessibleApplication::indexOfChild(child);
    if (window >= 0 || !child) return window;
    const auto menu = static_cast<int>(openMenus().indexOf(qobject_cast<QMenu*>(child->object())));
    return menu < 0 ? -1 : QAccessibleApplication::childCount() + menu;
  }
};

// A widget whose children are those readableChildren gives.
class ReadableWidget : public QAccessibleWidget {
 public:
  ReadableWidget(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

  int childCount() const override { return static_cast<int>(readableChildren(*widget()).size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> children = readableChildren(*widget());
    if (index < 0 || index >= children.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(children[index]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    auto* widget = qobject_cast<QWidget*>(child->object());
    return widget ? static_cast<int>(readableChildren(*this->widget()).indexOf(widget)) : -1;
  }
};

// A form's window: a window to the reader, holding its controls.
class WindowInterface : public ReadableWidget {
 public:
  explicit WindowInterface(QWidget* widget) : ReadableWidget(widget, QAccessible::Window) {}
};

// A label or picture box. One that stands for a meter is a progress bar with its percent; one with
// a value gives it as its text; a picture box that acts on a click is a button.
class ControlInterface : public ReadableWidget, public QAccessibleTextInterface, public QAccessibleValueInterface {
 public:
  explicit ControlInterface(QWidget* widget) : ReadableWidget(widget, QAccessible::StaticText) {}

  QAccessible::Role role() const override {
    const Control* control = controlOf(object());
    if (!control) return QAccessible::StaticText;
    if (control->AccessiblePercent()) return QAccessible::ProgressBar;
    if (clickable(*control)) return QAccessible::Button;
    return QAccessible::StaticText;
  }

  QString text(QAccessible::Text t) const override {
    const Control* control = controlOf(object());
    if (!control) return QAccessibleWidget::text(t);
    switch (t) {
      case QAccessible::Name:
        if (!control->AccessibleName().empty()) return QString::fromStdString(control->AccessibleName());
        if (auto* label = dynamic_cast<const Label*>(control))
          return withoutAccessKey(QString::fromStdString(label->Caption()));
        break;
      case QAccessible::Value: return QString::fromStdString(control->AccessibleValue());
      case QAccessible::Description:
        if (!control->ToolTipText().empty()) return QString::fromStdString(control->ToolTipText());
        break;
      default: break;
    }
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    return s;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    const Control* control = controlOf(object());
    if (control && type == QAccessible::ValueInterface && control->AccessiblePercent())
      return static_cast<QAccessibleValueInterface*>(this);
    if (control && type == QAccessible::TextInterface && !control->AccessiblePercent() &&
        !control->AccessibleValue().empty())
      return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // A button's press is its click.
  QStringList actionNames() const override {
    const Control* control = controlOf(object());
    if (control && clickable(*control)) return {pressAction()};
    return QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    Control* control = controlOf(object());
    if (control && clickable(*control) && name == pressAction()) {
      RuntimeCall::run([control] { control->raiseClick(); });
      return;
    }
    QAccessibleWidget::doAction(name);
  }

  // The value as text: a figure as its readout, line or clock shows it.
  QString text(int start, int end) const override {
    const QString value = valueText();
    start = std::clamp(start, 0, static_cast<int>(value.size()));
    end = end < 0 ? static_cast<int>(value.size()) : std::clamp(end, start, static_cast<int>(value.size()));
    return value.mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(valueText().size()); }
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

  // A meter's reading, in percent.
  QVariant currentValue() const override {
    const Control* control = controlOf(object());
    if (!control || !control->AccessiblePercent()) return {};
    return std::clamp(*control->AccessiblePercent(), 0.0, 100.0);
  }
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return 100.0; }
  QVariant minimumValue() const override { return 0.0; }
  QVariant minimumStepSize() const override { return 1.0; }  // the meters show whole percents

 private:
  static bool clickable(const Control& control) {
    return dynamic_cast<const PictureBox*>(&control) && control.onClick && !control.AccessibleName().empty();
  }
  QString valueText() const {
    const Control* control = controlOf(object());
    return control ? QString::fromStdString(control->AccessibleValue()) : QString();
  }
};

// An option button: a radio button to the reader. The runtime clears the other buttons of its
// container itself, so Qt's own exclusive grouping, which would make it a check box, is off.
class OptionButtonInterface : public QAccessibleWidget {
 public:
  explicit OptionButtonInterface(QWidget* widget) : QAccessibleWidget(widget, QAccessible::RadioButton) {
    addControllingSignal(QStringLiteral("toggled(bool)"));
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return withoutAccessKey(button()->text());
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = button()->isChecked();
    return s;
  }
  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (widget()->isEnabled()) names.prepend(toggleAction());
    return names;
  }
  void doAction(const QString& name) override {
    if (name == toggleAction() || name == pressAction()) {
      if (widget()->isEnabled()) button()->click();
      return;
    }
    QAccessibleWidget::doAction(name);
  }

 private:
  QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* controlFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("QApplication") && object == qApp) return new ApplicationInterface;
  if (className == QLatin1String("QRadioButton")) return new OptionButtonInterface(static_cast<QWidget*>(object));
  if (className != QLatin1String("QWidget")) return nullptr;  // our widgets have no meta-object of their own
  if (dynamic_cast<FormWindow*>(object)) return new WindowInterface(static_cast<QWidget*>(object));
  if (!dynamic_cast<LabelWidget*>(object) && !dynamic_cast<PictureBoxWidget*>(object)) return nullptr;
  return new ControlInterface(static_cast<QWidget*>(object));
}
}  // namespace

void installControlAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(controlFactory);
    return true;
  }();
  (void)installed;
}

void syncAccessible(const Control& control, QWidget& widget) {
  installControlAccessibility();
  const QString name = QString::fromStdString(control.AccessibleName());
  if (widget.accessibleName() != name) widget.setAccessibleName(name);
  const QString value = QString::fromStdString(control.AccessibleValue());
  const QString old = widget.property(kValueProperty).toString();
  if (old != value) {
    widget.setProperty(kValueProperty, value);
    if (!control.AccessiblePercent()) {
      QAccessibleTextUpdateEvent event(&widget, 0, old, value);
      QAccessible::updateAccessibility(&event);
    }
  }
  const QVariant percent = control.AccessiblePercent() ? QVariant(*control.AccessiblePercent()) : QVariant();
  if (widget.property(kPercentProperty) != percent) {
    widget.setProperty(kPercentProperty, percent);
    if (percent.isValid()) {
      QAccessibleValueChangeEvent event(&widget, percent);
      QAccessible::updateAccessibility(&event);
    }
  }
}

}  // namespace qv
