// Errors that nothing traps where the event loop called in: one box each, never a box over a box.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>

#include "runtime/forms/App.h"
#include "runtime/forms/RuntimeError.h"
#include "runtime/forms/Untrapped.h"
#include "support/ScriptedDialogs.h"

namespace qv::test {
namespace {

// Dialogs whose box, while it is up, lets one more event run, as a modal loop does.
class ModalLoopDialogs : public ScriptedDialogs {
 public:
  int messageBox(const std::string& text, int style, const std::string& title) override {
    ScriptedDialogs::messageBox(text, style, title);
    if (duringBox) std::exchange(duringBox, nullptr)();
    return 1;
  }
  std::function<void()> duringBox;
};

TEST(Untrapped, ShowsEachErrorOnceAndNoBoxOverABox) {
  ModalLoopDialogs host;
  const ScopedDialogs installed(host);
  EXPECT_FALSE(runUntrapped([] { raiseError(errOverflow); }));
  EXPECT_TRUE(runUntrapped([] {}));
  host.duringBox = [] { runUntrapped([] { throw std::out_of_range("index"); }); };
  EXPECT_FALSE(runUntrapped([] { throw 7; }));
  ASSERT_EQ(host.messageBoxes.size(), 2u);
  EXPECT_EQ(host.messageBoxes[0].text, "Run-time error '6':\n\nOverflow");
  EXPECT_EQ(host.messageBoxes[0].style, 16);
  EXPECT_EQ(host.messageBoxes[0].title, App::ProductName());
  EXPECT_EQ(host.messageBoxes[1].text, "Run-time error '51':\n\nInternal error");
  // Once the box is closed, the next error has its own box again.
  runUntrapped([] { raiseError(errTypeMismatch); });
  ASSERT_EQ(host.messageBoxes.size(), 3u);
  EXPECT_EQ(host.messageBoxes[2].text, "Run-time error '13':\n\nType mismatch");
}

}  // namespace
}  // namespace qv::test
