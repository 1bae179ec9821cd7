#pragma once
// The menu of the program's StatusNotifierItem, served as com.canonical.dbusmenu: a fixed list of
// plain commands under one root, no icons, no submenus, no changes. An area that opens the menu on a
// click instead of passing the click on shows these; choosing one reports its index.
#include <QDBusArgument>
#include <QDBusVariant>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <functional>

namespace qv {

// One item of the layout and its children: (ia{sv}av), each child a variant holding another.
struct DbusMenuLayout {
  int id = 0;
  QVariantMap properties;
  QList<QDBusVariant> children;
};

// The properties of one item: (ia{sv}).
struct DbusMenuItem {
  int id = 0;
  QVariantMap properties;
};

// The names of properties an item has lost: (ias).
struct DbusMenuItemRemoved {
  int id = 0;
  QStringList names;
};

QDBusArgument& operator<<(QDBusArgument& arg, const DbusMenuLayout& layout);
const QDBusArgument& operator>>(const QDBusArgument& arg, DbusMenuLayout& layout);
QDBusArgument& operator<<(QDBusArgument& arg, const DbusMenuItem& item);
const QDBusArgument& operator>>(const QDBusArgument& arg, DbusMenuItem& item);
QDBusArgument& operator<<(QDBusArgument& arg, const DbusMenuItemRemoved& item);
const QDBusArgument& operator>>(const QDBusArgument& arg, DbusMenuItemRemoved& item);

}  // namespace qv

Q_DECLARE_METATYPE(qv::DbusMenuLayout)
Q_DECLARE_METATYPE(qv::DbusMenuItem)
Q_DECLARE_METATYPE(qv::DbusMenuItemRemoved)

namespace qv {

class DbusMenu : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
  Q_PROPERTY(uint Version READ version)
  Q_PROPERTY(QString TextDirection READ textDirection)
  Q_PROPERTY(QString Status READ status)
  Q_PROPERTY(QStringList IconThemePath READ iconThemePath)

 public:
  // The commands in order; chosen(index) runs when the area says one was clicked.
  DbusMenu(QStringList commands, std::function<void(int index)> chosen, QObject* parent = nullptr);

  uint version() const { return 3; }
  QString textDirection() const { return QStringLiteral("ltr"); }
  QString status() const { return QStringLiteral("normal"); }
  QStringList iconThemePath() const { return {}; }

  // Makes the menu's D-Bus types known to QtDBus; done by the constructor, and safe to repeat.
  static void registerTypes();

 public slots:
  Q_SCRIPTABLE uint GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                              qv::DbusMenuLayout& layout);
  Q_SCRIPTABLE QList<qv::DbusMenuItem> GetGroupProperties(const QList<int>& ids, const QStringList& propertyNames);
  Q_SCRIPTABLE QDBusVariant GetProperty(int id, const QString& name);
  Q_SCRIPTABLE void Event(int id, const QString& eventId, const QDBusVariant& data, uint timestamp);
  Q_SCRIPTABLE bool AboutToShow(int id);

 signals:
  Q_SCRIPTABLE void LayoutUpdated(uint revision, int parent);
  Q_SCRIPTABLE void ItemsPropertiesUpdated(const QList<qv::DbusMenuItem>& updated,
                                           const QList<qv::DbusMenuItemRemoved>& removed);

 private:
  // Ids: 0 the root, index + 1 each command.
  QVariantMap properties(int id) const;
  DbusMenuLayout layoutOf(int id, int depth) const;

  QStringList m_commands;
  std::function<void(int index)> m_chosen;
};

}  // namespace qv
