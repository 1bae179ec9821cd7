#pragma once
// The Qt Designer plugin of the widget library: one collection offering the LCD readout, the
// message board and the percent meter in Designer's widget box under "Quorvane".
#include <QList>
#include <QObject>
#include <QSize>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <functional>

namespace qv::designer {

// One widget class as Designer sees it.
class WidgetEntry : public QObject, public QDesignerCustomWidgetInterface {
  Q_OBJECT
  Q_INTERFACES(QDesignerCustomWidgetInterface)
 public:
  // A property a new widget on a form starts with, written into the form as Designer saves it.
  struct Sample {
    QString property;
    QString kind;   // the .ui element: string, number or enum
    QString value;  // as the .ui holds it (an enum value with its class)
  };
  struct Info {
    QString name;         // the class, as uic writes it
    QString header;       // the include line uic writes
    QString toolTip;
    QString objectName;
    QSize size;
    QList<Sample> samples;
    std::function<QWidget*(QWidget*)> create;  // a widget as constructed, which the samples then set
  };
  WidgetEntry(Info info, QObject* parent);

  QString name() const override { return m_info.name; }
  QString group() const override { return QStringLiteral("Quorvane"); }
  QIcon icon() const override;
  QString toolTip() const override { return m_info.toolTip; }
  QString whatsThis() const override { return m_info.toolTip; }
  bool isContainer() const override { return false; }
  QString includeFile() const override { return m_info.header; }
  // The new widget's name, geometry and samples: Designer marks them as set, so the form saves what
  // Designer shows.
  QString domXml() const override;
  QWidget* createWidget(QWidget* parent) override { return m_info.create(parent); }
  bool isInitialized() const override { return m_initialized; }
  void initialize(QDesignerFormEditorInterface*) override { m_initialized = true; }

 private:
  Info m_info;
  bool m_initialized = false;
};

class WidgetCollection : public QObject, public QDesignerCustomWidgetCollectionInterface {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
  Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)
 public:
  explicit WidgetCollection(QObject* parent = nullptr);
  QList<QDesignerCustomWidgetInterface*> customWidgets() const override { return m_widgets; }

 private:
  QList<QDesignerCustomWidgetInterface*> m_widgets;
};

}  // namespace qv::designer
