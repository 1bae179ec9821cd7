#pragma once
// qv::MessageBoard: a one-line dot-matrix message board as an ordinary Qt widget, drawn by
// qv::CElectronicDisplay (the same pixels as a board on a form). It shows its text still and centred,
// as a marquee, with one of 32 transitions, or flashing, paced by its interval, and emits finished()
// when a run ends while notifyWhenFinished is set.
//
//   auto* board = new qv::MessageBoard;   // a marquee, one dot column every 50 ms
//   board->setText("Hello");
//   connect(board, &qv::MessageBoard::finished, this, [] { ... });
//
// The board is 28 pixels high; its width is used in whole dot columns of 3 pixels.
//
// Setting the text it already shows restarts nothing; restart() starts a run over. A setter given a
// value outside its range clamps it into the range and says so with a qWarning; the getter then
// reads the clamped value. The ranges are given with each setter.
//
// Its colours are its own by design, white dots on black unless set: the board draws on a background
// of its own, as a sign does, so neither the palette nor the look changes them; its dot-matrix glyphs
// do not follow the font, and a right-to-left layout does not turn the marquee round.
#include <QColor>
#include <QString>
#include <QWidget>
#include <memory>

#include <Quorvane/quorvane_export.h>

namespace qv {

class QUORVANE_EXPORT MessageBoard : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
  Q_PROPERTY(QColor foregroundColor READ foregroundColor WRITE setForegroundColor NOTIFY foregroundColorChanged)
  Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
  Q_PROPERTY(Effect effect READ effect WRITE setEffect NOTIFY effectChanged)
  Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
  Q_PROPERTY(int scrollAmount READ scrollAmount WRITE setScrollAmount NOTIFY scrollAmountChanged)
  Q_PROPERTY(bool showGrid READ showGrid WRITE setShowGrid NOTIFY showGridChanged)
  Q_PROPERTY(int flashCount READ flashCount WRITE setFlashCount NOTIFY flashCountChanged)
  Q_PROPERTY(bool notifyWhenFinished READ notifyWhenFinished WRITE setNotifyWhenFinished NOTIFY
                 notifyWhenFinishedChanged)
  Q_PROPERTY(int notifyDelay READ notifyDelay WRITE setNotifyDelay NOTIFY notifyDelayChanged)

 public:
  // What a run does with the text, by the display class's codes: the marquee, the still text, eight
  // entries (the text slides in), eight exits (whatever the board shows slides out), eight wipes (the
  // text is uncovered in place), eight erasers (the board is blanked) and the flash.
  enum Effect : int {
    Marquee = 0,
    Still = 1,
    EnterFromUpperLeft = 2,
    EnterFromTop = 3,
    EnterFromUpperRight = 4,
    EnterFromRight = 5,
    EnterFromLowerRight = 6,
    EnterFromBottom = 7,
    EnterFromLowerLeft = 8,
    EnterFromLeft = 9,
    ExitToUpperLeft = 10,
    ExitUp = 11,
    ExitToUpperRight = 12,
    ExitRight = 13,
    ExitToLowerRight = 14,
    ExitDown = 15,
    ExitToLowerLeft = 16,
    ExitLeft = 17,
    WipeDown = 18,
    WipeLeftward = 19,
    WipeUp = 20,
    WipeRightward = 21,
    WipeToMiddleRow = 22,
    WipeToMiddle = 23,
    WipeFromMiddleRow = 24,
    WipeFromMiddle = 25,
    EraseDown = 26,
    EraseLeftward = 27,
    EraseUp = 28,
    EraseRightward = 29,
    EraseToMiddleRow = 30,
    EraseToMiddle = 31,
    EraseFromMiddleRow = 32,
    EraseFromMiddle = 33,
    Flash = 34
  };
  Q_ENUM(Effect)

  // The default interval between marquee steps, in milliseconds: a dot column, 3 pixels, every
  // 50 ms moves the text at 60 pixels (about three characters) a second, smooth and readable, for 20
  // repaints a second.
  static constexpr int defaultInterval = 50;

  explicit MessageBoard(QWidget* parent = nullptr);
  ~MessageBoard() override;

  QString text() const;
  QColor foregroundColor() const;
  void setForegroundColor(const QColor& color);
  QColor backgroundColor() const;
  void setBackgroundColor(const QColor& color);
  // Marquee to Flash; the exits and erasers start at once on what the board shows.
  Effect effect() const;
  void setEffect(Effect effect);
  // Milliseconds between marquee steps, 1 to 32767 (defaultInterval); the transitions and the flash
  // keep their own paces.
  int interval() const;
  void setInterval(int ms);
  // How far the marquee moves per step: 0, 1 or 2 for one, two or three dot columns, 3 for a whole
  // character.
  int scrollAmount() const;
  void setScrollAmount(int amount);
  // The grid of unlit dots between the lit ones.
  bool showGrid() const;
  void setShowGrid(bool show);
  // Lit phases of a flash run, 0 to 32767 (0 and 1 both light it once); every run counts from it.
  int flashCount() const;
  void setFlashCount(int count);
  bool notifyWhenFinished() const;
  void setNotifyWhenFinished(bool notify);
  // Seconds between the end of a run and finished(), 0 to 32.
  int notifyDelay() const;
  void setNotifyDelay(int seconds);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 public Q_SLOTS:
  // A different text starts a run of the current effect; the same text changes nothing.
  void setText(const QString& text);
  // Starts the current run again from its beginning.
  void restart();
  // Holds the run for the given seconds (0 or more), then it goes on.
  void pause(int seconds);
  // Stops every run at once.
  void stop();

 Q_SIGNALS:
  // A run ended (after notifyDelay) while notifyWhenFinished is set.
  void finished();
  void textChanged(const QString& text);
  void foregroundColorChanged(const QColor& color);
  void backgroundColorChanged(const QColor& color);
  void effectChanged(qv::MessageBoard::Effect effect);
  void intervalChanged(int ms);
  void scrollAmountChanged(int amount);
  void showGridChanged(bool show);
  void flashCountChanged(int count);
  void notifyWhenFinishedChanged(bool notify);
  void notifyDelayChanged(int seconds);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Private;
  std::unique_ptr<Private> d;
};

}  // namespace qv
