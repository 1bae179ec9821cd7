#include <gtest/gtest.h>

#include "runtime/forms/ControlArray.h"
#include "runtime/forms/Form.h"
#include "runtime/pixels/Picture.h"
#include "runtime/forms/RuntimeError.h"
#include "runtime/forms/WorkForm.h"
#include "runtime/forms/Label.h"
#include "runtime/forms/PictureBox.h"
#include "support/ScriptedHost.h"

namespace qv {
namespace {

class Window : public Form {
 public:
  Window() : Form("frmWindow") {
    setClientSize(5460, 6105);
    for (int i = 0; i < 3; ++i) {
      Label& l = add<Label>("Label1", static_cast<int16_t>(i));
      l.place(45, 15 + 555.0 * i, 1365, 195);
      Label1.add(i, l);
    }
    box = &add<PictureBox>("Picture1");
    box->place(45, 2550, 1695, 320);
  }
  void Form_Load() override { events.push_back("Load"); }
  void Form_Activate() override { events.push_back("Activate"); }
  void Form_Unload(int16_t& cancel) override {
    events.push_back("Unload");
    cancel = cancelUnload;
  }
  ControlArray<Label> Label1;
  PictureBox* box;
  std::vector<std::string> events;
  int16_t cancelUnload = 0;
};

TEST(Form, LoadsOnceActivatesWhenShownAndUnloadsUnlessCancelled) {
  test::HostFixtureGuard guard;
  Window form;
  form.Show();
  form.Show();
  EXPECT_EQ(form.events, (std::vector<std::string>{"Load", "Activate"}));
  form.Hide();
  form.Show();  // shown again after being hidden: active once more
  EXPECT_EQ(form.events.back(), "Activate");
  form.cancelUnload = 1;
  form.Unload();
  EXPECT_TRUE(form.Loaded());
  form.cancelUnload = 0;
  form.closeRequested();
  EXPECT_FALSE(form.Loaded());
  EXPECT_FALSE(form.Visible());
  EXPECT_EQ(form.events, (std::vector<std::string>{"Load", "Activate", "Activate", "Unload", "Unload"}));
}

// A hidden form that reports its lifecycle into a log that outlives it.
class LoggedForm : public Form {
 public:
  LoggedForm() : Form("frmLogged") {}
  static inline std::vector<std::string> log;
  void Form_Load() override { log.push_back("Load"); }
  void Form_Unload(int16_t&) override { log.push_back("Unload"); }
};

TEST(Form, WorkFormLoadsOnFirstUseAndUnloadsWithItsOwner) {
  test::HostFixtureGuard guard;
  LoggedForm::log.clear();
  {
    WorkForm<LoggedForm> work;
    EXPECT_FALSE(work->Loaded()) << "made, not loaded, with its owner";
    work.loaded();
    EXPECT_TRUE(work.loaded().Loaded());
    EXPECT_EQ(LoggedForm::log, (std::vector<std::string>{"Load"}));
  }
  EXPECT_EQ(LoggedForm::log, (std::vector<std::string>{"Load", "Unload"}));
}

TEST(Form, PlacesControlsInPixelsAtTheScreensTwipsPerPixel) {
  test::HostFixtureGuard guard;
  struct Case {
    double dpi;
    PixelRect label2, box;
    int clientWidth;
  } cases[] = {
      {96, {3, 75, 91, 13}, {3, 170, 113, 21}, 364},
      {120, {4, 94, 114, 16}, {4, 212, 141, 27}, 455},
  };
  for (const auto& c : cases) {
    guard.host().screenInfo.dpiX = guard.host().screenInfo.dpiY = c.dpi;
    Window form;
    EXPECT_EQ(form.Label1[2].pixelRect(), c.label2) << c.dpi;
    EXPECT_EQ(form.box->pixelRect(), c.box) << c.dpi;
    EXPECT_EQ(form.pixelWidth(), c.clientWidth) << c.dpi;
  }
}

TEST(Form, ControlsReportTheirPlaceInTheContainersScale) {
  test::HostFixtureGuard guard;
  Window form;
  EXPECT_EQ(form.box->Left(), 45);
  form.setScaleMode(vbPixels);
  EXPECT_EQ(form.box->Left(), 3);
  EXPECT_EQ(form.box->Top(), 170);
  form.box->setHeight(29);
  form.setScaleMode(vbTwips);
  EXPECT_EQ(form.box->Height(), 29 * 15);
  EXPECT_EQ(form.Width(), 5460);  // no window frame while headless
  form.Move(100, 200);
  EXPECT_EQ(form.Left(), 100);
  EXPECT_EQ(form.Top(), 200);
  EXPECT_EQ(form.Height(), 6105);
}

TEST(Form, ControlArraysAndTheControlsCollection) {
  test::HostFixtureGuard guard;
  Window form;
  EXPECT_EQ(form.Label1.Count(), 3);
  EXPECT_EQ(form.Label1.UBound(), 2);
  EXPECT_EQ(form.Label1[1].Index(), 1);
  EXPECT_THROW(form.Label1[7], RuntimeError);
  EXPECT_EQ(form.ControlsCount(), 4);
  EXPECT_EQ(&form.Controls(3), form.box);
  EXPECT_THROW(form.Controls(4), RuntimeError);
  EXPECT_EQ(objectFromWindowHandle(form.box->hWnd()), form.box);
  EXPECT_EQ(objectFromWindowHandle(form.hWnd()), &form);
}

// An icon drawn for several sizes gives each of them as drawn; any other size is its image sampled
// from the nearest pixels, whole blocks at twice the size.
TEST(Picture, DrawnSizesAsTheyAreOthersSampledFromTheNearestPixel) {
  Surface art(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) art.setPixel(x, y, rgb(10 * x, 10 * y, 0));
  const Picture picture(art, {Surface(2, 2, rgb(1, 0, 0)), Surface(3, 3, rgb(2, 0, 0)), Surface(2, 2, rgb(9, 0, 0)),
                              Surface(4, 4, rgb(9, 0, 0)), Surface(3, 2, rgb(9, 0, 0))});
  EXPECT_EQ(picture.drawnSizes(), (std::vector<int>{4, 2, 3}));  // the second 2, another 4, a 3 x 2: not taken
  EXPECT_EQ(picture.imageAt(2), Surface(2, 2, rgb(1, 0, 0)));
  EXPECT_EQ(picture.imageAt(3), Surface(3, 3, rgb(2, 0, 0)));
  EXPECT_EQ(picture.imageAt(4), art);
  const Surface twice = picture.imageAt(8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(twice.pixel(x, y), art.pixel(x / 2, y / 2)) << x << "," << y;
  const Surface one = picture.imageAt(0);  // clamped to one pixel: the top-left one
  ASSERT_EQ(one.width(), 1);
  EXPECT_EQ(one.pixel(0, 0), art.pixel(0, 0));
}

TEST(Colors, SystemColoursResolveThroughThePalette) {
  test::HostFixtureGuard guard;
  EXPECT_EQ(resolveColor(0x00FF00), 0x00FF00u);
  EXPECT_EQ(resolveColor(0xFF00FF00), 0u);  // an unknown system colour index
  EXPECT_EQ(resolveColor(SystemColor::ButtonShadow), rgb(128, 128, 128));
  systemPalette()[16] = rgb(1, 2, 3);
  EXPECT_EQ(resolveColor(SystemColor::ButtonShadow), rgb(1, 2, 3));
  resetSystemPalette();
}

}  // namespace
}  // namespace qv
