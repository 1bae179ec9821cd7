#pragma once
// qv::quick::PaintedMessageBoard: the dot-matrix board of qv::MessageBoard as a Qt Quick item, with
// its properties, effects, signals and rules, drawing the same pixels. QML knows it as MessageBoard
// (with its accessible face); the bare item is PaintedMessageBoard.
//
// While the item is not on show (ItemOnShow) the board's timers sleep: nothing runs, and a run goes
// on where its schedule stands when the item shows again. Its implicit size is the widget's size
// hint.
#include <QColor>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace qv::quick {

class PaintedMessageBoard : public QQuickPaintedItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(PaintedMessageBoard)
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
  // The display class's codes, as qv::MessageBoard names them.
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

  explicit PaintedMessageBoard(QQuickItem* parent = nullptr);
  ~PaintedMessageBoard() override;

  QString text() const;
  QColor foregroundColor() const;
  void setForegroundColor(const QColor& color);
  QColor backgroundColor() const;
  void setBackgroundColor(const QColor& color);
  Effect effect() const;
  void setEffect(Effect effect);
  int interval() const;
  void setInterval(int ms);
  int scrollAmount() const;
  void setScrollAmount(int amount);
  bool showGrid() const;
  void setShowGrid(bool show);
  int flashCount() const;
  void setFlashCount(int count);
  bool notifyWhenFinished() const;
  void setNotifyWhenFinished(bool notify);
  int notifyDelay() const;
  void setNotifyDelay(int seconds);

  void paint(QPainter* painter) override;

 public Q_SLOTS:
  void setText(const QString& text);
  void restart();
  void pause(int seconds);
  void stop();

 Q_SIGNALS:
  void finished();
  void textChanged(const QString& text);
  void foregroundColorChanged(const QColor& color);
  void backgroundColorChanged(const QColor& color);
  void effectChanged(qv::quick::PaintedMessageBoard::Effect effect);
  void intervalChanged(int ms);
  void scrollAmountChanged(int amount);
  void showGridChanged(bool show);
  void flashCountChanged(int count);
  void notifyWhenFinishedChanged(bool notify);
  void notifyDelayChanged(int seconds);

 protected:
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  struct Private;
  std::unique_ptr<Private> d;
};

}  // namespace qv::quick
