#pragma once
// qv::MessageBoard: a one-line dot-matrix message board as an ordinary Qt widget, drawn by
// qv::CElectronicDisplay (the same pixels as a board on a form). It shows its text still and centred,
// as a marquee, with one of 32 transitions, or flashing, paced by its interval, and emits finished()
// when a run ends while notifyWhenFinished is set.
//
//   auto* board = new qv::MessageBoard;
//   board->setEffect(qv::MessageBoard::Still);
//   board->setText("Hello");
//   connect(board, &qv::MessageBoard::finished, this, [] { ... });
//
// The board is 28 pixels high; its width is used in whole dot columns of 3 pixels.
#include <QColor>
#include <QString>
#include <QWidget>
#include <memory>

#include "runtime/pixels/Export.h"

namespace qv {

class QV_EXPORT MessageBoard : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString text READ text WRITE setText)
  Q_PROPERTY(QColor foregroundColor READ foregroundColor WRITE setForegroundColor)
  Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
  Q_PROPERTY(int effect READ effect WRITE setEffect)
  Q_PROPERTY(int interval READ interval WRITE setInterval)
  Q_PROPERTY(int scrollAmount READ scrollAmount WRITE setScrollAmount)
  Q_PROPERTY(bool showGrid READ showGrid WRITE setShowGrid)
  Q_PROPERTY(int flashCount READ flashCount WRITE setFlashCount)
  Q_PROPERTY(bool notifyWhenFinished READ notifyWhenFinished WRITE setNotifyWhenFinished)
  Q_PROPERTY(int notifyDelay READ notifyDelay WRITE setNotifyDelay)

 public:
  // The effect codes of the plain runs; the 32 transitions between them (2 to 33) are given by
  // number as the display class documents them.
  enum Effect { Marquee = 0, Still = 1, Flash = 34 };
  Q_ENUM(Effect)

  explicit MessageBoard(QWidget* parent = nullptr);
  ~MessageBoard() override;

  QString text() const;
  QColor foregroundColor() const;
  void setForegroundColor(const QColor& color);
  QColor backgroundColor() const;
  void setBackgroundColor(const QColor& color);
  int effect() const;
  void setEffect(int effect);
  // Milliseconds between steps of a run.
  int interval() const;
  void setInterval(int ms);
  // Dot columns a marquee moves per step (0 for one).
  int scrollAmount() const;
  void setScrollAmount(int columns);
  // The grid of unlit dots between the lit ones.
  bool showGrid() const;
  void setShowGrid(bool show);
  int flashCount() const;
  void setFlashCount(int count);
  bool notifyWhenFinished() const;
  void setNotifyWhenFinished(bool notify);
  // Seconds between the end of a run and finished().
  int notifyDelay() const;
  void setNotifyDelay(int seconds);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 public slots:
  void setText(const QString& text);
  // Starts the current run again from its beginning.
  void restart();
  // Holds the run for the given seconds, then it goes on.
  void pause(int seconds);
  // Stops every run at once.
  void stop();

 signals:
  // A run ended (after notifyDelay) while notifyWhenFinished is set.
  void finished();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Private;
  std::unique_ptr<Private> d;
};

}  // namespace qv
