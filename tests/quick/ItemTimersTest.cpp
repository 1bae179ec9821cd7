// The items' timers run only while the item is on show: visible, with its ancestors, in a window
// that is shown. Hidden any of those ways, nothing is armed on the clock; shown again, the blink or
// the run goes on.
#include <QTest>
#include <functional>

#include "QuickFixture.h"

namespace qv::test {
namespace {

class ItemTimersTest : public QuickFixture {};

struct Hiding {
  const char* how;
  std::function<void(QQuickItem&, QQuickView&)> hide, show;
};

const std::vector<Hiding> hidings{
    {"item invisible", [](QQuickItem& item, QQuickView&) { item.setVisible(false); },
     [](QQuickItem& item, QQuickView&) { item.setVisible(true); }},
    {"parent invisible", [](QQuickItem& item, QQuickView&) { item.parentItem()->setVisible(false); },
     [](QQuickItem& item, QQuickView&) { item.parentItem()->setVisible(true); }},
    {"window hidden", [](QQuickItem&, QQuickView& view) { view.hide(); },
     [](QQuickItem&, QQuickView& view) { view.show(); }},
};

struct Runner {
  const char* type;
  Properties properties;
};

TEST_F(ItemTimersTest, NothingIsArmedWhileTheItemIsNotOnShow) {
  const std::vector<Runner> runners{
      {"LcdReadout", {{"blinkColon", true}, {"text", "1:2"}}},
      {"LcdReadout", {{"flashDigits", true}, {"text", "42"}}},
      {"MessageBoard", {{"text", "A marquee that runs"}}},
  };
  for (const Runner& runner : runners) {
    for (const Hiding& hiding : hidings) {
      SCOPED_TRACE(std::string(runner.type) + ", " + hiding.how);
      view.hide();
      QQuickItem* item = makeItem(runner.type, {}, {150, 28}, runner.properties);
      ASSERT_TRUE(item);
      EXPECT_EQ(host.virtualClock.armedCount(), 0u) << "before the window shows";
      grabView();
      EXPECT_GT(host.virtualClock.armedCount(), 0u) << "on show";
      hiding.hide(*item, view);
      EXPECT_EQ(host.virtualClock.armedCount(), 0u) << "hidden";
      hiding.show(*item, view);
      if (!view.isExposed()) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
      }
      EXPECT_GT(host.virtualClock.armedCount(), 0u) << "shown again";
      delete item;
      EXPECT_EQ(host.virtualClock.armedCount(), 0u) << "gone";
    }
  }
}

// On show the colon blinks on the item's own timer, each half second, with no new text.
TEST_F(ItemTimersTest, TheColonBlinksWhileShown) {
  QQuickItem* item = makeItem("LcdReadout", {}, {71, 25}, {{"blinkColon", true}, {"text", "1:2"}});
  ASSERT_TRUE(item);
  view.resize(71, 25);
  const QImage lit = grabView();
  host.virtualClock.advance(500);
  const QImage unlit = grabView();
  EXPECT_NE(firstDifference(lit, unlit), "");
  host.virtualClock.advance(500);
  EXPECT_EQ(firstDifference(grabView(), lit), "");
}

}  // namespace
}  // namespace qv::test
