#include "LcdReadout.h"

#include "HiddenForm.h"
#include "widgets/lcd/CLCD.h"

namespace qv {

namespace {
// Cell widths at the strip's own height of 25 pixels.
constexpr int naturalHeight = 25, wideWidth = 14, narrowWidth = 5;

int naturalWidth(const QString& text) {
  int w = 0;
  for (const QChar c : text) {
    if (c.isDigit() || QStringLiteral("- AaPp").contains(c))
      w += wideWidth;
    else if (QStringLiteral(".:,").contains(c))
      w += narrowWidth;
  }
  return w + 1;  // right alignment leaves the last column empty
}
}  // namespace

struct LcdReadout::Private {
  explicit Private(QWidget& widget) : form(widget) {
    lcd.setAutoSize(1);
    lcd.setContainer(&form.box);
  }
  // The readout again at the widget's size, keeping the caption and its phases' course.
  void redraw() {
    if (text.isEmpty())
      lcd.Cls();
    else
      lcd.setCaption(text.toStdString());
  }
  qtw::HiddenForm form;
  CLCD lcd;
  QString text;
};

LcdReadout::LcdReadout(QWidget* parent) : QWidget(parent) {
  qtw::guarded("LcdReadout", [&] { d = std::make_unique<Private>(*this); });
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

LcdReadout::~LcdReadout() = default;

QString LcdReadout::text() const { return d->text; }

void LcdReadout::setText(const QString& text) {
  d->text = text;
  qtw::guarded("LcdReadout::setText", [&] { d->redraw(); });
  updateGeometry();
}

QColor LcdReadout::foregroundColor() const { return qtw::toColor(d->lcd.ForeColor()); }

void LcdReadout::setForegroundColor(const QColor& color) {
  qtw::guarded("LcdReadout::setForegroundColor", [&] {
    d->lcd.setForeColor(qtw::fromColor(color));
    d->redraw();
  });
}

QColor LcdReadout::backgroundColor() const { return qtw::toColor(d->lcd.BackColor()); }

void LcdReadout::setBackgroundColor(const QColor& color) {
  qtw::guarded("LcdReadout::setBackgroundColor", [&] {
    d->lcd.setBackColor(qtw::fromColor(color));
    d->redraw();
  });
}

Qt::Alignment LcdReadout::alignment() const {
  switch (d->lcd.Alignment()) {
    case 0: return Qt::AlignLeft;
    case 2: return Qt::AlignHCenter;
    default: return Qt::AlignRight;
  }
}

void LcdReadout::setAlignment(Qt::Alignment alignment) {
  const int16_t value = (alignment & Qt::AlignHCenter) ? 2 : (alignment & Qt::AlignLeft) ? 0 : 1;
  qtw::guarded("LcdReadout::setAlignment", [&] { d->lcd.setAlignment(value); });
}

bool LcdReadout::showUnlitSegments() const { return isTrue(d->lcd.ShowUnlitSegments()); }
void LcdReadout::setShowUnlitSegments(bool show) {
  qtw::guarded("LcdReadout::setShowUnlitSegments", [&] { d->lcd.setShowUnlitSegments(toVBool(show)); });
}

bool LcdReadout::blinkColon() const { return isTrue(d->lcd.BlinkColon()); }
void LcdReadout::setBlinkColon(bool blink) {
  qtw::guarded("LcdReadout::setBlinkColon", [&] { d->lcd.setBlinkColon(toVBool(blink)); });
}

bool LcdReadout::flashDigits() const { return isTrue(d->lcd.FlashDigits()); }
void LcdReadout::setFlashDigits(bool flash) {
  qtw::guarded("LcdReadout::setFlashDigits", [&] { d->lcd.setFlashDigits(toVBool(flash)); });
}

bool LcdReadout::fitToWidth() const { return isTrue(d->lcd.FitToContainer()); }
void LcdReadout::setFitToWidth(bool fit) {
  qtw::guarded("LcdReadout::setFitToWidth", [&] {
    d->lcd.setFitToContainer(toVBool(fit));
    d->redraw();
  });
}

QSize LcdReadout::sizeHint() const { return {std::max(naturalWidth(d->text), wideWidth + 1), naturalHeight}; }

QSize LcdReadout::minimumSizeHint() const { return {wideWidth + 1, 10}; }

void LcdReadout::paintEvent(QPaintEvent* event) {
  qtw::paintSurface(*this, *event, d->form.box.image(), backgroundColor());
}

void LcdReadout::resizeEvent(QResizeEvent*) {
  qtw::guarded("LcdReadout::resizeEvent", [&] {
    d->form.setPixelSize(width(), height());
    d->redraw();
  });
}

}  // namespace qv
