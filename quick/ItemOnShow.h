#pragma once
// Whether a Qt Quick item is on show: visible itself (with its ancestors) and in a window that is
// shown and not minimised. The items run their timers only while it holds, so a hidden item costs
// nothing. Internal to the module.
#include <QMetaObject>
#include <QObject>
#include <functional>

class QQuickItem;
class QQuickWindow;

namespace qv::quick {

class ItemOnShow : public QObject {
 public:
  // changed is called with the new state each time it turns, not before the first turn.
  ItemOnShow(QQuickItem& item, std::function<void(bool)> changed);

  bool onShow() const { return m_onShow; }

 private:
  void follow(QQuickWindow* window);
  void check();

  QQuickItem& m_item;
  std::function<void(bool)> m_changed;
  QMetaObject::Connection m_windowVisibility;
  bool m_onShow = false;
};

}  // namespace qv::quick
