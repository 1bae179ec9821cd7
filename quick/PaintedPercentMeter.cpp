// qv::quick::PaintedPercentMeter: C3D's percent meter on the label of a hidden form the size of the
// item, as qv::PercentMeter has it.
#include "PaintedPercentMeter.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <algorithm>

#include "runtime/forms/App.h"
#include "runtime/qt/ClientPaint.h"
#include "runtime/qt/QtImage.h"
#include "widgets/effects3d/C3D.h"
#include "widgets/qt/HiddenForm.h"
#include "widgets/qt/SettingRange.h"

namespace qv::quick {

struct PaintedPercentMeter::Private {
  explicit Private(PaintedPercentMeter& item) : item(item), form([&item] { item.update(); }, qtw::HiddenForm::Canvas::Form) {
    meter.setShowPercent(vbFalse);
  }
  // The meter paints on its label's form one pixel outside the label, so the label sits one pixel
  // inside the form's client area. A disabled meter draws its bar in the palette's disabled Dark.
  void draw() {
    const int w = form.pixelWidth(), h = form.pixelHeight();
    if (w < 3 || h < 3) return;
    const double tx = Screen::TwipsPerPixelX(), ty = Screen::TwipsPerPixelY();
    form.label->place(tx, ty, (w - 2) * tx, (h - 2) * ty);
    form.Cls();
    int16_t percent = static_cast<int16_t>(value);
    const OLE_COLOR fill = meter.FillColor();
    if (!item.isEnabled())
      meter.setFillColor(qtw::fromColor(QGuiApplication::palette().color(QPalette::Disabled, QPalette::Dark)));
    meter.PercentMeter(*form.label, percent);
    meter.setFillColor(fill);
  }
  void followPalette() {
    const QPalette palette = QGuiApplication::palette();
    const QPalette::ColorGroup group = item.isEnabled() ? QPalette::Active : QPalette::Disabled;
    form.setBackColor(qtw::fromColor(palette.color(group, QPalette::Button)));
    const OLE_COLOR text = qtw::fromColor(palette.color(group, QPalette::ButtonText));
    form.setForeColor(text);
    meter.setForeColor(text);
  }
  PaintedPercentMeter& item;
  qtw::HiddenForm form;
  C3D meter;
  int value = 0;
};

PaintedPercentMeter::PaintedPercentMeter(QQuickItem* parent) : QQuickPaintedItem(parent) {
  qtw::guarded("PercentMeter", [&] { d = std::make_unique<Private>(*this); });
  setOpaquePainting(true);
  setImplicitSize(150, 20);
}

PaintedPercentMeter::~PaintedPercentMeter() = default;

int PaintedPercentMeter::value() const { return d->value; }

void PaintedPercentMeter::setValue(int value) {
  value = qtw::clampedSetting("PercentMeter::setValue", value, 0, 100);
  if (value == d->value) return;
  d->value = value;
  qtw::guarded("PercentMeter::setValue", [&] { d->draw(); });
  Q_EMIT valueChanged(value);
}

QColor PaintedPercentMeter::fillColor() const { return qtw::toColor(d->meter.FillColor()); }

void PaintedPercentMeter::setFillColor(const QColor& color) {
  if (!qtw::acceptedColor("PercentMeter::setFillColor", color)) return;
  if (color.toRgb() == fillColor()) return;
  d->meter.setFillColor(qtw::fromColor(color));
  qtw::guarded("PercentMeter::setFillColor", [&] { d->draw(); });
  Q_EMIT fillColorChanged(fillColor());
}

bool PaintedPercentMeter::showPercent() const { return isTrue(d->meter.ShowPercent()); }

void PaintedPercentMeter::setShowPercent(bool show) {
  if (show == showPercent()) return;
  d->meter.setShowPercent(toVBool(show));
  qtw::guarded("PercentMeter::setShowPercent", [&] { d->draw(); });
  Q_EMIT showPercentChanged(show);
}

bool PaintedPercentMeter::solid() const { return isTrue(d->meter.SolidMeter()); }

void PaintedPercentMeter::setSolid(bool solid) {
  if (solid == this->solid()) return;
  d->meter.setSolidMeter(toVBool(solid));
  qtw::guarded("PercentMeter::setSolid", [&] { d->draw(); });
  Q_EMIT solidChanged(solid);
}

bool PaintedPercentMeter::raised() const { return d->meter.Style() == 1; }

void PaintedPercentMeter::setRaised(bool raised) {
  if (raised == this->raised()) return;
  qtw::guarded("PercentMeter::setRaised", [&] {
    d->meter.setStyle(raised ? 1 : 0);
    d->draw();
  });
  Q_EMIT raisedChanged(raised);
}

void PaintedPercentMeter::paint(QPainter* painter) {
  const QRect client(0, 0, static_cast<int>(width()), static_cast<int>(height()));
  painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
  paintImageInClient(*painter, QRegion(client), client, imageOf(d->form.image()),
                     qtw::toColor(d->form.BackColor()));
}

void PaintedPercentMeter::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
  qtw::guarded("PercentMeter resize", [&] {
    d->form.setPixelSize(static_cast<int>(newGeometry.width()), static_cast<int>(newGeometry.height()));
    d->draw();
  });
}

void PaintedPercentMeter::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickPaintedItem::itemChange(change, data);
  if (change != ItemEnabledHasChanged || !d) return;
  qtw::guarded("PercentMeter enabled", [&] {
    d->followPalette();
    d->draw();
  });
  update();
}

}  // namespace qv::quick
