#pragma once
// qv::quick::PaintedLcdReadout: the seven-segment readout of qv::LcdReadout as a Qt Quick item, with
// its properties, enum, signals and rules, drawing the same pixels. QML knows it as LcdReadout (with
// its accessible face); the bare item is PaintedLcdReadout.
//
// Where the widget takes from QWidget, the item takes from Qt Quick: enabled is the item's, the
// layout direction is the application's, and the blink timer runs only while the item is on show
// (ItemOnShow). Its implicit size is the widget's size hint.
#include <QColor>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace qv::quick {

class PaintedLcdReadout : public QQuickPaintedItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(PaintedLcdReadout)
  Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
  Q_PROPERTY(double value READ value WRITE display NOTIFY valueChanged)
  Q_PROPERTY(int digitCount READ digitCount WRITE setDigitCount NOTIFY digitCountChanged)
  Q_PROPERTY(Mode mode READ mode WRITE setMode NOTIFY modeChanged)
  Q_PROPERTY(QColor foregroundColor READ foregroundColor WRITE setForegroundColor NOTIFY foregroundColorChanged)
  Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
  Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment NOTIFY alignmentChanged)
  Q_PROPERTY(bool showUnlitSegments READ showUnlitSegments WRITE setShowUnlitSegments NOTIFY showUnlitSegmentsChanged)
  Q_PROPERTY(bool blinkColon READ blinkColon WRITE setBlinkColon NOTIFY blinkColonChanged)
  Q_PROPERTY(bool flashDigits READ flashDigits WRITE setFlashDigits NOTIFY flashDigitsChanged)
  Q_PROPERTY(bool fitToWidth READ fitToWidth WRITE setFitToWidth NOTIFY fitToWidthChanged)

 public:
  enum Mode : int { Hex, Dec, Oct, Bin };
  Q_ENUM(Mode)

  explicit PaintedLcdReadout(QQuickItem* parent = nullptr);
  ~PaintedLcdReadout() override;

  QString text() const;
  double value() const;
  int digitCount() const;
  void setDigitCount(int count);
  Mode mode() const;
  void setMode(Mode mode);
  QColor foregroundColor() const;
  void setForegroundColor(const QColor& color);
  QColor backgroundColor() const;
  void setBackgroundColor(const QColor& color);
  Qt::Alignment alignment() const;
  void setAlignment(Qt::Alignment alignment);
  bool showUnlitSegments() const;
  void setShowUnlitSegments(bool show);
  bool blinkColon() const;
  void setBlinkColon(bool blink);
  bool flashDigits() const;
  void setFlashDigits(bool flash);
  bool fitToWidth() const;
  void setFitToWidth(bool fit);

  void paint(QPainter* painter) override;

 public Q_SLOTS:
  void setText(const QString& text);
  void display(const QString& text);
  void display(int number);
  void display(double number);

 Q_SIGNALS:
  void overflow();
  void textChanged(const QString& text);
  void valueChanged(double value);
  void digitCountChanged(int count);
  void modeChanged(qv::quick::PaintedLcdReadout::Mode mode);
  void foregroundColorChanged(const QColor& color);
  void backgroundColorChanged(const QColor& color);
  void alignmentChanged(Qt::Alignment alignment);
  void showUnlitSegmentsChanged(bool show);
  void blinkColonChanged(bool blink);
  void flashDigitsChanged(bool flash);
  void fitToWidthChanged(bool fit);

 protected:
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  struct Private;
  std::unique_ptr<Private> d;
};

}  // namespace qv::quick
