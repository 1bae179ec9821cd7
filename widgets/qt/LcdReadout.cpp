// qv::LcdReadout: a QWidget face on the readout engine, which keeps the state and draws; the widget
// tells it its enabled state, layout direction and visibility, and signals what it changed.
#include "LcdReadout.h"

#include <QEvent>

#include "ReadoutEngine.h"

namespace qv {

struct LcdReadout::Private {
  explicit Private(LcdReadout& widget)
      : engine({[&widget] { widget.update(); }, [&widget] { return widget.isEnabled(); },
                [&widget] { return widget.layoutDirection(); }, [&widget] { return widget.isVisible(); }}) {}
  qtw::ReadoutEngine engine;
};

namespace {
// The changes a way in made, signalled.
void signal(LcdReadout& widget, const qtw::ReadoutEngine::Changes& changes) {
  if (changes.text) Q_EMIT widget.textChanged(widget.text());
  if (changes.value) Q_EMIT widget.valueChanged(widget.value());
  if (changes.overflow) Q_EMIT widget.overflow();
}
}  // namespace

LcdReadout::LcdReadout(QWidget* parent) : QWidget(parent) {
  qtw::guarded("LcdReadout", [&] { d = std::make_unique<Private>(*this); });
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

LcdReadout::~LcdReadout() = default;

QString LcdReadout::text() const { return d->engine.text(); }
double LcdReadout::value() const { return d->engine.value(); }

void LcdReadout::setText(const QString& text) { signal(*this, d->engine.setText(text)); }
void LcdReadout::display(const QString& text) { signal(*this, d->engine.display(text)); }
void LcdReadout::display(int number) { signal(*this, d->engine.display(number)); }
void LcdReadout::display(double number) { signal(*this, d->engine.display(number)); }

int LcdReadout::digitCount() const { return d->engine.digitCount(); }

void LcdReadout::setDigitCount(int count) {
  if (!d->engine.setDigitCount(count)) return;
  updateGeometry();
  Q_EMIT digitCountChanged(digitCount());
}

LcdReadout::Mode LcdReadout::mode() const { return static_cast<Mode>(d->engine.mode()); }

void LcdReadout::setMode(Mode mode) {
  if (d->engine.setMode(mode)) Q_EMIT modeChanged(this->mode());
}

QColor LcdReadout::foregroundColor() const { return d->engine.foreground(); }

void LcdReadout::setForegroundColor(const QColor& color) {
  if (d->engine.setForeground(color)) Q_EMIT foregroundColorChanged(foregroundColor());
}

QColor LcdReadout::backgroundColor() const { return d->engine.background(); }

void LcdReadout::setBackgroundColor(const QColor& color) {
  if (d->engine.setBackground(color)) Q_EMIT backgroundColorChanged(backgroundColor());
}

Qt::Alignment LcdReadout::alignment() const { return d->engine.alignment(); }

void LcdReadout::setAlignment(Qt::Alignment alignment) {
  if (d->engine.setAlignment(alignment)) Q_EMIT alignmentChanged(this->alignment());
}

bool LcdReadout::showUnlitSegments() const { return d->engine.showUnlit(); }

void LcdReadout::setShowUnlitSegments(bool show) {
  if (d->engine.setShowUnlit(show)) Q_EMIT showUnlitSegmentsChanged(show);
}

bool LcdReadout::blinkColon() const { return d->engine.blinkColon(); }

void LcdReadout::setBlinkColon(bool blink) {
  if (d->engine.setBlinkColon(blink)) Q_EMIT blinkColonChanged(blink);
}

bool LcdReadout::flashDigits() const { return d->engine.flashDigits(); }

void LcdReadout::setFlashDigits(bool flash) {
  if (d->engine.setFlashDigits(flash)) Q_EMIT flashDigitsChanged(flash);
}

bool LcdReadout::fitToWidth() const { return d->engine.fitToWidth(); }

void LcdReadout::setFitToWidth(bool fit) {
  if (d->engine.setFitToWidth(fit)) Q_EMIT fitToWidthChanged(fit);
}

QSize LcdReadout::sizeHint() const { return {d->engine.room(), qtw::cellHeight}; }

QSize LcdReadout::minimumSizeHint() const { return {qtw::wideCellWidth + 1, 10}; }

void LcdReadout::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  d->engine.paint(painter, size());
}

void LcdReadout::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::EnabledChange || event->type() == QEvent::LayoutDirectionChange) {
    d->engine.faceChanged();
  }
}

void LcdReadout::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  d->engine.updateTimer();
}

void LcdReadout::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  d->engine.updateTimer();
}

}  // namespace qv
