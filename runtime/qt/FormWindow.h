#pragma once
// The top-level window of a shown form: it paints the form's surface and its line controls and passes
// the window system's close, activation, move, click and context-menu requests (the right button, the
// Menu key, Shift+F10) on to its view.
#include <QWidget>

#include "runtime/qt/ClickTracker.h"

namespace qv {

class QtFormView;

class FormWindow : public QWidget {
 public:
  explicit FormWindow(QtFormView& view);
  // The view is going away: from now on events reach nothing.
  void detach() { m_view = nullptr; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  QtFormView* m_view;
  ClickTracker m_click;
};

}  // namespace qv
