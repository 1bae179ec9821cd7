#pragma once
// qv::LcdReadout: a seven-segment LCD readout as an ordinary Qt widget, drawn by qv::CLCD (the same
// pixels as the readout of a form). Its cells fill the widget's height; the text is laid out by the
// alignment, and with fitToWidth narrower cells are used where the text would not fit.
//
//   auto* clock = new qv::LcdReadout;
//   clock->setForegroundColor(Qt::green);
//   clock->setText("12:34:56 PM");
//   layout->addWidget(clock);
//
// Digits, "-", " ", "A" and "P" take a wide cell, ".", ":" and "," a narrow one; other characters
// are skipped. Blinking and flashing advance one phase with each text set.
#include <QColor>
#include <QString>
#include <QWidget>
#include <memory>

#include "runtime/pixels/Export.h"

namespace qv {

class QV_EXPORT LcdReadout : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString text READ text WRITE setText)
  Q_PROPERTY(QColor foregroundColor READ foregroundColor WRITE setForegroundColor)
  Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
  Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)
  Q_PROPERTY(bool showUnlitSegments READ showUnlitSegments WRITE setShowUnlitSegments)
  Q_PROPERTY(bool blinkColon READ blinkColon WRITE setBlinkColon)
  Q_PROPERTY(bool flashDigits READ flashDigits WRITE setFlashDigits)
  Q_PROPERTY(bool fitToWidth READ fitToWidth WRITE setFitToWidth)

 public:
  explicit LcdReadout(QWidget* parent = nullptr);
  ~LcdReadout() override;

  QString text() const;
  QColor foregroundColor() const;
  void setForegroundColor(const QColor& color);
  QColor backgroundColor() const;
  void setBackgroundColor(const QColor& color);
  // Qt::AlignLeft, Qt::AlignRight (the default) or Qt::AlignHCenter; the vertical part is ignored.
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

  // The text's cells at the natural height of 25 pixels.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 public slots:
  void setText(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Private;
  std::unique_ptr<Private> d;
};

}  // namespace qv
