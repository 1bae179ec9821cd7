// qv::quick::PaintedMessageBoard: a Qt Quick face on the board engine qv::MessageBoard drives, with
// the display's timers asleep while the item is not on show.
#include "PaintedMessageBoard.h"

#include <QPainter>

#include "ItemOnShow.h"
#include "runtime/qt/ClientPaint.h"
#include "widgets/qt/BoardEngine.h"

namespace qv::quick {

struct PaintedMessageBoard::Private {
  explicit Private(PaintedMessageBoard& item)
      : engine([&item] { item.update(); }, [&item] { Q_EMIT item.finished(); }),
        onShow(item, [this](bool shown) { qtw::guarded("MessageBoard on show", [&] { engine.sleep(!shown); }); }) {
    engine.sleep(true);
  }
  qtw::BoardEngine engine;
  ItemOnShow onShow;
};

PaintedMessageBoard::PaintedMessageBoard(QQuickItem* parent) : QQuickPaintedItem(parent) {
  qtw::guarded("MessageBoard", [&] { d = std::make_unique<Private>(*this); });
  setOpaquePainting(true);
  setImplicitSize(60 * qtw::BoardEngine::dotPitch, qtw::BoardEngine::height);
  connect(this, &QQuickItem::enabledChanged, this, [this] { update(); });
}

PaintedMessageBoard::~PaintedMessageBoard() = default;

QString PaintedMessageBoard::text() const { return d->engine.text(); }

void PaintedMessageBoard::setText(const QString& text) {
  if (d->engine.setText(text)) Q_EMIT textChanged(text);
}

QColor PaintedMessageBoard::foregroundColor() const { return d->engine.foreground(); }

void PaintedMessageBoard::setForegroundColor(const QColor& color) {
  if (d->engine.setForeground(color)) Q_EMIT foregroundColorChanged(foregroundColor());
}

QColor PaintedMessageBoard::backgroundColor() const { return d->engine.background(); }

void PaintedMessageBoard::setBackgroundColor(const QColor& color) {
  if (!d->engine.setBackground(color)) return;
  update();
  Q_EMIT backgroundColorChanged(backgroundColor());
}

PaintedMessageBoard::Effect PaintedMessageBoard::effect() const { return static_cast<Effect>(d->engine.effect()); }

void PaintedMessageBoard::setEffect(Effect effect) {
  if (d->engine.setEffect(effect)) Q_EMIT effectChanged(this->effect());
}

int PaintedMessageBoard::interval() const { return d->engine.interval(); }

void PaintedMessageBoard::setInterval(int ms) {
  if (d->engine.setInterval(ms)) Q_EMIT intervalChanged(interval());
}

int PaintedMessageBoard::scrollAmount() const { return d->engine.scrollAmount(); }

void PaintedMessageBoard::setScrollAmount(int amount) {
  if (d->engine.setScrollAmount(amount)) Q_EMIT scrollAmountChanged(scrollAmount());
}

bool PaintedMessageBoard::showGrid() const { return d->engine.showGrid(); }

void PaintedMessageBoard::setShowGrid(bool show) {
  if (d->engine.setShowGrid(show)) Q_EMIT showGridChanged(show);
}

int PaintedMessageBoard::flashCount() const { return d->engine.flashCount(); }

void PaintedMessageBoard::setFlashCount(int count) {
  if (d->engine.setFlashCount(count)) Q_EMIT flashCountChanged(flashCount());
}

bool PaintedMessageBoard::notifyWhenFinished() const { return d->engine.notifyWhenFinished(); }

void PaintedMessageBoard::setNotifyWhenFinished(bool notify) {
  if (d->engine.setNotifyWhenFinished(notify)) Q_EMIT notifyWhenFinishedChanged(notify);
}

int PaintedMessageBoard::notifyDelay() const { return d->engine.notifyDelay(); }

void PaintedMessageBoard::setNotifyDelay(int seconds) {
  if (d->engine.setNotifyDelay(seconds)) Q_EMIT notifyDelayChanged(notifyDelay());
}

void PaintedMessageBoard::restart() { d->engine.restart(); }
void PaintedMessageBoard::pause(int seconds) { d->engine.pause(seconds); }
void PaintedMessageBoard::stop() { d->engine.stop(); }

void PaintedMessageBoard::paint(QPainter* painter) {
  const QRect client(0, 0, static_cast<int>(width()), static_cast<int>(height()));
  painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
  // A disabled board dims as its widget does.
  const QImage picture = d->engine.picture();
  paintImageInClient(*painter, QRegion(client), client,
                     isEnabled() ? picture : qtw::dimmedTowards(picture, backgroundColor()), backgroundColor());
}

void PaintedMessageBoard::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
  if (static_cast<int>(newGeometry.width()) == static_cast<int>(oldGeometry.width())) return;
  qtw::guarded("MessageBoard resize", [&] { d->engine.setWidth(static_cast<int>(newGeometry.width())); });
}

}  // namespace qv::quick
