// qv::quick::PaintedMessageBoard: CElectronicDisplay on a hidden form the width of the item, as
// qv::MessageBoard has it, with the display's timers asleep while the item is not on show.
#include "PaintedMessageBoard.h"

#include <QPainter>
#include <algorithm>
#include <climits>
#include <utility>

#include "ItemOnShow.h"
#include "runtime/qt/ClientPaint.h"
#include "runtime/qt/QtImage.h"
#include "widgets/electronic_display/CElectronicDisplay.h"
#include "widgets/electronic_display/frmElectronicDisplay.h"
#include "widgets/qt/HiddenForm.h"
#include "widgets/qt/MessageBoard.h"
#include "widgets/qt/SettingRange.h"

namespace qv::quick {

namespace {
constexpr int boardHeight = 28, dotPitch = 3;
}

struct PaintedMessageBoard::Private {
  explicit Private(PaintedMessageBoard& item)
      : form([&item] { item.update(); }), display(CElectronicDisplay::create()),
        onShow(item, [this](bool shown) { qtw::guarded("MessageBoard on show", [&] { sleep(!shown); }); }) {
    form.registerRoutine(finishedRoutineName, [&item](std::vector<Variant>&) {
      Q_EMIT item.finished();
      return Variant();
    });
    display->setInterval(static_cast<int16_t>(interval));
    bind(dotPitch);
    sleep(true);
  }
  ~Private() { display->Shutdown(); }
  void rearm() {
    if (display->Effect() != effect) display->setEffect(static_cast<int16_t>(effect));
    display->setFlashCount(static_cast<int16_t>(flashCount));
  }
  void bind(int width) {
    form.setPixelSize(std::max(width / dotPitch, 1) * dotPitch, boardHeight);
    display->setContainer(&form.box());
    const std::string caption = display->Caption();
    if (!caption.empty()) {
      rearm();
      display->setCaption(caption);
    }
  }
  // Asleep, the display's timers keep their schedule but wake nothing.
  void sleep(bool asleep) {
    frmElectronicDisplay& work = display->workForm();
    for (Timer* timer : {&work.timScroll, &work.timPause, &work.timNotify}) timer->setAsleep(asleep);
  }
  qtw::HiddenForm form;
  std::shared_ptr<CElectronicDisplay> display;
  ItemOnShow onShow;
  QString text;
  Effect effect = Marquee;
  int interval = MessageBoard::defaultInterval;
  int flashCount = 0;
};

PaintedMessageBoard::PaintedMessageBoard(QQuickItem* parent) : QQuickPaintedItem(parent) {
  qtw::guarded("MessageBoard", [&] { d = std::make_unique<Private>(*this); });
  setOpaquePainting(true);
  setImplicitSize(60 * dotPitch, boardHeight);
}

PaintedMessageBoard::~PaintedMessageBoard() = default;

QString PaintedMessageBoard::text() const { return d->text; }

void PaintedMessageBoard::setText(const QString& text) {
  if (text == d->text) return;
  d->text = text;
  qtw::guarded("MessageBoard::setText", [&] {
    d->rearm();
    d->display->setCaption(text.toStdString());
  });
  Q_EMIT textChanged(text);
}

QColor PaintedMessageBoard::foregroundColor() const { return qtw::toColor(d->display->ForeColor()); }

void PaintedMessageBoard::setForegroundColor(const QColor& color) {
  if (!qtw::acceptedColor("MessageBoard::setForegroundColor", color)) return;
  if (color.toRgb() == foregroundColor()) return;
  qtw::guarded("MessageBoard::setForegroundColor", [&] {
    d->rearm();
    d->display->setForeColor(qtw::fromColor(color));
  });
  Q_EMIT foregroundColorChanged(foregroundColor());
}

QColor PaintedMessageBoard::backgroundColor() const { return qtw::toColor(d->display->BackColor()); }

void PaintedMessageBoard::setBackgroundColor(const QColor& color) {
  if (!qtw::acceptedColor("MessageBoard::setBackgroundColor", color)) return;
  if (color.toRgb() == backgroundColor()) return;
  qtw::guarded("MessageBoard::setBackgroundColor", [&] {
    d->rearm();
    d->display->setBackColor(qtw::fromColor(color));
  });
  update();
  Q_EMIT backgroundColorChanged(backgroundColor());
}

PaintedMessageBoard::Effect PaintedMessageBoard::effect() const { return d->effect; }

void PaintedMessageBoard::setEffect(Effect effect) {
  effect = static_cast<Effect>(qtw::clampedSetting("MessageBoard::setEffect", effect, Marquee, Flash));
  if (effect == d->effect) return;
  d->effect = effect;
  qtw::guarded("MessageBoard::setEffect", [&] {
    d->display->setFlashCount(static_cast<int16_t>(d->flashCount));
    d->display->setEffect(static_cast<int16_t>(effect));
  });
  Q_EMIT effectChanged(effect);
}

int PaintedMessageBoard::interval() const { return d->interval; }

void PaintedMessageBoard::setInterval(int ms) {
  ms = qtw::clampedSetting("MessageBoard::setInterval", ms, 1, INT16_MAX);
  if (ms == d->interval) return;
  d->interval = ms;
  qtw::guarded("MessageBoard::setInterval", [&] { d->display->setInterval(static_cast<int16_t>(ms)); });
  Q_EMIT intervalChanged(ms);
}

int PaintedMessageBoard::scrollAmount() const { return d->display->ScrollAmount(); }

void PaintedMessageBoard::setScrollAmount(int amount) {
  amount = qtw::clampedSetting("MessageBoard::setScrollAmount", amount, 0, 3);
  if (amount == scrollAmount()) return;
  d->display->setScrollAmount(static_cast<int16_t>(amount));
  Q_EMIT scrollAmountChanged(amount);
}

bool PaintedMessageBoard::showGrid() const { return isTrue(d->display->ShowGrid()); }

void PaintedMessageBoard::setShowGrid(bool show) {
  if (show == showGrid()) return;
  qtw::guarded("MessageBoard::setShowGrid", [&] {
    d->rearm();
    d->display->setShowGrid(toVBool(show));
  });
  Q_EMIT showGridChanged(show);
}

int PaintedMessageBoard::flashCount() const { return d->flashCount; }

void PaintedMessageBoard::setFlashCount(int count) {
  count = qtw::clampedSetting("MessageBoard::setFlashCount", count, 0, INT16_MAX);
  if (count == d->flashCount) return;
  d->flashCount = count;
  d->display->setFlashCount(static_cast<int16_t>(count));
  Q_EMIT flashCountChanged(count);
}

bool PaintedMessageBoard::notifyWhenFinished() const { return isTrue(d->display->NotifyWhenFinished()); }

void PaintedMessageBoard::setNotifyWhenFinished(bool notify) {
  if (notify == notifyWhenFinished()) return;
  d->display->setNotifyWhenFinished(toVBool(notify));
  Q_EMIT notifyWhenFinishedChanged(notify);
}

int PaintedMessageBoard::notifyDelay() const { return d->display->NotifyDelay(); }

void PaintedMessageBoard::setNotifyDelay(int seconds) {
  seconds = qtw::clampedSetting("MessageBoard::setNotifyDelay", seconds, 0, INT16_MAX / 1000);
  if (seconds == notifyDelay()) return;
  qtw::guarded("MessageBoard::setNotifyDelay", [&] { d->display->setNotifyDelay(static_cast<int16_t>(seconds)); });
  Q_EMIT notifyDelayChanged(seconds);
}

void PaintedMessageBoard::restart() {
  qtw::guarded("MessageBoard::restart", [&] {
    d->rearm();
    d->display->Restart();
  });
}

void PaintedMessageBoard::pause(int seconds) {
  seconds = qtw::clampedSetting("MessageBoard::pause", seconds, 0, INT_MAX);
  qtw::guarded("MessageBoard::pause", [&] { d->display->Pause(Variant(seconds)); });
}

void PaintedMessageBoard::stop() {
  qtw::guarded("MessageBoard::stop", [&] { d->display->Pause(); });
}

void PaintedMessageBoard::paint(QPainter* painter) {
  const QRect client(0, 0, static_cast<int>(width()), static_cast<int>(height()));
  painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
  paintImageInClient(*painter, QRegion(client), client, imageOf(std::as_const(d->form.box()).image()),
                     backgroundColor());
}

void PaintedMessageBoard::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
  if (static_cast<int>(newGeometry.width()) == static_cast<int>(oldGeometry.width())) return;
  qtw::guarded("MessageBoard resize", [&] { d->bind(static_cast<int>(newGeometry.width())); });
}

}  // namespace qv::quick
