// qv::quick::PaintedPercentMeter: a Qt Quick face on the meter engine qv::PercentMeter drives, in
// the application's palette.
#include "PaintedPercentMeter.h"

#include <QGuiApplication>
#include <QPainter>

#include "runtime/qt/ClientPaint.h"
#include "runtime/qt/QtImage.h"
#include "widgets/qt/MeterEngine.h"

namespace qv::quick {

struct PaintedPercentMeter::Private {
  explicit Private(PaintedPercentMeter& item)
      : engine({[&item] { item.update(); }, [&item] { return item.isEnabled(); },
                [] { return QGuiApplication::palette(); }}) {}
  qtw::MeterEngine engine;
};

PaintedPercentMeter::PaintedPercentMeter(QQuickItem* parent) : QQuickPaintedItem(parent) {
  qtw::guarded("PercentMeter", [&] { d = std::make_unique<Private>(*this); });
  setOpaquePainting(true);
  setImplicitSize(150, 20);
}

PaintedPercentMeter::~PaintedPercentMeter() = default;

int PaintedPercentMeter::value() const { return d->engine.value(); }

void PaintedPercentMeter::setValue(int value) {
  if (d->engine.setValue(value)) Q_EMIT valueChanged(this->value());
}

QColor PaintedPercentMeter::fillColor() const { return d->engine.fill(); }

void PaintedPercentMeter::setFillColor(const QColor& color) {
  if (d->engine.setFill(color)) Q_EMIT fillColorChanged(fillColor());
}

bool PaintedPercentMeter::showPercent() const { return d->engine.showPercent(); }

void PaintedPercentMeter::setShowPercent(bool show) {
  if (d->engine.setShowPercent(show)) Q_EMIT showPercentChanged(show);
}

bool PaintedPercentMeter::solid() const { return d->engine.solid(); }

void PaintedPercentMeter::setSolid(bool solid) {
  if (d->engine.setSolid(solid)) Q_EMIT solidChanged(solid);
}

bool PaintedPercentMeter::raised() const { return d->engine.raised(); }

void PaintedPercentMeter::setRaised(bool raised) {
  if (d->engine.setRaised(raised)) Q_EMIT raisedChanged(raised);
}

void PaintedPercentMeter::paint(QPainter* painter) {
  const QRect client(0, 0, static_cast<int>(width()), static_cast<int>(height()));
  painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
  paintImageInClient(*painter, QRegion(client), client, imageOf(d->engine.picture()), d->engine.background());
}

void PaintedPercentMeter::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
  d->engine.setSize(static_cast<int>(newGeometry.width()), static_cast<int>(newGeometry.height()));
}

void PaintedPercentMeter::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickPaintedItem::itemChange(change, data);
  if (change == ItemEnabledHasChanged && d) d->engine.followPalette();
}

}  // namespace qv::quick
