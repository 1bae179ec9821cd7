#include <gtest/gtest.h>

#include "app/MeterColors.h"
#include "app/modTopmost.h"
#include "runtime/forms/Form.h"
#include "runtime/forms/Label.h"
#include "runtime/winapi/User32WindowPos.h"
#include "support/ScriptedHost.h"

namespace qv {
namespace {

class PlainForm : public Form {
 public:
  PlainForm() : Form("Main") {
    Move(5115, 2010);
    setClientSize(5460, 6105);
    // Gives the tests a window handle that belongs to a control and not to a form.
    label = &add<Label>("Label1");
  }
  Label* label;
};

TEST(SetTopmost, ChoosesTheOrderByTheFlagAndNeverMoves) {
  // vbTrue is -1, so 1 is not the same flag: like 5, it asks the host for nothing.
  struct Case {
    VBool flag;
    std::optional<bool> topmost;  // what the host is asked; nothing for HWND_TOP
  } cases[] = {{vbTrue, true}, {vbFalse, false}, {5, std::nullopt}, {1, std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flag);
    // A new host for each case, so its list of calls starts empty.
    test::HostFixtureGuard guard;
    PlainForm form;
    form.Show();
    VBool flag = c.flag;
    SetTopmost(form, flag);
    EXPECT_EQ(flag, c.flag);
    if (c.topmost) {
      ASSERT_EQ(guard.host().topmostCalls.size(), 1u);
      EXPECT_EQ(guard.host().topmostCalls[0].first, &form);
      EXPECT_EQ(guard.host().topmostCalls[0].second, *c.topmost);
    } else {
      EXPECT_TRUE(guard.host().topmostCalls.empty());
    }
    EXPECT_EQ(form.Left(), 5115);
    EXPECT_EQ(form.Top(), 2010);
    EXPECT_EQ(form.Width(), 5460);
  }
}

TEST(SetWindowPos, AnswersOnlyForForms) {
  test::HostFixtureGuard guard;
  PlainForm form;
  EXPECT_EQ(SetWindowPos(form.label->hWnd(), HWND_TOPMOST, 0, 0, 0, 0, 0x53), 0);
  EXPECT_EQ(SetWindowPos(0x7FFFFFF0, HWND_TOPMOST, 0, 0, 0, 0, 0x53), 0);
  // Neither the label's handle nor the unknown one got through to the host.
  EXPECT_TRUE(guard.host().topmostCalls.empty());
  EXPECT_NE(SetWindowPos(form.hWnd(), HWND_NOTOPMOST, 0, 0, 0, 0, 0x53), 0);
  EXPECT_EQ(guard.host().topmostCalls.size(), 1u);
}

TEST(SetWindowPos, LeavesAHiddenFormHidden) {
  test::HostFixtureGuard guard;
  PlainForm form;
  form.Load();
  // The call succeeds on a form that is loaded but was not shown, and must not show it.
  EXPECT_NE(SetWindowPos(form.hWnd(), HWND_TOPMOST, 0, 0, 0, 0, 0x53), 0);
  EXPECT_FALSE(form.Visible());
}

TEST(MeterColors, ThresholdsAt70And90) {
  // Colours hold red in the lowest byte, so 0x0000FF is red. Green runs up to 70, yellow from 71
  // to 89, red from 90; -1 and 250 take the colour of the nearer end.
  struct Case {
    int64_t load;
    OLE_COLOR color;
  } cases[] = {{0, 0x00FF00},  {70, 0x00FF00}, {71, 0x00FFFF},  {85, 0x00FFFF}, {89, 0x00FFFF},
               {90, 0x0000FF}, {100, 0x0000FF}, {-1, 0x00FF00}, {250, 0x0000FF}};
  for (const auto& c : cases) EXPECT_EQ(meterFillColor(c.load), c.color) << c.load;
}

}  // namespace
}  // namespace qv
