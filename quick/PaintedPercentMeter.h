#pragma once
// qv::quick::PaintedPercentMeter: the 3D percent meter of qv::PercentMeter as a Qt Quick item, with
// its properties, signals and rules, drawing the same pixels. QML knows it as PercentMeter (with its
// accessible face); the bare item is PaintedPercentMeter.
//
// The face and the figure keep the look's colours and the meter's font (an item has no palette or
// font of the widget's kind); disabled, the face takes the application palette's disabled button
// colours and the bar its disabled Dark, as the widget does with the default palette. Its implicit
// size is the widget's size hint.
#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace qv::quick {

class PaintedPercentMeter : public QQuickPaintedItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(PaintedPercentMeter)
  Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
  Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY fillColorChanged)
  Q_PROPERTY(bool showPercent READ showPercent WRITE setShowPercent NOTIFY showPercentChanged)
  Q_PROPERTY(bool solid READ solid WRITE setSolid NOTIFY solidChanged)
  Q_PROPERTY(bool raised READ raised WRITE setRaised NOTIFY raisedChanged)

 public:
  explicit PaintedPercentMeter(QQuickItem* parent = nullptr);
  ~PaintedPercentMeter() override;

  int value() const;
  QColor fillColor() const;
  void setFillColor(const QColor& color);
  bool showPercent() const;
  void setShowPercent(bool show);
  bool solid() const;
  void setSolid(bool solid);
  bool raised() const;
  void setRaised(bool raised);

  void paint(QPainter* painter) override;

 public Q_SLOTS:
  void setValue(int value);

 Q_SIGNALS:
  void valueChanged(int value);
  void fillColorChanged(const QColor& color);
  void showPercentChanged(bool show);
  void solidChanged(bool solid);
  void raisedChanged(bool raised);

 protected:
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  struct Private;
  std::unique_ptr<Private> d;
};

}  // namespace qv::quick
