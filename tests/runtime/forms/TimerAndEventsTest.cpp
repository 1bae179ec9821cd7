#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/forms/Dispatch.h"
#include "runtime/forms/Form.h"
#include "runtime/forms/InputControls.h"
#include "runtime/forms/Frame.h"
#include "runtime/forms/RuntimeError.h"
#include "runtime/forms/Timer.h"
#include "support/ScriptedHost.h"

namespace qv {
namespace {

class Clockwork : public Form {
 public:
  Clockwork() : Form("frmClock") {
    fast = &add<Timer>("Fast");
    slow = &add<Timer>("Slow");
    fast->onTimer = [this] { log.push_back("fast@" + std::to_string(clock().elapsedMs())); };
    slow->onTimer = [this] {
      log.push_back("slow@" + std::to_string(clock().elapsedMs()));
      if (slowChangesFast) fast->setInterval(50);
    };
  }
  static VirtualClock& clock() { return static_cast<VirtualClock&>(qv::clock()); }
  Timer* fast;
  Timer* slow;
  bool slowChangesFast = false;
  std::vector<std::string> log;
};

TEST(VirtualClock, FiresTimersInOrderOfTheirDueTimes) {
  test::HostFixtureGuard guard;
  Clockwork form;
  form.fast->setInterval(100);
  form.slow->setInterval(250);
  guard.host().virtualClock.advance(500);
  // Both fall due at 500; the slow one was armed first (at 250, the fast one at 400), so it fires first.
  EXPECT_EQ(form.log, (std::vector<std::string>{"fast@100", "fast@200", "slow@250", "fast@300", "fast@400",
                                                "slow@500", "fast@500"}));
}

TEST(VirtualClock, AHandlerThatChangesAnIntervalStartsItsCountAgain) {
  test::HostFixtureGuard guard;
  Clockwork form;
  form.slowChangesFast = true;
  form.fast->setInterval(100);
  form.slow->setInterval(150);
  guard.host().virtualClock.advance(300);
  // At 150 the fast timer is re-armed for 50 ms: 200, 250, then slow at 300 re-arms it again.
  EXPECT_EQ(form.log, (std::vector<std::string>{"fast@100", "slow@150", "fast@200", "fast@250", "slow@300"}));
  form.log.clear();
  form.fast->setEnabled(false);
  form.slow->setInterval(0);
  guard.host().virtualClock.advance(1000);
  EXPECT_TRUE(form.log.empty());
}

TEST(VirtualClock, ASleepingTimerMissesItsTicksAndWakesInPhase) {
  test::HostFixtureGuard guard;
  Clockwork form;
  auto& clock = guard.host().virtualClock;
  form.fast->setInterval(100);
  clock.advance(250);
  form.fast->setAsleep(true);
  EXPECT_FALSE(clock.armed(*form.fast));
  clock.advance(480);  // 730
  form.fast->setAsleep(false);
  clock.advance(200);
  // Waking at 730: the count that began at 0 goes on at 800 and 900.
  EXPECT_EQ(form.log, (std::vector<std::string>{"fast@100", "fast@200", "fast@800", "fast@900"}));

  // A new interval while asleep starts the count then; waking keeps to it.
  form.log.clear();
  form.fast->setAsleep(true);
  form.fast->setInterval(300);  // at 930
  EXPECT_FALSE(clock.armed(*form.fast));
  clock.advance(1000);  // 1930
  form.fast->setAsleep(false);
  clock.advance(700);
  EXPECT_EQ(form.log, (std::vector<std::string>{"fast@2130", "fast@2430"}));

  // A disabled timer stays unarmed when it wakes.
  form.fast->setAsleep(true);
  form.fast->setEnabled(false);
  form.fast->setAsleep(false);
  EXPECT_FALSE(clock.armed(*form.fast));
}

TEST(VirtualClock, EveryTickIsADispatchOfItsOwn) {
  test::HostFixtureGuard guard;
  Clockwork form;
  std::vector<uint64_t> seen;
  form.fast->onTimer = [&] { seen.push_back(currentDispatch()); };
  form.fast->setInterval(100);
  guard.host().virtualClock.advance(200);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NE(seen[0], 0u);
  EXPECT_NE(seen[1], 0u);
  EXPECT_NE(seen[0], seen[1]);
  EXPECT_EQ(currentDispatch(), 0u);  // nothing is kept between ticks
}

// Work left for the end of a dispatch runs once, when the dispatch (or one inside it) ends, or earlier
// when asked; outside a dispatch it runs at once. Work that leaves more work has that run too.
TEST(DispatchEndWork, RunsOnceWhenTheDispatchEnds) {
  std::vector<std::string> log;
  atDispatchEnd([&] { log.push_back("outside"); });
  EXPECT_EQ(log, std::vector<std::string>{"outside"});
  log.clear();
  {
    DispatchScope outer;
    atDispatchEnd([&] {
      log.push_back("first");
      atDispatchEnd([&] { log.push_back("left by first"); });
    });
    EXPECT_TRUE(log.empty());
    {
      DispatchScope inner;  // a modal loop's timer, inside the outer handler
    }
    EXPECT_EQ(log, (std::vector<std::string>{"first", "left by first"}));
    atDispatchEnd([&] { log.push_back("second"); });
    runDispatchEndWork();
    EXPECT_EQ(log.back(), "second");
    atDispatchEnd([&] { log.push_back("third"); });
  }
  EXPECT_EQ(log, (std::vector<std::string>{"first", "left by first", "second", "third"}));
  runDispatchEndWork();
  EXPECT_EQ(log.size(), 4u);  // nothing runs twice
}

TEST(VirtualClock, KeepsTheLocalTimeAcrossMidnightAndMonthEnds) {
  test::HostFixtureGuard guard;
  auto& clock = guard.host().virtualClock;
  clock.setLocalTime({1996, 2, 29, 23, 59, 59, 500});
  clock.advance(600);
  EXPECT_EQ(clock.localNow(), (LocalDateTime{1996, 3, 1, 0, 0, 0, 100}));
  clock.setLocalTime({1999, 12, 31, 23, 59, 59, 0});
  clock.advance(1000);
  EXPECT_EQ(clock.localNow(), (LocalDateTime{2000, 1, 1, 0, 0, 0, 0}));
}

class Controls : public Form {
 public:
  Controls() : Form("frmControls") {
    scroll = &add<VScrollBar>("VScroll1");
    scroll->setMin(1);
    scroll->setMax(60);
    scroll->setValue(1);
    check = &add<CheckBox>("Check1");
    text = &add<TextBox>("Text1");
    frame = &add<Frame>("Frame1");
    for (int i = 0; i < 3; ++i) {
      options[i] = &add<OptionButton>("Option" + std::to_string(i + 1));
      options[i]->setContainer(*frame);
      options[i]->onClick = [this, i] { events.push_back("option" + std::to_string(i + 1)); };
    }
    outsider = &add<OptionButton>("Option9");
    outsider->setValue(true);
    scroll->onChange = [this] { events.push_back("scroll"); };
    check->onClick = [this] { events.push_back("check"); };
    text->onChange = [this] { events.push_back("text"); };
  }
  VScrollBar* scroll;
  CheckBox* check;
  TextBox* text;
  Frame* frame;
  OptionButton* options[3];
  OptionButton* outsider;
  std::vector<std::string> events;
};

TEST(ControlEvents, SettingAValueRaisesItsEventOnlyWhenItChanges) {
  test::HostFixtureGuard guard;
  Controls form;
  form.scroll->setValue(1);
  form.check->setValue(0);
  form.text->setText("");
  form.options[0]->setValue(false);
  EXPECT_TRUE(form.events.empty());

  form.scroll->setValue(2);
  form.check->setValue(1);
  form.text->setText("2");
  form.options[1]->setValue(true);
  form.options[1]->setValue(true);
  EXPECT_EQ(form.events, (std::vector<std::string>{"scroll", "check", "text", "option2"}));

  // Choosing one option clears the others of its container only.
  form.options[2]->setValue(true);
  EXPECT_FALSE(form.options[1]->Value());
  EXPECT_TRUE(form.outsider->Value());
}

TEST(ControlEvents, ScrollArrowsStayInRangeAndReadOnlyTextRefusesTyping) {
  test::HostFixtureGuard guard;
  Controls form;
  form.scroll->setValue(60);
  form.events.clear();
  form.scroll->userStep(+1);
  EXPECT_EQ(form.scroll->Value(), 60);
  EXPECT_TRUE(form.events.empty());
  EXPECT_THROW(form.scroll->setValue(61), RuntimeError);

  form.text->setText("2");
  form.text->setReadOnly(true);
  EXPECT_FALSE(form.text->userEdit("9"));
  EXPECT_EQ(form.text->Text(), "2");
  form.text->setReadOnly(false);
  EXPECT_TRUE(form.text->userEdit("9"));
  EXPECT_EQ(form.text->Text(), "9");
}

}  // namespace
}  // namespace qv
