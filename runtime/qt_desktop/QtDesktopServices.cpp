#include "runtime/qt_desktop/QtDesktopServices.h"

#include <QApplication>
#include <QDBusConnection>
#include <QPixmap>
#include <QSocketNotifier>
#include <QSystemTrayIcon>
#include <QTimer>

#include "runtime/pixels/Picture.h"
#include "runtime/qt/DrawnIconEngine.h"
#include "runtime/qt/QtImage.h"
#include "runtime/qt/RuntimeCall.h"
#include "runtime/qt_desktop/BusStart.h"
#include "runtime/qt_desktop/OomdSignal.h"
#include "runtime/qt_desktop/QtNotifications.h"
#include "runtime/qt_desktop/StatusNotifierItem.h"
#include "runtime/qt_desktop/TrayReleaseFilter.h"
#include "runtime/qt_desktop/TrayWatch.h"

namespace qv {

namespace {
// How long a notification area has to answer: the bus about the area, the area about an icon.
constexpr int kTrayAnswerMs = 5000;

// The sizes a notification area asks of an icon most; it scales the nearest for any other.
constexpr int kIconSizes[] = {16, 22, 24, 32};

// Each icon's item has a path of its own on the program's connection.
QString itemPath(uint32_t id) { return QStringLiteral("/StatusNotifierItem/%1").arg(id); }

// The icon's pictures for a StatusNotifier host: a drawn face at each size, or the program's picture.
std::vector<QImage> itemPictures(const std::function<Surface(int)>& draw) {
  std::vector<QImage> pictures;
  for (int size : kIconSizes) pictures.push_back(imageOf(draw(size)).copy());
  return pictures;
}
}  // namespace

QtDesktopServices::QtDesktopServices() {
  m_trayRelease = new TrayReleaseFilter(this);
  // The bus is reached off this thread; until then there is no area and no notice service. A bus
  // that never answers leaves the program with neither, but not waiting for them.
  QTimer::singleShot(kTrayAnswerMs, this, [this] {
    if (trayKnown()) return;
    m_trayGaveUp = true;
    trayChanged();
  });
  BusStart::begin();
  if (BusStart::instance().done())
    busReached();
  else
    connect(&BusStart::instance(), &BusStart::finished, this, [this] { busReached(); });
}

QtDesktopServices::~QtDesktopServices() {
  // Forms that outlive the services must not reach a destroyed tray.
  uninstall(setNotificationArea, *this);
  uninstall(setDesktopNotices, *this);
  uninstall(setSystemWatches, *this);
  for (auto& [id, tray] : m_trays) {
    delete tray.icon;
    delete tray.item;
  }
}

void QtDesktopServices::busReached() {
  if (m_trayWatch) return;
  m_trayWatch = std::make_unique<TrayWatch>([this] { trayWatchChanged(); }, QDBusConnection::sessionBus());
  m_notifications = std::make_unique<QtNotifications>();
  // What is known of the X11 area counts from now; a watch that asks the bus tells when it knows.
  if (m_trayWatch->settled()) trayChanged();
}

void QtDesktopServices::trayWatchChanged() {
  // A watcher that took the place of another knows nothing of the icons yet.
  for (auto& [id, tray] : m_trays) {
    if (!tray.item || tray.watcher == m_trayWatch->watcherGeneration()) continue;
    tray.watcher = m_trayWatch->watcherGeneration();
    if (m_trayWatch->statusNotifierWatcher()) tray.item->registerAgain();
  }
  trayChanged();
}

bool QtDesktopServices::trayAvailable() {
  if (!m_trayWatch) return false;  // the bus is still being reached
  // Icons go to a StatusNotifier host wherever its watcher is on the bus, as Qt's would.
  if (m_trayWatch->statusNotifierWatcher()) return m_trayWatch->statusNotifierHost();
  return m_trayWatch->xembedArea() && !BusStart::instance().qtTrayOverDBus();
}

bool QtDesktopServices::trayKnown() { return m_trayGaveUp || (m_trayWatch && m_trayWatch->settled()); }

// Until the host knows, it tells when it does.
bool QtDesktopServices::trayChangesReported() { return !trayKnown() || (m_trayWatch && m_trayWatch->reportsChanges()); }

TrayPlacement QtDesktopServices::trayPlacement(uint32_t id) {
  auto it = m_trays.find(id);
  if (it == m_trays.end()) return TrayPlacement::Refused;
  if (!it->second.item) return TrayPlacement::Shown;  // an XEmbed area takes an icon without a word
  switch (it->second.item->placement()) {
    case StatusNotifierItem::Placement::Shown: return TrayPlacement::Shown;
    case StatusNotifierItem::Placement::Pending: return TrayPlacement::Pending;
    default: return TrayPlacement::Refused;
  }
}

int32_t QtDesktopServices::trayMessage(int reason) {
  switch (static_cast<QSystemTrayIcon::ActivationReason>(reason)) {
    case QSystemTrayIcon::Trigger: return WM_LBUTTONUP;
    case QSystemTrayIcon::Context:
    case QSystemTrayIcon::MiddleClick: return WM_RBUTTONUP;
    case QSystemTrayIcon::DoubleClick: return WM_LBUTTONDBLCLK;
    default: return 0;
  }
}

QIcon QtDesktopServices::trayQIcon(const Picture& icon, const QImage& picture) {
  // Qt keeps the scaled copies of an icon's picture in its pixmap cache under the QIcon they came
  // from: the same picture keeps its QIcon, or each new icon would leave another set there. Each size
  // the area asks for is drawn, not scaled.
  if (picture != m_trayPicture || m_trayQIcon.isNull()) {
    m_trayPicture = picture;
    m_trayQIcon = iconOf(icon);
  }
  return m_trayQIcon;
}

void QtDesktopServices::sendTrayMessage(uint32_t id, int32_t message) {
  auto it = m_trays.find(id);
  if (!message || it == m_trays.end() || !it->second.onMessage) return;
  // A copy: the handler may remove this very icon.
  const std::function<void(int32_t)> onMessage = it->second.onMessage;
  RuntimeCall::run([&] { onMessage(message); });
}

void QtDesktopServices::trayAdd(uint32_t id, const Picture& icon, const std::string& tip,
                     std::function<void(int32_t message)> onMessage) {
  const bool overDBus = m_trayWatch && m_trayWatch->statusNotifierWatcher();
  const QImage picture = imageOf(icon.image()).copy();
  const QString text = QString::fromStdString(tip);
  // An icon already there of the right kind takes the new face and tip in place, keeping its place.
  auto it = m_trays.find(id);
  if (it != m_trays.end() && (it->second.item != nullptr) == overDBus) {
    it->second.onMessage = std::move(onMessage);
    if (StatusNotifierItem* item = it->second.item) {
      item->setPictures(itemPictures([&icon](int side) { return icon.imageAt(side); }));
      item->setToolTip(text);
      // Added again after a refusal, the icon asks again.
      if (item->placement() == StatusNotifierItem::Placement::Refused) item->registerAgain();
    } else {
      it->second.icon->setIcon(trayQIcon(icon, picture));
      if (it->second.icon->toolTip() != text) it->second.icon->setToolTip(text);
    }
    return;
  }
  trayRemove(id);
  Tray tray;
  tray.onMessage = std::move(onMessage);
  if (overDBus) {
    // The area's menu, where it opens one instead of passing the click on, offers what the two clicks do,
    // and the Memory Details window.
    auto clicked = [this, id](StatusNotifierItem::Click click) {
      using Click = StatusNotifierItem::Click;
      sendTrayMessage(id, click == Click::Primary ? WM_LBUTTONUP : click == Click::Secondary ? WM_RBUTTONUP : TrayMenuCommand);
    };
    tray.item = new StatusNotifierItem(QDBusConnection::sessionBus(), itemPath(id), QStringLiteral("quorvane"),
                                       {QStringLiteral("Restore"), QStringLiteral("Show Load Meter"),
                                        QStringLiteral("Memory Details")},
                                       clicked,
                                       [this](bool) { trayChanged(); }, kTrayAnswerMs);
    tray.item->setPictures(itemPictures([&icon](int side) { return icon.imageAt(side); }));
    tray.item->setToolTip(text);
    tray.watcher = m_trayWatch->watcherGeneration();
  } else {
    // Qt's tray icon asks the bus once, at the first one made, whether to go over D-Bus.
    BusStart::instance().wait();
    tray.icon = new QSystemTrayIcon(trayQIcon(icon, picture));
    tray.icon->setToolTip(text);
    connect(tray.icon, &QSystemTrayIcon::activated, this,
            [this, id](QSystemTrayIcon::ActivationReason reason) { sendTrayMessage(id, trayMessage(reason)); });
  }
  if (m_trays.empty()) qApp->installEventFilter(m_trayRelease);
  QSystemTrayIcon* shown = tray.icon;
  m_trays[id] = std::move(tray);
  if (shown) shown->show();
}

void QtDesktopServices::trayRemove(uint32_t id) {
  auto it = m_trays.find(id);
  if (it == m_trays.end()) return;
  const Tray tray = it->second;
  m_trays.erase(it);
  if (m_trays.empty()) qApp->removeEventFilter(m_trayRelease);
  if (tray.icon) {
    tray.icon->hide();
    tray.icon->disconnect(this);
  }
  RuntimeCall::dispose(tray.icon);
  RuntimeCall::dispose(tray.item);
}

void QtDesktopServices::trayUpdate(uint32_t id, std::function<Surface(int size)> draw, const std::string& tip) {
  auto it = m_trays.find(id);
  if (it == m_trays.end()) return;
  const QString text = QString::fromStdString(tip);
  if (StatusNotifierItem* item = it->second.item) {
    if (draw) item->setPictures(itemPictures(draw));
    item->setToolTip(text);
    return;
  }
  QSystemTrayIcon* tray = it->second.icon;
  if (draw) tray->setIcon(QIcon(new DrawnIconEngine(std::move(draw))));
  if (tray->toolTip() != text) tray->setToolTip(text);
}

bool QtDesktopServices::notify(const std::string& summary, const std::string& body) {
  if (!m_notifications) return false;  // the bus is still being reached
  return m_notifications->notify(QString::fromStdString(summary), QString::fromStdString(body));
}

bool QtDesktopServices::watchReadable(int fd, std::function<void()> onReadable) {
  if (fd < 0) return false;
  auto notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  // Called from the event loop: what the handler throws stays there.
  connect(notifier.get(), &QSocketNotifier::activated, this,
          [handler = std::move(onReadable)] { RuntimeCall::run([&] { handler(); }); });
  m_readable[fd] = std::move(notifier);
  return true;
}

void QtDesktopServices::unwatch(int fd) {
  auto it = m_readable.find(fd);
  if (it == m_readable.end()) return;
  // The handler may be the one calling: the notifier goes once the loop has left it.
  it->second->setEnabled(false);
  it->second.release()->deleteLater();
  m_readable.erase(it);
}

void QtDesktopServices::watchOomdKills(std::function<void(const std::string&, const std::string&)> onKilled) {
  m_onOomdKill = std::move(onKilled);
  if (m_oomd || !m_onOomdKill) return;
  m_oomd = std::make_unique<OomdSignal>([this](const QString& cgroup, const QString& reason) {
    if (m_onOomdKill) RuntimeCall::run([&] { m_onOomdKill(cgroup.toStdString(), reason.toStdString()); });
  });
}

QSystemTrayIcon* QtDesktopServices::trayIcon(uint32_t id) const {
  auto it = m_trays.find(id);
  return it == m_trays.end() ? nullptr : it->second.icon;
}

StatusNotifierItem* QtDesktopServices::trayItem(uint32_t id) const {
  auto it = m_trays.find(id);
  return it == m_trays.end() ? nullptr : it->second.item;
}

}  // namespace qv
