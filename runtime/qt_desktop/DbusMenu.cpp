#include "runtime/qt_desktop/DbusMenu.h"

#include <QDBusMetaType>

namespace qv {

QDBusArgument& operator<<(QDBusArgument& arg, const DbusMenuLayout& layout) {
  arg.beginStructure();
  arg << layout.id << layout.properties;
  arg.beginArray(QMetaType::fromType<QDBusVariant>());
  for (const QDBusVariant& child : layout.children) arg << child;
  arg.endArray();
  arg.endStructure();
  return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, DbusMenuLayout& layout) {
  arg.beginStructure();
  arg >> layout.id >> layout.properties;
  arg.beginArray();
  layout.children.clear();
  while (!arg.atEnd()) {
    QDBusVariant child;
    arg >> child;
    layout.children.push_back(child);
  }
  arg.endArray();
  arg.endStructure();
  return arg;
}

QDBusArgument& operator<<(QDBusArgument& arg, const DbusMenuItem& item) {
  arg.beginStructure();
  arg << item.id << item.properties;
  arg.endStructure();
  return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, DbusMenuItem& item) {
  arg.beginStructure();
  arg >> item.id >> item.properties;
  arg.endStructure();
  return arg;
}

QDBusArgument& operator<<(QDBusArgument& arg, const DbusMenuItemRemoved& item) {
  arg.beginStructure();
  arg << item.id << item.names;
  arg.endStructure();
  return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, DbusMenuItemRemoved& item) {
  arg.beginStructure();
  arg >> item.id >> item.names;
  arg.endStructure();
  return arg;
}

void DbusMenu::registerTypes() {
  qDBusRegisterMetaType<DbusMenuLayout>();
  qDBusRegisterMetaType<DbusMenuItem>();
  qDBusRegisterMetaType<QList<DbusMenuItem>>();
  qDBusRegisterMetaType<DbusMenuItemRemoved>();
  qDBusRegisterMetaType<QList<DbusMenuItemRemoved>>();
}

DbusMenu::DbusMenu(QStringList commands, std::function<void(int index)> chosen, QObject* parent)
    : QObject(parent), m_commands(std::move(commands)), m_chosen(std::move(chosen)) {
  registerTypes();
}

QVariantMap DbusMenu::properties(int id) const {
  if (id == 0) return {{QStringLiteral("children-display"), QStringLiteral("submenu")}};
  if (id < 1 || id > m_commands.size()) return {};
  return {{QStringLiteral("label"), m_commands[id - 1]}, {QStringLiteral("enabled"), true},
          {QStringLiteral("visible"), true}};
}

DbusMenuLayout DbusMenu::layoutOf(int id, int depth) const {
  DbusMenuLayout layout{id, properties(id), {}};
  // Only the root has children; a depth of 0 asks for the item alone, -1 for everything.
  if (id == 0 && depth != 0)
    for (int child = 1; child <= m_commands.size(); ++child)
      layout.children.push_back(QDBusVariant(QVariant::fromValue(layoutOf(child, depth - 1))));
  return layout;
}

uint DbusMenu::GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames, DbusMenuLayout& layout) {
  (void)propertyNames;  // so few properties that all of them are always sent
  layout = layoutOf(parentId, recursionDepth);
  return 1;  // the layout's revision: it never changes
}

QList<DbusMenuItem> DbusMenu::GetGroupProperties(const QList<int>& ids, const QStringList& propertyNames) {
  (void)propertyNames;
  QList<DbusMenuItem> items;
  for (int id : ids)
    if (id >= 0 && id <= m_commands.size()) items.push_back({id, properties(id)});
  return items;
}

QDBusVariant DbusMenu::GetProperty(int id, const QString& name) {
  const QVariant value = properties(id).value(name);
  return QDBusVariant(value.isValid() ? value : QVariant(QString()));  // a variant must hold something
}

void DbusMenu::Event(int id, const QString& eventId, const QDBusVariant& data, uint timestamp) {
  (void)data;
  (void)timestamp;
  if (eventId == QLatin1String("clicked") && id >= 1 && id <= m_commands.size() && m_chosen) m_chosen(id - 1);
}

bool DbusMenu::AboutToShow(int id) {
  (void)id;
  return false;  // nothing to update
}

}  // namespace qv
