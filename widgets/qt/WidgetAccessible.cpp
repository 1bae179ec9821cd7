#include "WidgetAccessible.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

#include "LcdReadout.h"
#include "MessageBoard.h"
#include "PercentMeter.h"

namespace qv::qtw {

namespace {
// The widget's own words for its name unless the program gave it an accessible name.
class TextAccessible : public QAccessibleWidget {
 public:
  TextAccessible(QWidget* widget, QAccessible::Role role, QString (*textOf)(QWidget*))
      : QAccessibleWidget(widget, role), m_textOf(textOf) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return m_textOf(widget());
    return QAccessibleWidget::text(t);
  }

 private:
  QString (*m_textOf)(QWidget*);
};

// A progress bar from 0 to 100, read only, whose text value is the figure with its percent sign.
class MeterAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit MeterAccessible(PercentMeter* meter) : QAccessibleWidget(meter, QAccessible::ProgressBar) {}
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return QStringLiteral("%1%").arg(meter()->value());
    return QAccessibleWidget::text(t);
  }
  QVariant currentValue() const override { return meter()->value(); }
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return 100; }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }

 private:
  PercentMeter* meter() const { return static_cast<PercentMeter*>(widget()); }
};

QAccessibleInterface* accessibleFor(const QString&, QObject* object) {
  if (auto* readout = qobject_cast<LcdReadout*>(object))
    return new TextAccessible(readout, QAccessible::StaticText,
                              [](QWidget* w) { return static_cast<LcdReadout*>(w)->text(); });
  if (auto* board = qobject_cast<MessageBoard*>(object))
    return new TextAccessible(board, QAccessible::StaticText,
                              [](QWidget* w) { return static_cast<MessageBoard*>(w)->text(); });
  if (auto* meter = qobject_cast<PercentMeter*>(object)) return new MeterAccessible(meter);
  return nullptr;
}
}  // namespace

void installWidgetAccessibility() {
  static const bool installed = (QAccessible::installFactory(accessibleFor), true);
  (void)installed;
}

}  // namespace qv::qtw
