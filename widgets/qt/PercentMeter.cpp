#include "PercentMeter.h"

#include <algorithm>

#include <QAccessible>
#include <QEvent>

#include "HiddenForm.h"
#include "SettingRange.h"
#include "runtime/forms/App.h"
#include "widgets/effects3d/C3D.h"

namespace qv {

struct PercentMeter::Private {
  explicit Private(QWidget& widget) : widget(widget), form(widget, qtw::HiddenForm::Canvas::Form) { meter.setShowPercent(vbFalse); }
  // The meter paints on its label's form, as on a program's form, one pixel outside the label; so
  // the label sits one pixel inside the form's client area.
  // A disabled meter draws its bar in the palette's disabled shadow, as a disabled control greys.
  void draw() {
    const int w = form.pixelWidth(), h = form.pixelHeight();
    if (w < 3 || h < 3) return;
    const double tx = Screen::TwipsPerPixelX(), ty = Screen::TwipsPerPixelY();
    form.label->place(tx, ty, (w - 2) * tx, (h - 2) * ty);
    form.Cls();
    int16_t percent = static_cast<int16_t>(value);
    const OLE_COLOR fill = meter.FillColor();
    if (!widget.isEnabled()) meter.setFillColor(qtw::fromColor(widget.palette().color(QPalette::Disabled, QPalette::Dark)));
    meter.PercentMeter(*form.label, percent);
    meter.setFillColor(fill);
  }
  // The face and the figure in the palette's button colours for the widget's state; the ring keeps
  // the look's bevel colours, which the class draws.
  void followPalette() {
    const QPalette::ColorGroup group = widget.isEnabled() ? QPalette::Active : QPalette::Disabled;
    form.setBackColor(qtw::fromColor(widget.palette().color(group, QPalette::Button)));
    const OLE_COLOR text = qtw::fromColor(widget.palette().color(group, QPalette::ButtonText));
    form.setForeColor(text);
    meter.setForeColor(text);
  }
  void followFont() {
    const QFont font = widget.font();
    meter.setFontName(font.family().toStdString());
    if (font.pointSize() > 0) meter.setFontSize(static_cast<int16_t>(std::min(font.pointSize(), 1000)));
    meter.setFontBold(toVBool(font.bold()));
    meter.setFontItalic(toVBool(font.italic()));
  }
  QWidget& widget;
  qtw::HiddenForm form;
  C3D meter;
  int value = 0;
};

PercentMeter::PercentMeter(QWidget* parent) : QWidget(parent) {
  qtw::guarded("PercentMeter", [&] { d = std::make_unique<Private>(*this); });
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

PercentMeter::~PercentMeter() = default;

int PercentMeter::value() const { return d->value; }

void PercentMeter::setValue(int value) {
  value = qtw::clampedSetting("PercentMeter::setValue", value, 0, 100);
  if (value == d->value) return;
  d->value = value;
  qtw::guarded("PercentMeter::setValue", [&] { d->draw(); });
  QAccessibleValueChangeEvent changed(this, value);
  QAccessible::updateAccessibility(&changed);
  Q_EMIT valueChanged(value);
}

QColor PercentMeter::fillColor() const { return qtw::toColor(d->meter.FillColor()); }

void PercentMeter::setFillColor(const QColor& color) {
  if (!qtw::acceptedColor("PercentMeter::setFillColor", color)) return;
  if (color.toRgb() == fillColor()) return;
  d->meter.setFillColor(qtw::fromColor(color));
  qtw::guarded("PercentMeter::setFillColor", [&] { d->draw(); });
  Q_EMIT fillColorChanged(fillColor());
}

bool PercentMeter::showPercent() const { return isTrue(d->meter.ShowPercent()); }

void PercentMeter::setShowPercent(bool show) {
  if (show == showPercent()) return;
  d->meter.setShowPercent(toVBool(show));
  qtw::guarded("PercentMeter::setShowPercent", [&] { d->draw(); });
  Q_EMIT showPercentChanged(show);
}

bool PercentMeter::solid() const { return isTrue(d->meter.SolidMeter()); }

void PercentMeter::setSolid(bool solid) {
  if (solid == this->solid()) return;
  d->meter.setSolidMeter(toVBool(solid));
  qtw::guarded("PercentMeter::setSolid", [&] { d->draw(); });
  Q_EMIT solidChanged(solid);
}

bool PercentMeter::raised() const { return d->meter.Style() == 1; }

void PercentMeter::setRaised(bool raised) {
  if (raised == this->raised()) return;
  qtw::guarded("PercentMeter::setRaised", [&] {
    d->meter.setStyle(raised ? 1 : 0);
    d->draw();
  });
  Q_EMIT raisedChanged(raised);
}

QSize PercentMeter::sizeHint() const { return {150, 20}; }

QSize PercentMeter::minimumSizeHint() const { return {20, 8}; }

void PercentMeter::paintEvent(QPaintEvent* event) {
  qtw::paintSurface(*this, *event, d->form.image(), qtw::toColor(d->form.BackColor()));
}

void PercentMeter::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  const QEvent::Type type = event->type();
  if (type != QEvent::PaletteChange && type != QEvent::EnabledChange && type != QEvent::FontChange) return;
  qtw::guarded("PercentMeter::changeEvent", [&] {
    if (type == QEvent::FontChange)
      d->followFont();
    else
      d->followPalette();
    d->draw();
  });
  update();
}

void PercentMeter::resizeEvent(QResizeEvent*) {
  qtw::guarded("PercentMeter::resizeEvent", [&] {
    d->form.setPixelSize(width(), height());
    d->draw();
  });
}

}  // namespace qv
