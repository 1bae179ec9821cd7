#include "ItemOnShow.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace qv::quick {

ItemOnShow::ItemOnShow(QQuickItem& item, std::function<void(bool)> changed)
    : QObject(&item), m_item(item), m_changed(std::move(changed)) {
  connect(&item, &QQuickItem::visibleChanged, this, &ItemOnShow::check);
  connect(&item, &QQuickItem::windowChanged, this, [this](QQuickWindow* window) {
    follow(window);
    check();
  });
  follow(item.window());
  m_onShow = false;
  check();
}

void ItemOnShow::follow(QQuickWindow* window) {
  disconnect(m_windowVisibility);
  if (window) m_windowVisibility = connect(window, &QWindow::visibilityChanged, this, &ItemOnShow::check);
}

void ItemOnShow::check() {
  const QQuickWindow* window = m_item.window();
  const bool now = m_item.isVisible() && window && window->isVisible() &&
                   window->visibility() != QWindow::Minimized;
  if (now == m_onShow) return;
  m_onShow = now;
  if (m_changed) m_changed(now);
}

}  // namespace qv::quick
