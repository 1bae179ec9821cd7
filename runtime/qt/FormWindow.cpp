#include "runtime/qt/FormWindow.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QShortcut>

#include "runtime/qt/ClientPaint.h"
#include "runtime/qt/DialogFrame.h"
#include "runtime/qt/QtConvert.h"
#include "runtime/qt/QtImage.h"
#include "runtime/qt/QtFormView.h"
#include "runtime/forms/Form.h"

namespace qv {

FormWindow::FormWindow(QtFormView& view) : m_view(&view) {
  // The surface covers the client area; Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Shift+F10 opens the context menu from the keyboard, wherever the focus is in the window, as the
  // Menu key does (that one comes as a context-menu event of its own).
  auto* menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
  QObject::connect(menuKey, &QShortcut::activated, this, [this] {
    if (m_view) m_view->windowContextMenu();
  });
}

bool FormWindow::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::WindowActivate && m_view) m_view->windowActivated();
  return handled;
}

void FormWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (!m_view) {
    painter.fillRect(rect(), palette().window());
    return;
  }
  Form& form = m_view->form();
  const QImage image = imageOf(form.image());
  // One surface pixel per device-independent pixel, never smoothed.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const int frame = form.drawnFrameWidth();
  if (frame > 0) paintDialogFrame(painter, rect());
  const QRect client = rect().adjusted(frame, frame, -frame, -frame);
  paintImageInClient(painter, event->region(), client, image, toQColor(form.BackColor()));
  paintLines(painter, form, &form, client.topLeft());
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // The runtime decides: the form's Unload may cancel, and unloading closes the window.
  event->ignore();
  if (m_view) m_view->windowCloseRequested();
}

void FormWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || !m_view) return;
  if (isMinimized()) {
    m_view->windowMinimized();
  } else if (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized) {
    m_view->windowRestored();
  }
}

void FormWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (m_view) m_view->windowMoved(pos());
}

void FormWindow::mousePressEvent(QMouseEvent* event) {
  m_click.press(*event);
  event->accept();
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event) {
  // A frame the form draws itself is no part of the client area, so a click on it is no Click.
  const int frame = m_view ? m_view->form().drawnFrameWidth() : 0;
  const QRect client = rect().adjusted(frame, frame, -frame, -frame);
  const bool click = m_click.release(*event, client);
  event->accept();
  if (click && m_view) m_view->windowClicked();
}

void FormWindow::contextMenuEvent(QContextMenuEvent* event) {
  event->accept();
  if (m_view) m_view->windowContextMenu();
}

}  // namespace qv
