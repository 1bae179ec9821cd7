// qv::LcdReadout: the text and numbers it is given turned into cells (LcdCells), drawn by CLCD at
// their natural size on a hidden form, the letters CLCD lacks painted over their blanks, and the
// picture scaled into the widget by a whole factor.
#include "LcdReadout.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <cmath>
#include <limits>

#include "DevicePixels.h"
#include "HiddenForm.h"
#include "LcdCells.h"
#include "SettingRange.h"
#include "runtime/forms/Timer.h"
#include "runtime/qt/QtImage.h"
#include "widgets/lcd/CLCD.h"
#include "widgets/lcd/GlyphStrip.h"

namespace qv {

namespace {
constexpr int defaultDigitCount = 5, maxDigitCount = 99, phaseInterval = 500;
const QString errorText = QStringLiteral("Error");

// The hidden form with the timer that drives the blink and flash phases, made when something first
// blinks or flashes: most readouts never do, and a timer with its Qt timer is a large part of one.
struct ReadoutForm : qtw::HiddenForm {
  explicit ReadoutForm(QWidget& widget) : HiddenForm(widget) {}
  bool phaseRuns() const { return tmrPhase && tmrPhase->Enabled(); }
  void runPhase(bool run, const std::function<void()>& onPhase) {
    if (run == phaseRuns()) return;
    if (!tmrPhase) {
      tmrPhase = &add<Timer>("tmrPhase");
      tmrPhase->setEnabled(false);
      tmrPhase->setInterval(phaseInterval);
      tmrPhase->onTimer = onPhase;
    }
    tmrPhase->setEnabled(run);
  }
  Timer* tmrPhase = nullptr;
};

bool sameValue(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// "1.5e+06" as "1.5E6", "1e-07" as "1E-7": the same number in cells the readout has.
QString exponentForm(const QString& number) {
  const qsizetype at = number.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
  if (at < 0) return number;
  QString exponent = number.mid(at + 1);
  QString sign;
  if (exponent.startsWith(QLatin1Char('-'))) sign = QStringLiteral("-");
  if (exponent.startsWith(QLatin1Char('-')) || exponent.startsWith(QLatin1Char('+'))) exponent.remove(0, 1);
  while (exponent.size() > 1 && exponent.startsWith(QLatin1Char('0'))) exponent.remove(0, 1);
  return number.left(at) + QLatin1Char('E') + sign + exponent;
}

int baseOf(LcdReadout::Mode mode) {
  switch (mode) {
    case LcdReadout::Hex: return 16;
    case LcdReadout::Oct: return 8;
    case LcdReadout::Bin: return 2;
    case LcdReadout::Dec: break;
  }
  return 10;
}

// Where the picture of base x 25 pixels goes in a widget, in the widget's device pixels, and the
// whole factor it is scaled by (0: shrunk below its natural size). The strip is a bitmap, so it
// grows by whole factors only. At a whole ratio the place is the one of scale 1, scaled by the
// ratio, so the picture is the scale-1 one in square blocks; at a fractional ratio it is worked
// out in the device pixels wholly inside the widget, by the largest whole factor of them that fits.
struct PicturePlace {
  QRect device;
  int wholeFactor;
};

PicturePlace placePicture(QSize widget, qreal ratio, int base, int alignmentCode) {
  const bool wholeRatio = ratio == std::floor(ratio);
  const int scale = wholeRatio ? static_cast<int>(ratio) : 1;
  const int room = wholeRatio ? widget.width() : static_cast<int>(std::floor(widget.width() * ratio + 1e-9));
  const int tall = wholeRatio ? widget.height() : static_cast<int>(std::floor(widget.height() * ratio + 1e-9));
  const double fit = std::min(static_cast<double>(room) / base, static_cast<double>(tall) / qtw::cellHeight);
  const double factor = fit >= 1 ? std::floor(fit) : fit;
  const int w = std::max(1, static_cast<int>(std::lround(base * factor)));
  const int h = std::max(1, static_cast<int>(std::lround(qtw::cellHeight * factor)));
  const int left = alignmentCode == 0 ? 0 : alignmentCode == 1 ? room - w : (room - w) / 2;
  return {QRect(left * scale, (tall - h) / 2 * scale, w * scale, h * scale),
          fit >= 1 ? static_cast<int>(factor) * scale : 0};
}

QColor halfway(const QColor& a, const QColor& b) {
  return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}
}  // namespace

// What a setter or display call hands on: the text to keep, the cells to draw, the value.
struct Shown {
  QString text;
  qtw::ReadoutCells cells;
  double value;
  bool failed;  // a number that cannot be shown: overflow whatever the width
};

struct LcdReadout::Private {
  explicit Private(LcdReadout& widget) : form(widget) {
    lcd.setAutoSize(2);  // cells 25 pixels high; the box keeps the size the readout gives it
    lcd.setContainer(&form.box());
  }

  // The room for digitCount wide cells, and the picture's width: the room or the text's cells.
  int room() const { return digitCount * qtw::wideCellWidth + 1; }
  int pictureWidth() const { return std::max(room(), cells.naturalWidth()); }
  bool overflows() const { return cells.naturalWidth() > room(); }

  // CLCD's alignment code for the alignment as it shows in the widget's layout direction.
  int lcdAlignment(const QWidget& widget) const {
    const Qt::Alignment shown = QStyle::visualAlignment(widget.layoutDirection(), alignment);
    return (shown & Qt::AlignHCenter) ? 2 : (shown & Qt::AlignLeft) ? 0 : 1;
  }

  // The picture again: CLCD draws the caption in the current phase, then the own letters go over
  // their blanks unless the flash phase blanks every cell.
  void redraw(const QWidget& widget) {
    const int width = pictureWidth();
    if (form.pixelWidth() != width || form.pixelHeight() != qtw::cellHeight) form.setPixelSize(width, qtw::cellHeight);
    const int alignmentCode = lcdAlignment(widget);
    lcd.setForeColor(qtw::fromColor(widget.isEnabled() ? foreground : halfway(foreground, background)));
    lcd.setBackColor(qtw::fromColor(background));
    // Both setters draw the old caption again at once: only when they change something.
    if (lcd.Alignment() != alignmentCode) lcd.setAlignment(static_cast<int16_t>(alignmentCode));
    if (isTrue(lcd.ShowUnlitSegments()) != showUnlit) lcd.setShowUnlitSegments(toVBool(showUnlit));
    // CLCD turns a phase over at each caption set; switching its blinking and flashing off puts the
    // phases lit, and on again makes the caption set turn them unlit.
    lcd.setBlinkColon(vbFalse);
    lcd.setFlashDigits(vbFalse);
    if (phaseUnlit) {
      lcd.setBlinkColon(toVBool(blinkColon));
      lcd.setFlashDigits(toVBool(flashDigits));
    }
    if (cells.caption.empty()) {
      lcd.Cls();
      return;
    }
    lcd.setCaption(cells.caption);
    if (phaseUnlit && flashDigits) return;
    const std::vector<int> lefts = qtw::cellLefts(cells, width, alignmentCode);
    const int row = showUnlit ? lcd::unlitRow : lcd::plainRow;
    for (const qtw::ReadoutCells::OwnGlyph& glyph : cells.ownGlyphs)
      qtw::paintOwnGlyph(form.box().image(), lefts[static_cast<std::size_t>(glyph.at)], lcd.recoloredStrip(), row,
                         glyph.segments);
    form.box().pixelsChanged();
  }

  // The phase timer runs only while something on show alternates.
  void updateTimer(const QWidget& widget) {
    const bool colon = blinkColon && cells.caption.find(':') != std::string::npos;
    const bool flash = flashDigits && !cells.caption.empty();
    const bool run = widget.isVisible() && (colon || flash);
    if (!blinkColon && !flashDigits) phaseUnlit = false;
    form.runPhase(run, [this, &widget] {
      phaseUnlit = !phaseUnlit;
      qtw::guarded("LcdReadout phase", [&] { redraw(widget); });
    });
  }

  // Every way in ends here.
  void show(LcdReadout& widget, const Shown& shown) {
    const bool textChanged = shown.text != text;
    const bool valueChanged = !sameValue(shown.value, value);
    if (textChanged) {
      text = shown.text;
      cells = shown.cells;
      qtw::guarded("LcdReadout::setText", [&] { redraw(widget); });
      updateTimer(widget);
      widget.update();
    }
    value = shown.value;
    if (textChanged) Q_EMIT widget.textChanged(text);
    if (valueChanged) Q_EMIT widget.valueChanged(value);
    if (shown.failed || overflows()) Q_EMIT widget.overflow();
  }

  ReadoutForm form;
  CLCD lcd;
  QString text;
  qtw::ReadoutCells cells;
  double value = std::numeric_limits<double>::quiet_NaN();
  int digitCount = defaultDigitCount;
  Mode mode = Dec;
  QColor foreground{255, 0, 0};
  QColor background{0, 0, 0};
  Qt::Alignment alignment = Qt::AlignRight;
  bool showUnlit = false;
  bool blinkColon = false;
  bool flashDigits = false;
  bool fitToWidth = false;
  bool phaseUnlit = false;  // colons unlit (blinking) or cells blank (flashing)
};

LcdReadout::LcdReadout(QWidget* parent) : QWidget(parent) {
  qtw::guarded("LcdReadout", [&] {
    d = std::make_unique<Private>(*this);
    d->redraw(*this);
  });
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

LcdReadout::~LcdReadout() = default;

QString LcdReadout::text() const { return d->text; }
double LcdReadout::value() const { return d->value; }

void LcdReadout::setText(const QString& text) {
  QString bad;
  const std::optional<qtw::ReadoutCells> cells = qtw::readoutCells(text, &bad);
  if (!cells) {
    qWarning("LcdReadout::setText: \"%s\" is refused, no cell for \"%s\"; the text in force stays",
             qUtf8Printable(text), qUtf8Printable(bad));
    return;
  }
  bool number = false;
  const double v = text.toDouble(&number);
  d->show(*this, {text, *cells, number ? v : std::numeric_limits<double>::quiet_NaN(), false});
}

void LcdReadout::display(const QString& text) {
  bool number = false;
  const double v = text.toDouble(&number);
  const QString shown = number ? exponentForm(text) : text;
  QString bad;
  const std::optional<qtw::ReadoutCells> cells = qtw::readoutCells(shown, &bad);
  if (!cells) {
    qWarning("LcdReadout::display: \"%s\" is refused, no cell for \"%s\"; the text in force stays",
             qUtf8Printable(text), qUtf8Printable(bad));
    return;
  }
  d->show(*this, {text, *cells, number ? v : std::numeric_limits<double>::quiet_NaN(), false});
}

void LcdReadout::display(int number) {
  const QString text = QString::number(number, baseOf(d->mode));
  d->show(*this, {text, *qtw::readoutCells(text), static_cast<double>(number), false});
}

void LcdReadout::display(double number) {
  const auto showError = [&] { d->show(*this, {errorText, *qtw::readoutCells(errorText), number, true}); };
  if (!std::isfinite(number)) return showError();
  if (d->mode != Dec) {
    // Whole 64-bit values only: -2^63 <= number < 2^63.
    constexpr double limit = 9223372036854775808.0;
    if (number != std::trunc(number) || number < -limit || number >= limit) return showError();
    const QString text = QString::number(static_cast<qlonglong>(number), baseOf(d->mode));
    return d->show(*this, {text, *qtw::readoutCells(text), number, false});
  }
  // The most significant digits whose form fits; failing that, six, drawn whole with overflow().
  QString text;
  for (int precision = d->digitCount; precision >= 1 && text.isEmpty(); --precision) {
    const QString candidate = exponentForm(QString::number(number, 'g', precision));
    if (qtw::readoutCells(candidate)->naturalWidth() <= d->room()) text = candidate;
  }
  if (text.isEmpty()) text = exponentForm(QString::number(number, 'g', 6));
  d->show(*this, {text, *qtw::readoutCells(text), number, false});
}

int LcdReadout::digitCount() const { return d->digitCount; }

void LcdReadout::setDigitCount(int count) {
  count = qtw::clampedSetting("LcdReadout::setDigitCount", count, 1, maxDigitCount);
  if (count == d->digitCount) return;
  d->digitCount = count;
  qtw::guarded("LcdReadout::setDigitCount", [&] { d->redraw(*this); });
  updateGeometry();
  update();
  Q_EMIT digitCountChanged(count);
}

LcdReadout::Mode LcdReadout::mode() const { return d->mode; }

void LcdReadout::setMode(Mode mode) {
  mode = static_cast<Mode>(qtw::clampedSetting("LcdReadout::setMode", mode, Hex, Bin));
  if (mode == d->mode) return;
  d->mode = mode;
  Q_EMIT modeChanged(mode);
}

QColor LcdReadout::foregroundColor() const { return d->foreground; }

void LcdReadout::setForegroundColor(const QColor& color) {
  if (!qtw::acceptedColor("LcdReadout::setForegroundColor", color)) return;
  const QColor opaque = color.toRgb();
  const QColor rgbOnly(opaque.red(), opaque.green(), opaque.blue());
  if (rgbOnly == d->foreground) return;
  d->foreground = rgbOnly;
  qtw::guarded("LcdReadout::setForegroundColor", [&] { d->redraw(*this); });
  update();
  Q_EMIT foregroundColorChanged(rgbOnly);
}

QColor LcdReadout::backgroundColor() const { return d->background; }

void LcdReadout::setBackgroundColor(const QColor& color) {
  if (!qtw::acceptedColor("LcdReadout::setBackgroundColor", color)) return;
  const QColor opaque = color.toRgb();
  const QColor rgbOnly(opaque.red(), opaque.green(), opaque.blue());
  if (rgbOnly == d->background) return;
  d->background = rgbOnly;
  qtw::guarded("LcdReadout::setBackgroundColor", [&] { d->redraw(*this); });
  update();
  Q_EMIT backgroundColorChanged(rgbOnly);
}

Qt::Alignment LcdReadout::alignment() const { return d->alignment; }

void LcdReadout::setAlignment(Qt::Alignment alignment) {
  const Qt::Alignment horizontal = alignment & (Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute);
  if (horizontal != Qt::AlignLeft && horizontal != Qt::AlignRight && horizontal != Qt::AlignHCenter) {
    // No nearest alignment to one that names none, or two, of the three places.
    qWarning("LcdReadout::setAlignment: 0x%x is refused, left, right or centred; the alignment in force stays",
             static_cast<unsigned>(alignment));
    return;
  }
  const Qt::Alignment kept = horizontal | (alignment & Qt::AlignAbsolute);
  if (kept == d->alignment) return;
  d->alignment = kept;
  qtw::guarded("LcdReadout::setAlignment", [&] { d->redraw(*this); });
  update();
  Q_EMIT alignmentChanged(kept);
}

bool LcdReadout::showUnlitSegments() const { return d->showUnlit; }

void LcdReadout::setShowUnlitSegments(bool show) {
  if (show == d->showUnlit) return;
  d->showUnlit = show;
  qtw::guarded("LcdReadout::setShowUnlitSegments", [&] { d->redraw(*this); });
  update();
  Q_EMIT showUnlitSegmentsChanged(show);
}

bool LcdReadout::blinkColon() const { return d->blinkColon; }

void LcdReadout::setBlinkColon(bool blink) {
  if (blink == d->blinkColon) return;
  d->blinkColon = blink;
  d->updateTimer(*this);
  qtw::guarded("LcdReadout::setBlinkColon", [&] { d->redraw(*this); });
  update();
  Q_EMIT blinkColonChanged(blink);
}

bool LcdReadout::flashDigits() const { return d->flashDigits; }

void LcdReadout::setFlashDigits(bool flash) {
  if (flash == d->flashDigits) return;
  d->flashDigits = flash;
  d->updateTimer(*this);
  qtw::guarded("LcdReadout::setFlashDigits", [&] { d->redraw(*this); });
  update();
  Q_EMIT flashDigitsChanged(flash);
}

bool LcdReadout::fitToWidth() const { return d->fitToWidth; }

void LcdReadout::setFitToWidth(bool fit) {
  if (fit == d->fitToWidth) return;
  d->fitToWidth = fit;
  update();
  Q_EMIT fitToWidthChanged(fit);
}

QSize LcdReadout::sizeHint() const { return {d->room(), qtw::cellHeight}; }

QSize LcdReadout::minimumSizeHint() const { return {qtw::wideCellWidth + 1, 10}; }

void LcdReadout::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), d->background);
  const QImage picture = imageOf(std::as_const(d->form.box()).image());
  if (picture.isNull() || width() <= 0 || height() <= 0) return;
  const qreal ratio = painter.deviceTransform().m11();
  // A text wider than the room keeps the room's width when its cells narrow.
  const int base = d->fitToWidth && d->overflows() ? d->room() : picture.width();
  const PicturePlace place = placePicture(size(), ratio, base, d->lcdAlignment(*this));
  if (place.wholeFactor > 0 && base == picture.width()) {
    qtw::drawWholeFactor(painter, ratio, place.device.x(), place.device.y(), picture, place.wholeFactor);
    return;
  }
  // Narrowed cells (their columns picked, never blended), or a picture shrunk below its natural
  // size, the only smoothed case.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, place.wholeFactor == 0);
  const QRectF device(place.device);
  painter.drawImage(QRectF(device.topLeft() / ratio, device.size() / ratio), picture);
}

void LcdReadout::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::EnabledChange || event->type() == QEvent::LayoutDirectionChange) {
    qtw::guarded("LcdReadout::changeEvent", [&] { d->redraw(*this); });
    update();
  }
}

void LcdReadout::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  d->updateTimer(*this);
}

void LcdReadout::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  d->updateTimer(*this);
}

}  // namespace qv
