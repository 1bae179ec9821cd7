// qv::quick::PaintedLcdReadout: a Qt Quick face on the readout engine qv::LcdReadout draws with;
// the item tells it its enabled state, the application's layout direction and whether it is on
// show, and signals what it changed.
#include "PaintedLcdReadout.h"

#include <QGuiApplication>
#include <QPainter>

#include "ItemOnShow.h"
#include "widgets/qt/ReadoutEngine.h"

namespace qv::quick {

struct PaintedLcdReadout::Private {
  explicit Private(PaintedLcdReadout& item)
      : engine({[&item] { item.update(); }, [&item] { return item.isEnabled(); },
                [] { return QGuiApplication::layoutDirection(); }, [this] { return onShow.onShow(); }}),
        onShow(item, [this](bool) { qtw::guarded("LcdReadout on show", [&] { engine.updateTimer(); }); }) {}
  qtw::ReadoutEngine engine;
  ItemOnShow onShow;  // asked by the engine only after both are made
};

namespace {
// The changes a way in made, signalled.
void signal(PaintedLcdReadout& item, const qtw::ReadoutEngine::Changes& changes) {
  if (changes.text) Q_EMIT item.textChanged(item.text());
  if (changes.value) Q_EMIT item.valueChanged(item.value());
  if (changes.overflow) Q_EMIT item.overflow();
}
}  // namespace

PaintedLcdReadout::PaintedLcdReadout(QQuickItem* parent) : QQuickPaintedItem(parent) {
  qtw::guarded("LcdReadout", [&] { d = std::make_unique<Private>(*this); });
  setOpaquePainting(true);
  setImplicitSize(d->engine.room(), qtw::cellHeight);
  connect(qGuiApp, &QGuiApplication::layoutDirectionChanged, this, [this] { d->engine.faceChanged(); });
}

PaintedLcdReadout::~PaintedLcdReadout() = default;

QString PaintedLcdReadout::text() const { return d->engine.text(); }
double PaintedLcdReadout::value() const { return d->engine.value(); }

void PaintedLcdReadout::setText(const QString& text) { signal(*this, d->engine.setText(text)); }
void PaintedLcdReadout::display(const QString& text) { signal(*this, d->engine.display(text)); }
void PaintedLcdReadout::display(int number) { signal(*this, d->engine.display(number)); }
void PaintedLcdReadout::display(double number) { signal(*this, d->engine.display(number)); }

int PaintedLcdReadout::digitCount() const { return d->engine.digitCount(); }

void PaintedLcdReadout::setDigitCount(int count) {
  if (!d->engine.setDigitCount(count)) return;
  setImplicitSize(d->engine.room(), qtw::cellHeight);
  Q_EMIT digitCountChanged(digitCount());
}

PaintedLcdReadout::Mode PaintedLcdReadout::mode() const { return static_cast<Mode>(d->engine.mode()); }

void PaintedLcdReadout::setMode(Mode mode) {
  if (d->engine.setMode(mode)) Q_EMIT modeChanged(this->mode());
}

QColor PaintedLcdReadout::foregroundColor() const { return d->engine.foreground(); }

void PaintedLcdReadout::setForegroundColor(const QColor& color) {
  if (d->engine.setForeground(color)) Q_EMIT foregroundColorChanged(foregroundColor());
}

QColor PaintedLcdReadout::backgroundColor() const { return d->engine.background(); }

void PaintedLcdReadout::setBackgroundColor(const QColor& color) {
  if (d->engine.setBackground(color)) Q_EMIT backgroundColorChanged(backgroundColor());
}

Qt::Alignment PaintedLcdReadout::alignment() const { return d->engine.alignment(); }

void PaintedLcdReadout::setAlignment(Qt::Alignment alignment) {
  if (d->engine.setAlignment(alignment)) Q_EMIT alignmentChanged(this->alignment());
}

bool PaintedLcdReadout::showUnlitSegments() const { return d->engine.showUnlit(); }

void PaintedLcdReadout::setShowUnlitSegments(bool show) {
  if (d->engine.setShowUnlit(show)) Q_EMIT showUnlitSegmentsChanged(show);
}

bool PaintedLcdReadout::blinkColon() const { return d->engine.blinkColon(); }

void PaintedLcdReadout::setBlinkColon(bool blink) {
  if (d->engine.setBlinkColon(blink)) Q_EMIT blinkColonChanged(blink);
}

bool PaintedLcdReadout::flashDigits() const { return d->engine.flashDigits(); }

void PaintedLcdReadout::setFlashDigits(bool flash) {
  if (d->engine.setFlashDigits(flash)) Q_EMIT flashDigitsChanged(flash);
}

bool PaintedLcdReadout::fitToWidth() const { return d->engine.fitToWidth(); }

void PaintedLcdReadout::setFitToWidth(bool fit) {
  if (d->engine.setFitToWidth(fit)) Q_EMIT fitToWidthChanged(fit);
}

void PaintedLcdReadout::paint(QPainter* painter) {
  d->engine.paint(*painter, QSize(static_cast<int>(width()), static_cast<int>(height())));
}

void PaintedLcdReadout::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickPaintedItem::itemChange(change, data);
  if (change == ItemEnabledHasChanged && d) d->engine.faceChanged();
}

}  // namespace qv::quick
