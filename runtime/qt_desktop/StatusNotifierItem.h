#pragma once
// The program's own icon on a notification area served over D-Bus: an org.kde.StatusNotifierItem
// object and its menu (DbusMenu) on the session bus, registered with the StatusNotifierWatcher by an
// asynchronous call whose answer says whether the icon is there. Nothing here waits for the bus: the
// objects are exported on the program's own connection (no new connection, no bus name to request),
// the registration goes by the item's object path, and an area that does not answer within the bound
// counts as one that refused. Qt's own tray icon cannot do this: it makes a connection for each icon
// and waits for the bus on every show, and says whether it was registered to nobody but itself.
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

namespace qv {

// One picture of the icon: (iiay), width, height and ARGB32 pixels in network byte order.
struct StatusNotifierPixmap {
  int width = 0;
  int height = 0;
  QByteArray pixels;
};

// The tooltip: (sa(iiay)ss), an icon name, pictures, a title and a text.
struct StatusNotifierToolTip {
  QString iconName;
  QList<StatusNotifierPixmap> pixmaps;
  QString title;
  QString text;
};

QDBusArgument& operator<<(QDBusArgument& arg, const StatusNotifierPixmap& pixmap);
const QDBusArgument& operator>>(const QDBusArgument& arg, StatusNotifierPixmap& pixmap);
QDBusArgument& operator<<(QDBusArgument& arg, const StatusNotifierToolTip& tip);
const QDBusArgument& operator>>(const QDBusArgument& arg, StatusNotifierToolTip& tip);

}  // namespace qv

Q_DECLARE_METATYPE(qv::StatusNotifierPixmap)
Q_DECLARE_METATYPE(qv::StatusNotifierToolTip)

namespace qv {

class DbusMenu;

class StatusNotifierItem : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
  Q_PROPERTY(QString Category READ category)
  Q_PROPERTY(QString Id READ id)
  Q_PROPERTY(QString Title READ title)
  Q_PROPERTY(QString Status READ status)
  Q_PROPERTY(int WindowId READ windowId)
  Q_PROPERTY(QString IconName READ iconName)
  Q_PROPERTY(QList<qv::StatusNotifierPixmap> IconPixmap READ iconPixmap)
  Q_PROPERTY(QString OverlayIconName READ iconName)
  Q_PROPERTY(QList<qv::StatusNotifierPixmap> OverlayIconPixmap READ noPixmaps)
  Q_PROPERTY(QString AttentionIconName READ iconName)
  Q_PROPERTY(QList<qv::StatusNotifierPixmap> AttentionIconPixmap READ noPixmaps)
  Q_PROPERTY(qv::StatusNotifierToolTip ToolTip READ toolTip)
  Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
  Q_PROPERTY(QDBusObjectPath Menu READ menu)

 public:
  // Where the area stands with the icon.
  enum class Placement { Pending, Shown, Refused };
  // What a click on the icon stands for: the area's Activate, SecondaryActivate or ContextMenu, or
  // the menu's first or second command; Third, the menu's third command, which no click stands for.
  enum class Click { Primary, Secondary, Third };

  // Exports the item at path (and its menu at path + "/Menu") on bus and asks the watcher, without
  // waiting, to show it. commands are the menu's commands: the first stands for a primary click,
  // the second for a secondary one, a third for itself. clicked runs for each click; placed once, when the watcher has
  // answered (true: the icon is there) or answerMs have gone by without an answer (false).
  StatusNotifierItem(QDBusConnection bus, const QString& path, const QString& id, const QStringList& commands,
                     std::function<void(Click)> clicked, std::function<void(bool shown)> placed,
                     int answerMs = 5000);
  ~StatusNotifierItem() override;

  Placement placement() const { return m_placement; }
  // Registers again, with a watcher that has taken the place of the one before; placed runs again
  // with its answer.
  void registerAgain();
  // A new face: one picture per size the program draws (the area picks the nearest), and a new tip.
  void setPictures(const std::vector<QImage>& pictures);
  void setToolTip(const QString& tip);
  // The click handler; a new one replaces the one before.
  void setClicked(std::function<void(Click)> clicked) { m_clicked = std::move(clicked); }

  QString category() const { return QStringLiteral("ApplicationStatus"); }
  QString id() const { return m_id; }
  QString title() const { return m_title; }
  QString status() const { return QStringLiteral("Active"); }
  int windowId() const { return 0; }
  QString iconName() const { return {}; }
  QList<StatusNotifierPixmap> iconPixmap() const { return m_pixmaps; }
  QList<StatusNotifierPixmap> noPixmaps() const { return {}; }
  StatusNotifierToolTip toolTip() const;
  bool itemIsMenu() const { return false; }
  QDBusObjectPath menu() const { return QDBusObjectPath(m_path + QStringLiteral("/Menu")); }

  // Its picture in the form the area takes; for tests.
  static StatusNotifierPixmap pixmapOf(const QImage& image);
  // Makes the item's D-Bus types known to QtDBus; done by the constructor, and safe to repeat.
  static void registerTypes();

 public slots:
  Q_SCRIPTABLE void Activate(int x, int y);
  Q_SCRIPTABLE void SecondaryActivate(int x, int y);
  Q_SCRIPTABLE void ContextMenu(int x, int y);
  Q_SCRIPTABLE void Scroll(int delta, const QString& orientation);

 signals:
  Q_SCRIPTABLE void NewTitle();
  Q_SCRIPTABLE void NewIcon();
  Q_SCRIPTABLE void NewAttentionIcon();
  Q_SCRIPTABLE void NewOverlayIcon();
  Q_SCRIPTABLE void NewToolTip();
  Q_SCRIPTABLE void NewStatus(const QString& status);

 private:
  void click(Click click);
  void answered(bool shown);

  QDBusConnection m_bus;
  QString m_path;
  QString m_id;
  QString m_title;
  QString m_tip;
  QList<StatusNotifierPixmap> m_pixmaps;
  DbusMenu* m_menu = nullptr;
  std::function<void(Click)> m_clicked;
  std::function<void(bool)> m_placed;
  int m_answerMs;
  unsigned m_question = 0;  // the latest registration; an older answer is stale
  Placement m_placement = Placement::Pending;
  bool m_exported = false;
};

}  // namespace qv
