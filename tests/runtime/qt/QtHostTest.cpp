// The Qt host's own services: the real-time clock, message boxes, the colour and font dialogs, popup
// menus, the system colours it takes from the application palette, the screen and the views of forms.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QEventLoop>
#include <QFontDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPalette>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include "runtime/forms/Dispatch.h"
#include "runtime/forms/Form.h"
#include "runtime/forms/PictureBox.h"
#include "runtime/forms/Timer.h"
#include "runtime/qt/QtClock.h"
#include "runtime/qt/QtConvert.h"
#include "runtime/qt/QtDialogs.h"
#include "runtime/qt/QtFormView.h"
#include "runtime/qt/QtHost.h"
#include "runtime/qt/QtLook.h"
#include "support/PaintLog.h"

namespace qv::test {
namespace {

// Qt's real clock in place of the virtual one.
struct RealTime {
  QtClock realClock;
  ScopedClock installed{realClock};
};

class TimedForm : public Form {
 public:
  TimedForm() : Form("TimedForm") {}
  Timer& timer = add<Timer>("Timer1");
};

// Runs the event loop until done() or about a second has passed.
template <typename Done>
void runUntil(Done done) {
  QEventLoop loop;
  QTimer poll, limit;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
  poll.start(1);
  limit.setSingleShot(true);
  limit.start(1000);
  loop.exec();
}

TEST(QtClockTest, FiresAnArmedTimerUntilItIsDisabled) {
  RealTime host;
  TimedForm form;
  int ticks = 0;
  form.timer.onTimer = [&] {
    if (++ticks == 3) form.timer.setEnabled(false);
  };
  form.timer.setInterval(10);
  EXPECT_TRUE(host.realClock.armed(form.timer));
  runUntil([&] { return ticks >= 3; });
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(host.realClock.armed(form.timer));
  QEventLoop().processEvents();
  EXPECT_EQ(ticks, 3);

  // Enabling it again re-arms it.
  form.timer.setEnabled(true);
  EXPECT_TRUE(host.realClock.armed(form.timer));
  runUntil([&] { return ticks >= 4; });
  EXPECT_GE(ticks, 4);
}

// The handlers of one dispatch share one reading of the local time; the next dispatch reads anew.
TEST(QtClockTest, ReadsTheLocalTimeOncePerDispatch) {
  QtClock clock;
  const auto readTwice = [&] {
    const LocalDateTime first = clock.localNow();
    QThread::msleep(5);
    return std::pair{first, clock.localNow()};
  };
  LocalDateTime earlier;
  {
    DispatchScope dispatch;
    const auto [first, second] = readTwice();
    EXPECT_EQ(first, second);
    earlier = first;
  }
  {
    DispatchScope next;
    const auto [first, second] = readTwice();
    EXPECT_EQ(first, second);
    EXPECT_NE(first, earlier) << "a new dispatch reads the time anew";
  }
  const auto [first, second] = readTwice();
  EXPECT_NE(first, second) << "outside a dispatch every read is a new one";
}

TEST(QtClockTest, ATimerWhoseFormGoesInsideItsOwnTickIsForgotten) {
  RealTime host;
  auto form = std::make_unique<TimedForm>();
  auto other = std::make_unique<TimedForm>();
  int ticks = 0, otherTicks = 0;
  form->timer.onTimer = [&] {
    ++ticks;
    form.reset();
  };
  other->timer.onTimer = [&] { ++otherTicks; };
  form->timer.setInterval(5);
  other->timer.setInterval(5);
  runUntil([&] { return ticks > 0 && otherTicks > 2; });
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(form, nullptr);
  EXPECT_GT(otherTicks, 2);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs answer on the modal dialog of type D once it is up (bounded to about a second), from inside its
// event loop.
template <typename D>
void whenModal(std::function<void(D&)> answer) {
  auto* poll = new QTimer;
  auto tries = std::make_shared<int>(0);
  QObject::connect(poll, &QTimer::timeout, [poll, tries, answer] {
    if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
      poll->stop();
      poll->deleteLater();
      answer(*dialog);
    } else if (++*tries > 100) {
      poll->stop();
      poll->deleteLater();
      ADD_FAILURE() << "no modal dialog came up";
    }
  });
  poll->start(10);
}

class QtHostDialogs : public ::testing::Test {
 protected:
  ~QtHostDialogs() override {
    setHost(nullptr);
    resetSystemPalette();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QtHost host;
  QtDialogs dialogs;
};

TEST_F(QtHostDialogs, MessageBoxShowsTextAndTitleWithTheIconOfItsStyle) {
  struct Case {
    int style;
    QMessageBox::Icon icon;
  };
  const Case cases[] = {{16, QMessageBox::Critical},
                        {32, QMessageBox::Question},
                        {48, QMessageBox::Warning},
                        {64, QMessageBox::Information},
                        {0, QMessageBox::NoIcon}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    whenModal<QMessageBox>([&](QMessageBox& box) {
      title = box.windowTitle();
      text = box.text();
      icon = box.icon();
      buttons = static_cast<int>(box.buttons().size());
      box.button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(dialogs.messageBox("Something went wrong", c.style, "Quorvane 95 Pro"), 1);
    EXPECT_EQ(title, "Quorvane 95 Pro");
    EXPECT_EQ(text, "Something went wrong");
    EXPECT_EQ(icon, c.icon);
    EXPECT_EQ(buttons, 1);
  }
}

// A handler that draws and then asks something: what it drew shows behind the box, not only after it.
TEST_F(QtHostDialogs, AMessageBoxInATimerHandlerShowsWhatTheHandlerDrewBehindIt) {
  struct Drawn : Form {
    Drawn() : Form("frmDrawn") {
      setClientSize(1500, 900);
      pic.place(150, 150, 600, 450);
      pic.setScaleMode(vbPixels);
    }
    PictureBox& pic = add<PictureBox>("Pic");
  };
  setHost(&host);  // the form's view is a real one
  Drawn form;
  form.Show();
  QCoreApplication::processEvents();
  auto* view = dynamic_cast<QtFormView*>(form.view());
  ASSERT_NE(view, nullptr);
  QWidget* widget = view->widgetOf(form.pic);
  ASSERT_NE(widget, nullptr);
  PaintLog log;
  widget->installEventFilter(&log);
  int paintsWhileAsked = -1;
  {
    DispatchScope tick;
    form.pic.Line(0, 0, 5, 5, rgb(255, 0, 0), LineShape::FilledBox);
    whenModal<QMessageBox>([&](QMessageBox& box) {
      QCoreApplication::processEvents();  // the box's loop has had its turn
      paintsWhileAsked = log.paints();
      box.button(QMessageBox::Ok)->click();
    });
    dialogs.messageBox("Go on?", 0, "Quorvane 95 Pro");
  }
  EXPECT_GT(paintsWhileAsked, 0);
  widget->removeEventFilter(&log);
  form.Unload();
}

TEST_F(QtHostDialogs, ColorDialogOpensOnTheGivenColourAndGivesNothingOnCancel) {
  QColor opened;
  QString title;
  whenModal<QColorDialog>([&](QColorDialog& dialog) {
    opened = dialog.currentColor();
    title = dialog.windowTitle();
    dialog.setCurrentColor(QColor(1, 2, 3));
    dialog.accept();
  });
  EXPECT_EQ(dialogs.chooseColor(rgb(200, 100, 50), "Select Color"), std::optional<OLE_COLOR>(rgb(1, 2, 3)));
  EXPECT_EQ(opened, QColor(200, 100, 50));
  EXPECT_EQ(title, "Select Color");

  // A system colour opens on what it stands for.
  whenModal<QColorDialog>([&](QColorDialog& dialog) {
    opened = dialog.currentColor();
    dialog.reject();
  });
  EXPECT_EQ(dialogs.chooseColor(SystemColor::ButtonFace, "Select Color"), std::nullopt);
  EXPECT_EQ(fromQColor(opened), resolveColor(SystemColor::ButtonFace));
}

TEST_F(QtHostDialogs, FontDialogOpensOnTheGivenFontAndKeepsTheColour) {
  FontChoice initial{"DejaVu Sans", 12, true, false, false, false, rgb(9, 8, 7)};
  QFont opened;
  whenModal<QFontDialog>([&](QFontDialog& dialog) {
    opened = dialog.currentFont();
    QFont chosen = opened;
    chosen.setPointSize(14);
    dialog.setCurrentFont(chosen);
    dialog.accept();
  });
  const std::optional<FontChoice> chosen = dialogs.chooseFont(initial, "Font");
  EXPECT_EQ(opened.family(), "DejaVu Sans");
  EXPECT_DOUBLE_EQ(opened.pointSizeF(), 12);
  EXPECT_TRUE(opened.bold());
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->name, "DejaVu Sans");
  EXPECT_DOUBLE_EQ(chosen->size, 14);
  EXPECT_TRUE(chosen->bold);
  EXPECT_FALSE(chosen->italic);
  EXPECT_EQ(chosen->color, rgb(9, 8, 7));

  whenModal<QFontDialog>([](QFontDialog& dialog) { dialog.reject(); });
  EXPECT_EQ(dialogs.chooseFont(initial, "Font"), std::nullopt);
}

TEST_F(QtHostDialogs, PopupMenuOffersItsItemsAndAnswersTheChosenId) {
  const std::vector<MenuItem> items{
      {"Live Icon", 1, true, true, {}},
      {"", -1, false, false, {}},
      {"Threshold", -1, false, false, {{"85 %", 1085, true, false, {}}, {"90 %", 1090, true, true, {}}}},
  };
  QStringList seen;
  bool liveChecked = false;
  // Chooses "85 %" in the submenu once the menu is up.
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (QAction* action : menu->actions()) {
      seen << action->text();
      if (action->text() == "Live Icon") liveChecked = action->isChecked();
      if (QMenu* sub = action->menu())
        for (QAction* inner : sub->actions())
          if (inner->text() == "85 %") inner->trigger();
    }
    menu->close();
  });
  EXPECT_EQ(dialogs.popupMenu(items), 1085);
  EXPECT_EQ(seen, (QStringList{"Live Icon", "", "Threshold"}));
  EXPECT_TRUE(liveChecked);
  // Dismissed, it answers -1.
  QTimer::singleShot(0, [] {
    if (auto* menu = QApplication::activePopupWidget()) menu->close();
  });
  EXPECT_EQ(dialogs.popupMenu(items), -1);
}

TEST(QtHostTest, SystemColoursComeFromTheApplicationPalette) {
  QPalette palette;
  const QColor button(10, 20, 30), dark(40, 50, 60), light(70, 80, 90), shadow(1, 2, 3), midlight(4, 5, 6),
      base(7, 8, 9), text(11, 12, 13), buttonText(14, 15, 16);
  palette.setColor(QPalette::Button, button);
  palette.setColor(QPalette::Dark, dark);
  palette.setColor(QPalette::Light, light);
  palette.setColor(QPalette::Shadow, shadow);
  palette.setColor(QPalette::Midlight, midlight);
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::ButtonText, buttonText);
  fillSystemPalette(palette);
  struct Case {
    OLE_COLOR system;
    QColor expected;
  };
  const Case cases[] = {
      {SystemColor::ButtonFace, button},      {SystemColor::ButtonShadow, dark},
      {SystemColor::Highlight3D, light},      {SystemColor::DarkShadow3D, shadow},
      {SystemColor::Light3D, midlight},       {SystemColor::WindowBackground, base},
      {SystemColor::WindowText, text},        {SystemColor::ButtonText, buttonText},
  };
  for (const Case& c : cases)
    EXPECT_EQ(resolveColor(c.system), rgb(c.expected.red(), c.expected.green(), c.expected.blue()))
        << std::hex << c.system;
  resetSystemPalette();
}

TEST(QtHostTest, TakesTheScreenFromThePrimaryScreenAndMakesQtViews) {
  QtHost host;
  setHost(&host);
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(host.screen().widthPx, screen->geometry().width());
  EXPECT_DOUBLE_EQ(host.screen().dpiY, screen->logicalDotsPerInchY());
  EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
  {
    Form form("Shown");
    form.setCaption("Shown");
    form.setClientSize(300, 300);
    form.Show();
    ASSERT_NE(form.view(), nullptr);
    host.setTopmost(form, true);
    auto* view = dynamic_cast<QtFormView*>(form.view());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->topmost());
  }
  setHost(nullptr);
  resetSystemPalette();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}


// Quitting ends the program's loop at once, even while a window on screen refuses to close (its
// form's Unload cancels): the program is ending, and the other windows go with it.
TEST(QtHostTest, QuitEndsTheLoopWhileAWindowRefusesToClose) {
  struct Stubborn : Form {
    Stubborn() : Form("Stubborn") {}
    void Form_Unload(int16_t& cancel) override { cancel = 1; }
  };
  QtHost host;
  setHost(&host);
  {
    Stubborn form;
    form.setClientSize(300, 300);
    form.Show();
    ASSERT_NE(form.view(), nullptr);
    QTimer::singleShot(0, [] { desktop().quit(); });
    // Should the quit be refused, the loop ends with another code after a while.
    QTimer::singleShot(3000, [] { QCoreApplication::exit(2); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
  }
  setHost(nullptr);
  resetSystemPalette();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace qv::test
