#pragma once
// qv::PercentMeter: a 3D percent meter as an ordinary Qt widget, drawn by qv::C3D::PercentMeter (the
// same pixels as a meter on a form): a one-pixel sunken (or raised) ring, a bar of value percent of
// the inner width, solid or in blocks, and optionally the figure centred on it.
#include <QColor>
#include <QWidget>
#include <memory>

#include "runtime/pixels/Export.h"

namespace qv {

class QV_EXPORT PercentMeter : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
  Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor)
  Q_PROPERTY(bool showPercent READ showPercent WRITE setShowPercent)
  Q_PROPERTY(bool solid READ solid WRITE setSolid)
  Q_PROPERTY(bool raised READ raised WRITE setRaised)

 public:
  explicit PercentMeter(QWidget* parent = nullptr);
  ~PercentMeter() override;

  // 0 to 100; other values are clamped.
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

 public slots:
  void setValue(int value);

 signals:
  void valueChanged(int value);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Private;
  std::unique_ptr<Private> d;
};

}  // namespace qv
