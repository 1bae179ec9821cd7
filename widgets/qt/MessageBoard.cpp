#include "MessageBoard.h"

#include <algorithm>

#include "HiddenForm.h"
#include "widgets/electronic_display/CElectronicDisplay.h"

namespace qv {

namespace {
constexpr int boardHeight = 28, dotPitch = 3;
}

struct MessageBoard::Private {
  Private(MessageBoard& widget) : form(widget), display(CElectronicDisplay::create()) {
    // The finish notice reaches the board's hidden form by name, as it would a form of a program.
    form.registerRoutine(finishedRoutineName, [&widget](std::vector<Variant>&) {
      emit widget.finished();
      return Variant();
    });
    bind(dotPitch);
  }
  ~Private() { display->Shutdown(); }
  // Binding the box again measures its width anew; setting the caption again starts the run over
  // on the new width. Before the widget has a size the board is one dot column wide.
  void bind(int width) {
    form.setPixelSize(std::max(width / dotPitch, 1) * dotPitch, boardHeight);
    display->setContainer(&form.box);
    const std::string caption = display->Caption();
    if (!caption.empty()) display->setCaption(caption);
  }
  qtw::HiddenForm form;
  std::shared_ptr<CElectronicDisplay> display;
};

MessageBoard::MessageBoard(QWidget* parent) : QWidget(parent) {
  qtw::guarded("MessageBoard", [&] { d = std::make_unique<Private>(*this); });
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

MessageBoard::~MessageBoard() = default;

QString MessageBoard::text() const { return QString::fromStdString(d->display->Caption()); }

void MessageBoard::setText(const QString& text) {
  qtw::guarded("MessageBoard::setText", [&] { d->display->setCaption(text.toStdString()); });
}

QColor MessageBoard::foregroundColor() const { return qtw::toColor(d->display->ForeColor()); }

void MessageBoard::setForegroundColor(const QColor& color) {
  qtw::guarded("MessageBoard::setForegroundColor", [&] { d->display->setForeColor(qtw::fromColor(color)); });
}

QColor MessageBoard::backgroundColor() const { return qtw::toColor(d->display->BackColor()); }

void MessageBoard::setBackgroundColor(const QColor& color) {
  qtw::guarded("MessageBoard::setBackgroundColor", [&] { d->display->setBackColor(qtw::fromColor(color)); });
  update();
}

int MessageBoard::effect() const { return d->display->Effect(); }

void MessageBoard::setEffect(int effect) {
  qtw::guarded("MessageBoard::setEffect", [&] { d->display->setEffect(static_cast<int16_t>(effect)); });
}

int MessageBoard::interval() const { return d->display->Interval(); }

void MessageBoard::setInterval(int ms) {
  qtw::guarded("MessageBoard::setInterval", [&] { d->display->setInterval(static_cast<int16_t>(ms)); });
}

int MessageBoard::scrollAmount() const { return d->display->ScrollAmount(); }
void MessageBoard::setScrollAmount(int columns) { d->display->setScrollAmount(static_cast<int16_t>(columns)); }

bool MessageBoard::showGrid() const { return isTrue(d->display->ShowGrid()); }

void MessageBoard::setShowGrid(bool show) {
  qtw::guarded("MessageBoard::setShowGrid", [&] { d->display->setShowGrid(toVBool(show)); });
}

int MessageBoard::flashCount() const { return d->display->FlashCount(); }
void MessageBoard::setFlashCount(int count) { d->display->setFlashCount(static_cast<int16_t>(count)); }

bool MessageBoard::notifyWhenFinished() const { return isTrue(d->display->NotifyWhenFinished()); }
void MessageBoard::setNotifyWhenFinished(bool notify) { d->display->setNotifyWhenFinished(toVBool(notify)); }

int MessageBoard::notifyDelay() const { return d->display->NotifyDelay(); }

void MessageBoard::setNotifyDelay(int seconds) {
  qtw::guarded("MessageBoard::setNotifyDelay", [&] { d->display->setNotifyDelay(static_cast<int16_t>(seconds)); });
}

void MessageBoard::restart() {
  qtw::guarded("MessageBoard::restart", [&] { d->display->Restart(); });
}

void MessageBoard::pause(int seconds) {
  qtw::guarded("MessageBoard::pause", [&] { d->display->Pause(Variant(seconds)); });
}

void MessageBoard::stop() {
  qtw::guarded("MessageBoard::stop", [&] { d->display->Pause(); });
}

QSize MessageBoard::sizeHint() const { return {60 * dotPitch, boardHeight}; }

QSize MessageBoard::minimumSizeHint() const { return {dotPitch, boardHeight}; }

void MessageBoard::paintEvent(QPaintEvent* event) {
  qtw::paintSurface(*this, *event, d->form.box.image(), backgroundColor());
}

void MessageBoard::resizeEvent(QResizeEvent*) {
  qtw::guarded("MessageBoard::resizeEvent", [&] { d->bind(width()); });
}

}  // namespace qv
