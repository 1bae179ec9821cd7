#include "runtime/qt_desktop/QtHost.h"

#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QDBusConnection>
#include <QFontDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>

#include "runtime/qt_desktop/BusStart.h"
#include "runtime/qt/ControlAccessible.h"
#include "runtime/qt/DrawnIconEngine.h"
#include "runtime/qt/QtConvert.h"
#include "runtime/qt_desktop/QtNotifications.h"
#include "runtime/qt/QtImage.h"
#include "runtime/qt/QtText.h"
#include "runtime/qt/QtFormView.h"
#include "runtime/qt/QtLook.h"
#include "runtime/qt/RuntimeCall.h"
#include "runtime/qt_desktop/StatusNotifierItem.h"
#include "runtime/qt_desktop/TrayReleaseFilter.h"
#include "runtime/qt_desktop/TrayWatch.h"
#include "runtime/forms/Dispatch.h"
#include "runtime/forms/Form.h"
#include "runtime/forms/Look.h"
#include "runtime/pixels/Picture.h"

namespace qv {

namespace {
// The button sets of a message box style (its low four bits) and what each button returns.
struct ButtonSet {
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton escape;
};
ButtonSet buttonSet(int style) {
  switch (style & 0xF) {
    case 1: return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel};
    case 2: return {QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore, QMessageBox::NoButton};
    case 3: return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel};
    case 4: return {QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton};
    case 5: return {QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Cancel};
    default: return {QMessageBox::Ok, QMessageBox::Ok};
  }
}

int buttonResult(QMessageBox::StandardButton button) {
  switch (button) {
    case QMessageBox::Ok: return 1;
    case QMessageBox::Cancel: return 2;
    case QMessageBox::Abort: return 3;
    case QMessageBox::Retry: return 4;
    case QMessageBox::Ignore: return 5;
    case QMessageBox::Yes: return 6;
    case QMessageBox::No: return 7;
    default: return 2;
  }
}

QMessageBox::Icon messageIcon(int style) {
  switch (style & 0x70) {
    case 16: return QMessageBox::Critical;
    case 32: return QMessageBox::Question;
    case 48: return QMessageBox::Warning;
    case 64: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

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

void prepareScreenScaling() {
  // A whole device pixel ratio keeps every surface pixel a square of whole screen pixels; what is
  // left of a fractional scale goes into the dots per inch, so the layout takes that screen's twips
  // per pixel (12 at 120 dpi, 10 at 144 dpi) and draws one surface pixel per screen pixel.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
}

void preferImagesOverTheConnection() {
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
}

QtHost::QtHost() {
  QApplication::setQuitOnLastWindowClosed(false);
  setLook(currentLook());
  m_trayRelease = new TrayReleaseFilter(this);
  installControlAccessibility();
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
  readScreen();
  auto follow = [this](QScreen* screen) {
    if (!screen) return;
    connect(screen, &QScreen::geometryChanged, this, [this] { readScreen(); });
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, [this] { readScreen(); });
  };
  follow(QGuiApplication::primaryScreen());
  connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, [this, follow](QScreen* screen) {
    follow(screen);
    readScreen();
  });
}

QtHost::~QtHost() {
  // Forms that outlive the host must not reach a destroyed clock or tray.
  if (&host() == this) setHost(nullptr);
  for (auto& [id, tray] : m_trays) {
    delete tray.icon;
    delete tray.item;
  }
}

void QtHost::busReached() {
  if (m_trayWatch) return;
  m_trayWatch = std::make_unique<TrayWatch>([this] { trayWatchChanged(); }, QDBusConnection::sessionBus());
  m_notifications = std::make_unique<QtNotifications>();
  // What is known of the X11 area counts from now; a watch that asks the bus tells when it knows.
  if (m_trayWatch->settled()) trayChanged();
}

void QtHost::trayWatchChanged() {
  // A watcher that took the place of another knows nothing of the icons yet.
  for (auto& [id, tray] : m_trays) {
    if (!tray.item || tray.watcher == m_trayWatch->watcherGeneration()) continue;
    tray.watcher = m_trayWatch->watcherGeneration();
    if (m_trayWatch->statusNotifierWatcher()) tray.item->registerAgain();
  }
  trayChanged();
}

void QtHost::readScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QSize size = screen->geometry().size();
  m_screen = {size.width(), size.height(), screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY()};
}

std::vector<ScreenRect> QtHost::screens() {
  std::vector<ScreenRect> rects;
  QList<QScreen*> all = QGuiApplication::screens();
  if (QScreen* primary = QGuiApplication::primaryScreen()) {
    all.removeAll(primary);
    all.prepend(primary);
  }
  for (const QScreen* screen : all) {
    const QRect g = screen->geometry();
    rects.push_back({g.x(), g.y(), g.width(), g.height()});
  }
  if (rects.empty()) return Host::screens();
  return rects;
}

int QtHost::textWidth(const FontSpec& font, const std::string& text, double dpiY) {
  return qtTextWidth(font, text, dpiY);
}

int QtHost::textHeight(const FontSpec& font, double dpiY) { return qtTextHeight(font, dpiY); }

void QtHost::drawText(Surface& surface, const FontSpec& font, double dpiY, int x, int y, const std::string& text,
                      uint32_t color, bool opaque, uint32_t back) {
  qtDrawText(surface, font, dpiY, x, y, text, color, opaque, back);
}

std::string QtHost::thousandsSeparator() {
  // Qt reads the user's locale from the environment without touching the process's C locale.
  return QLocale::system().groupSeparator().toStdString();
}

int QtHost::messageBox(const std::string& text, int style, const std::string& title) {
  const ButtonSet set = buttonSet(style);
  QMessageBox box(messageIcon(style), QString::fromStdString(title), QString::fromStdString(text), set.buttons);
  if (set.escape != QMessageBox::NoButton) box.setEscapeButton(set.escape);
  runDispatchEndWork();  // what the handler drew so far shows behind the box
  box.exec();
  return buttonResult(box.standardButton(box.clickedButton()));
}

std::optional<OLE_COLOR> QtHost::chooseColor(OLE_COLOR initial, const std::string& title) {
  runDispatchEndWork();
  const QColor chosen = QColorDialog::getColor(toQColor(initial), nullptr, QString::fromStdString(title));
  if (!chosen.isValid()) return std::nullopt;
  return fromQColor(chosen);
}

std::optional<FontChoice> QtHost::chooseFont(const FontChoice& initial, const std::string& title) {
  QFont font(QString::fromStdString(initial.name));
  if (initial.size > 0) font.setPointSizeF(initial.size);
  font.setBold(initial.bold);
  font.setItalic(initial.italic);
  font.setUnderline(initial.underline);
  font.setStrikeOut(initial.strikethru);
  bool ok = false;
  runDispatchEndWork();
  const QFont chosen = QFontDialog::getFont(&ok, font, nullptr, QString::fromStdString(title));
  if (!ok) return std::nullopt;
  FontChoice result = initial;  // the dialog has no colour: it stays as it was
  result.name = chosen.family().toStdString();
  result.size = chosen.pointSizeF() > 0 ? chosen.pointSizeF() : initial.size;
  result.bold = chosen.bold();
  result.italic = chosen.italic();
  result.underline = chosen.underline();
  result.strikethru = chosen.strikeOut();
  return result;
}

bool QtHost::trayAvailable() {
  if (!m_trayWatch) return false;  // the bus is still being reached
  // Icons go to a StatusNotifier host wherever its watcher is on the bus, as Qt's would.
  if (m_trayWatch->statusNotifierWatcher()) return m_trayWatch->statusNotifierHost();
  return m_trayWatch->xembedArea() && !BusStart::instance().qtTrayOverDBus();
}

bool QtHost::trayKnown() { return m_trayGaveUp || (m_trayWatch && m_trayWatch->settled()); }

// Until the host knows, it tells when it does.
bool QtHost::trayChangesReported() { return !trayKnown() || (m_trayWatch && m_trayWatch->reportsChanges()); }

TrayPlacement QtHost::trayPlacement(uint32_t id) {
  auto it = m_trays.find(id);
  if (it == m_trays.end()) return TrayPlacement::Refused;
  if (!it->second.item) return TrayPlacement::Shown;  // an XEmbed area takes an icon without a word
  switch (it->second.item->placement()) {
    case StatusNotifierItem::Placement::Shown: return TrayPlacement::Shown;
    case StatusNotifierItem::Placement::Pending: return TrayPlacement::Pending;
    default: return TrayPlacement::Refused;
  }
}

bool QtHost::windowOrderSupported() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

int32_t QtHost::trayMessage(int reason) {
  switch (static_cast<QSystemTrayIcon::ActivationReason>(reason)) {
    case QSystemTrayIcon::Trigger: return WM_LBUTTONUP;
    case QSystemTrayIcon::Context:
    case QSystemTrayIcon::MiddleClick: return WM_RBUTTONUP;
    case QSystemTrayIcon::DoubleClick: return WM_LBUTTONDBLCLK;
    default: return 0;
  }
}

QIcon QtHost::trayQIcon(const Picture& icon, const QImage& picture) {
  // Qt keeps the scaled copies of an icon's picture in its pixmap cache under the QIcon they came
  // from: the same picture keeps its QIcon, or each new icon would leave another set there. Each size
  // the area asks for is drawn, not scaled.
  if (picture != m_trayPicture || m_trayQIcon.isNull()) {
    m_trayPicture = picture;
    m_trayQIcon = iconOf(icon);
  }
  return m_trayQIcon;
}

void QtHost::sendTrayMessage(uint32_t id, int32_t message) {
  auto it = m_trays.find(id);
  if (!message || it == m_trays.end() || !it->second.onMessage) return;
  // A copy: the handler may remove this very icon.
  const std::function<void(int32_t)> onMessage = it->second.onMessage;
  RuntimeCall::run([&] { onMessage(message); });
}

void QtHost::trayAdd(uint32_t id, const Picture& icon, const std::string& tip,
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
    // The area's menu, where it opens one instead of passing the click on, offers what the two clicks do.
    auto clicked = [this, id](StatusNotifierItem::Click click) {
      sendTrayMessage(id, click == StatusNotifierItem::Click::Primary ? WM_LBUTTONUP : WM_RBUTTONUP);
    };
    tray.item = new StatusNotifierItem(QDBusConnection::sessionBus(), itemPath(id), QStringLiteral("quorvane"),
                                       {QStringLiteral("Restore"), QStringLiteral("Show Load Meter")}, clicked,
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

void QtHost::trayRemove(uint32_t id) {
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

void QtHost::trayUpdate(uint32_t id, std::function<Surface(int size)> draw, const std::string& tip) {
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

namespace {
// Each command reports its own id when triggered, from the menu itself or from a submenu.
void addMenuItems(QMenu& menu, const std::vector<MenuItem>& items, int& chosen) {
  for (const MenuItem& item : items) {
    if (item.text.empty()) {
      menu.addSeparator();
    } else if (!item.items.empty()) {
      addMenuItems(*menu.addMenu(QString::fromStdString(item.text)), item.items, chosen);
    } else {
      QAction* action = menu.addAction(QString::fromStdString(item.text));
      action->setCheckable(item.checkable);
      action->setChecked(item.checked);
      QObject::connect(action, &QAction::triggered, &menu, [&chosen, id = item.id] { chosen = id; });
    }
  }
}
}  // namespace

int QtHost::popupMenu(const std::vector<MenuItem>& items) {
  // The menu belongs to the window it was asked for in: the one under the pointer (a click) or else
  // the active one (a key). Assistive technology finds it under that window while it is open. A
  // key's menu opens over the window's focus control when the pointer is elsewhere.
  QPoint at = QCursor::pos();
  QWidget* under = QApplication::widgetAt(at);
  QWidget* owner = under ? under->window() : QApplication::activeWindow();
  if (!under && owner) {
    const QWidget* focus = owner->focusWidget() ? owner->focusWidget() : owner;
    at = focus->mapToGlobal(focus->rect().center());
  }
  QMenu menu(owner);
  int chosen = -1;
  addMenuItems(menu, items, chosen);
  menu.exec(at);
  return chosen;
}

bool QtHost::notify(const std::string& summary, const std::string& body) {
  if (!m_notifications) return false;  // the bus is still being reached
  return m_notifications->notify(QString::fromStdString(summary), QString::fromStdString(body));
}

QSystemTrayIcon* QtHost::trayIcon(uint32_t id) const {
  auto it = m_trays.find(id);
  return it == m_trays.end() ? nullptr : it->second.icon;
}

StatusNotifierItem* QtHost::trayItem(uint32_t id) const {
  auto it = m_trays.find(id);
  return it == m_trays.end() ? nullptr : it->second.item;
}

void QtHost::setTopmost(Form& form, bool topmost) {
  if (auto* view = dynamic_cast<QtFormView*>(form.view())) view->setTopmost(topmost);
}

std::unique_ptr<FormView> QtHost::createView(Form& form) { return std::make_unique<QtFormView>(form); }

void QtHost::quit() { QCoreApplication::quit(); }

}  // namespace qv
