#pragma once
// The state of a message board, whatever face shows it (the QWidget qv::MessageBoard, the Qt Quick
// item): CElectronicDisplay on a hidden form the face's width, the settings a run starts from, the
// one bad-value rule, and the display's timers put to sleep while the face is not on show. The
// face paints the form's box and signals what the engine reports changed. Internal to the library.
#include <QColor>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>

#include "HiddenForm.h"

namespace qv {
class CElectronicDisplay;
}

namespace qv::qtw {

class BoardEngine {
 public:
  static constexpr int height = 28, dotPitch = 3;

  // repaint is called whenever the pixels change, finished when a run ends with notice asked for.
  BoardEngine(std::function<void()> repaint, std::function<void()> finished);
  ~BoardEngine();
  BoardEngine(const BoardEngine&) = delete;
  BoardEngine& operator=(const BoardEngine&) = delete;

  const QString& text() const { return m_text; }
  QColor foreground() const;
  QColor background() const;
  int effect() const { return m_effect; }
  int interval() const { return m_interval; }
  int scrollAmount() const;
  bool showGrid() const;
  int flashCount() const { return m_flashCount; }
  bool notifyWhenFinished() const;
  int notifyDelay() const;

  // Each true when the setting changed (a bad value clamped or refused with a warning).
  bool setText(const QString& text);
  bool setForeground(const QColor& color);
  bool setBackground(const QColor& color);
  bool setEffect(int effect);
  bool setInterval(int ms);
  bool setScrollAmount(int amount);
  bool setShowGrid(bool show);
  bool setFlashCount(int count);
  bool setNotifyWhenFinished(bool notify);
  bool setNotifyDelay(int seconds);

  void restart();
  void pause(int seconds);
  void stop();

  // The face's new width: the run starts over on it.
  void setWidth(int width);
  // Asleep, the display's timers keep their schedule but wake nothing.
  void sleep(bool asleep);

  // The board's picture, the face's width in whole dot columns.
  QImage picture() const;

 private:
  void rearm();

  HiddenForm m_form;
  std::shared_ptr<CElectronicDisplay> m_display;
  QString m_text;
  int m_effect;
  int m_interval;
  int m_flashCount = 0;
};

}  // namespace qv::qtw
