#include "MessageBoard.h"

#include <QAccessible>

#include "BoardEngine.h"

namespace qv {

struct MessageBoard::Private {
  explicit Private(MessageBoard& widget)
      : engine([&widget] { widget.update(); }, [&widget] { Q_EMIT widget.finished(); }) {}
  qtw::BoardEngine engine;
};

MessageBoard::MessageBoard(QWidget* parent) : QWidget(parent) {
  qtw::guarded("MessageBoard", [&] { d = std::make_unique<Private>(*this); });
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

MessageBoard::~MessageBoard() = default;

QString MessageBoard::text() const { return d->engine.text(); }

void MessageBoard::setText(const QString& text) {
  if (!d->engine.setText(text)) return;
  QAccessibleEvent changed(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
  Q_EMIT textChanged(text);
}

QColor MessageBoard::foregroundColor() const { return d->engine.foreground(); }

void MessageBoard::setForegroundColor(const QColor& color) {
  if (d->engine.setForeground(color)) Q_EMIT foregroundColorChanged(foregroundColor());
}

QColor MessageBoard::backgroundColor() const { return d->engine.background(); }

void MessageBoard::setBackgroundColor(const QColor& color) {
  if (!d->engine.setBackground(color)) return;
  update();
  Q_EMIT backgroundColorChanged(backgroundColor());
}

MessageBoard::Effect MessageBoard::effect() const { return static_cast<Effect>(d->engine.effect()); }

void MessageBoard::setEffect(Effect effect) {
  if (d->engine.setEffect(effect)) Q_EMIT effectChanged(this->effect());
}

int MessageBoard::interval() const { return d->engine.interval(); }

void MessageBoard::setInterval(int ms) {
  if (d->engine.setInterval(ms)) Q_EMIT intervalChanged(interval());
}

int MessageBoard::scrollAmount() const { return d->engine.scrollAmount(); }

void MessageBoard::setScrollAmount(int amount) {
  if (d->engine.setScrollAmount(amount)) Q_EMIT scrollAmountChanged(scrollAmount());
}

bool MessageBoard::showGrid() const { return d->engine.showGrid(); }

void MessageBoard::setShowGrid(bool show) {
  if (d->engine.setShowGrid(show)) Q_EMIT showGridChanged(show);
}

int MessageBoard::flashCount() const { return d->engine.flashCount(); }

void MessageBoard::setFlashCount(int count) {
  if (d->engine.setFlashCount(count)) Q_EMIT flashCountChanged(flashCount());
}

bool MessageBoard::notifyWhenFinished() const { return d->engine.notifyWhenFinished(); }

void MessageBoard::setNotifyWhenFinished(bool notify) {
  if (d->engine.setNotifyWhenFinished(notify)) Q_EMIT notifyWhenFinishedChanged(notify);
}

int MessageBoard::notifyDelay() const { return d->engine.notifyDelay(); }

void MessageBoard::setNotifyDelay(int seconds) {
  if (d->engine.setNotifyDelay(seconds)) Q_EMIT notifyDelayChanged(notifyDelay());
}

void MessageBoard::restart() { d->engine.restart(); }
void MessageBoard::pause(int seconds) { d->engine.pause(seconds); }
void MessageBoard::stop() { d->engine.stop(); }

QSize MessageBoard::sizeHint() const { return {60 * qtw::BoardEngine::dotPitch, qtw::BoardEngine::height}; }

QSize MessageBoard::minimumSizeHint() const { return {qtw::BoardEngine::dotPitch, qtw::BoardEngine::height}; }

// A change of the enabled state repaints the widget (QWidget::changeEvent), which then dims.
void MessageBoard::paintEvent(QPaintEvent* event) {
  const QImage picture = d->engine.picture();
  QPoint offset;
  QPaintDevice* device = redirected(&offset);
  if (isEnabled() && !sharedPainter() && qtw::copyIntoWindowImage(device, offset, event->region(), picture)) return;
  qtw::paintSurface(*this, *event, isEnabled() ? picture : qtw::dimmedTowards(picture, backgroundColor()),
                    backgroundColor());
}

void MessageBoard::resizeEvent(QResizeEvent*) {
  qtw::guarded("MessageBoard::resizeEvent", [&] { d->engine.setWidth(width()); });
}

}  // namespace qv
