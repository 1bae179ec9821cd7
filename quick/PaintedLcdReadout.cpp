// qv::quick::PaintedLcdReadout: the text and numbers it is given turned into cells (LcdCells), drawn
// by CLCD at their natural size on a hidden form, the letters CLCD lacks painted over their blanks,
// and the picture scaled into the item by a whole factor, as qv::LcdReadout does.
#include "PaintedLcdReadout.h"

#include <QGuiApplication>
#include <QPainter>
#include <cmath>
#include <limits>

#include "ItemOnShow.h"
#include "runtime/forms/Timer.h"
#include "runtime/qt/QtImage.h"
#include "widgets/lcd/CLCD.h"
#include "widgets/lcd/GlyphStrip.h"
#include "widgets/qt/HiddenForm.h"
#include "widgets/qt/LcdCells.h"

namespace qv::quick {

namespace {
constexpr int defaultDigitCount = 5, maxDigitCount = 99, phaseInterval = 500;
const QString errorText = QStringLiteral("Error");

struct ReadoutForm : qtw::HiddenForm {
  explicit ReadoutForm(std::function<void()> repaint)
      : HiddenForm(std::move(repaint)), tmrPhase(add<Timer>("tmrPhase")) {
    tmrPhase.setInterval(phaseInterval);
    tmrPhase.setEnabled(false);
  }
  Timer& tmrPhase;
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

int baseOf(PaintedLcdReadout::Mode mode) {
  switch (mode) {
    case PaintedLcdReadout::Hex: return 16;
    case PaintedLcdReadout::Oct: return 8;
    case PaintedLcdReadout::Bin: return 2;
    case PaintedLcdReadout::Dec: break;
  }
  return 10;
}

QColor halfway(const QColor& a, const QColor& b) {
  return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

// The alignment as it shows in the application's layout direction, unless it is absolute.
Qt::Alignment visualAlignment(Qt::Alignment alignment) {
  if (QGuiApplication::layoutDirection() != Qt::RightToLeft || (alignment & Qt::AlignAbsolute)) return alignment;
  if (alignment & Qt::AlignLeft) return (alignment & ~Qt::AlignLeft) | Qt::AlignRight;
  if (alignment & Qt::AlignRight) return (alignment & ~Qt::AlignRight) | Qt::AlignLeft;
  return alignment;
}

struct Shown {
  QString text;
  qtw::ReadoutCells cells;
  double value;
  bool failed;  // a number that cannot be shown: overflow whatever the width
};
}  // namespace

struct PaintedLcdReadout::Private {
  explicit Private(PaintedLcdReadout& item)
      : item(item),
        form([&item] { item.update(); }),
        onShow(item, [this](bool) { qtw::guarded("LcdReadout on show", [&] { updateTimer(); }); }) {
    lcd.setAutoSize(2);  // cells 25 pixels high; the box keeps the size the readout gives it
    lcd.setContainer(&form.box);
  }

  int room() const { return digitCount * qtw::wideCellWidth + 1; }
  int pictureWidth() const { return std::max(room(), cells.naturalWidth()); }
  bool overflows() const { return cells.naturalWidth() > room(); }

  int lcdAlignment() const {
    const Qt::Alignment shown = visualAlignment(alignment);
    return (shown & Qt::AlignHCenter) ? 2 : (shown & Qt::AlignLeft) ? 0 : 1;
  }

  // The picture again: CLCD draws the caption in the current phase, then the own letters go over
  // their blanks unless the flash phase blanks every cell.
  void redraw() {
    const int width = pictureWidth();
    if (form.pixelWidth() != width || form.pixelHeight() != qtw::cellHeight) form.setPixelSize(width, qtw::cellHeight);
    const int alignmentCode = lcdAlignment();
    lcd.setForeColor(qtw::fromColor(item.isEnabled() ? foreground : halfway(foreground, background)));
    lcd.setBackColor(qtw::fromColor(background));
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
      qtw::paintOwnGlyph(form.box.image(), lefts[static_cast<std::size_t>(glyph.at)], lcd.recoloredStrip(), row,
                         glyph.segments);
    form.box.pixelsChanged();
  }

  void redrawGuarded(const char* what) {
    qtw::guarded(what, [&] { redraw(); });
    item.update();
  }

  // The phase timer runs only while something on show alternates.
  void updateTimer() {
    const bool colon = blinkColon && cells.caption.find(':') != std::string::npos;
    const bool flash = flashDigits && !cells.caption.empty();
    const bool run = onShow.onShow() && (colon || flash);
    if (!blinkColon && !flashDigits) phaseUnlit = false;
    if (run != form.tmrPhase.Enabled()) form.tmrPhase.setEnabled(run);
  }

  void show(const Shown& shown) {
    const bool textChanged = shown.text != text;
    const bool valueChanged = !sameValue(shown.value, value);
    if (textChanged) {
      text = shown.text;
      cells = shown.cells;
      redrawGuarded("LcdReadout::setText");
      updateTimer();
    }
    value = shown.value;
    if (textChanged) Q_EMIT item.textChanged(text);
    if (valueChanged) Q_EMIT item.valueChanged(value);
    if (shown.failed || overflows()) Q_EMIT item.overflow();
  }

  PaintedLcdReadout& item;
  ReadoutForm form;
  ItemOnShow onShow;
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

PaintedLcdReadout::PaintedLcdReadout(QQuickItem* parent) : QQuickPaintedItem(parent) {
  qtw::guarded("LcdReadout", [&] {
    d = std::make_unique<Private>(*this);
    d->form.tmrPhase.onTimer = [this] {
      d->phaseUnlit = !d->phaseUnlit;
      d->redrawGuarded("LcdReadout phase");
    };
    d->redraw();
  });
  setOpaquePainting(true);
  setImplicitSize(d->room(), qtw::cellHeight);
  connect(qGuiApp, &QGuiApplication::layoutDirectionChanged, this,
          [this] { d->redrawGuarded("LcdReadout layout direction"); });
}

PaintedLcdReadout::~PaintedLcdReadout() = default;

QString PaintedLcdReadout::text() const { return d->text; }
double PaintedLcdReadout::value() const { return d->value; }

void PaintedLcdReadout::setText(const QString& text) {
  QString bad;
  const std::optional<qtw::ReadoutCells> cells = qtw::readoutCells(text, &bad);
  if (!cells) {
    qWarning("LcdReadout::setText: \"%s\" refused, no cell for \"%s\"", qUtf8Printable(text), qUtf8Printable(bad));
    return;
  }
  bool number = false;
  const double v = text.toDouble(&number);
  d->show({text, *cells, number ? v : std::numeric_limits<double>::quiet_NaN(), false});
}

void PaintedLcdReadout::display(const QString& text) {
  bool number = false;
  const double v = text.toDouble(&number);
  const QString shown = number ? exponentForm(text) : text;
  QString bad;
  const std::optional<qtw::ReadoutCells> cells = qtw::readoutCells(shown, &bad);
  if (!cells) {
    qWarning("LcdReadout::display: \"%s\" refused, no cell for \"%s\"", qUtf8Printable(text), qUtf8Printable(bad));
    return;
  }
  d->show({text, *cells, number ? v : std::numeric_limits<double>::quiet_NaN(), false});
}

void PaintedLcdReadout::display(int number) {
  const QString text = QString::number(number, baseOf(d->mode));
  d->show({text, *qtw::readoutCells(text), static_cast<double>(number), false});
}

void PaintedLcdReadout::display(double number) {
  const auto showError = [&] { d->show({errorText, *qtw::readoutCells(errorText), number, true}); };
  if (!std::isfinite(number)) return showError();
  if (d->mode != Dec) {
    // Whole 64-bit values only: -2^63 <= number < 2^63.
    constexpr double limit = 9223372036854775808.0;
    if (number != std::trunc(number) || number < -limit || number >= limit) return showError();
    const QString text = QString::number(static_cast<qlonglong>(number), baseOf(d->mode));
    return d->show({text, *qtw::readoutCells(text), number, false});
  }
  // The most significant digits whose form fits; failing that, six, drawn whole with overflow().
  QString text;
  for (int precision = d->digitCount; precision >= 1 && text.isEmpty(); --precision) {
    const QString candidate = exponentForm(QString::number(number, 'g', precision));
    if (qtw::readoutCells(candidate)->naturalWidth() <= d->room()) text = candidate;
  }
  if (text.isEmpty()) text = exponentForm(QString::number(number, 'g', 6));
  d->show({text, *qtw::readoutCells(text), number, false});
}

int PaintedLcdReadout::digitCount() const { return d->digitCount; }

void PaintedLcdReadout::setDigitCount(int count) {
  if (count < 1 || count > maxDigitCount) {
    qWarning("LcdReadout::setDigitCount: %d refused, 1 to %d; %d stays", count, maxDigitCount, d->digitCount);
    return;
  }
  if (count == d->digitCount) return;
  d->digitCount = count;
  d->redrawGuarded("LcdReadout::setDigitCount");
  setImplicitSize(d->room(), qtw::cellHeight);
  Q_EMIT digitCountChanged(count);
}

PaintedLcdReadout::Mode PaintedLcdReadout::mode() const { return d->mode; }

void PaintedLcdReadout::setMode(Mode mode) {
  if (mode != Hex && mode != Dec && mode != Oct && mode != Bin) {
    qWarning("LcdReadout::setMode: %d refused; %d stays", static_cast<int>(mode), static_cast<int>(d->mode));
    return;
  }
  if (mode == d->mode) return;
  d->mode = mode;
  Q_EMIT modeChanged(mode);
}

QColor PaintedLcdReadout::foregroundColor() const { return d->foreground; }

void PaintedLcdReadout::setForegroundColor(const QColor& color) {
  if (!color.isValid()) {
    qWarning("LcdReadout::setForegroundColor: an invalid colour refused");
    return;
  }
  const QColor opaque = color.toRgb();
  const QColor rgbOnly(opaque.red(), opaque.green(), opaque.blue());
  if (rgbOnly == d->foreground) return;
  d->foreground = rgbOnly;
  d->redrawGuarded("LcdReadout::setForegroundColor");
  Q_EMIT foregroundColorChanged(rgbOnly);
}

QColor PaintedLcdReadout::backgroundColor() const { return d->background; }

void PaintedLcdReadout::setBackgroundColor(const QColor& color) {
  if (!color.isValid()) {
    qWarning("LcdReadout::setBackgroundColor: an invalid colour refused");
    return;
  }
  const QColor opaque = color.toRgb();
  const QColor rgbOnly(opaque.red(), opaque.green(), opaque.blue());
  if (rgbOnly == d->background) return;
  d->background = rgbOnly;
  d->redrawGuarded("LcdReadout::setBackgroundColor");
  Q_EMIT backgroundColorChanged(rgbOnly);
}

Qt::Alignment PaintedLcdReadout::alignment() const { return d->alignment; }

void PaintedLcdReadout::setAlignment(Qt::Alignment alignment) {
  const Qt::Alignment horizontal = alignment & (Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute);
  if (horizontal != Qt::AlignLeft && horizontal != Qt::AlignRight && horizontal != Qt::AlignHCenter) {
    qWarning("LcdReadout::setAlignment: 0x%x refused; left, right or centred", static_cast<unsigned>(alignment));
    return;
  }
  const Qt::Alignment kept = horizontal | (alignment & Qt::AlignAbsolute);
  if (kept == d->alignment) return;
  d->alignment = kept;
  d->redrawGuarded("LcdReadout::setAlignment");
  Q_EMIT alignmentChanged(kept);
}

bool PaintedLcdReadout::showUnlitSegments() const { return d->showUnlit; }

void PaintedLcdReadout::setShowUnlitSegments(bool show) {
  if (show == d->showUnlit) return;
  d->showUnlit = show;
  d->redrawGuarded("LcdReadout::setShowUnlitSegments");
  Q_EMIT showUnlitSegmentsChanged(show);
}

bool PaintedLcdReadout::blinkColon() const { return d->blinkColon; }

void PaintedLcdReadout::setBlinkColon(bool blink) {
  if (blink == d->blinkColon) return;
  d->blinkColon = blink;
  d->updateTimer();
  d->redrawGuarded("LcdReadout::setBlinkColon");
  Q_EMIT blinkColonChanged(blink);
}

bool PaintedLcdReadout::flashDigits() const { return d->flashDigits; }

void PaintedLcdReadout::setFlashDigits(bool flash) {
  if (flash == d->flashDigits) return;
  d->flashDigits = flash;
  d->updateTimer();
  d->redrawGuarded("LcdReadout::setFlashDigits");
  Q_EMIT flashDigitsChanged(flash);
}

bool PaintedLcdReadout::fitToWidth() const { return d->fitToWidth; }

void PaintedLcdReadout::setFitToWidth(bool fit) {
  if (fit == d->fitToWidth) return;
  d->fitToWidth = fit;
  update();
  Q_EMIT fitToWidthChanged(fit);
}

void PaintedLcdReadout::paint(QPainter* painter) {
  const int width = static_cast<int>(this->width()), height = static_cast<int>(this->height());
  painter->fillRect(QRect(0, 0, width, height), d->background);
  const QImage picture = imageOf(std::as_const(d->form.box).image());
  if (picture.isNull() || width <= 0 || height <= 0) return;
  // A text wider than the room keeps the room's width when its cells narrow.
  const int base = d->fitToWidth && d->overflows() ? d->room() : picture.width();
  const double fit = std::min(static_cast<double>(width) / base, static_cast<double>(height) / qtw::cellHeight);
  const double factor = fit >= 1 ? std::floor(fit) : fit;
  const int w = std::max(1, static_cast<int>(std::lround(base * factor)));
  const int h = std::max(1, static_cast<int>(std::lround(qtw::cellHeight * factor)));
  const int code = d->lcdAlignment();
  const int x = code == 0 ? 0 : code == 1 ? width - w : (width - w) / 2;
  // Whole factors copy every pixel as a block; only a picture shrunk below its natural size smooths.
  painter->setRenderHint(QPainter::SmoothPixmapTransform, fit < 1);
  painter->drawImage(QRect(x, (height - h) / 2, w, h), picture);
}

void PaintedLcdReadout::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickPaintedItem::itemChange(change, data);
  if (change == ItemEnabledHasChanged && d) d->redrawGuarded("LcdReadout enabled");
}

}  // namespace qv::quick
