// What a screen reader learns of the monitor's window, read in-process through QAccessible: every
// readout, meter, identification line, the date, the time and the graph by name and current value.
#include <QAccessible>
#include <QWidget>

#include "AppTestSupport.h"
#include "app/FigureText.h"
#include "platform/qt/QtFormView.h"

namespace qv::test {
namespace {

class Accessibility : public AppTest {
 protected:
  Accessibility() {
    setFigureFormat({",", "."});
    host().viewFactory = [](Form& form) { return std::make_unique<QtFormView>(form); };
  }
  QAccessibleInterface* of(const Control& control) {
    auto* view = dynamic_cast<QtFormView*>(main->view());
    if (!view) return nullptr;
    QWidget* widget = view->widgetOf(control);
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
  }
  QWidget* viewWindow() { return dynamic_cast<QtFormView&>(*main->view()).window(); }
};

// The names a screen reader finds by walking down from the window.
void collectNames(QAccessibleInterface* node, QStringList& names, int depth = 0) {
  if (!node || depth > 6) return;
  if (!node->state().invisible) names << node->text(QAccessible::Name);
  for (int i = 0; i < node->childCount(); ++i) collectNames(node->child(i), names, depth + 1);
}

TEST_F(Accessibility, EveryFigureHasANameAndAValue) {
  Main& form = start();
  struct Expect {
    const Control& control;
    const char* name;
    std::string value;
  };
  const Expect expected[] = {
      {form.Scan[0], "Free Physical Memory", "8,388,608 bytes = 8.0 MiB"},
      {form.Scan[3], "Total Physical Memory", "33,554,432 bytes = 32.0 MiB"},
      {form.Scan[8], "Used Paging Memory", "0 bytes = 0 B"},
      {form.Meter[0], "Total Memory Load", "75 %"},
      {form.Meter[1], "Physical Memory Load", "75 %"},
      {form.Meter[3], "Paging Memory Load", "0 %"},
      {form.Label2[2], "Processor", "2  Pentium  Processor"},
      {form.Label2[5], "Version", "Version:  6.01"},
      {form.picDate, "Date", form.picDate.AccessibleValue()},
      {form.pictime, "Time", form.pictime.AccessibleValue()},
  };
  for (const Expect& e : expected) {
    QAccessibleInterface* iface = of(e.control);
    ASSERT_NE(iface, nullptr) << e.name;
    EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), e.name);
    EXPECT_EQ(iface->text(QAccessible::Value).toStdString(), e.value) << e.name;
    EXPECT_FALSE(iface->text(QAccessible::Value).isEmpty()) << e.name;
    // Meters and identification lines are drawn over their labels, yet stay there for the reader.
    EXPECT_FALSE(iface->state().invisible) << e.name;
  }
  EXPECT_EQ(of(form.Meter[1])->text(QAccessible::Description).toStdString(), "75 % in use: 24.0 of 32.0 MiB");
  EXPECT_EQ(of(form.Scan[0])->text(QAccessible::Description).toStdString(), "8,388,608 bytes = 8.0 MiB");

  QStringList names;
  collectNames(QAccessible::queryAccessibleInterface(viewWindow()), names);
  for (const char* name : {"Free Physical Memory", "Total Memory Load", "Registered Owner", "Real Time Graph", "Time"})
    EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
}

TEST_F(Accessibility, ValuesFollowTheFigures) {
  Main& form = start();
  machine.memoryFacts.memAvailable = 4194304;
  advance(2000);
  EXPECT_EQ(of(form.Scan[0])->text(QAccessible::Value).toStdString(), "4,194,304 bytes = 4.0 MiB");
  EXPECT_EQ(of(form.Meter[1])->text(QAccessible::Value).toStdString(), "88 %");
  EXPECT_EQ(of(form.picGraph1)->text(QAccessible::Value).toStdString(), "Total Memory Load: 88 %");
  machine.setLoad(64);
  advance(100);  // a graph step, no refresh: the meter keeps its figure
  EXPECT_EQ(of(form.picGraph1)->text(QAccessible::Value).toStdString(), "Total Memory Load: 64 %");
  EXPECT_EQ(of(form.Meter[1])->text(QAccessible::Value).toStdString(), "88 %");
  // Another figure on the graph is said at its next step, and so is the first one again.
  form.Option2.setValue(true);
  advance(100);
  EXPECT_EQ(of(form.picGraph1)->text(QAccessible::Value).toStdString().rfind("Physical Memory Load: ", 0), 0u);
  form.Option1.setValue(true);
  advance(100);
  EXPECT_EQ(of(form.picGraph1)->text(QAccessible::Value).toStdString(), "Total Memory Load: 64 %");
}

}  // namespace
}  // namespace qv::test
