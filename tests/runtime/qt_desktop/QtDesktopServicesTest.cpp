// The desktop services' notification area on an XEmbed area: icons, their faces and tips, and the
// mouse messages their activations stand for.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSystemTrayIcon>

#include "runtime/pixels/Colors.h"
#include "runtime/pixels/Picture.h"
#include "runtime/qt/QtImage.h"
#include "runtime/qt_desktop/QtDesktopServices.h"

namespace qv::test {
namespace {

class QtDesktopServicesTray : public ::testing::Test {
 protected:
  ~QtDesktopServicesTray() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  QtDesktopServices services;
};

TEST_F(QtDesktopServicesTray, TrayIconPassesActivationsOnAndMayBeRemovedByItsOwnHandler) {
  std::vector<int32_t> messages;
  const Picture picture(Surface(16, 16, rgb(255, 0, 0)));
  services.trayAdd(1, picture, "Quorvane 95 Pro", [&](int32_t message) {
    messages.push_back(message);
    if (message == WM_LBUTTONUP) services.trayRemove(1);
  });
  QPointer<QSystemTrayIcon> icon = services.trayIcon(1);
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon->toolTip(), "Quorvane 95 Pro");
  EXPECT_FALSE(icon->icon().isNull());
  emit icon->activated(QSystemTrayIcon::Context);
  emit icon->activated(QSystemTrayIcon::Trigger);
  EXPECT_EQ(messages, (std::vector<int32_t>{WM_RBUTTONUP, WM_LBUTTONUP}));
  EXPECT_EQ(services.trayIcon(1), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(icon.isNull());
}

// The static icon at each size the notification area asks: a size drawn for itself as it is, any
// other the 32-pixel image in whole pixels, never smoothed.
TEST_F(QtDesktopServicesTray, TrayIconShowsEachSizeOfItsPictureAsDrawn) {
  Surface art(32, 32, rgb(255, 0, 0));
  art.fillRect(0, 0, 16, 16, rgb(0, 0, 255));
  std::vector<Surface> small;
  for (int size : {16, 22, 24}) small.emplace_back(size, size, rgb(size, 0, 0));
  const Picture picture(art, small);
  services.trayAdd(1, picture, "Quorvane 95 Pro", {});
  QSystemTrayIcon* icon = services.trayIcon(1);
  ASSERT_NE(icon, nullptr);
  for (int size : {16, 22, 24, 32, 64}) {
    SCOPED_TRACE(size);
    const QImage image = icon->icon().pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.size(), QSize(size, size));
    EXPECT_EQ(image, imageOf(picture.imageAt(size)));
  }
  services.trayRemove(1);
}

TEST_F(QtDesktopServicesTray, TrayUpdateGivesTheIconANewFaceAtEverySizeAndANewTip) {
  const Picture picture(Surface(16, 16, rgb(255, 0, 0)));
  services.trayAdd(1, picture, "Quorvane 95 Pro", {});
  std::vector<int> drawn;
  services.trayUpdate(1, [&drawn](int size) {
    drawn.push_back(size);
    return Surface(size, size, static_cast<uint32_t>(size));  // a colour per size tells them apart
  }, "Quorvane 95 Pro\nTotal load: 37 %");
  QSystemTrayIcon* icon = services.trayIcon(1);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->toolTip(), "Quorvane 95 Pro\nTotal load: 37 %");
  for (int size : {16, 22, 32}) {
    const QImage image = icon->icon().pixmap(QSize(size, size)).toImage();
    ASSERT_EQ(image.size(), QSize(size, size));
    EXPECT_EQ(Surface::fromRaw(image.pixel(size / 2, size / 2)), static_cast<uint32_t>(size)) << size;
  }
  EXPECT_EQ(drawn, (std::vector<int>{16, 22, 32}));
  // Without a face only the tip changes; an id without an icon is passed over.
  services.trayUpdate(1, {}, "tip");
  EXPECT_EQ(icon->toolTip(), "tip");
  EXPECT_EQ(icon->icon().pixmap(QSize(22, 22)).toImage().pixel(11, 11) & 0xFFFFFF, 22u << 16);
  services.trayUpdate(7, {}, "none");
  EXPECT_EQ(services.trayIcon(7), nullptr);
}

TEST(QtDesktopServicesTest, TrayActivationsArriveAsMouseMessages) {
  struct Case {
    QSystemTrayIcon::ActivationReason reason;
    int32_t message;
  };
  const Case cases[] = {
      {QSystemTrayIcon::Trigger, WM_LBUTTONUP},       {QSystemTrayIcon::Context, WM_RBUTTONUP},
      {QSystemTrayIcon::MiddleClick, WM_RBUTTONUP},   {QSystemTrayIcon::DoubleClick, WM_LBUTTONDBLCLK},
      {QSystemTrayIcon::Unknown, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(QtDesktopServices::trayMessage(c.reason), c.message) << c.reason;
}

}  // namespace
}  // namespace qv::test
