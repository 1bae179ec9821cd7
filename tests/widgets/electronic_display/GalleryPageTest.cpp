// The gallery page: its effect list and its playlist, which moves on at each finish notice.
#include <gtest/gtest.h>

#include "gallery/ElectronicDisplayPage.h"
#include "support/ScriptedFormsHost.h"

namespace qv::test {
namespace {

struct Page {
  Page() { page.Load(); }
  FormsHostGuard guard;
  ElectronicDisplayPage page;
};

TEST(ElectronicDisplayPage, NamesEveryCodeOfTheList) {
  Page p;
  EXPECT_EQ(p.page.vsbEffect.Min(), 0);
  EXPECT_EQ(p.page.vsbEffect.Max(), 34);
  p.page.vsbEffect.setValue(27);
  EXPECT_EQ(p.page.lblEffect.Caption(), "Effect 27: eraser, cells from the right");
  for (int16_t code = 0; code <= 34; ++code) EXPECT_NE(ElectronicDisplayPage::effectName(code), "nothing") << code;
}

TEST(ElectronicDisplayPage, PlayUsesTheChosenSettings) {
  Page p;
  p.page.vsbEffect.setValue(34);
  p.page.vsbFlashCount.setValue(2);
  p.page.vsbInterval.setValue(50);
  p.page.txtCaption.setText("HI");
  p.page.lblPlay.raiseClick();
  EXPECT_EQ(p.page.display().Effect(), 34);
  EXPECT_EQ(p.page.display().Caption(), "HI");
  p.guard.host().virtualClock.advance(1500);  // lit, blank, lit: the run is over
  EXPECT_EQ(p.page.display().Effect(), 1);
  EXPECT_EQ(p.page.display().Interval(), 50);
}

TEST(ElectronicDisplayPage, PlaylistPlaysOneMessageAfterAnother) {
  Page p;
  p.page.chkPlaylist.setValue(1);
  EXPECT_EQ(p.page.display().NotifyWhenFinished(), vbTrue);
  EXPECT_EQ(p.page.display().Effect(), 3);
  EXPECT_EQ(p.page.playlistPosition(), 1);
  p.guard.host().virtualClock.advance(900);  // the entry's 8 frames and the step that ends it
  EXPECT_EQ(p.page.display().Effect(), 3) << "the notice waits its second";
  p.guard.host().virtualClock.advance(1000);
  EXPECT_EQ(p.page.display().Effect(), 34);
  EXPECT_EQ(p.page.display().Caption(), "95 PRO");
  EXPECT_EQ(p.page.playlistPosition(), 2);
  p.page.chkPlaylist.setValue(0);
  EXPECT_EQ(p.page.display().NotifyWhenFinished(), vbFalse);
}

}  // namespace
}  // namespace qv::test
