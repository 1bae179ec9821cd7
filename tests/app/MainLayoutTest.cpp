// Main's layout at two screen densities: every control where the layout puts it, in pixels.
#include <cmath>

#include "AppTestSupport.h"
#include "app/Icons.h"

namespace qv::test {
namespace {

// The layout in twips, transcribed from the window's design (positions inside Frame1 for the
// option buttons). Auto-sized picture boxes are checked separately.
struct Layout {
  const char* name;
  int index;
  double left, top, width, height;
};
constexpr Layout kLayout[] = {
    {"Meter", 0, 45, 240, 3405, 285},      {"Meter", 1, 45, 795, 3405, 285},
    {"Meter", 2, 45, 1365, 3405, 285},     {"Meter", 3, 45, 1935, 3405, 285},
    {"Label1", 6, 45, 15, 1365, 195},      {"Label1", 7, 45, 570, 1590, 195},
    {"Label1", 8, 45, 1140, 1440, 195},    {"Label1", 9, 45, 1710, 1500, 195},
    {"Label1", 12, 3630, 0, 765, 195},     {"Text1", -1, 3600, 240, 585, 285},
    {"VScroll1", -1, 4230, 240, 195, 285}, {"Label1", 13, 4470, 270, 285, 195},
    {"Label2", 0, 3615, 615, 1785, 255},   {"Label2", 1, 3615, 900, 1785, 255},
    {"Label2", 2, 3615, 1185, 1785, 255},  {"Label2", 3, 3615, 1470, 1785, 255},
    {"Label2", 4, 3615, 1740, 1785, 255},  {"Label2", 5, 3615, 2010, 1785, 255},
    {"Label1", 2, 60, 2340, 1545, 195},    {"Label1", 3, 1785, 2340, 1395, 195},
    {"Label1", 4, 3525, 2340, 1455, 195},  {"Scan", 0, 45, 2550, 1695, 320},
    {"Scan", 1, 1785, 2550, 1695, 320},    {"Scan", 2, 3525, 2550, 1860, 315},
    {"Label1", 11, 45, 2985, 1590, 195},   {"Label1", 10, 1785, 2970, 1440, 195},
    {"Label1", 5, 3525, 2970, 1500, 195},  {"Scan", 3, 45, 3180, 1695, 320},
    {"Scan", 4, 1785, 3180, 1695, 320},    {"Scan", 5, 3525, 3180, 1860, 320},
    {"Label1", 14, 60, 3600, 1605, 195},   {"Label1", 15, 1800, 3600, 1455, 195},
    {"Label1", 16, 3540, 3600, 1515, 195}, {"Scan", 6, 60, 3810, 1695, 320},
    {"Scan", 7, 1800, 3810, 1695, 320},    {"Scan", 8, 3540, 3810, 1860, 320},
    {"Label1", 0, 45, 4215, 345, 195},     {"Label1", 1, 1785, 4215, 345, 195},
    {"picDate", -1, 45, 4410, 1695, 320},  {"pictime", -1, 1785, 4410, 1695, 320},
    {"Check1", -1, 3540, 4230, 1845, 225}, {"Check2", -1, 3540, 4500, 1845, 225},
    {"Label1", 17, 60, 4695, 45, 195},     {"picGraph1", -1, 60, 4845, 3195, 1200},
    {"Frame1", -1, 3300, 4740, 2100, 1320}, {"Option1", -1, 75, 225, 1995, 225},
    {"Option2", -1, 75, 495, 1995, 225},   {"Option3", -1, 75, 765, 1995, 225},
    {"Option4", -1, 75, 1035, 1995, 225},  {"pichook", -1, 11565, 9375, 855, 555},
};

Control* find(Form& form, const std::string& name, int index) {
  for (int i = 0; i < form.ControlsCount(); ++i) {
    Control& c = form.Controls(i);
    if (c.Name() == name && c.Index() == index) return &c;
  }
  return nullptr;
}

int px(double twips, double tpp) { return static_cast<int>(std::nearbyint(twips / tpp)); }

class MainLayoutTest : public AppTest, public ::testing::WithParamInterface<double> {};

TEST_P(MainLayoutTest, EveryControlSitsAtItsLayoutPlace) {
  const double dpi = GetParam(), tpp = 1440.0 / dpi;
  setDpi(dpi);
  Main form;
  for (const Layout& l : kLayout) {
    SCOPED_TRACE(std::string(l.name) + "(" + std::to_string(l.index) + ")");
    Control* c = find(form, l.name, l.index);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->pixelRect(), (PixelRect{px(l.left, tpp), px(l.top, tpp), px(l.width, tpp), px(l.height, tpp)}));
  }
  // The option buttons are inside the frame, everything else on the form.
  EXPECT_EQ(form.Option3.Container(), &form.Frame1);
  EXPECT_EQ(form.Scan[4].Container(), &form);
}

TEST_P(MainLayoutTest, PictureBoxesSizedToTheirPicturesAndTheClientArea) {
  const double dpi = GetParam(), tpp = 1440.0 / dpi;
  setDpi(dpi);
  Main form;
  struct Sized {
    PictureBox* box;
    double left, top;
  } sized[] = {{&form.ScanView, 4860, 30}, {&form.Picture1, 13860, 9480}, {&form.Picture2, 14415, 9480}};
  for (const Sized& s : sized) {
    SCOPED_TRACE(s.box->Name());
    const int edge = kIconSize + 2 * s.box->borderPx();
    EXPECT_EQ(s.box->pixelRect(), (PixelRect{px(s.left, tpp), px(s.top, tpp), edge, edge}));
  }
  EXPECT_EQ(form.image().width(), px(5460, tpp));
  EXPECT_EQ(form.image().height(), px(6105, tpp));
}

INSTANTIATE_TEST_SUITE_P(Densities, MainLayoutTest, ::testing::Values(96.0, 120.0),
                         [](const auto& info) { return info.param == 96.0 ? "tpp15" : "tpp12"; });

// A few controls worked out by hand, so that the rule above is not the only witness.
TEST_F(AppTest, RepresentativeControlsInPixels) {
  struct Case {
    double dpi;
    const char* name;
    int index;
    PixelRect rect;
  } cases[] = {
      {96, "Text1", -1, {240, 16, 39, 19}},     {96, "Scan", 2, {235, 170, 124, 21}},
      {96, "Option3", -1, {5, 51, 133, 15}},    {96, "picGraph1", -1, {4, 323, 213, 80}},
      {120, "Text1", -1, {300, 20, 49, 24}},    {120, "Scan", 2, {294, 212, 155, 26}},
      {120, "Label2", 4, {301, 145, 149, 21}},  {120, "Meter", 3, {4, 161, 284, 24}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.dpi));
    setDpi(c.dpi);
    Main form;
    Control* control = find(form, c.name, c.index);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->pixelRect(), c.rect);
  }
}

TEST_F(AppTest, WindowStyleAndImages) {
  Main form;
  EXPECT_EQ(form.Caption(), "Quorvane 95 Pro");
  EXPECT_EQ(form.BorderStyle(), vbFixedDialog);
  EXPECT_FALSE(form.ShowInTaskbar());
  EXPECT_EQ(form.Tag(), "Quorvane");
  EXPECT_EQ(form.pichook.Tag(), "Quorvane 95 Pro");
  ASSERT_TRUE(form.Icon());
  EXPECT_EQ(form.Icon()->image(), idleImage());
  EXPECT_EQ(form.Picture2.Picture(), form.Icon());
  EXPECT_EQ(form.ScanView.Picture(), form.Picture2.Picture());
  ASSERT_TRUE(form.Picture1.Picture());
  EXPECT_EQ(form.Picture1.Picture()->image(), busyImage());
  EXPECT_FALSE(form.Picture1.Visible());
  EXPECT_FALSE(form.Picture2.Visible());
  EXPECT_EQ(form.picGraph1.BackColor(), 0u);
  EXPECT_FALSE(form.picGraph1.AutoRedraw());
  EXPECT_EQ(form.Label1.Count(), 18);
  EXPECT_EQ(form.Scan.Count(), 9);
  EXPECT_EQ(form.Label1[9].Caption(), "Paging Memory Load");
  EXPECT_EQ(form.Frame1.Caption(), "Real Time Graph");
  EXPECT_EQ(form.Option4.Caption(), "Paging Memory Load");
  EXPECT_EQ(form.Text1.Alignment(), 1);
}

// The two images follow their description: same design, busy recoloured.
TEST(Icons, IdleAndBusyDesign) {
  const Surface idle = idleImage(), busy = busyImage();
  ASSERT_EQ(idle.width(), kIconSize);
  ASSERT_EQ(idle.height(), kIconSize);
  const uint32_t green = rgb(0, 255, 0), navy = rgb(0, 0, 128), cyan = rgb(0, 255, 255);
  for (const Surface* s : {&idle, &busy}) {
    EXPECT_EQ(s->pixel(15, 1), green);   // the ring, top
    EXPECT_EQ(s->pixel(16, 30), green);  // the ring, bottom
    EXPECT_EQ(s->pixel(7, 12), navy);    // the disc
    EXPECT_EQ(s->pixel(15, 15), cyan);   // the centre square
  }
  EXPECT_EQ(idle.pixel(12, 12), navy);
  EXPECT_EQ(busy.pixel(12, 12), rgb(255, 255, 0));  // yellow ring round the centre
  // Grey squares and blue corners when idle, red when busy.
  EXPECT_EQ(idle.pixel(15, 8), rgb(128, 128, 128));
  EXPECT_EQ(busy.pixel(15, 8), rgb(255, 0, 0));
  EXPECT_EQ(idle.pixel(2, 1), rgb(0, 0, 255));
  EXPECT_EQ(busy.pixel(2, 1), rgb(255, 0, 0));
}

}  // namespace
}  // namespace qv::test
