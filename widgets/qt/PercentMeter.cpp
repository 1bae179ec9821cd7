#include "PercentMeter.h"

#include <QAccessible>
#include <QEvent>

#include "MeterEngine.h"

namespace qv {

struct PercentMeter::Private {
  explicit Private(PercentMeter& widget)
      : engine({[&widget] { widget.update(); }, [&widget] { return widget.isEnabled(); },
                [&widget] { return widget.palette(); }}) {}
  qtw::MeterEngine engine;
};

PercentMeter::PercentMeter(QWidget* parent) : QWidget(parent) {
  qtw::guarded("PercentMeter", [&] { d = std::make_unique<Private>(*this); });
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

PercentMeter::~PercentMeter() = default;

int PercentMeter::value() const { return d->engine.value(); }

void PercentMeter::setValue(int value) {
  if (!d->engine.setValue(value)) return;
  QAccessibleValueChangeEvent changed(this, this->value());
  QAccessible::updateAccessibility(&changed);
  Q_EMIT valueChanged(this->value());
}

QColor PercentMeter::fillColor() const { return d->engine.fill(); }

void PercentMeter::setFillColor(const QColor& color) {
  if (d->engine.setFill(color)) Q_EMIT fillColorChanged(fillColor());
}

bool PercentMeter::showPercent() const { return d->engine.showPercent(); }

void PercentMeter::setShowPercent(bool show) {
  if (d->engine.setShowPercent(show)) Q_EMIT showPercentChanged(show);
}

bool PercentMeter::solid() const { return d->engine.solid(); }

void PercentMeter::setSolid(bool solid) {
  if (d->engine.setSolid(solid)) Q_EMIT solidChanged(solid);
}

bool PercentMeter::raised() const { return d->engine.raised(); }

void PercentMeter::setRaised(bool raised) {
  if (d->engine.setRaised(raised)) Q_EMIT raisedChanged(raised);
}

QSize PercentMeter::sizeHint() const { return {150, 20}; }

QSize PercentMeter::minimumSizeHint() const { return {20, 8}; }

void PercentMeter::paintEvent(QPaintEvent* event) {
  qtw::paintSurface(*this, *event, d->engine.picture(), d->engine.background());
}

void PercentMeter::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  const QEvent::Type type = event->type();
  if (type == QEvent::FontChange)
    d->engine.followFont(font());
  else if (type == QEvent::PaletteChange || type == QEvent::EnabledChange)
    d->engine.followPalette();
}

void PercentMeter::resizeEvent(QResizeEvent*) { d->engine.setSize(width(), height()); }

}  // namespace qv
