#include "FormWindow.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

#include "QtConvert.h"
#include "QtFormView.h"
#include "platform/Form.h"

namespace qv {

FormWindow::FormWindow(QtFormView& view) : m_view(&view) {
  // The surface covers the client area; Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

bool FormWindow::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::WindowActivate && m_view) m_view->windowActivated();
  return handled;
}

void FormWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!m_view) {
    painter.fillRect(rect(), palette().window());
    return;
  }
  Form& form = m_view->form();
  const QImage& image = form.image().image();
  // One surface pixel per device-independent pixel, never smoothed.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.fillRect(rect(), toQColor(form.BackColor()));
  if (!image.isNull()) painter.drawImage(QPoint(0, 0), image);
  paintLines(painter, form, &form, QPoint(0, 0));
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // The runtime decides: the form's Unload may cancel, and unloading closes the window.
  event->ignore();
  if (m_view) m_view->windowCloseRequested();
}

void FormWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (m_view) m_view->windowMoved(pos());
}

void FormWindow::mousePressEvent(QMouseEvent* event) {
  m_pressed = event->button() == Qt::LeftButton;
  event->accept();
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  m_pressed = false;
  event->accept();
  if (click && m_view) m_view->windowClicked();
}

void FormWindow::contextMenuEvent(QContextMenuEvent* event) {
  event->accept();
  if (m_view) m_view->windowContextMenu();
}

}  // namespace qv
