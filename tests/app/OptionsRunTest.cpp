// A long run of option changes through the real window (Qt widgets on the offscreen platform): the
// boxes, the option buttons, the scroll bar and the context menu, with trips to the notification
// area and a session save in between. The close must save what the window showed, and the next
// start must show it again, the window on top exactly when its box is ticked.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QRadioButton>
#include <QScrollBar>
#include <QWidget>
#include <QWindow>
#include <random>
#include <string>

#include "AppTestSupport.h"
#include "app/MonitorExtras.h"
#include "runtime/qt/QtFormView.h"
#include "runtime/winapi/Profile.h"

namespace qv::test {
namespace {

constexpr int kLiveIconId = 1, kAlertsId = 2, kThresholdBase = 1000, kCountBase = 2000;
constexpr int kThresholds[] = {70, 75, 80, 85, 90, 95, 100};
constexpr int kCounts[] = {1, 2, 3, 5, 10, 30};

// What the window and its context menu show.
struct Shown {
  bool onTop = false, startMin = false, liveIcon = false, alerts = false;
  int graph = 0;  // the checked option button, 1 to 4; 0: none
  int scanRate = 0;
  int threshold = 0, count = 0;
  bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* os) {
  *os << "onTop " << s.onTop << ", startMin " << s.startMin << ", graph " << s.graph << ", scan " << s.scanRate
      << ", liveIcon " << s.liveIcon << ", alerts " << s.alerts << ", threshold " << s.threshold << ", count "
      << s.count;
}

class OptionsRun : public AppTest {
 protected:
  OptionsRun() {
    host().viewFactory = [](Form& form) { return std::make_unique<QtFormView>(form); };
  }
  QtFormView& view() { return *dynamic_cast<QtFormView*>(main->view()); }
  template <typename W>
  W& widget(const Control& control) {
    return *qobject_cast<W*>(view().widgetOf(control));
  }
  void settle() { QCoreApplication::processEvents(); }

  // The window's boxes and buttons as Qt shows them, the menu's ticks as a menu opened now shows them.
  Shown shown() {
    Main& m = *main;
    Shown s;
    s.onTop = widget<QCheckBox>(m.Check1).isChecked();
    s.startMin = widget<QCheckBox>(m.Check2).isChecked();
    const OptionButton* options[] = {&m.Option1, &m.Option2, &m.Option3, &m.Option4};
    for (int i = 0; i < 4; ++i)
      if (widget<QRadioButton>(*options[i]).isChecked()) s.graph = i + 1;
    s.scanRate = widget<QScrollBar>(m.VScroll1).value();
    host().menus.clear();
    m.onContextMenu();  // no answer scripted: nothing chosen
    for (const MenuItem& item : host().menus.at(0)) {
      if (item.id == kLiveIconId) s.liveIcon = item.checked;
      if (item.id == kAlertsId) s.alerts = item.checked;
      for (const MenuItem& sub : item.items) {
        if (sub.checked && sub.id > kCountBase) s.count = sub.id - kCountBase;
        else if (sub.checked && sub.id > kThresholdBase) s.threshold = sub.id - kThresholdBase;
      }
    }
    return s;
  }
  bool windowOnTop() {
    QWindow* handle = view().window()->windowHandle();
    return handle && handle->flags().testFlag(Qt::WindowStaysOnTopHint);
  }
  // The context menu as the user opens it, answered with one choice.
  void choose(int id) {
    host().menuAnswers.push_back(id);
    main->onContextMenu();
  }
};

Shown fromFile() {
  const std::string path = std::string(std::getenv("XDG_CONFIG_HOME")) + "/Quorvane.ini";
  const ProfileSnapshot file(path.c_str());
  auto get = [&](const char* section, const char* key) { return file.getInt(section, key, -12345); };
  Shown s;
  s.onTop = get("Quorvane", "OnTop") != 0;
  s.startMin = get("Quorvane", "StartMin") != 0;
  s.graph = get("Quorvane", "GraphOption");
  s.scanRate = get("Quorvane", "ScanRate");
  s.liveIcon = get("Quorvane Extras", "LiveIcon") != 0;
  s.alerts = get("Quorvane Extras", "Alerts") != 0;
  s.threshold = get("Quorvane Extras", "AlertThreshold");
  s.count = get("Quorvane Extras", "AlertRefreshes");
  return s;
}

TEST_F(OptionsRun, TwoHundredChangesAreSavedAsShownAndComeBackAtTheNextStart) {
  std::mt19937 random(28);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  Main& form = start();
  settle();
  for (int step = 0; step < 200; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    switch (pick(9)) {
      case 0: widget<QCheckBox>(form.Check1).click(); break;
      case 1: widget<QCheckBox>(form.Check2).click(); break;
      case 2: {
        OptionButton* options[] = {&form.Option1, &form.Option2, &form.Option3, &form.Option4};
        widget<QRadioButton>(*options[pick(4)]).click();
        break;
      }
      case 3:
        widget<QScrollBar>(form.VScroll1)
            .triggerAction(pick(2) ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderPageStepSub);
        break;
      case 4: choose(kLiveIconId); break;
      case 5: choose(kAlertsId); break;
      case 6: choose(pick(2) ? kThresholdBase + kThresholds[pick(7)] : kCountBase + kCounts[pick(6)]); break;
      case 7:
        // To the notification area and back, or a save the session manager asks for.
        if (pick(2)) {
          form.ScanView.raiseClick();
          settle();
          host().clickTray(1, WM_LBUTTONUP);
        } else {
          form.commitSession();
        }
        break;
      default: advance(1000 * (1 + pick(3))); break;  // refreshes between the changes
    }
    settle();
    ASSERT_TRUE(form.Visible());
    // What the window shows is what the program holds.
    const Shown now = shown();
    ASSERT_EQ(now.onTop, isTrue(state().settings.StayOnTop));
    ASSERT_EQ(windowOnTop(), now.onTop);
    ASSERT_EQ(now.startMin, isTrue(state().settings.StartMinimized));
    ASSERT_EQ(now.graph, state().settings.GraphOption);
    ASSERT_EQ(now.scanRate, state().settings.ScanRate());
  }
  const Shown last = shown();
  view().window()->close();  // the close box
  settle();
  ASSERT_FALSE(form.Loaded());
  EXPECT_EQ(fromFile(), last);

  main.reset();
  Main& again = start();
  settle();
  if (last.startMin) {
    ASSERT_FALSE(again.Visible());
    host().clickTray(1, WM_LBUTTONUP);
    settle();
  }
  ASSERT_TRUE(again.Visible());
  EXPECT_EQ(shown(), last);
  EXPECT_EQ(windowOnTop(), last.onTop);
}

// Height and Width are the window's outer size as the window system gave it while the window was on
// screen, whether the close comes while it is shown or hidden in the notification area.
TEST_F(OptionsRun, HeightAndWidthAreTheOuterSizeLastShown) {
  for (const bool hidden : {false, true}) {
    SCOPED_TRACE(hidden ? "closed from the notification area" : "closed on screen");
    Main& form = start();
    settle();
    const QRect outer = view().window()->frameGeometry();
    ASSERT_GT(outer.height(), view().window()->height()) << "the window system reports no frame";
    if (hidden) {
      form.ScanView.raiseClick();
      settle();
      ASSERT_FALSE(form.Visible());
    }
    form.Unload();
    const std::string path = std::string(std::getenv("XDG_CONFIG_HOME")) + "/Quorvane.ini";
    const ProfileSnapshot file(path.c_str());
    EXPECT_EQ(file.getInt("Quorvane", "Height", 0), outer.height() * 15);
    EXPECT_EQ(file.getInt("Quorvane", "Width", 0), outer.width() * 15);
    main.reset();
  }
}

}  // namespace
}  // namespace qv::test
