#pragma once
/// \class qv::LcdReadout LcdReadout.h <Quorvane/LcdReadout>
/// \brief A seven-segment LCD readout as an ordinary Qt widget, drawn by qv::CLCD (the same pixels
/// as the readout of a form), with the numeric face Qt programs know from a digit display.
///
/// \image html lcdreadout.png "A readout of 8 digits showing 1234567, and a clock"
///
/// \code
///   auto* counter = new qv::LcdReadout;
///   counter->setDigitCount(8);
///   counter->display(1234567);                // or display(3.25), display("12:34")
///   connect(counter, &qv::LcdReadout::overflow, ...);
///   layout->addWidget(counter);
/// \endcode
///
/// Cells. Digits (of any script), "-", " ", A, P and the letters b, C, d, E, F, o, r take a wide cell
/// of 14 x 25 pixels; ".", ":" and "," a narrow one of 5 x 25. The readout lays out room for
/// digitCount wide cells; its size hint is that room, whatever the content, so layouts do not move.
/// The picture is drawn at the largest whole factor that fits the widget (crisp on any screen scaled
/// by a whole factor), shrunk as a whole when even the natural size does not fit, and placed by the
/// alignment and centred vertically.
///
/// Overflow. A text wider than the room is still drawn whole, never cut: with fitToWidth its cells
/// narrow into the room (height kept), otherwise the whole picture widens and shrinks to fit. Either
/// way overflow() is emitted. NaN and infinities, and in hex, octal or binary mode a number that is
/// not a whole 64-bit value, show "Error" and emit overflow().
///
/// Bad values, by the rule of all three Qt widgets: a number outside its documented range
/// (digitCount, mode) is clamped to the nearest value in it with a qWarning, and the getter returns
/// the clamped value. A value with no nearest valid one is refused with a qWarning and the value in
/// force stays: an invalid colour, an alignment that names none or two of left, right and centre,
/// and a text with a character that has no cell (no other number or text is nearer to it).
///
/// Colours. foregroundColor (red by default) and backgroundColor (black) are the LCD's own and do
/// not follow the palette, by design: a readout looks the same in every style. The whole widget
/// shows backgroundColor. Disabled, the segments are drawn half-way between the two colours. The
/// alignment follows the layout direction (Qt::AlignAbsolute keeps it as given). There is no font.
///
/// Blinking and flashing run on the readout's own half-second timer, only while it is visible:
/// colons (blinkColon) or every cell (flashDigits) alternate between lit and unlit or blank.
#include <QColor>
#include <QString>
#include <QWidget>
#include <memory>

#include <Quorvane/quorvane_export.h>

namespace qv {

class QUORVANE_EXPORT LcdReadout : public QWidget {
  Q_OBJECT
  /// The text shown: as given to setText() or display(QString), or a number in the form display()
  /// chose for it.
  Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
  /// The number last displayed; NaN after a text that is not a number. Writing it displays it.
  Q_PROPERTY(double value READ value WRITE display NOTIFY valueChanged)
  /// How many wide cells the readout makes room for: 1 to 99 (clamped), 5 by default.
  Q_PROPERTY(int digitCount READ digitCount WRITE setDigitCount NOTIFY digitCountChanged)
  /// The base numbers are displayed in, Dec by default.
  Q_PROPERTY(Mode mode READ mode WRITE setMode NOTIFY modeChanged)
  /// The colour of lit segments, red by default; it does not follow the palette.
  Q_PROPERTY(QColor foregroundColor READ foregroundColor WRITE setForegroundColor NOTIFY foregroundColorChanged)
  /// The colour of the whole widget behind the segments, black by default.
  Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged)
  /// Where the picture sits across the widget: right by default, following the layout direction.
  Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment NOTIFY alignmentChanged)
  /// Whether unlit segments are drawn faintly, as on a real LCD.
  Q_PROPERTY(bool showUnlitSegments READ showUnlitSegments WRITE setShowUnlitSegments NOTIFY showUnlitSegmentsChanged)
  /// Whether colons blink on the readout's own half-second timer.
  Q_PROPERTY(bool blinkColon READ blinkColon WRITE setBlinkColon NOTIFY blinkColonChanged)
  /// Whether every cell flashes on the readout's own half-second timer.
  Q_PROPERTY(bool flashDigits READ flashDigits WRITE setFlashDigits NOTIFY flashDigitsChanged)
  /// How a text wider than digitCount cells is drawn: narrower cells (true) or a smaller picture.
  Q_PROPERTY(bool fitToWidth READ fitToWidth WRITE setFitToWidth NOTIFY fitToWidthChanged)

 public:
  /// The base numbers are shown in.
  enum Mode : int {
    Hex,  ///< Base 16, digits 0 to 9 and A to F (drawn A, b, C, d, E, F).
    Dec,  ///< Base 10, with a sign, a decimal point and an exponent where needed.
    Oct,  ///< Base 8.
    Bin   ///< Base 2.
  };
  Q_ENUM(Mode)

  /// An empty readout with room for five digits, red on black.
  explicit LcdReadout(QWidget* parent = nullptr);
  ~LcdReadout() override;

  /// The text as last given (by setText or a display call); a number is shown in the form display
  /// chose for it.
  QString text() const;
  /// The number last displayed; NaN after a text that is not a number.
  double value() const;
  ///@{
  /// How many wide cells the readout makes room for: 1 to 99 (clamped), 5 by default.
  int digitCount() const;
  void setDigitCount(int count);
  ///@}
  ///@{
  /// Dec by default (a code outside Hex to Bin is clamped); applies to the next display of a number.
  Mode mode() const;
  void setMode(Mode mode);
  ///@}
  ///@{
  /// The lit segments' colour: any valid colour (its alpha is ignored); an invalid one is refused.
  QColor foregroundColor() const;
  void setForegroundColor(const QColor& color);
  ///@}
  ///@{
  /// The background's colour: any valid colour (its alpha is ignored).
  QColor backgroundColor() const;
  void setBackgroundColor(const QColor& color);
  ///@}
  ///@{
  /// Qt::AlignLeft, Qt::AlignRight (the default) or Qt::AlignHCenter, with or without
  /// Qt::AlignAbsolute; the vertical part is ignored (the picture is centred vertically).
  Qt::Alignment alignment() const;
  void setAlignment(Qt::Alignment alignment);
  ///@}
  ///@{
  /// Whether unlit segments show faintly; off by default.
  bool showUnlitSegments() const;
  void setShowUnlitSegments(bool show);
  ///@}
  ///@{
  /// Whether colons blink, half a second lit and half unlit, while the readout is visible.
  bool blinkColon() const;
  void setBlinkColon(bool blink);
  ///@}
  ///@{
  /// Whether every cell flashes, half a second lit and half blank, while the readout is visible.
  bool flashDigits() const;
  void setFlashDigits(bool flash);
  ///@}
  ///@{
  /// How a text wider than digitCount cells is drawn: narrower cells (true) or a smaller picture.
  bool fitToWidth() const;
  void setFitToWidth(bool fit);
  ///@}

  /// The room for digitCount wide cells at the natural height of 25 pixels.
  QSize sizeHint() const override;
  /// The same room: a readout is never laid out smaller than its digits' natural size.
  QSize minimumSizeHint() const override;

 public Q_SLOTS:
  /// Shows a text; one with a character that has no cell is refused.
  void setText(const QString& text);
  /// The same as setText; a number in the text keeps its value (an exponent "e+06" is shown "E6").
  void display(const QString& text);
  /// An integer in the current mode's base.
  void display(int number);
  /// In decimal, the most significant digits (up to digitCount) whose form fits the room, in
  /// exponent form ("1E21", "1E-7") where 'g' formatting gives one; in the other bases a whole
  /// number in that base.
  void display(double number);

 Q_SIGNALS:
  /// The text, or number, just given is wider than digitCount cells, or cannot be shown as a number.
  void overflow();
  /// The text shown changed (a display call that shows the same text again does not emit it).
  void textChanged(const QString& text);
  /// The number displayed changed.
  void valueChanged(double value);
  /// digitCount changed.
  void digitCountChanged(int count);
  /// mode changed.
  void modeChanged(qv::LcdReadout::Mode mode);
  /// foregroundColor changed.
  void foregroundColorChanged(const QColor& color);
  /// backgroundColor changed.
  void backgroundColorChanged(const QColor& color);
  /// alignment changed.
  void alignmentChanged(Qt::Alignment alignment);
  /// showUnlitSegments changed.
  void showUnlitSegmentsChanged(bool show);
  /// blinkColon changed.
  void blinkColonChanged(bool blink);
  /// flashDigits changed.
  void flashDigitsChanged(bool flash);
  /// fitToWidth changed.
  void fitToWidthChanged(bool fit);

 protected:
  /// Draws the readout's picture, scaled and placed as described above.
  void paintEvent(QPaintEvent* event) override;
  /// Follows the enabled state and the layout direction.
  void changeEvent(QEvent* event) override;
  /// Starts the blink timer when blinking or flashing is on.
  void showEvent(QShowEvent* event) override;
  /// Stops the blink timer: a hidden readout costs nothing.
  void hideEvent(QHideEvent* event) override;

 private:
  struct Private;
  std::unique_ptr<Private> d;
};

}  // namespace qv
