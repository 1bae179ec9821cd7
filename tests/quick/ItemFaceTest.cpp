// The items' face against the widgets': the same properties (type, writable, NOTIFY), slots,
// signals and enums, walked on both meta-objects; the same answer to every bad value; and the same
// accessible role, name and value text.
#include <QAccessible>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QSet>
#include <climits>
#include <map>

#include "QuickFixture.h"
#include "widgets/qt/LcdReadout.h"
#include "widgets/qt/MessageBoard.h"
#include "widgets/qt/PercentMeter.h"

namespace qv::test {
namespace {

struct Pair {
  const char* type;
  const QMetaObject* widget;
};
const std::vector<Pair> pairs{{"LcdReadout", &LcdReadout::staticMetaObject},
                              {"MessageBoard", &MessageBoard::staticMetaObject},
                              {"PercentMeter", &PercentMeter::staticMetaObject}};

// The item's own C++ class: the QML type of the module derives from it.
const QMetaObject* itemClass(const QObject* item) {
  const QMetaObject* meta = item->metaObject();
  while (meta && !QByteArray(meta->className()).startsWith("qv::quick::")) meta = meta->superClass();
  return meta;
}

// A class's own name in its signatures and types reads "Self", so that an item's members read as
// its widget's.
QString withoutClass(const QMetaObject& meta, QByteArray text) {
  const QByteArray name = meta.className();
  return QString::fromLatin1(text.replace(name, "Self"));
}

QStringList ownFace(const QMetaObject& meta) {
  QStringList face;
  for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
    const QMetaProperty p = meta.property(i);
    face << withoutClass(meta, QByteArray("property ") + p.typeName() + " " + p.name() +
                                   (p.isWritable() ? " write" : "") + " notify " +
                                   (p.hasNotifySignal() ? p.notifySignal().methodSignature() : "none"));
  }
  for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
    const QMetaMethod m = meta.method(i);
    if (m.access() != QMetaMethod::Public) continue;
    face << withoutClass(meta, QByteArray(m.methodType() == QMetaMethod::Signal ? "signal " : "slot ") +
                                   m.methodSignature());
  }
  for (int i = meta.enumeratorOffset(); i < meta.enumeratorCount(); ++i) {
    const QMetaEnum e = meta.enumerator(i);
    for (int k = 0; k < e.keyCount(); ++k)
      face << QStringLiteral("enum %1 %2=%3")
                  .arg(QString::fromLatin1(e.name()), QString::fromLatin1(e.key(k)))
                  .arg(e.value(k));
  }
  face.sort();
  return face;
}

class ItemFaceTest : public QuickFixture {};

TEST_F(ItemFaceTest, PropertiesSignalsAndEnumsAreTheWidgets) {
  for (const Pair& pair : pairs) {
    QQuickItem* item = makeItem(pair.type, {}, {10, 10});
    ASSERT_TRUE(item);
    const QMetaObject* meta = itemClass(item);
    ASSERT_TRUE(meta) << pair.type;
    const QStringList widgetFace = ownFace(*pair.widget);
    EXPECT_FALSE(widgetFace.isEmpty());
    EXPECT_EQ(ownFace(*meta).join(u'\n').toStdString(), widgetFace.join(u'\n').toStdString()) << pair.type;
  }
}

// Collects the warnings a block of code gives.
class WarningLog {
 public:
  WarningLog() { previous = qInstallMessageHandler(&WarningLog::record); }
  ~WarningLog() { qInstallMessageHandler(previous); }
  static int take() { return std::exchange(count, 0); }

 private:
  static void record(QtMsgType type, const QMessageLogContext&, const QString&) { count += type == QtWarningMsg; }
  static inline int count = 0;
  QtMessageHandler previous;
};

// Every readable property of a class's own, as text.
std::map<QByteArray, QString> readBack(const QObject& object, const QMetaObject& meta) {
  std::map<QByteArray, QString> values;
  for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
    const QMetaProperty p = meta.property(i);
    const QVariant v = p.read(&object);
    values[p.name()] = v.typeId() == QMetaType::QColor ? v.value<QColor>().name(QColor::HexArgb) : v.toString();
  }
  return values;
}

struct BadValue {
  const char* type;
  const char* property;
  QVariant value;
};

const std::vector<BadValue> badValues{
    {"LcdReadout", "digitCount", 0},
    {"LcdReadout", "digitCount", 100},
    {"LcdReadout", "mode", 7},
    {"LcdReadout", "alignment", QVariant::fromValue(Qt::Alignment(Qt::AlignJustify))},
    {"LcdReadout", "alignment", QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignRight))},
    {"LcdReadout", "foregroundColor", QColor()},
    {"LcdReadout", "backgroundColor", QColor()},
    {"LcdReadout", "text", "12x"},
    {"LcdReadout", "value", std::numeric_limits<double>::quiet_NaN()},
    {"MessageBoard", "effect", INT_MAX},
    {"MessageBoard", "effect", -1},
    {"MessageBoard", "interval", 0},
    {"MessageBoard", "interval", 40000},
    {"MessageBoard", "scrollAmount", 1000000},
    {"MessageBoard", "flashCount", -1},
    {"MessageBoard", "notifyDelay", -5},
    {"MessageBoard", "notifyDelay", 99},
    {"MessageBoard", "foregroundColor", QColor()},
    {"MessageBoard", "backgroundColor", QColor()},
    {"PercentMeter", "value", -3},
    {"PercentMeter", "value", 250},
    {"PercentMeter", "fillColor", QColor()},
};

// Whatever the widget does with a bad value (refuse or clamp, with a warning), the item does too:
// every property reads back the same, after as many warnings.
TEST_F(ItemFaceTest, BadValuesAreAnsweredAsTheWidgetsAnswerThem) {
  WarningLog log;
  for (const BadValue& bad : badValues) {
    std::unique_ptr<QWidget> widget = makeWidget(bad.type, {80, 28});
    QQuickItem* item = makeItem(bad.type, {}, {80, 28});
    ASSERT_TRUE(widget && item);
    const QMetaObject& widgetMeta = *widget->metaObject();
    const QMetaObject& itemMeta = *itemClass(item);
    WarningLog::take();
    widget->setProperty(bad.property, bad.value);
    const int widgetWarnings = WarningLog::take();
    item->setProperty(bad.property, bad.value);
    const int itemWarnings = WarningLog::take();
    const std::string what = std::string(bad.type) + "." + bad.property + " = " + bad.value.toString().toStdString();
    EXPECT_EQ(itemWarnings, widgetWarnings) << what;
    EXPECT_EQ(readBack(*item, itemMeta), readBack(*widget, widgetMeta)) << what;
  }
}

struct AccessibleCase {
  const char* type;
  Properties properties;
};

// A screen reader is told the same role, name and value by an item as by its widget.
TEST_F(ItemFaceTest, AccessibleRoleNameAndValueAreTheWidgets) {
  const std::vector<AccessibleCase> cases{
      {"LcdReadout", {{"text", "12:34"}}},
      {"MessageBoard", {{"effect", 1}, {"text", "Hello"}}},
      {"PercentMeter", {{"value", 37}}},
  };
  view.resize(200, 40);
  grabView();
  for (const AccessibleCase& c : cases) {
    std::unique_ptr<QWidget> widget = makeWidget(c.type, {150, 28}, c.properties);
    QQuickItem* item = makeItem(c.type, {}, {150, 28}, c.properties);
    ASSERT_TRUE(widget && item);
    QAccessibleInterface* fromWidget = QAccessible::queryAccessibleInterface(widget.get());
    QAccessibleInterface* fromItem = QAccessible::queryAccessibleInterface(item);
    ASSERT_TRUE(fromWidget && fromItem) << c.type;
    EXPECT_EQ(fromItem->role(), fromWidget->role()) << c.type;
    EXPECT_EQ(fromItem->text(QAccessible::Name), fromWidget->text(QAccessible::Name)) << c.type;
    // Qt Quick gives a progress bar item no value interface: the value text is its description.
    const QAccessible::Text valueText = fromWidget->valueInterface() ? QAccessible::Description : QAccessible::Value;
    EXPECT_EQ(fromItem->text(valueText), fromWidget->text(QAccessible::Value)) << c.type;
  }
}

}  // namespace
}  // namespace qv::test
