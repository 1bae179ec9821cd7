// The gallery page headless: it paints on load, its timer moves the meters and its picker labels
// reach the host's dialogs.
#include <gtest/gtest.h>

#include "gallery/Effects3DPage.h"
#include "support/ScriptedFormsHost.h"

namespace qv::test {
namespace {

class Effects3DPageTest : public ::testing::Test {
 protected:
  FormsHostGuard guard;
  Effects3DPage page;
};

TEST_F(Effects3DPageTest, PaintsOnLoadAndMovesTheMetersOnTheTimer) {
  page.Load();
  EXPECT_FALSE(page.lblLook[4]->Visible());
  EXPECT_FALSE(page.lblSolidMeter.Visible());
  EXPECT_EQ(page.lblStatus.Caption().substr(0, 6), " Ready");
  // The solid meter's ring, sunken, one pixel outside its label.
  const PixelRect m = page.lblSolidMeter.pixelRect();
  EXPECT_EQ(page.image().pixel(m.x - 1, m.y - 1), resolveColor(SystemColor::ButtonShadow));

  guard.host().virtualClock.advance(3 * 150);
  EXPECT_EQ(page.meterPercent(), 3);
  page.vsbPercent.setValue(60);
  EXPECT_EQ(page.meterPercent(), 60);
  EXPECT_EQ(page.image().pixel(m.x + 1 + 134, m.y + m.height - 2), rgb(0, 160, 0));
}

TEST_F(Effects3DPageTest, PickerLabelsOpenTheDialogs) {
  page.Load();
  guard.host().colorAnswers.push_back(rgb(255, 0, 0));
  page.lblPickFillColor.raiseClick();
  const PixelRect m = page.lblSolidMeter.pixelRect();
  page.vsbPercent.setValue(50);
  EXPECT_EQ(page.image().pixel(m.x + 2, m.y + m.height - 2), rgb(255, 0, 0));
  page.lblPickFont.raiseClick();
  page.lblPickForeColor.raiseClick();
  EXPECT_EQ(guard.host().fontRequests.size(), 1u);
  EXPECT_EQ(guard.host().colorRequests.size(), 2u);
}

}  // namespace
}  // namespace qv::test
