// Whatever the finish routine throws when the notice timer delivers it, of the runtime's kind or not,
// is shown once as an untrapped error and goes no further.
#include <gtest/gtest.h>

#include <stdexcept>

#include "DisplayFixture.h"
#include "runtime/forms/App.h"

namespace qv::test {
namespace {

struct NotAnException {};

TEST(ElectronicDisplayNotice, AnythingTheRoutineThrowsFromTheTimerIsShownOnce) {
  const std::function<void()> throws[] = {[] { throw std::out_of_range("index"); }, [] { throw NotAnException{}; }};
  for (const auto& fail : throws) {
    DisplayFixture f;
    int calls = 0;
    f.form.registerRoutine(finishedRoutineName, [&](std::vector<Variant>&) -> Variant {
      if (++calls == 1) fail();
      return {};
    });
    f.display->setNotifyWhenFinished(vbTrue);
    f.display->setNotifyDelay(1);
    f.display->setEffect(1);
    f.display->setCaption("AB");
    f.guard.host().virtualClock.advance(1000);
    ASSERT_EQ(f.guard.host().messageBoxes.size(), 1u);
    EXPECT_EQ(f.guard.host().messageBoxes[0].text, "Run-time error '51':\n\nInternal error");
    EXPECT_EQ(f.guard.host().messageBoxes[0].style, 16);
    EXPECT_EQ(f.guard.host().messageBoxes[0].title, App::ProductName());
    EXPECT_FALSE(f.running());
    // The display goes on: the next run's notice arrives.
    f.display->setCaption("CD");
    f.guard.host().virtualClock.advance(1000);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(f.guard.host().messageBoxes.size(), 1u);
  }
}

}  // namespace
}  // namespace qv::test
