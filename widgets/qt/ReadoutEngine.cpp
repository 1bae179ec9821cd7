#include "ReadoutEngine.h"

#include <QStyle>
#include <cmath>

#include "DevicePixels.h"
#include "SettingRange.h"
#include "runtime/forms/Timer.h"
#include "runtime/qt/QtImage.h"
#include "widgets/lcd/GlyphStrip.h"

namespace qv::qtw {

namespace {
constexpr int maxDigitCount = 99, phaseInterval = 500;
const QString errorText = QStringLiteral("Error");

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

int baseOf(int mode) {
  switch (mode) {
    case ReadoutEngine::Hex: return 16;
    case ReadoutEngine::Oct: return 8;
    case ReadoutEngine::Bin: return 2;
    default: return 10;
  }
}

// Where the picture of base x 25 pixels goes in a face, in the face's device pixels, and the
// whole factor it is scaled by (0: shrunk below its natural size). The strip is a bitmap, so it
// grows by whole factors only. At a whole ratio the place is the one of scale 1, scaled by the
// ratio, so the picture is the scale-1 one in square blocks; at a fractional ratio it is worked
// out in the device pixels wholly inside the face, by the largest whole factor of them that fits.
struct PicturePlace {
  QRect device;
  int wholeFactor;
};

PicturePlace placePicture(QSize face, qreal ratio, int base, int alignmentCode) {
  const bool wholeRatio = ratio == std::floor(ratio);
  const int scale = wholeRatio ? static_cast<int>(ratio) : 1;
  const int room = wholeRatio ? face.width() : static_cast<int>(std::floor(face.width() * ratio + 1e-9));
  const int tall = wholeRatio ? face.height() : static_cast<int>(std::floor(face.height() * ratio + 1e-9));
  const double fit = std::min(static_cast<double>(room) / base, static_cast<double>(tall) / cellHeight);
  const double factor = fit >= 1 ? std::floor(fit) : fit;
  const int w = std::max(1, static_cast<int>(std::lround(base * factor)));
  const int h = std::max(1, static_cast<int>(std::lround(cellHeight * factor)));
  const int left = alignmentCode == 0 ? 0 : alignmentCode == 1 ? room - w : (room - w) / 2;
  return {QRect(left * scale, (tall - h) / 2 * scale, w * scale, h * scale),
          fit >= 1 ? static_cast<int>(factor) * scale : 0};
}

QColor halfway(const QColor& a, const QColor& b) {
  return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

// A colour as the readout keeps it: opaque red, green and blue.
QColor rgbOnly(const QColor& color) {
  const QColor rgb = color.toRgb();
  return QColor(rgb.red(), rgb.green(), rgb.blue());
}
}  // namespace

ReadoutEngine::ReadoutEngine(Face face) : m_face(std::move(face)), m_form(m_face.repaint) {
  m_lcd.setAutoSize(2);  // cells 25 pixels high; the box keeps the size the readout gives it
  m_lcd.setContainer(&m_form.box());
  redraw();
}

int ReadoutEngine::lcdAlignment() const {
  const Qt::Alignment shown = QStyle::visualAlignment(m_face.direction(), m_alignment);
  return (shown & Qt::AlignHCenter) ? 2 : (shown & Qt::AlignLeft) ? 0 : 1;
}

// CLCD draws the caption in the current phase, then the own letters go over their blanks unless
// the flash phase blanks every cell.
void ReadoutEngine::redraw() {
  const int width = pictureWidth();
  if (m_form.pixelWidth() != width || m_form.pixelHeight() != cellHeight) m_form.setPixelSize(width, cellHeight);
  const int alignmentCode = lcdAlignment();
  m_lcd.setForeColor(fromColor(m_face.enabled() ? m_foreground : halfway(m_foreground, m_background)));
  m_lcd.setBackColor(fromColor(m_background));
  // Both setters draw the old caption again at once: only when they change something.
  if (m_lcd.Alignment() != alignmentCode) m_lcd.setAlignment(static_cast<int16_t>(alignmentCode));
  if (isTrue(m_lcd.ShowUnlitSegments()) != m_showUnlit) m_lcd.setShowUnlitSegments(toVBool(m_showUnlit));
  // CLCD turns a phase over at each caption set; switching its blinking and flashing off puts the
  // phases lit, and on again makes the caption set turn them unlit.
  m_lcd.setBlinkColon(vbFalse);
  m_lcd.setFlashDigits(vbFalse);
  if (m_phaseUnlit) {
    m_lcd.setBlinkColon(toVBool(m_blinkColon));
    m_lcd.setFlashDigits(toVBool(m_flashDigits));
  }
  if (m_cells.caption.empty()) {
    m_lcd.Cls();
    return;
  }
  m_lcd.setCaption(m_cells.caption);
  if (m_phaseUnlit && m_flashDigits) return;
  const std::vector<int> lefts = cellLefts(m_cells, width, alignmentCode);
  const int row = m_showUnlit ? lcd::unlitRow : lcd::plainRow;
  for (const ReadoutCells::OwnGlyph& glyph : m_cells.ownGlyphs)
    paintOwnGlyph(m_form.box().image(), lefts[static_cast<std::size_t>(glyph.at)], m_lcd.recoloredStrip(), row,
                  glyph.segments);
  m_form.box().pixelsChanged();
}

void ReadoutEngine::redrawGuarded(const char* what) {
  guarded(what, [&] { redraw(); });
  m_face.repaint();
}

void ReadoutEngine::faceChanged() { redrawGuarded("LcdReadout::changeEvent"); }

void ReadoutEngine::updateTimer() {
  const bool colon = m_blinkColon && m_cells.caption.find(':') != std::string::npos;
  const bool flash = m_flashDigits && !m_cells.caption.empty();
  const bool run = m_face.onShow() && (colon || flash);
  if (!m_blinkColon && !m_flashDigits) m_phaseUnlit = false;
  if (run == (m_phase && m_phase->Enabled())) return;
  if (!m_phase) {
    m_phase = &m_form.add<Timer>("tmrPhase");
    m_phase->setEnabled(false);
    m_phase->setInterval(phaseInterval);
    m_phase->onTimer = [this] {
      m_phaseUnlit = !m_phaseUnlit;
      redrawGuarded("LcdReadout phase");
    };
  }
  m_phase->setEnabled(run);
}

// Every way in ends here.
ReadoutEngine::Changes ReadoutEngine::show(const Shown& shown) {
  Changes changes{shown.text != m_text, !sameValue(shown.value, m_value), false};
  if (changes.text) {
    m_text = shown.text;
    m_cells = shown.cells;
    redrawGuarded("LcdReadout::setText");
    updateTimer();
  }
  m_value = shown.value;
  changes.overflow = shown.failed || overflows();
  return changes;
}

ReadoutEngine::Changes ReadoutEngine::setText(const QString& text) {
  QString bad;
  const std::optional<ReadoutCells> cells = readoutCells(text, &bad);
  if (!cells) {
    qWarning("LcdReadout::setText: \"%s\" is refused, no cell for \"%s\"; the text in force stays",
             qUtf8Printable(text), qUtf8Printable(bad));
    return {};
  }
  bool number = false;
  const double v = text.toDouble(&number);
  return show({text, *cells, number ? v : std::numeric_limits<double>::quiet_NaN(), false});
}

ReadoutEngine::Changes ReadoutEngine::display(const QString& text) {
  bool number = false;
  const double v = text.toDouble(&number);
  const QString shown = number ? exponentForm(text) : text;
  QString bad;
  const std::optional<ReadoutCells> cells = readoutCells(shown, &bad);
  if (!cells) {
    qWarning("LcdReadout::display: \"%s\" is refused, no cell for \"%s\"; the text in force stays",
             qUtf8Printable(text), qUtf8Printable(bad));
    return {};
  }
  return show({text, *cells, number ? v : std::numeric_limits<double>::quiet_NaN(), false});
}

ReadoutEngine::Changes ReadoutEngine::display(int number) {
  const QString text = QString::number(number, baseOf(m_mode));
  return show({text, *readoutCells(text), static_cast<double>(number), false});
}

ReadoutEngine::Changes ReadoutEngine::display(double number) {
  const auto showError = [&] { return show({errorText, *readoutCells(errorText), number, true}); };
  if (!std::isfinite(number)) return showError();
  if (m_mode != Dec) {
    // Whole 64-bit values only: -2^63 <= number < 2^63.
    constexpr double limit = 9223372036854775808.0;
    if (number != std::trunc(number) || number < -limit || number >= limit) return showError();
    const QString text = QString::number(static_cast<qlonglong>(number), baseOf(m_mode));
    return show({text, *readoutCells(text), number, false});
  }
  // The most significant digits whose form fits; failing that, six, drawn whole with overflow().
  QString text;
  for (int precision = m_digitCount; precision >= 1 && text.isEmpty(); --precision) {
    const QString candidate = exponentForm(QString::number(number, 'g', precision));
    if (readoutCells(candidate)->naturalWidth() <= room()) text = candidate;
  }
  if (text.isEmpty()) text = exponentForm(QString::number(number, 'g', 6));
  return show({text, *readoutCells(text), number, false});
}

bool ReadoutEngine::setDigitCount(int count) {
  count = clampedSetting("LcdReadout::setDigitCount", count, 1, maxDigitCount);
  if (count == m_digitCount) return false;
  m_digitCount = count;
  redrawGuarded("LcdReadout::setDigitCount");
  return true;
}

bool ReadoutEngine::setMode(int mode) {
  mode = clampedSetting("LcdReadout::setMode", mode, Hex, Bin);
  if (mode == m_mode) return false;
  m_mode = mode;
  return true;
}

bool ReadoutEngine::setForeground(const QColor& color) {
  if (!acceptedColor("LcdReadout::setForegroundColor", color) || rgbOnly(color) == m_foreground) return false;
  m_foreground = rgbOnly(color);
  redrawGuarded("LcdReadout::setForegroundColor");
  return true;
}

bool ReadoutEngine::setBackground(const QColor& color) {
  if (!acceptedColor("LcdReadout::setBackgroundColor", color) || rgbOnly(color) == m_background) return false;
  m_background = rgbOnly(color);
  redrawGuarded("LcdReadout::setBackgroundColor");
  return true;
}

bool ReadoutEngine::setAlignment(Qt::Alignment alignment) {
  const Qt::Alignment horizontal = alignment & (Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute);
  if (horizontal != Qt::AlignLeft && horizontal != Qt::AlignRight && horizontal != Qt::AlignHCenter) {
    // No nearest alignment to one that names none, or two, of the three places.
    qWarning("LcdReadout::setAlignment: 0x%x is refused, left, right or centred; the alignment in force stays",
             static_cast<unsigned>(alignment));
    return false;
  }
  const Qt::Alignment kept = horizontal | (alignment & Qt::AlignAbsolute);
  if (kept == m_alignment) return false;
  m_alignment = kept;
  redrawGuarded("LcdReadout::setAlignment");
  return true;
}

bool ReadoutEngine::setShowUnlit(bool show) {
  if (show == m_showUnlit) return false;
  m_showUnlit = show;
  redrawGuarded("LcdReadout::setShowUnlitSegments");
  return true;
}

bool ReadoutEngine::setBlinkColon(bool blink) {
  if (blink == m_blinkColon) return false;
  m_blinkColon = blink;
  updateTimer();
  redrawGuarded("LcdReadout::setBlinkColon");
  return true;
}

bool ReadoutEngine::setFlashDigits(bool flash) {
  if (flash == m_flashDigits) return false;
  m_flashDigits = flash;
  updateTimer();
  redrawGuarded("LcdReadout::setFlashDigits");
  return true;
}

bool ReadoutEngine::setFitToWidth(bool fit) {
  if (fit == m_fitToWidth) return false;
  m_fitToWidth = fit;
  m_face.repaint();
  return true;
}

void ReadoutEngine::paint(QPainter& painter, QSize size) const {
  painter.fillRect(QRect(QPoint(), size), m_background);
  const QImage picture = imageOf(std::as_const(m_form).box().image());
  if (picture.isNull() || size.width() <= 0 || size.height() <= 0) return;
  const qreal ratio = painter.deviceTransform().m11();
  // A text wider than the room keeps the room's width when its cells narrow.
  const int base = m_fitToWidth && overflows() ? room() : picture.width();
  const PicturePlace place = placePicture(size, ratio, base, lcdAlignment());
  if (place.wholeFactor > 0 && base == picture.width()) {
    drawWholeFactor(painter, ratio, place.device.x(), place.device.y(), picture, place.wholeFactor);
    return;
  }
  // Narrowed cells (their columns picked, never blended), or a picture shrunk below its natural
  // size, the only smoothed case.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, place.wholeFactor == 0);
  const QRectF device(place.device);
  painter.drawImage(QRectF(device.topLeft() / ratio, device.size() / ratio), picture);
}

}  // namespace qv::qtw
