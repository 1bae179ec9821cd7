#pragma once
// The widget of a label: its caption in the label's font and colours, aligned, with an optional flat
// border, drawn without antialiasing like the text on the drawing surfaces.
#include <QWidget>

#include "runtime/qt/ClickTracker.h"

namespace qv {

class Label;

class LabelWidget : public QWidget {
 public:
  LabelWidget(Label& label, QWidget* parent);
  void detach() { m_label = nullptr; }
  Label* label() const { return m_label; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // True when the label is hidden: the event is left for the widget below.
  bool passOn(QMouseEvent* event);

  Label* m_label;
  ClickTracker m_click;
};

}  // namespace qv
