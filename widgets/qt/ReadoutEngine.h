#pragma once
// The state and drawing of an LCD readout, whatever face shows it (the QWidget qv::LcdReadout, the
// Qt Quick item): the text and numbers turned into cells, drawn by CLCD at their natural size on a
// hidden form, the letters CLCD lacks painted over their blanks, the blink and flash phases, the
// one bad-value rule, and the picture put into the face's rectangle. The face tells it what only a
// face knows (enabled, layout direction, on show) and signals what the engine reports changed.
// Internal to the library.
#include <QColor>
#include <QPainter>
#include <QString>
#include <functional>
#include <limits>

#include "HiddenForm.h"
#include "LcdCells.h"
#include "widgets/lcd/CLCD.h"

namespace qv {
class Timer;
}

namespace qv::qtw {

class ReadoutEngine {
 public:
  // What only the face knows, asked whenever the picture or the timer is brought up to date.
  struct Face {
    std::function<void()> repaint;
    std::function<bool()> enabled;
    std::function<Qt::LayoutDirection()> direction;
    std::function<bool()> onShow;
  };
  // What a way in changed, for the face to signal.
  struct Changes {
    bool text = false;
    bool value = false;
    bool overflow = false;
  };
  // The codes of the faces' Mode enums.
  enum Mode : int { Hex, Dec, Oct, Bin };

  explicit ReadoutEngine(Face face);
  ReadoutEngine(const ReadoutEngine&) = delete;
  ReadoutEngine& operator=(const ReadoutEngine&) = delete;

  const QString& text() const { return m_text; }
  double value() const { return m_value; }
  int digitCount() const { return m_digitCount; }
  int mode() const { return m_mode; }
  QColor foreground() const { return m_foreground; }
  QColor background() const { return m_background; }
  Qt::Alignment alignment() const { return m_alignment; }
  bool showUnlit() const { return m_showUnlit; }
  bool blinkColon() const { return m_blinkColon; }
  bool flashDigits() const { return m_flashDigits; }
  bool fitToWidth() const { return m_fitToWidth; }

  // The ways in; a text with a character that has no cell is refused with a warning.
  Changes setText(const QString& text);
  Changes display(const QString& text);
  Changes display(int number);
  Changes display(double number);

  // Each true when the setting changed (a bad value clamped or refused with a warning).
  bool setDigitCount(int count);
  bool setMode(int mode);
  bool setForeground(const QColor& color);
  bool setBackground(const QColor& color);
  bool setAlignment(Qt::Alignment alignment);
  bool setShowUnlit(bool show);
  bool setBlinkColon(bool blink);
  bool setFlashDigits(bool flash);
  bool setFitToWidth(bool fit);

  // The face's enabled state or layout direction changed: the picture again.
  void faceChanged();
  // The face was shown or hidden: the phase timer runs only while something on show alternates.
  void updateTimer();

  // The room digitCount wide cells take: the face's natural width.
  int room() const { return m_digitCount * wideCellWidth + 1; }

  // The face's rectangle of size (its device pixel ratio from the painter): the background, and
  // the picture scaled by a whole factor of device pixels where it fits, exactly at any ratio.
  void paint(QPainter& painter, QSize size) const;

 private:
  struct Shown {
    QString text;
    ReadoutCells cells;
    double value;
    bool failed;  // a number that cannot be shown: overflow whatever the width
  };
  Changes show(const Shown& shown);
  int pictureWidth() const { return std::max(room(), m_cells.naturalWidth()); }
  bool overflows() const { return m_cells.naturalWidth() > room(); }
  int lcdAlignment() const;
  void redraw();
  void redrawGuarded(const char* what);

  Face m_face;
  HiddenForm m_form;
  Timer* m_phase = nullptr;  // made when something first blinks or flashes: most readouts never do
  CLCD m_lcd;
  QString m_text;
  ReadoutCells m_cells;
  double m_value = std::numeric_limits<double>::quiet_NaN();
  int m_digitCount = 5;
  int m_mode = Dec;
  QColor m_foreground{255, 0, 0};
  QColor m_background{0, 0, 0};
  Qt::Alignment m_alignment = Qt::AlignRight;
  bool m_showUnlit = false;
  bool m_blinkColon = false;
  bool m_flashDigits = false;
  bool m_fitToWidth = false;
  bool m_phaseUnlit = false;  // colons unlit (blinking) or cells blank (flashing)
};

}  // namespace qv::qtw
