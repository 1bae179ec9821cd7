#pragma once
/// \class qv::MessageBoard MessageBoard.h <Quorvane/MessageBoard>
/// \brief A one-line dot-matrix message board as an ordinary Qt widget, drawn by
/// qv::CElectronicDisplay (the same pixels as a board on a form). It shows its text still and centred,
/// as a marquee, with one of 32 transitions, or flashing, paced by its interval, and emits finished()
/// when a run ends while notifyWhenFinished is set.
///
/// \image html messageboard.png "A still board with the grid of unlit dots, and one without it"
///
/// \code
///   auto* board = new qv::MessageBoard;   // a marquee, one dot column every 50 ms
///   board->setText("Hello");
///   connect(board, &qv::MessageBoard::finished, this, [] { ... });
/// \endcode
///
/// The board is 28 pixels high; its width is used in whole dot columns of 3 pixels.
///
/// Setting the text it already shows restarts nothing; restart() starts a run over.
///
/// Bad values, by the rule of all three Qt widgets: a number outside its range (given with each
/// setter; an effect code outside Marquee to Flash, a negative pause too) is clamped to the nearest
/// value in it with a qWarning, and the getter returns the clamped value. An invalid colour has no
/// nearest valid one: it is refused with a qWarning and the colour in force stays. Every text is
/// taken; a character outside the board's code page shows as "?", as the display class draws it.
///
/// Its colours are its own by design, white dots on black unless set: the board draws on a background
/// of its own, as a sign does, so neither the palette nor the look changes them; its dot-matrix glyphs
/// do not follow the font, and a right-to-left layout does not turn the marquee round. Disabled, it
/// goes on running with every dot half-way to the background colour, as a disabled control greys.
#include <QColor>
#include <QString>
#include <QWidget>
#include <memory>

#include <Quorvane/quorvane_export.h>

namespace qv {

class QUORVANE_EXPORT MessageBoard : public QWidget {
  Q_OBJECT
  /// The text the board shows; a different one starts a run of the current effect.
  Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
  /// The colour of lit dots, white unless set.
  Q_PROPERTY(QColor foregroundColor READ foregroundColor WRITE setForegroundColor NOTIFY foregroundColorChanged)
  /// The colour behind the dots, black unless set.
  Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
  /// What a run does with the text: Marquee by default; set by name too
  /// (`setProperty("effect", "Flash")`).
  Q_PROPERTY(Effect effect READ effect WRITE setEffect NOTIFY effectChanged)
  /// Milliseconds between marquee steps, 1 to 32767, defaultInterval unless set.
  Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
  /// How far the marquee moves per step, 0 to 3 (see setScrollAmount()).
  Q_PROPERTY(int scrollAmount READ scrollAmount WRITE setScrollAmount NOTIFY scrollAmountChanged)
  /// Whether the grid of unlit dots shows between the lit ones; on by default.
  Q_PROPERTY(bool showGrid READ showGrid WRITE setShowGrid NOTIFY showGridChanged)
  /// Lit phases of a flash run, 0 to 32767.
  Q_PROPERTY(int flashCount READ flashCount WRITE setFlashCount NOTIFY flashCountChanged)
  /// Whether finished() is emitted when a run ends.
  Q_PROPERTY(bool notifyWhenFinished READ notifyWhenFinished WRITE setNotifyWhenFinished NOTIFY
                 notifyWhenFinishedChanged)
  /// Seconds between the end of a run and finished(), 0 to 32.
  Q_PROPERTY(int notifyDelay READ notifyDelay WRITE setNotifyDelay NOTIFY notifyDelayChanged)

 public:
  /// What a run does with the text, by the display class's codes: the marquee, the still text, eight
  /// entries (the text slides in), eight exits (whatever the board shows slides out), eight wipes (the
  /// text is uncovered in place), eight erasers (the board is blanked) and the flash. Each name says
  /// the direction of its movement.
  enum Effect : int {
    Marquee = 0,  ///< The text scrolls across the board, one step every interval.
    Still = 1,    ///< The text stands still, centred.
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
    Flash = 34  ///< The text flashes, lit flashCount times.
  };
  Q_ENUM(Effect)

  /// The default interval between marquee steps, in milliseconds: a dot column, 3 pixels, every
  /// 50 ms moves the text at 60 pixels (about three characters) a second, smooth and readable, for 20
  /// repaints a second.
  static constexpr int defaultInterval = 50;

  /// An empty board: a marquee of white dots on black over the grid of unlit ones, one step every
  /// defaultInterval.
  explicit MessageBoard(QWidget* parent = nullptr);
  ~MessageBoard() override;

  /// The text the board shows, or last started a run with.
  QString text() const;
  ///@{
  /// The lit dots' colour.
  QColor foregroundColor() const;
  void setForegroundColor(const QColor& color);
  ///@}
  ///@{
  /// The colour behind the dots.
  QColor backgroundColor() const;
  void setBackgroundColor(const QColor& color);
  ///@}
  ///@{
  /// Marquee to Flash; the exits and erasers start at once on what the board shows.
  Effect effect() const;
  void setEffect(Effect effect);
  ///@}
  ///@{
  /// Milliseconds between marquee steps, 1 to 32767 (defaultInterval); the transitions and the flash
  /// keep their own paces.
  int interval() const;
  void setInterval(int ms);
  ///@}
  ///@{
  /// How far the marquee moves per step: 0, 1 or 2 for one, two or three dot columns, 3 for a whole
  /// character.
  int scrollAmount() const;
  void setScrollAmount(int amount);
  ///@}
  ///@{
  /// The grid of unlit dots between the lit ones.
  bool showGrid() const;
  void setShowGrid(bool show);
  ///@}
  ///@{
  /// Lit phases of a flash run, 0 to 32767 (0 and 1 both light it once); every run counts from it.
  int flashCount() const;
  void setFlashCount(int count);
  ///@}
  ///@{
  /// Whether finished() is emitted when a run ends.
  bool notifyWhenFinished() const;
  void setNotifyWhenFinished(bool notify);
  ///@}
  ///@{
  /// Seconds between the end of a run and finished(), 0 to 32.
  int notifyDelay() const;
  void setNotifyDelay(int seconds);
  ///@}

  /// 60 dot columns (180 pixels) wide and 28 pixels high.
  QSize sizeHint() const override;
  /// One dot column wide and 28 pixels high.
  QSize minimumSizeHint() const override;

 public Q_SLOTS:
  /// A different text starts a run of the current effect; the same text changes nothing.
  void setText(const QString& text);
  /// Starts the current run again from its beginning.
  void restart();
  /// Holds the run for the given seconds (0 or more), then it goes on.
  void pause(int seconds);
  /// Stops every run at once.
  void stop();

 Q_SIGNALS:
  /// A run ended (after notifyDelay) while notifyWhenFinished is set.
  void finished();
  /// The text changed.
  void textChanged(const QString& text);
  /// foregroundColor changed.
  void foregroundColorChanged(const QColor& color);
  /// backgroundColor changed.
  void backgroundColorChanged(const QColor& color);
  /// effect changed.
  void effectChanged(qv::MessageBoard::Effect effect);
  /// interval changed.
  void intervalChanged(int ms);
  /// scrollAmount changed.
  void scrollAmountChanged(int amount);
  /// showGrid changed.
  void showGridChanged(bool show);
  /// flashCount changed.
  void flashCountChanged(int count);
  /// notifyWhenFinished changed.
  void notifyWhenFinishedChanged(bool notify);
  /// notifyDelay changed.
  void notifyDelayChanged(int seconds);

 protected:
  /// Draws the board's picture.
  void paintEvent(QPaintEvent* event) override;
  /// Fits the board to the new width, in whole dot columns.
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Private;
  std::unique_ptr<Private> d;
};

}  // namespace qv
