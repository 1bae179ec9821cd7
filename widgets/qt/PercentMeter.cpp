#include "PercentMeter.h"

#include <algorithm>

#include "HiddenForm.h"
#include "runtime/forms/App.h"
#include "widgets/effects3d/C3D.h"

namespace qv {

struct PercentMeter::Private {
  explicit Private(QWidget& widget) : form(widget) { meter.setShowPercent(vbFalse); }
  // The meter paints on its label's form, as on a program's form, one pixel outside the label; so
  // the label sits one pixel inside the form's client area.
  void draw() {
    const int w = form.pixelWidth(), h = form.pixelHeight();
    if (w < 3 || h < 3) return;
    const double tx = Screen::TwipsPerPixelX(), ty = Screen::TwipsPerPixelY();
    form.label.place(tx, ty, (w - 2) * tx, (h - 2) * ty);
    form.Cls();
    int16_t percent = static_cast<int16_t>(value);
    meter.PercentMeter(form.label, percent);
  }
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
  value = std::clamp(value, 0, 100);
  if (value == d->value) return;
  d->value = value;
  qtw::guarded("PercentMeter::setValue", [&] { d->draw(); });
  emit valueChanged(value);
}

QColor PercentMeter::fillColor() const { return qtw::toColor(d->meter.FillColor()); }

void PercentMeter::setFillColor(const QColor& color) {
  d->meter.setFillColor(qtw::fromColor(color));
  qtw::guarded("PercentMeter::setFillColor", [&] { d->draw(); });
}

bool PercentMeter::showPercent() const { return isTrue(d->meter.ShowPercent()); }

void PercentMeter::setShowPercent(bool show) {
  d->meter.setShowPercent(toVBool(show));
  qtw::guarded("PercentMeter::setShowPercent", [&] { d->draw(); });
}

bool PercentMeter::solid() const { return isTrue(d->meter.SolidMeter()); }

void PercentMeter::setSolid(bool solid) {
  d->meter.setSolidMeter(toVBool(solid));
  qtw::guarded("PercentMeter::setSolid", [&] { d->draw(); });
}

bool PercentMeter::raised() const { return d->meter.Style() == 1; }

void PercentMeter::setRaised(bool raised) {
  qtw::guarded("PercentMeter::setRaised", [&] {
    d->meter.setStyle(raised ? 1 : 0);
    d->draw();
  });
}

QSize PercentMeter::sizeHint() const { return {150, 20}; }

QSize PercentMeter::minimumSizeHint() const { return {20, 8}; }

void PercentMeter::paintEvent(QPaintEvent* event) {
  qtw::paintSurface(*this, *event, d->form.image(), qtw::toColor(d->form.BackColor()));
}

void PercentMeter::resizeEvent(QResizeEvent*) {
  qtw::guarded("PercentMeter::resizeEvent", [&] {
    d->form.setPixelSize(width(), height());
    d->draw();
  });
}

}  // namespace qv
