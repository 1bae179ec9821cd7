#pragma once
// Qt's own notification-area icon on an XEmbed tray reports a click when the button goes down; the
// icon must act when it comes up, and a press alone must change nothing. This filter holds back the
// press on that icon and hands it on when the same button is released over the icon, so that Qt's
// report (and its context menu) follow the release. StatusNotifier hosts report activations
// themselves and never reach it.
#include <QObject>
#include <Qt>
#include <functional>

namespace qv {

class TrayReleaseFilter : public QObject {
 public:
  // isIcon tells the icon's window apart; by default that is Qt's embedded tray icon window.
  explicit TrayReleaseFilter(QObject* parent, std::function<bool(const QObject*)> isIcon = isTrayIconWindow)
      : QObject(parent), m_isIcon(std::move(isIcon)) {}

  static bool isTrayIconWindow(const QObject* object);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<bool(const QObject*)> m_isIcon;
  const QObject* m_pressedOn = nullptr;
  Qt::MouseButton m_button = Qt::NoButton;
  bool m_replaying = false;
};

}  // namespace qv
