#pragma once
// The widget of a vertical scroll bar. It takes the focus, by Tab in the form's order or by a click,
// and answers the keys as the classic bar does: Up and Left step back, Down and Right step on, Page Up
// and Page Down page, Home and End go to the ends. A bar too short for a scroll box shows only its two
// arrow buttons, each half its length, drawn here whatever the style; a longer bar is the style's.
#include <QScrollBar>

namespace qv {

class ScrollBarWidget : public QScrollBar {
 public:
  explicit ScrollBarWidget(QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void paintButton(QPainter& painter, const QRect& rect, bool up, bool pressed) const;
};

}  // namespace qv
