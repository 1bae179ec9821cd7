// A form made in Designer, compiled by uic: what the plugin writes into a new widget's form is what
// the form holds, and the compiled form's widgets draw those settings, not blank widgets.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QMap>
#include <QMetaProperty>
#include <QXmlStreamReader>

#include "SampleWidgets.h"
#include "support/ScriptedHost.h"
#include "ui_DesignerForm.h"
#include "widgets/qt/designer/DesignerPlugin.h"

namespace qv {
namespace {

using Properties = QMap<QString, QString>;  // name: "element value" as the .ui holds it

// The properties of the first widget of the class in a .ui document, geometry left out.
Properties propertiesOf(const QString& ui, const QString& className) {
  Properties found;
  QXmlStreamReader xml(ui);
  int depth = 0, widgetDepth = -1;
  QString property;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      ++depth;
      if (xml.name() == QLatin1String("widget") && widgetDepth < 0 &&
          xml.attributes().value(QLatin1String("class")) == className)
        widgetDepth = depth;
      else if (widgetDepth > 0 && depth == widgetDepth + 1 && xml.name() == QLatin1String("property"))
        property = xml.attributes().value(QLatin1String("name")).toString();
      else if (widgetDepth > 0 && depth == widgetDepth + 2 && property != QLatin1String("geometry"))
        found[property] = xml.name().toString() + QLatin1Char(' ') + xml.readElementText(), --depth;
    } else if (xml.isEndElement()) {
      if (depth == widgetDepth) return found;
      --depth;
    }
  }
  EXPECT_FALSE(xml.hasError()) << qPrintable(xml.errorString());
  return found;
}

class DesignerFormTest : public ::testing::Test {
 protected:
  test::HostFixtureGuard guard;
};

TEST_F(DesignerFormTest, PluginWritesTheSettingsItShowsAndANewWidgetHoldsNone) {
  QFile form(QStringLiteral(QV_DESIGNER_FORM));
  ASSERT_TRUE(form.open(QIODevice::ReadOnly));
  const QString ui = QString::fromUtf8(form.readAll());
  designer::WidgetCollection plugin;
  ASSERT_EQ(plugin.customWidgets().size(), 3);
  for (QDesignerCustomWidgetInterface* entry : plugin.customWidgets()) {
    const Properties written = propertiesOf(entry->domXml(), entry->name());
    EXPECT_FALSE(written.isEmpty()) << qPrintable(entry->name());
    EXPECT_EQ(written, propertiesOf(ui, entry->name())) << qPrintable(entry->name());
    // Designer saves a property that differs from the widget it made: a plain widget, so every
    // written setting differs from it and is saved.
    std::unique_ptr<QWidget> made(entry->createWidget(nullptr));
    for (auto it = written.cbegin(); it != written.cend(); ++it) {
      const QString shown = it.value().section(QLatin1Char(' '), 1).section(QStringLiteral("::"), -1);
      const QVariant value = made->property(it.key().toLatin1().constData());
      const QString asText = value.metaType().flags() & QMetaType::IsEnumeration
                                 ? QString::fromLatin1(made->metaObject()
                                                           ->property(made->metaObject()->indexOfProperty(
                                                               it.key().toLatin1().constData()))
                                                           .enumerator()
                                                           .valueToKey(value.toInt()))
                                 : value.toString();
      EXPECT_NE(asText, shown) << qPrintable(entry->name() + QLatin1Char('.') + it.key());
    }
  }
}

// Each compiled widget against one set up in code with the same settings, and with something drawn.
TEST_F(DesignerFormTest, CompiledFormDrawsItsWidgetsSettings) {
  QWidget window;
  Ui::DesignerForm form;
  form.setupUi(&window);
  window.setAttribute(Qt::WA_DontShowOnScreen);
  window.show();

  test::SampleWidgets coded(50);
  auto& [readout, board, meter] = coded;
  const struct {
    QWidget* compiled;
    QWidget* coded;
    QColor drawn;
  } cases[] = {{form.lcdReadout, &readout, readout.foregroundColor()},
               {form.messageBoard, &board, board.foregroundColor()},
               {form.percentMeter, &meter, meter.fillColor()}};
  for (const auto& c : cases) {
    const char* name = c.compiled->metaObject()->className();
    c.coded->resize(c.compiled->size());
    const QImage compiled = c.compiled->grab().toImage(), coded = c.coded->grab().toImage();
    EXPECT_EQ(compiled, coded) << name;
    int drawn = 0;
    for (int y = 0; y < compiled.height(); ++y)
      for (int x = 0; x < compiled.width(); ++x) drawn += QColor(compiled.pixel(x, y)) == c.drawn;
    EXPECT_GT(drawn, 20) << name << " draws its content";
  }
  EXPECT_EQ(form.messageBoard->effect(), MessageBoard::Still);
  EXPECT_EQ(form.percentMeter->value(), 50);
}

}  // namespace
}  // namespace qv
