// Main's layout at two screen densities: key controls at their design places, and the relations the
// whole design keeps (inside the window, no windowed control over another, titles over their boxes).
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <cstdlib>
#include <vector>

#include "AppTestSupport.h"
#include "app/Icons.h"

namespace qv::test {
namespace {

Control* find(Form& form, const std::string& name, int index) {
  for (int i = 0; i < form.ControlsCount(); ++i) {
    Control& c = form.Controls(i);
    if (c.Name() == name && c.Index() == index) return &c;
  }
  return nullptr;
}

std::string nameOf(const Control& c) {
  return c.Index() < 0 ? c.Name() : c.Name() + "(" + std::to_string(c.Index()) + ")";
}

int px(double twips, double tpp) { return static_cast<int>(std::nearbyint(twips / tpp)); }

bool overlap(const PixelRect& a, const PixelRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class MainLayoutTest : public AppTest, public ::testing::WithParamInterface<double> {};

// A few key controls of the window's design, in twips: one of each kind and the extremes.
TEST_P(MainLayoutTest, KeyControlsSitAtTheirDesignPlaces) {
  const double dpi = GetParam(), tpp = 1440.0 / dpi;
  setDpi(dpi);
  Main form;
  struct Place {
    const char* name;
    int index;
    double left, top, width, height;
  } places[] = {
      {"Meter", 0, 45, 240, 3405, 285},      {"Label1", 12, 3630, 0, 765, 195},
      {"Text1", -1, 3600, 240, 585, 285},    {"VScroll1", -1, 4230, 240, 195, 285},
      {"Label2", 5, 3615, 2010, 1785, 255},  {"Scan", 2, 3525, 2550, 1860, 315},
      {"Scan", 8, 3540, 3810, 1860, 320},    {"Check2", -1, 3540, 4500, 1845, 225},
      {"picGraph1", -1, 60, 4845, 3195, 1200}, {"Frame1", -1, 3300, 4740, 2100, 1320},
      {"Option4", -1, 75, 1035, 1995, 225},  {"pichook", -1, 11565, 9375, 855, 555},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(std::string(p.name) + "(" + std::to_string(p.index) + ")");
    Control* c = find(form, p.name, p.index);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->pixelRect(), (PixelRect{px(p.left, tpp), px(p.top, tpp), px(p.width, tpp), px(p.height, tpp)}));
  }
  // The option buttons are inside the frame, everything else on the form.
  for (OptionButton* o : {&form.Option1, &form.Option2, &form.Option3, &form.Option4})
    EXPECT_EQ(o->Container(), &form.Frame1) << o->Name();
  EXPECT_EQ(form.Scan[4].Container(), &form);
}

// Every visible control lies inside its container's client area; only the hidden parts (the icon's
// message window and the two image sources) lie outside the window.
TEST_P(MainLayoutTest, VisibleControlsLieInsideTheClientArea) {
  setDpi(GetParam());
  Main form;
  const PixelRect frame = form.Frame1.pixelRect();
  for (int i = 0; i < form.ControlsCount(); ++i) {
    Control& c = form.Controls(i);
    const PixelRect r = c.pixelRect();
    if (dynamic_cast<Timer*>(&c)) continue;
    if (&c == &form.pichook || &c == &form.Picture1 || &c == &form.Picture2) {
      EXPECT_FALSE(r.x < form.image().width() && r.y < form.image().height()) << nameOf(c);
      continue;
    }
    SCOPED_TRACE(nameOf(c));
    const int width = c.Container() == &form ? form.image().width() : frame.width;
    const int height = c.Container() == &form ? form.image().height() : frame.height;
    EXPECT_GE(r.x, 0);
    EXPECT_GE(r.y, 0);
    EXPECT_GT(r.width, 0);
    EXPECT_GT(r.height, 0);
    EXPECT_LE(r.x + r.width, width);
    EXPECT_LE(r.y + r.height, height);
  }
}

// Controls with a window of their own (all but labels and timers) never cover one another: each
// gets its clicks and paints whole. The option buttons share nothing but the frame that holds them.
TEST_P(MainLayoutTest, WindowedControlsDoNotOverlap) {
  setDpi(GetParam());
  Main form;
  std::vector<Control*> windowed;
  for (int i = 0; i < form.ControlsCount(); ++i) {
    Control& c = form.Controls(i);
    if (!asLabel(&c) && !dynamic_cast<Timer*>(&c)) windowed.push_back(&c);
  }
  ASSERT_GE(windowed.size(), 20u);
  for (size_t i = 0; i < windowed.size(); ++i)
    for (size_t j = i + 1; j < windowed.size(); ++j) {
      const Control& a = *windowed[i];
      const Control& b = *windowed[j];
      if (a.Container() != b.Container()) continue;  // the frame's buttons are placed in its own area
      EXPECT_FALSE(overlap(a.pixelRect(), b.pixelRect())) << nameOf(a) << " and " << nameOf(b);
    }
}

// Each title sits just above the box it names, at about the same left edge, and the readouts of a
// row line up.
TEST_P(MainLayoutTest, TitlesSitJustAboveTheirBoxes) {
  const double tpp = 1440.0 / GetParam();
  setDpi(GetParam());
  Main form;
  struct Titled {
    int title;
    Control* box;
  } titled[] = {
      {6, &form.Meter[0]}, {7, &form.Meter[1]},  {8, &form.Meter[2]},  {9, &form.Meter[3]},
      {12, &form.Text1},   {2, &form.Scan[0]},   {3, &form.Scan[1]},   {4, &form.Scan[2]},
      {11, &form.Scan[3]}, {10, &form.Scan[4]},  {5, &form.Scan[5]},   {14, &form.Scan[6]},
      {15, &form.Scan[7]}, {16, &form.Scan[8]},  {0, &form.picDate},   {1, &form.pictime},
  };
  const int near = px(45, tpp);  // the widest gap of the design, 45 twips, in either direction
  for (const Titled& t : titled) {
    const PixelRect label = form.Label1[t.title].pixelRect(), box = t.box->pixelRect();
    SCOPED_TRACE("Label1(" + std::to_string(t.title) + ") over " + nameOf(*t.box));
    EXPECT_GE(box.y, label.y + label.height);
    EXPECT_LE(box.y, label.y + label.height + near);
    EXPECT_LE(std::abs(box.x - label.x), near);
  }
  for (int row = 0; row < 3; ++row)
    for (int k = 1; k < 3; ++k) {
      EXPECT_EQ(form.Scan[3 * row + k].pixelRect().y, form.Scan[3 * row].pixelRect().y) << "row " << row;
      EXPECT_GT(form.Scan[3 * row + k].pixelRect().x, form.Scan[3 * row + k - 1].pixelRect().x) << "row " << row;
    }
  // The identification lines stack downwards in one column, none covering the next.
  for (int i = 1; i < 6; ++i) {
    const PixelRect above = form.Label2[i - 1].pixelRect(), line = form.Label2[i].pixelRect();
    EXPECT_EQ(line.x, above.x);
    EXPECT_EQ(line.width, above.width);
    EXPECT_GE(line.y, above.y + above.height) << "Label2(" << i << ")";
  }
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

// The small icon sizes are drawn on their own grid, not a sampling of the 32-pixel art (which drops
// rows and columns unevenly at 22 and 24): in the icon palette, with the ring, the disc and the centre
// square symmetric about both middle lines, and the centre square in the exact middle.
TEST(Icons, SmallSizesAreDrawnOnTheirOwnGrid) {
  const uint32_t green = rgb(0, 255, 0), navy = rgb(0, 0, 128), cyan = rgb(0, 255, 255);
  std::set<uint32_t> palette;
  for (char letter : std::string("krgybmcsdRGYBMCW")) palette.insert(iconPaletteColor(letter));
  for (int size : kSmallIconSizes) {
    SCOPED_TRACE(size);
    const Surface icon = idleIcon(size);
    ASSERT_EQ(icon.width(), size);
    ASSERT_EQ(icon.height(), size);
    ASSERT_EQ(idlePicture()->imageAt(size), icon);
    int cyanLeft = size, cyanRight = -1, cyanTop = size, cyanBottom = -1;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const uint32_t c = icon.pixel(x, y);
        EXPECT_TRUE(palette.count(c)) << x << "," << y;
        // The squares' white corners sit at their top left, so only the ring and the disc mirror.
        for (uint32_t part : {green, navy}) {
          EXPECT_EQ(c == part, icon.pixel(size - 1 - x, y) == part) << x << "," << y;
          EXPECT_EQ(c == part, icon.pixel(x, size - 1 - y) == part) << x << "," << y;
        }
        if (c == cyan) {
          cyanLeft = std::min(cyanLeft, x), cyanRight = std::max(cyanRight, x);
          cyanTop = std::min(cyanTop, y), cyanBottom = std::max(cyanBottom, y);
        }
      }
    EXPECT_EQ(cyanLeft + cyanRight, size - 1);
    EXPECT_EQ(cyanTop + cyanBottom, size - 1);
    EXPECT_EQ(icon.pixel(size / 2, 0), iconPaletteColor('s'));  // the ring keeps inside the picture
    EXPECT_EQ(icon.pixel(size / 2, 1), green);
  }
  EXPECT_EQ(idleIcon(32), idleImage());
}

}  // namespace
}  // namespace qv::test
