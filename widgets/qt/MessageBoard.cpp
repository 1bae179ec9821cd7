#include "MessageBoard.h"

#include <QAccessible>
#include <algorithm>
#include <climits>
#include <utility>

#include "HiddenForm.h"
#include "SettingRange.h"
#include "runtime/qt/QtImage.h"
#include "widgets/electronic_display/CElectronicDisplay.h"

namespace qv {

namespace {
constexpr int boardHeight = 28, dotPitch = 3;
}

struct MessageBoard::Private {
  Private(MessageBoard& widget) : form(widget), display(CElectronicDisplay::create()) {
    // The finish notice reaches the board's hidden form by name, as it would a form of a program.
    form.registerRoutine(finishedRoutineName, [&widget](std::vector<Variant>&) {
      Q_EMIT widget.finished();
      return Variant();
    });
    display->setInterval(static_cast<int16_t>(interval));
    bind(dotPitch);
  }
  ~Private() { display->Shutdown(); }
  // A flash run counts its phases down and leaves the display's effect at still text; every run the
  // widget starts begins from the widget's own settings again.
  void rearm() {
    if (display->Effect() != effect) display->setEffect(static_cast<int16_t>(effect));
    display->setFlashCount(static_cast<int16_t>(flashCount));
  }
  // Binding the box again measures its width anew; setting the caption again starts the run over
  // on the new width. Before the widget has a size the board is one dot column wide.
  void bind(int width) {
    form.setPixelSize(std::max(width / dotPitch, 1) * dotPitch, boardHeight);
    display->setContainer(&form.box());
    const std::string caption = display->Caption();
    if (!caption.empty()) {
      rearm();
      display->setCaption(caption);
    }
  }
  qtw::HiddenForm form;
  std::shared_ptr<CElectronicDisplay> display;
  QString text;
  Effect effect = Marquee;
  int interval = defaultInterval;
  int flashCount = 0;
};

MessageBoard::MessageBoard(QWidget* parent) : QWidget(parent) {
  qtw::guarded("MessageBoard", [&] { d = std::make_unique<Private>(*this); });
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

MessageBoard::~MessageBoard() = default;

QString MessageBoard::text() const { return d->text; }

void MessageBoard::setText(const QString& text) {
  if (text == d->text) return;
  d->text = text;
  qtw::guarded("MessageBoard::setText", [&] {
    d->rearm();
    d->display->setCaption(text.toStdString());
  });
  QAccessibleEvent changed(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
  Q_EMIT textChanged(text);
}

QColor MessageBoard::foregroundColor() const { return qtw::toColor(d->display->ForeColor()); }

void MessageBoard::setForegroundColor(const QColor& color) {
  if (!qtw::acceptedColor("MessageBoard::setForegroundColor", color)) return;
  if (color.toRgb() == foregroundColor()) return;
  qtw::guarded("MessageBoard::setForegroundColor", [&] {
    d->rearm();
    d->display->setForeColor(qtw::fromColor(color));
  });
  Q_EMIT foregroundColorChanged(foregroundColor());
}

QColor MessageBoard::backgroundColor() const { return qtw::toColor(d->display->BackColor()); }

void MessageBoard::setBackgroundColor(const QColor& color) {
  if (!qtw::acceptedColor("MessageBoard::setBackgroundColor", color)) return;
  if (color.toRgb() == backgroundColor()) return;
  qtw::guarded("MessageBoard::setBackgroundColor", [&] {
    d->rearm();
    d->display->setBackColor(qtw::fromColor(color));
  });
  update();
  Q_EMIT backgroundColorChanged(backgroundColor());
}

MessageBoard::Effect MessageBoard::effect() const { return d->effect; }

void MessageBoard::setEffect(Effect effect) {
  effect = static_cast<Effect>(qtw::clampedSetting("MessageBoard::setEffect", effect, Marquee, Flash));
  if (effect == d->effect) return;
  d->effect = effect;
  qtw::guarded("MessageBoard::setEffect", [&] {
    d->display->setFlashCount(static_cast<int16_t>(d->flashCount));
    d->display->setEffect(static_cast<int16_t>(effect));
  });
  Q_EMIT effectChanged(effect);
}

int MessageBoard::interval() const { return d->interval; }

void MessageBoard::setInterval(int ms) {
  ms = qtw::clampedSetting("MessageBoard::setInterval", ms, 1, INT16_MAX);
  if (ms == d->interval) return;
  d->interval = ms;
  qtw::guarded("MessageBoard::setInterval", [&] { d->display->setInterval(static_cast<int16_t>(ms)); });
  Q_EMIT intervalChanged(ms);
}

int MessageBoard::scrollAmount() const { return d->display->ScrollAmount(); }

void MessageBoard::setScrollAmount(int amount) {
  amount = qtw::clampedSetting("MessageBoard::setScrollAmount", amount, 0, 3);
  if (amount == scrollAmount()) return;
  d->display->setScrollAmount(static_cast<int16_t>(amount));
  Q_EMIT scrollAmountChanged(amount);
}

bool MessageBoard::showGrid() const { return isTrue(d->display->ShowGrid()); }

void MessageBoard::setShowGrid(bool show) {
  if (show == showGrid()) return;
  qtw::guarded("MessageBoard::setShowGrid", [&] {
    d->rearm();
    d->display->setShowGrid(toVBool(show));
  });
  Q_EMIT showGridChanged(show);
}

int MessageBoard::flashCount() const { return d->flashCount; }

void MessageBoard::setFlashCount(int count) {
  count = qtw::clampedSetting("MessageBoard::setFlashCount", count, 0, INT16_MAX);
  if (count == d->flashCount) return;
  d->flashCount = count;
  d->display->setFlashCount(static_cast<int16_t>(count));
  Q_EMIT flashCountChanged(count);
}

bool MessageBoard::notifyWhenFinished() const { return isTrue(d->display->NotifyWhenFinished()); }

void MessageBoard::setNotifyWhenFinished(bool notify) {
  if (notify == notifyWhenFinished()) return;
  d->display->setNotifyWhenFinished(toVBool(notify));
  Q_EMIT notifyWhenFinishedChanged(notify);
}

int MessageBoard::notifyDelay() const { return d->display->NotifyDelay(); }

void MessageBoard::setNotifyDelay(int seconds) {
  seconds = qtw::clampedSetting("MessageBoard::setNotifyDelay", seconds, 0, INT16_MAX / 1000);
  if (seconds == notifyDelay()) return;
  qtw::guarded("MessageBoard::setNotifyDelay", [&] { d->display->setNotifyDelay(static_cast<int16_t>(seconds)); });
  Q_EMIT notifyDelayChanged(seconds);
}

void MessageBoard::restart() {
  qtw::guarded("MessageBoard::restart", [&] {
    d->rearm();
    d->display->Restart();
  });
}

void MessageBoard::pause(int seconds) {
  seconds = qtw::clampedSetting("MessageBoard::pause", seconds, 0, INT_MAX);
  qtw::guarded("MessageBoard::pause", [&] { d->display->Pause(Variant(seconds)); });
}

void MessageBoard::stop() {
  qtw::guarded("MessageBoard::stop", [&] { d->display->Pause(); });
}

QSize MessageBoard::sizeHint() const { return {60 * dotPitch, boardHeight}; }

QSize MessageBoard::minimumSizeHint() const { return {dotPitch, boardHeight}; }

// A change of the enabled state repaints the widget (QWidget::changeEvent), which then dims.
void MessageBoard::paintEvent(QPaintEvent* event) {
  const QImage picture = imageOf(std::as_const(d->form.box()).image());
  QPoint offset;
  QPaintDevice* device = redirected(&offset);
  if (isEnabled() && !sharedPainter() && qtw::copyIntoWindowImage(device, offset, event->region(), picture)) return;
  qtw::paintSurface(*this, *event, isEnabled() ? picture : qtw::dimmedTowards(picture, backgroundColor()),
                    backgroundColor());
}

void MessageBoard::resizeEvent(QResizeEvent*) {
  qtw::guarded("MessageBoard::resizeEvent", [&] { d->bind(width()); });
}

}  // namespace qv
