/*
 * Describes the three widgets to Qt Designer. The collection builds one entry per widget class,
 * each with its names, default XML and a function that creates the widget. That same function
 * serves both the widgets Designer places and the icon, for which a temporary widget is made and
 * drawn.
 */
#include "DesignerPlugin.h"

#include <QIcon>
#include <QPixmap>

#include "widgets/qt/LcdReadout.h"
#include "widgets/qt/MessageBoard.h"
#include "widgets/qt/PercentMeter.h"

namespace qv::designer {

namespace {
// Both names go in with one arg call, which fills %1 and %2; each later call fills the lowest
// place left, so width must come before height. For the readout, %3 becomes 120 and %4 becomes 25.
QString domXml(const QString& className, const QString& objectName, int width, int height) {
  return QStringLiteral(
             "<ui language=\"c++\"><widget class=\"%1\" name=\"%2\">"
             "<property name=\"geometry\"><rect><x>0</x><y>0</y><width>%3</width><height>%4</height></rect>"
             "</property></widget></ui>")
      .arg(className, objectName)
      .arg(width)
      .arg(height);
}

// The widget itself, drawn once, as its icon in the widget box.
QIcon iconOf(QWidget* widget) {
  // Takes ownership of the widget. It is sized first because grab draws it at its current size,
  // and it can be deleted afterwards because the pixmap is a separate copy.
  widget->resize(widget->sizeHint());
  const QPixmap shot = widget->grab();
  delete widget;
  return QIcon(shot);
}
}  // namespace

WidgetEntry::WidgetEntry(Info info, QObject* parent) : QObject(parent), m_info(std::move(info)) {}

QIcon WidgetEntry::icon() const { return iconOf(m_info.create(nullptr)); }

WidgetCollection::WidgetCollection(QObject* parent) : QObject(parent) {
  // The list holds plain pointers; each entry is a child of the collection, which deletes it.
  m_widgets.append(new WidgetEntry(
      {QStringLiteral("qv::LcdReadout"), QStringLiteral("widgets/qt/LcdReadout.h"),
       QStringLiteral("A seven-segment LCD readout"), domXml(QStringLiteral("qv::LcdReadout"), QStringLiteral("lcdReadout"), 120, 25),
       [](QWidget* parent) {
         auto* w = new LcdReadout(parent);
         // Sample content, so that the icon and a newly placed widget show more than an empty
         // readout.
         w->setText(QStringLiteral("12:34"));
         return w;
       }},
      this));
  m_widgets.append(new WidgetEntry(
      {QStringLiteral("qv::MessageBoard"), QStringLiteral("widgets/qt/MessageBoard.h"),
       QStringLiteral("A dot-matrix message board with a marquee, transitions and flashing"),
       domXml(QStringLiteral("qv::MessageBoard"), QStringLiteral("messageBoard"), 240, 28),
       [](QWidget* parent) {
         auto* w = new MessageBoard(parent);
         // Chosen before the text is set, so that the icon, a single shot, shows the word at rest.
         w->setEffect(MessageBoard::Still);
         w->setText(QStringLiteral("Hello"));
         return w;
       }},
      this));
  m_widgets.append(new WidgetEntry(
      {QStringLiteral("qv::PercentMeter"), QStringLiteral("widgets/qt/PercentMeter.h"),
       QStringLiteral("A 3D percent meter"), domXml(QStringLiteral("qv::PercentMeter"), QStringLiteral("percentMeter"), 150, 20),
       [](QWidget* parent) {
         auto* w = new PercentMeter(parent);
         // A new meter stands at 0; half way, the bar can be seen in the icon.
         w->setValue(50);
         return w;
       }},
      this));
}

}  // namespace qv::designer
