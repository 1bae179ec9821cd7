/*
 * Answers assistive technology for label and picture-box widgets from the controls behind them. Qt
 * calls the installed factory for a widget, and the interface it gets back reads the control's
 * texts at each query. syncAccessible works the other way: it makes sure the factory is in place,
 * then compares the control's name and value with what the widget last held and passes on only a
 * change.
 */
#include "ControlAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

#include "LabelWidget.h"
#include "PictureBoxWidget.h"
#include "platform/Control.h"
#include "platform/controls/Label.h"
#include "platform/controls/PictureBox.h"

namespace qv {

namespace {
// Holds the value last announced, for comparison only. A widget without it reads as an empty
// string, so a first value that is empty raises no event.
const char* const kValueProperty = "qvAccessibleValue";

// The control behind a label or picture-box widget; null once the control has gone.
const Control* controlOf(QObject* object) {
  if (auto* label = dynamic_cast<LabelWidget*>(object)) return label->label();
  if (auto* box = dynamic_cast<PictureBoxWidget*>(object)) return box->box();
  return nullptr;
}

class ControlInterface : public QAccessibleWidget {
 public:
  explicit ControlInterface(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    const Control* control = controlOf(object());
    if (!control) return QAccessibleWidget::text(t);
    switch (t) {
      case QAccessible::Name:
        if (!control->AccessibleName().empty()) return QString::fromStdString(control->AccessibleName());
        break;
      // An empty value is returned as it is, while an empty name or tip falls back to Qt's own
      // text.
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
};

QAccessibleInterface* controlFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("QWidget")) return nullptr;  // our widgets have no meta-object of their own
  // Qt also asks with the names of base classes, so other widgets arrive here as QWidget; null
  // leaves them to other factories.
  if (!dynamic_cast<LabelWidget*>(object) && !dynamic_cast<PictureBoxWidget*>(object)) return nullptr;
  return new ControlInterface(static_cast<QWidget*>(object));
}
}  // namespace

void installControlAccessibility() {
  // The initialiser runs on the first call only, so syncAccessible can call this every time.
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
  if (widget.property(kValueProperty).toString() == value) return;
  widget.setProperty(kValueProperty, value);
  QAccessibleValueChangeEvent event(&widget, value);
  QAccessible::updateAccessibility(&event);
}

}  // namespace qv
