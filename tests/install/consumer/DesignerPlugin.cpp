// Loads the installed Designer plugin the way Designer does and has it make each of its widgets.
// Usage: consumer_designer PLUGIN_FILE. Exits 0 when the three widgets come out as their classes.
#include <QApplication>
#include <QPluginLoader>
#include <QWidget>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <cstdio>
#include <set>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  QPluginLoader loader(QString::fromLocal8Bit(argv[1]));
  QObject* plugin = loader.instance();
  auto* collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(plugin);
  if (!collection) {
    std::printf("not a widget collection: %s\n", qPrintable(loader.errorString()));
    return 1;
  }
  std::set<QString> made;
  for (QDesignerCustomWidgetInterface* entry : collection->customWidgets()) {
    QWidget parent;
    QWidget* widget = entry->createWidget(&parent);
    const QString cls = widget ? QString::fromLatin1(widget->metaObject()->className()) : QString();
    std::printf("%s (%s, %s): made %s, size hint %dx%d\n", qPrintable(entry->name()), qPrintable(entry->group()),
                qPrintable(entry->includeFile()), qPrintable(cls), widget ? widget->sizeHint().width() : 0,
                widget ? widget->sizeHint().height() : 0);
    if (cls == entry->name() && !entry->domXml().isEmpty() && !entry->icon().isNull()) made.insert(cls);
  }
  const std::set<QString> expected{QStringLiteral("qv::LcdReadout"), QStringLiteral("qv::MessageBoard"),
                                   QStringLiteral("qv::PercentMeter")};
  return made == expected ? 0 : 1;
}
