// The host's roles as the runtime starts with them (headless: no desktop, nothing asked of the user),
// and the one way each is installed: a setter that returns the role before, a scope that puts it
// back, and an owner that uninstalls only itself.
#include <gtest/gtest.h>

#include "runtime/forms/Form.h"
#include "runtime/forms/Host.h"
#include "runtime/pixels/Picture.h"
#include "runtime/pixels/Surface.h"

namespace qv {
namespace {

TEST(HostRoles, NothingInstalledIsADesktoplessHost) {
  ASSERT_FALSE(anyInstalled(setTextRole) || anyInstalled(setDialogs) || anyInstalled(setNotificationArea) ||
               anyInstalled(setDesktopNotices) || anyInstalled(setDesktop) || anyInstalled(setClock) ||
               anyInstalled(setViews))
      << "a test before this one left a role installed";
  EXPECT_EQ(dialogs().messageBox("text", 16, "title"), 1) << "answered OK at once";
  EXPECT_EQ(dialogs().chooseColor(0x123456, "Color"), std::nullopt);
  EXPECT_EQ(dialogs().chooseFont(FontChoice{}, "Font"), std::nullopt);
  EXPECT_EQ(dialogs().popupMenu({{"Item", 1, false, false, {}}}), -1);

  // No area: an icon added is not placed and the area knows it has none.
  NotificationArea& area = notificationArea();
  EXPECT_TRUE(area.trayKnown());
  EXPECT_FALSE(area.trayAvailable());
  EXPECT_FALSE(area.trayChangesReported());
  area.trayAdd(1, Picture(Surface(16, 16, 0)), "tip", {});
  area.trayUpdate(1, {}, "tip");
  area.trayRemove(1);
  EXPECT_FALSE(desktopNotices().notify("summary", "body"));

  const ScreenInfo screen = desktop().screen();
  EXPECT_EQ(screen.widthPx, 1024);
  EXPECT_EQ(screen.heightPx, 768);
  EXPECT_DOUBLE_EQ(screen.dpiY, 96.0);
  EXPECT_EQ(desktop().screens(), (std::vector<ScreenRect>{{0, 0, 1024, 768}}));
  EXPECT_TRUE(desktop().windowOrderSupported());

  Form form("frmHeadless");
  EXPECT_EQ(views().createView(form), nullptr);
  EXPECT_NE(dynamic_cast<VirtualClock*>(&clock()), nullptr) << "time stands still until a clock is installed";

  // Text at a fixed pitch of half the pixel size: 8 points at 96 dpi are 11 pixels (5 a character).
  FontSpec font;
  font.size = 8;
  EXPECT_EQ(textRole().textWidth(font, "abcd", 96.0), 20);
  EXPECT_EQ(textRole().textHeight(font, 96.0), 13);
  EXPECT_EQ(textRole().thousandsSeparator(), ",");
  Surface surface(30, 20, 0x000000);
  textRole().drawText(surface, font, 96.0, 2, 3, "ab", 0xFFFFFF, true, 0x00FF00);
  EXPECT_EQ(surface.pixel(2, 3), 0x00FF00u) << "the opaque cell is filled";
  EXPECT_EQ(surface.pixel(11, 15), 0x00FF00u);
  EXPECT_EQ(surface.pixel(12, 3), 0x000000u) << "and nothing past it";
}

class AnsweringDialogs : public Dialogs {
 public:
  explicit AnsweringDialogs(int answer) : m_answer(answer) {}
  int messageBox(const std::string&, int, const std::string&) override { return m_answer; }

 private:
  int m_answer;
};

TEST(HostRoles, EachRoleIsInstalledAndPutBackOnItsOwn) {
  AnsweringDialogs yes(6), no(7);
  EXPECT_EQ(setDialogs(&yes), nullptr);
  EXPECT_TRUE(anyInstalled(setDialogs));
  EXPECT_FALSE(anyInstalled(setDesktop)) << "the other roles stay as they were";
  {
    const ScopedDialogs scoped(no);
    EXPECT_EQ(dialogs().messageBox("", 4, ""), 7);
    // An owner that goes while another is installed leaves that one in place.
    uninstall(setDialogs, yes);
    EXPECT_EQ(&dialogs(), &no);
  }
  EXPECT_EQ(&dialogs(), &yes) << "the scope puts back the one before it";
  uninstall(setDialogs, yes);
  EXPECT_FALSE(anyInstalled(setDialogs));
  EXPECT_EQ(dialogs().messageBox("", 4, ""), 1);
}

}  // namespace
}  // namespace qv
