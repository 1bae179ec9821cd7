#include "DesignerPlugin.h"

#include <QIcon>
#include <QPixmap>

#include "widgets/qt/LcdReadout.h"
#include "widgets/qt/MessageBoard.h"
#include "widgets/qt/PercentMeter.h"

namespace qv::designer {

namespace {
template <class W>
std::function<QWidget*(QWidget*)> maker() {
  return [](QWidget* parent) { return new W(parent); };
}

// A sample's value as the widget's property takes it: an enum by its key alone.
QVariant valueOf(const WidgetEntry::Sample& sample) {
  if (sample.kind == QLatin1String("number")) return sample.value.toInt();
  if (sample.kind == QLatin1String("enum")) return sample.value.section(QStringLiteral("::"), -1);
  return sample.value;
}
}  // namespace

WidgetEntry::WidgetEntry(Info info, QObject* parent) : QObject(parent), m_info(std::move(info)) {}

QString WidgetEntry::domXml() const {
  QString properties = QStringLiteral(
                           "<property name=\"geometry\"><rect><x>0</x><y>0</y><width>%1</width>"
                           "<height>%2</height></rect></property>")
                           .arg(m_info.size.width())
                           .arg(m_info.size.height());
  for (const Sample& sample : m_info.samples)
    properties += QStringLiteral("<property name=\"%1\"><%2>%3</%2></property>")
                      .arg(sample.property, sample.kind, sample.value.toHtmlEscaped());
  return QStringLiteral("<ui language=\"c++\"><widget class=\"%1\" name=\"%2\">%3</widget></ui>")
      .arg(m_info.name, m_info.objectName, properties);
}

// The widget with its samples, drawn once, as its icon in the widget box.
QIcon WidgetEntry::icon() const {
  QWidget* widget = m_info.create(nullptr);
  for (const Sample& sample : m_info.samples) widget->setProperty(sample.property.toLatin1().constData(), valueOf(sample));
  widget->resize(widget->sizeHint());
  const QPixmap shot = widget->grab();
  delete widget;
  return QIcon(shot);
}

WidgetCollection::WidgetCollection(QObject* parent) : QObject(parent) {
  const auto add = [this](WidgetEntry::Info info) { m_widgets.append(new WidgetEntry(std::move(info), this)); };
  add({QStringLiteral("qv::LcdReadout"), QStringLiteral("Quorvane/LcdReadout"),
       QStringLiteral("A seven-segment LCD readout"), QStringLiteral("lcdReadout"), QSize(120, 25),
       {{QStringLiteral("text"), QStringLiteral("string"), QStringLiteral("12:34")}}, maker<LcdReadout>()});
  add({QStringLiteral("qv::MessageBoard"), QStringLiteral("Quorvane/MessageBoard"),
       QStringLiteral("A dot-matrix message board with a marquee, transitions and flashing"),
       QStringLiteral("messageBoard"), QSize(240, 28),
       {{QStringLiteral("effect"), QStringLiteral("enum"), QStringLiteral("qv::MessageBoard::Still")},
        {QStringLiteral("text"), QStringLiteral("string"), QStringLiteral("Hello")}},
       maker<MessageBoard>()});
  add({QStringLiteral("qv::PercentMeter"), QStringLiteral("Quorvane/PercentMeter"),
       QStringLiteral("A 3D percent meter"), QStringLiteral("percentMeter"), QSize(150, 20),
       {{QStringLiteral("value"), QStringLiteral("number"), QStringLiteral("50")}}, maker<PercentMeter>()});
}

}  // namespace qv::designer
