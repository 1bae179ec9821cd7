// The plugin Qt loads for `import Quorvane` from the module's folder: it registers the module's
// types, which it holds with the runtime that draws them. The module is built as a static library
// (so the tests link it), and Qt makes static plugins of static modules; this is the shared one.
#include <QQmlEngineExtensionPlugin>

void qml_register_types_Quorvane();

class QuorvanePlugin : public QQmlEngineExtensionPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QQmlEngineExtensionInterface_iid)

 public:
  explicit QuorvanePlugin(QObject* parent = nullptr) : QQmlEngineExtensionPlugin(parent) {
    // Keeps the registration, and with it the module's objects, in the plugin.
    volatile auto registration = &qml_register_types_Quorvane;
    (void)registration;
  }
};

#include "ModulePlugin.moc"
