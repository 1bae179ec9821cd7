#pragma once
// qv::PercentMeter: a 3D percent meter as an ordinary Qt widget, drawn by qv::C3D::PercentMeter (the
// same pixels as a meter on a form): a one-pixel sunken (or raised) ring, a bar of value percent of
// the inner width, solid or in blocks, and optionally the figure centred on it.
//
// A value outside 0 to 100 is clamped into it, with a qWarning, as every setter of the Qt widgets
// clamps; value() reads the clamped figure.
//
// Colours and text: the face and the figure start in the look's button face and text and follow the
// widget's palette (Button, ButtonText) once it changes, and its disabled group while disabled; the
// figure follows the widget's font once that changes. The bar is fillColor (the look's button
// shadow unless set), drawn in the palette's disabled Dark while disabled. Fixed by design: the
// one-pixel ring, in the look's bevel colours as the meter class draws it, and the direction: the
// bar grows from the left in a right-to-left layout too, so the figure on it stays readable.
#include <QColor>
#include <QWidget>
#include <memory>

#include <Quorvane/quorvane_export.h>

namespace qv {

class QUORVANE_EXPORT PercentMeter : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
  Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY fillColorChanged)
  Q_PROPERTY(bool showPercent READ showPercent WRITE setShowPercent NOTIFY showPercentChanged)
  Q_PROPERTY(bool solid READ solid WRITE setSolid NOTIFY solidChanged)
  Q_PROPERTY(bool raised READ raised WRITE setRaised NOTIFY raisedChanged)

 public:
  explicit PercentMeter(QWidget* parent = nullptr);
  ~PercentMeter() override;

  // 0 to 100.
  int value() const;
  QColor fillColor() const;
  void setFillColor(const QColor& color);
  bool showPercent() const;
  void setShowPercent(bool show);
  // A solid bar, or blocks of 13 pixels every 15 (the default).
  bool solid() const;
  void setSolid(bool solid);
  // A raised ring instead of a sunken one.
  bool raised() const;
  void setRaised(bool raised);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 public Q_SLOTS:
  void setValue(int value);

 Q_SIGNALS:
  void valueChanged(int value);
  void fillColorChanged(const QColor& color);
  void showPercentChanged(bool show);
  void solidChanged(bool solid);
  void raisedChanged(bool raised);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  struct Private;
  std::unique_ptr<Private> d;
};

}  // namespace qv
