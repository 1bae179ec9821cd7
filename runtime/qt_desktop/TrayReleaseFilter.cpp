#include "runtime/qt_desktop/TrayReleaseFilter.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace qv {

bool TrayReleaseFilter::isTrayIconWindow(const QObject* object) {
  return object && object->isWidgetType() && object->inherits("QSystemTrayIconSys");
}

bool TrayReleaseFilter::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (m_replaying || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
                      type != QEvent::MouseButtonRelease))
    return false;
  if (!watched->isWidgetType() || !m_isIcon(watched)) return false;
  auto* mouse = static_cast<QMouseEvent*>(event);
  if (type != QEvent::MouseButtonRelease) {
    // A double click's second press is held back like the first.
    m_pressedOn = watched;
    m_button = mouse->button();
    return true;
  }
  const bool click = m_pressedOn == watched && mouse->button() == m_button &&
                     static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
  m_pressedOn = nullptr;
  m_button = Qt::NoButton;
  if (click) {
    QMouseEvent press(QEvent::MouseButtonPress, mouse->position(), mouse->scenePosition(), mouse->globalPosition(),
                      mouse->button(), mouse->buttons() | mouse->button(), mouse->modifiers(),
                      mouse->pointingDevice());
    m_replaying = true;
    QCoreApplication::sendEvent(watched, &press);  // may delete the icon's window
    m_replaying = false;
    return true;
  }
  return false;
}

}  // namespace qv
