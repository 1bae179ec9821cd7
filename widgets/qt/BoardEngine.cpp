#include "BoardEngine.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "MessageBoard.h"
#include "SettingRange.h"
#include "runtime/qt/QtImage.h"
#include "widgets/electronic_display/CElectronicDisplay.h"
#include "widgets/electronic_display/frmElectronicDisplay.h"

namespace qv::qtw {

BoardEngine::BoardEngine(std::function<void()> repaint, std::function<void()> finished)
    : m_form(std::move(repaint)),
      m_display(CElectronicDisplay::create()),
      m_effect(MessageBoard::Marquee),
      m_interval(MessageBoard::defaultInterval) {
  // The finish notice reaches the board's hidden form by name, as it would a form of a program.
  m_form.registerRoutine(finishedRoutineName, [finished = std::move(finished)](std::vector<Variant>&) {
    finished();
    return Variant();
  });
  m_display->setInterval(static_cast<int16_t>(m_interval));
  setWidth(dotPitch);
}

BoardEngine::~BoardEngine() { m_display->Shutdown(); }

// A flash run counts its phases down and leaves the display's effect at still text; every run the
// face starts begins from the face's own settings again.
void BoardEngine::rearm() {
  if (m_display->Effect() != m_effect) m_display->setEffect(static_cast<int16_t>(m_effect));
  m_display->setFlashCount(static_cast<int16_t>(m_flashCount));
}

// Binding the box again measures its width anew; setting the caption again starts the run over on
// the new width. Before the face has a size the board is one dot column wide.
void BoardEngine::setWidth(int width) {
  m_form.setPixelSize(std::max(width / dotPitch, 1) * dotPitch, height);
  m_display->setContainer(&m_form.box());
  const std::string caption = m_display->Caption();
  if (!caption.empty()) {
    rearm();
    m_display->setCaption(caption);
  }
}

void BoardEngine::sleep(bool asleep) {
  frmElectronicDisplay& work = m_display->workForm();
  for (Timer* timer : {&work.timScroll, &work.timPause, &work.timNotify}) timer->setAsleep(asleep);
}

QImage BoardEngine::picture() const { return imageOf(std::as_const(m_form).box().image()); }

QColor BoardEngine::foreground() const { return toColor(m_display->ForeColor()); }
QColor BoardEngine::background() const { return toColor(m_display->BackColor()); }
int BoardEngine::scrollAmount() const { return m_display->ScrollAmount(); }
bool BoardEngine::showGrid() const { return isTrue(m_display->ShowGrid()); }
bool BoardEngine::notifyWhenFinished() const { return isTrue(m_display->NotifyWhenFinished()); }
int BoardEngine::notifyDelay() const { return m_display->NotifyDelay(); }

bool BoardEngine::setText(const QString& text) {
  if (text == m_text) return false;
  m_text = text;
  guarded("MessageBoard::setText", [&] {
    rearm();
    m_display->setCaption(text.toStdString());
  });
  return true;
}

bool BoardEngine::setForeground(const QColor& color) {
  if (!acceptedColor("MessageBoard::setForegroundColor", color) || color.toRgb() == foreground()) return false;
  guarded("MessageBoard::setForegroundColor", [&] {
    rearm();
    m_display->setForeColor(fromColor(color));
  });
  return true;
}

bool BoardEngine::setBackground(const QColor& color) {
  if (!acceptedColor("MessageBoard::setBackgroundColor", color) || color.toRgb() == background()) return false;
  guarded("MessageBoard::setBackgroundColor", [&] {
    rearm();
    m_display->setBackColor(fromColor(color));
  });
  return true;
}

bool BoardEngine::setEffect(int effect) {
  effect = clampedSetting("MessageBoard::setEffect", effect, MessageBoard::Marquee, MessageBoard::Flash);
  if (effect == m_effect) return false;
  m_effect = effect;
  guarded("MessageBoard::setEffect", [&] {
    m_display->setFlashCount(static_cast<int16_t>(m_flashCount));
    m_display->setEffect(static_cast<int16_t>(effect));
  });
  return true;
}

bool BoardEngine::setInterval(int ms) {
  ms = clampedSetting("MessageBoard::setInterval", ms, 1, INT16_MAX);
  if (ms == m_interval) return false;
  m_interval = ms;
  guarded("MessageBoard::setInterval", [&] { m_display->setInterval(static_cast<int16_t>(ms)); });
  return true;
}

bool BoardEngine::setScrollAmount(int amount) {
  amount = clampedSetting("MessageBoard::setScrollAmount", amount, 0, 3);
  if (amount == scrollAmount()) return false;
  m_display->setScrollAmount(static_cast<int16_t>(amount));
  return true;
}

bool BoardEngine::setShowGrid(bool show) {
  if (show == showGrid()) return false;
  guarded("MessageBoard::setShowGrid", [&] {
    rearm();
    m_display->setShowGrid(toVBool(show));
  });
  return true;
}

bool BoardEngine::setFlashCount(int count) {
  count = clampedSetting("MessageBoard::setFlashCount", count, 0, INT16_MAX);
  if (count == m_flashCount) return false;
  m_flashCount = count;
  m_display->setFlashCount(static_cast<int16_t>(count));
  return true;
}

bool BoardEngine::setNotifyWhenFinished(bool notify) {
  if (notify == notifyWhenFinished()) return false;
  m_display->setNotifyWhenFinished(toVBool(notify));
  return true;
}

bool BoardEngine::setNotifyDelay(int seconds) {
  seconds = clampedSetting("MessageBoard::setNotifyDelay", seconds, 0, INT16_MAX / 1000);
  if (seconds == notifyDelay()) return false;
  guarded("MessageBoard::setNotifyDelay", [&] { m_display->setNotifyDelay(static_cast<int16_t>(seconds)); });
  return true;
}

void BoardEngine::restart() {
  guarded("MessageBoard::restart", [&] {
    rearm();
    m_display->Restart();
  });
}

void BoardEngine::pause(int seconds) {
  seconds = clampedSetting("MessageBoard::pause", seconds, 0, INT_MAX);
  guarded("MessageBoard::pause", [&] { m_display->Pause(Variant(seconds)); });
}

void BoardEngine::stop() {
  guarded("MessageBoard::stop", [&] { m_display->Pause(); });
}

}  // namespace qv::qtw
