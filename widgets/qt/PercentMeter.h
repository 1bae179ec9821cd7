#pragma once
/// \class qv::PercentMeter PercentMeter.h <Quorvane/PercentMeter>
/// \brief A 3D percent meter as an ordinary Qt widget, drawn by qv::C3D::PercentMeter (the same
/// pixels as a meter on a form): a one-pixel sunken (or raised) ring, a bar of value percent of the
/// inner width, solid or in blocks, and optionally the figure centred on it.
///
/// \image html percentmeter.png "Meters at 40 % in blocks, and at 75 % solid with the figure"
///
/// \code
///   auto* meter = new qv::PercentMeter;
///   meter->setShowPercent(true);
///   meter->setValue(40);
///   layout->addWidget(meter);
/// \endcode
///
/// Bad values, by the rule of all three Qt widgets: a value outside 0 to 100 is clamped to the
/// nearest end with a qWarning, and value() reads the clamped figure; an invalid fillColor has no
/// nearest valid one, so it is refused with a qWarning and the colour in force stays.
///
/// Colours and text: the face and the figure start in the look's button face and text and follow the
/// widget's palette (Button, ButtonText) once it changes, and its disabled group while disabled; the
/// figure follows the widget's font once that changes. The bar is fillColor (the look's button
/// shadow unless set), drawn in the palette's disabled Dark while disabled. Fixed by design: the
/// one-pixel ring, in the look's bevel colours as the meter class draws it, and the direction: the
/// bar grows from the left in a right-to-left layout too, so the figure on it stays readable.
#include <QColor>
#include <QWidget>
#include <memory>

#include <Quorvane/quorvane_export.h>

namespace qv {

class QUORVANE_EXPORT PercentMeter : public QWidget {
  Q_OBJECT
  /// The percent the bar shows, 0 to 100.
  Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
  /// The bar's colour, the look's button shadow unless set.
  Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY fillColorChanged)
  /// Whether the figure ("40%") is drawn centred on the meter.
  Q_PROPERTY(bool showPercent READ showPercent WRITE setShowPercent NOTIFY showPercentChanged)
  /// A solid bar (true, the default) or blocks (false).
  Q_PROPERTY(bool solid READ solid WRITE setSolid NOTIFY solidChanged)
  /// A raised ring (true) or a sunken one (false, the default).
  Q_PROPERTY(bool raised READ raised WRITE setRaised NOTIFY raisedChanged)

 public:
  /// A sunken meter at 0 %, a solid bar, without the figure.
  explicit PercentMeter(QWidget* parent = nullptr);
  ~PercentMeter() override;

  /// The percent shown, 0 to 100.
  int value() const;
  ///@{
  /// The bar's colour: any valid colour.
  QColor fillColor() const;
  void setFillColor(const QColor& color);
  ///@}
  ///@{
  /// Whether the figure is drawn centred on the meter.
  bool showPercent() const;
  void setShowPercent(bool show);
  ///@}
  ///@{
  /// A solid bar (the default), or blocks of 13 pixels every 15.
  bool solid() const;
  void setSolid(bool solid);
  ///@}
  ///@{
  /// A raised ring instead of a sunken one.
  bool raised() const;
  void setRaised(bool raised);
  ///@}

  /// 150 x 20 pixels.
  QSize sizeHint() const override;
  /// 20 x 8 pixels.
  QSize minimumSizeHint() const override;

 public Q_SLOTS:
  /// Shows value percent; a value outside 0 to 100 is clamped into it, with a qWarning.
  void setValue(int value);

 Q_SIGNALS:
  /// value changed.
  void valueChanged(int value);
  /// fillColor changed.
  void fillColorChanged(const QColor& color);
  /// showPercent changed.
  void showPercentChanged(bool show);
  /// solid changed.
  void solidChanged(bool solid);
  /// raised changed.
  void raisedChanged(bool raised);

 protected:
  /// Draws the meter's picture.
  void paintEvent(QPaintEvent* event) override;
  /// Draws the meter again at the new size.
  void resizeEvent(QResizeEvent* event) override;
  /// Follows the palette, the font and the enabled state.
  void changeEvent(QEvent* event) override;

 private:
  struct Private;
  std::unique_ptr<Private> d;
};

}  // namespace qv
