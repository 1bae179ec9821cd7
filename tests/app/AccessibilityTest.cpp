// What a screen reader learns of the monitor's window, read in-process through the interfaces Qt
// carries over the accessibility bus: every readout, identification line, the date, the time and the
// graph by name and text, every meter as a progress bar with its percent, the option buttons as radio
// buttons, and no unnamed or hidden node. (A value text alone would never reach the bus.)
#include <QAccessible>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "AppTestSupport.h"
#include "app/FigureText.h"
#include "app/MemoryFigures.h"
#include "runtime/qt/QtFormView.h"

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

// What the bus carries as the node's value: its text, or else its number.
std::string valueOf(QAccessibleInterface* node) {
  if (QAccessibleTextInterface* text = node->textInterface())
    return text->text(0, text->characterCount()).toStdString();
  if (QAccessibleValueInterface* value = node->valueInterface())
    return QString::number(value->currentValue().toDouble()).toStdString() + " of " +
           QString::number(value->minimumValue().toDouble()).toStdString() + " to " +
           QString::number(value->maximumValue().toDouble()).toStdString();
  return "<nothing>";
}

// Every node a screen reader finds by walking down from the window.
void collect(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& nodes, int depth = 0) {
  if (!node || depth > 6) return;
  nodes.push_back(node);
  for (int i = 0; i < node->childCount(); ++i) collect(node->child(i), nodes, depth + 1);
}

TEST_F(Accessibility, EveryFigureTravelsByNameRoleAndValue) {
  Main& form = start();
  advance(100);  // the graph's first step gives it its figure
  struct Expect {
    const Control& control;
    const char* name;
    QAccessible::Role role;
    std::string value;
  };
  const Expect expected[] = {
      {form.Scan[0], "Free Physical Memory", QAccessible::StaticText, "8,388,608 bytes = 8.0 MiB"},
      {form.Scan[3], "Total Physical Memory", QAccessible::StaticText, "33,554,432 bytes = 32.0 MiB"},
      {form.Scan[8], "Used Paging Memory", QAccessible::StaticText, "0 bytes = 0 B"},
      {form.Meter[0], "Total Memory Load", QAccessible::ProgressBar, "75 of 0 to 100"},
      {form.Meter[1], "Physical Memory Load", QAccessible::ProgressBar, "75 of 0 to 100"},
      {form.Meter[3], "Paging Memory Load", QAccessible::ProgressBar, "0 of 0 to 100"},
      {form.Label2[0], "Registered Owner", QAccessible::StaticText, "Ada Owner"},
      {form.Label2[2], "Processor", QAccessible::StaticText, "2  Pentium  Processor"},
      {form.Label2[5], "Version", QAccessible::StaticText, "Version:  6.01"},
      {form.picDate, "Date", QAccessible::StaticText, form.picDate.AccessibleValue()},
      {form.pictime, "Time", QAccessible::StaticText, form.pictime.AccessibleValue()},
      {form.picGraph1, "Real Time Graph", QAccessible::StaticText, "Total Memory Load: 75 %"},
  };
  for (const Expect& e : expected) {
    QAccessibleInterface* iface = of(e.control);
    ASSERT_NE(iface, nullptr) << e.name;
    EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), e.name);
    EXPECT_EQ(iface->role(), e.role) << e.name;
    EXPECT_EQ(valueOf(iface), e.value) << e.name;
    // Meters and identification lines are drawn over their labels, yet stay there for the reader.
    EXPECT_FALSE(iface->state().invisible) << e.name;
  }
  // The date and the time as their clocks show them.
  EXPECT_EQ(valueOf(of(form.picDate)), dateText(host().virtualClock.localNow()));
  EXPECT_EQ(valueOf(of(form.pictime)), timeText(host().virtualClock.localNow()));
  EXPECT_EQ(of(form.Meter[1])->text(QAccessible::Description).toStdString(), "75 % in use: 24.0 of 32.0 MiB");
  EXPECT_EQ(of(form.Scan[0])->text(QAccessible::Description).toStdString(), "8,388,608 bytes = 8.0 MiB");
  EXPECT_EQ(valueOf(of(form.Text1)), "2");
  EXPECT_EQ(of(form.Text1)->text(QAccessible::Name).toStdString(), "Scan Rate in Seconds");

  // The graph's options are radio buttons, the chosen one checked.
  for (const OptionButton* option : {&form.Option1, &form.Option2, &form.Option3, &form.Option4}) {
    EXPECT_EQ(of(*option)->role(), QAccessible::RadioButton) << option->Caption();
    EXPECT_EQ(of(*option)->state().checked, option->Value()) << option->Caption();
  }

  // The titles drawn as 3D text, the empty label and the icon's message box are not in the tree;
  // nothing left there is nameless or hidden.
  std::vector<QAccessibleInterface*> nodes;
  collect(QAccessible::queryAccessibleInterface(viewWindow()), nodes);
  QStringList names;
  for (QAccessibleInterface* node : nodes) {
    names << node->text(QAccessible::Name);
    EXPECT_FALSE(node->state().invisible) << node->text(QAccessible::Name).toStdString();
    if (node->role() == QAccessible::StaticText || node->role() == QAccessible::ProgressBar) {
      EXPECT_FALSE(node->text(QAccessible::Name).isEmpty()) << "a nameless node of role " << node->role();
    }
  }
  const Control* silentOnes[] = {&form.Label1[6], &form.Label1[12], &form.Label1[17], &form.pichook};
  for (const Control* silent : silentOnes)
    EXPECT_EQ(std::count(nodes.begin(), nodes.end(), of(*silent)), 0) << silent->Name();
  for (const char* name : {"Free Physical Memory", "Total Memory Load", "Registered Owner", "Real Time Graph", "Time",
                           "Hide in the Notification Area"})
    EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
  EXPECT_FALSE(names.contains(QStringLiteral("Sec")));
}

TEST_F(Accessibility, ValuesFollowTheFigures) {
  Main& form = start();
  memory.setAvailable(4194304);
  advance(2000);
  EXPECT_EQ(valueOf(of(form.Scan[0])), "4,194,304 bytes = 4.0 MiB");
  EXPECT_EQ(valueOf(of(form.Meter[1])), "88 of 0 to 100");
  EXPECT_EQ(valueOf(of(form.picGraph1)), "Total Memory Load: 88 %");
  memory.setLoad(64);
  advance(100);  // a graph step, no refresh: the meter keeps its figure
  EXPECT_EQ(valueOf(of(form.picGraph1)), "Total Memory Load: 64 %");
  EXPECT_EQ(valueOf(of(form.Meter[1])), "88 of 0 to 100");
  // Another figure on the graph is said at its next step, and so is the first one again.
  form.Option2.setValue(true);
  advance(100);
  EXPECT_EQ(valueOf(of(form.picGraph1)).rfind("Physical Memory Load: ", 0), 0u);
  form.Option1.setValue(true);
  advance(100);
  EXPECT_EQ(valueOf(of(form.picGraph1)), "Total Memory Load: 64 %");
}

}  // namespace
}  // namespace qv::test
