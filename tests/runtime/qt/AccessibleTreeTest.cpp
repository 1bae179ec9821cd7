// What assistive technology finds of a form's window, through the interfaces Qt carries over the bus:
// text for a value, a number for a meter, radio buttons, no silent label; and the window's context
// menu, reached from the keyboard wherever the focus is, listed under the application while open.
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "support/ViewFixture.h"
#include "runtime/forms/InputControls.h"
#include "runtime/forms/Label.h"
#include "runtime/forms/PictureBox.h"

namespace qv::test {
namespace {

class ReaderForm : public Form {
 public:
  ReaderForm() : Form("ReaderForm") {
    setClientSize(3000, 1500);
    figure.place(0, 0, 900, 300);
    figure.setAccessibleName("Free Memory");
    figure.setAccessibleValue("1,024 bytes = 1.0 KiB");
    meter.place(0, 300, 900, 300);
    meter.setAccessibleName("Load");
    meter.setAccessibleValue("42 %");
    meter.setAccessiblePercent(42);
    caption.place(0, 600, 900, 225);
    caption.setCaption("&Plain && simple");
    empty.place(0, 900, 900, 225);
    title.place(900, 0, 900, 225);
    title.setCaption("Drawn Title");
    title.setVisible(false);  // drawn as 3D text on the form
    nameless.place(900, 300, 300, 300);
    box.place(1800, 0, 600, 285);
    first.place(1800, 300, 1200, 225);
    first.setCaption("First");
    second.place(1800, 600, 1200, 225);
    second.setCaption("Second");
    hidden.place(1800, 900, 1200, 225);
    hidden.setCaption("Hidden");
    hidden.setVisible(false);
  }
  PictureBox& figure = add<PictureBox>("Figure");
  Label& meter = add<Label>("Meter");
  Label& caption = add<Label>("Caption");
  Label& empty = add<Label>("Empty");
  Label& title = add<Label>("Title");
  PictureBox& nameless = add<PictureBox>("Nameless");
  TextBox& box = add<TextBox>("Box");
  OptionButton& first = add<OptionButton>("First");
  OptionButton& second = add<OptionButton>("Second");
  CheckBox& hidden = add<CheckBox>("Hidden");
};

class AccessibleTree : public ViewFixture {
 protected:
  QAccessibleInterface* of(Form& form, const Control& control) {
    return QAccessible::queryAccessibleInterface(&widgetOf(form, control));
  }
  QAccessibleInterface* windowOf(Form& form) { return QAccessible::queryAccessibleInterface(viewOf(form).window()); }
};

QString textOf(QAccessibleInterface* node) {
  QAccessibleTextInterface* text = node ? node->textInterface() : nullptr;
  return text ? text->text(0, text->characterCount()) : QStringLiteral("<no text interface>");
}

TEST_F(AccessibleTree, AValueTravelsAsTextAndAMetersPercentAsANumber) {
  ReaderForm form;
  form.Show();
  QAccessibleInterface* figure = of(form, form.figure);
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->role(), QAccessible::StaticText);
  EXPECT_EQ(figure->text(QAccessible::Name), "Free Memory");
  EXPECT_EQ(textOf(figure), "1,024 bytes = 1.0 KiB");
  EXPECT_EQ(figure->valueInterface(), nullptr);

  QAccessibleInterface* meter = of(form, form.meter);
  EXPECT_EQ(meter->role(), QAccessible::ProgressBar);
  ASSERT_NE(meter->valueInterface(), nullptr);
  EXPECT_EQ(meter->valueInterface()->currentValue().toDouble(), 42.0);
  EXPECT_EQ(meter->valueInterface()->minimumValue().toDouble(), 0.0);
  EXPECT_EQ(meter->valueInterface()->maximumValue().toDouble(), 100.0);
  EXPECT_EQ(meter->textInterface(), nullptr);

  // New figures are what the interfaces give next; a reading past 100 stays within the range.
  form.figure.setAccessibleValue("2,048 bytes = 2.0 KiB");
  form.meter.setAccessiblePercent(130);
  EXPECT_EQ(textOf(figure), "2,048 bytes = 2.0 KiB");
  EXPECT_EQ(meter->valueInterface()->currentValue().toDouble(), 100.0);

  // A plain label is read by its caption, without its access-key mark.
  EXPECT_EQ(of(form, form.caption)->text(QAccessible::Name), "Plain & simple");
}

TEST_F(AccessibleTree, OptionButtonsAreRadioButtonsOfTheirGroup) {
  ReaderForm form;
  form.Show();
  form.second.setValue(true);
  QAccessibleInterface* first = of(form, form.first);
  QAccessibleInterface* second = of(form, form.second);
  for (QAccessibleInterface* option : {first, second}) {
    EXPECT_EQ(option->role(), QAccessible::RadioButton);
    EXPECT_TRUE(option->state().checkable);
  }
  EXPECT_EQ(first->text(QAccessible::Name), "First");
  EXPECT_FALSE(first->state().checked);
  EXPECT_TRUE(second->state().checked);
  // The reader's toggle chooses the button, as a click does.
  ASSERT_NE(first->actionInterface(), nullptr);
  first->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_TRUE(form.first.Value());
  EXPECT_FALSE(form.second.Value());
}

TEST_F(AccessibleTree, ControlsWithNothingToSayAreNotInTheTree) {
  ReaderForm form;
  form.Show();
  QAccessibleInterface* window = windowOf(form);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->role(), QAccessible::Window);
  QStringList names;
  for (int i = 0; i < window->childCount(); ++i) {
    QAccessibleInterface* child = window->child(i);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(window->indexOfChild(child), i);
    EXPECT_FALSE(child->state().invisible) << child->text(QAccessible::Name).toStdString();
    names << child->text(QAccessible::Name);
  }
  // The empty label, the hidden title and check box and the nameless box are gone; the text box has
  // no name here.
  names.sort();
  EXPECT_EQ(names, QStringList({"", "First", "Free Memory", "Load", "Plain & simple", "Second"}));
  EXPECT_EQ(window->indexOfChild(of(form, form.title)), -1);
  // A name given later brings a control into the tree.
  form.nameless.setAccessibleName("Indicator");
  EXPECT_EQ(window->childCount(), names.size() + 1);
}

TEST_F(AccessibleTree, TheContextMenuKeysReachTheFormsMenuFromAnywhere) {
  ReaderForm form;
  int asked = 0;
  form.onContextMenu = [&] { ++asked; };
  form.Show();
  QWidget* window = viewOf(form).window();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  auto& edit = static_cast<QLineEdit&>(widgetOf(form, form.box));
  edit.setFocus();
  ASSERT_TRUE(edit.hasFocus());
  QTest::keyClick(&edit, Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_EQ(asked, 1) << "Shift+F10 with the focus in the text box";
  // The Menu key's request (as the window system sends it) reaches the focus first: the text box
  // passes it on instead of opening its own edit menu; so does a right click on it.
  for (auto reason : {QContextMenuEvent::Keyboard, QContextMenuEvent::Mouse}) {
    QContextMenuEvent request(reason, QPoint(5, 5), edit.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&edit, &request);
    EXPECT_TRUE(QApplication::activePopupWidget() == nullptr) << "the text box opened a menu of its own";
  }
  EXPECT_EQ(asked, 3);
  // And Shift+F10 anywhere else in the window.
  window->setFocus();
  QTest::keyClick(window, Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_EQ(asked, 4);
}

TEST_F(AccessibleTree, AnOpenMenuIsListedUnderTheApplication) {
  ReaderForm form;
  form.Show();
  QAccessibleInterface* app = QAccessible::queryAccessibleInterface(qApp);
  ASSERT_NE(app, nullptr);
  const int closed = app->childCount();
  QMenu menu(viewOf(form).window());
  menu.addAction(QStringLiteral("Live Icon"));
  menu.addMenu(QStringLiteral("Alert After"))->addAction(QStringLiteral("3 Refreshes"));
  menu.popup(QPoint(10, 10));
  ASSERT_TRUE(menu.isVisible());
  ASSERT_EQ(app->childCount(), closed + 1);
  QAccessibleInterface* listed = app->child(closed);
  ASSERT_NE(listed, nullptr);
  EXPECT_EQ(listed->object(), &menu);
  EXPECT_EQ(app->indexOfChild(listed), closed);
  EXPECT_EQ(listed->parent(), app);
  ASSERT_EQ(listed->childCount(), 2);
  EXPECT_EQ(listed->child(0)->text(QAccessible::Name), "Live Icon");
  menu.close();
  EXPECT_EQ(app->childCount(), closed);
}

}  // namespace
}  // namespace qv::test
