// PercentMeter on the monitor's meter size, 227 by 19 pixels, placed at (10, 10).
#include <ostream>

#include "Effects3DFixture.h"

namespace qv::test {
namespace {

constexpr int L = 10, T = 10, W = 227, H = 19;
constexpr int R = L + W - 1;  // right end of the interior
const uint32_t fill = rgb(0, 160, 0);

class C3DMeter : public Effects3DTest {
 protected:
  C3DMeter() {
    form.setClientSize(tx(260), ty(40));
    fx.setFillColor(fill);
  }
  CountingLabel& meter = form.control<CountingLabel>("Meter", L, T, W, H);

  void draw(int16_t percent) { fx.PercentMeter(meter, percent); }
  // The interior's columns along its bottom row, where the figure never reaches: true where the bar is.
  std::vector<bool> barColumns() const {
    std::vector<bool> bar;
    for (int x = L + 1; x <= R; ++x) {
      const uint32_t c = at(form, x, T + H - 2);
      EXPECT_TRUE(c == fill || c == face()) << "column " << x;
      bar.push_back(c == fill);
    }
    return bar;
  }
};

// Interior columns (counted from L + 1) covered by a solid bar of length f: 0 to f, both ends.
std::vector<bool> solidBar(int f) {
  std::vector<bool> bar(W - 1, false);
  for (int i = 0; i <= f; ++i) bar[static_cast<size_t>(i)] = true;
  return bar;
}

// Interior columns covered by n whole blocks, each 13 columns wide, one every 15.
std::vector<bool> blocks(int n) {
  std::vector<bool> bar(W - 1, false);
  for (int k = 0; k < n; ++k)
    for (int i = 0; i <= 12; ++i) bar[static_cast<size_t>(15 * k + i)] = true;
  return bar;
}

struct BarCase {
  int16_t percent;
  int solidLength;  // f = (W - 2) * percent \ 100
  int blockCount;
};

void PrintTo(const BarCase& c, std::ostream* os) {
  *os << c.percent << "%: solid " << c.solidLength << ", blocks " << c.blockCount;
}

class C3DMeterBars : public C3DMeter, public ::testing::WithParamInterface<BarCase> {};

TEST_P(C3DMeterBars, SolidAndSegmentedBars) {
  const BarCase c = GetParam();
  fx.setShowPercent(vbFalse);
  draw(c.percent);
  EXPECT_EQ(barColumns(), solidBar(c.solidLength)) << "solid";

  fx.setSolidMeter(vbFalse);
  draw(c.percent);
  EXPECT_EQ(barColumns(), blocks(c.blockCount)) << "segmented";
  // The bar spans the interior's height: from just below the ring's top to the label's last row.
  if (c.blockCount > 0) {
    EXPECT_EQ(at(form, L + 1, T + 1), fill);
    EXPECT_EQ(at(form, L + 1, T + H - 1), fill);
    EXPECT_EQ(at(form, L + 1, T + H), face());
  }
}

INSTANTIATE_TEST_SUITE_P(Percent, C3DMeterBars,
                         ::testing::Values(BarCase{0, 0, 0}, BarCase{1, 2, 1}, BarCase{50, 112, 8},
                                           BarCase{100, 225, 15}));

TEST_F(C3DMeter, RingIsSunkenWithStyleZeroAndRaisedWithStyleOne) {
  for (int16_t style : {0, 1}) {
    fx.setStyle(style);
    draw(30);
    const uint32_t a = style == 1 ? highlight() : shadow();
    const uint32_t b = style == 1 ? shadow() : highlight();
    EXPECT_EQ(at(form, L - 1, T - 1), a) << style;
    EXPECT_EQ(at(form, L + 100, T - 1), a) << style;
    EXPECT_EQ(at(form, L - 1, T + 9), a) << style;
    EXPECT_EQ(at(form, L + W + 1, T - 1), b) << style;
    EXPECT_EQ(at(form, L + W + 1, T + 9), b) << style;
    EXPECT_EQ(at(form, L + 100, T + H + 1), b) << style;
    EXPECT_EQ(at(form, L + W + 1, T + H + 1), b) << style;
    EXPECT_EQ(at(form, L - 1, T + H + 1), a) << style;
    // The ring lies one pixel outside the label, two on the right and bottom.
    EXPECT_EQ(at(form, L - 2, T - 2), face()) << style;
    EXPECT_EQ(at(form, L + W, T + 9), face()) << style;
  }
}

TEST_F(C3DMeter, HidesTheLabelOnlyWhenVisible) {
  draw(10);
  EXPECT_FALSE(meter.Visible());
  EXPECT_EQ(meter.visibleWrites, 1);
  draw(20);
  EXPECT_EQ(meter.visibleWrites, 1);
}

// A lower value than the object's previous meter clears the interior first. Only the interior's
// last column shows it: a bar one short of full leaves no room for the remainder box there.
TEST_F(C3DMeter, LowerValueThanTheLastMeterClearsTheInterior) {
  fx.setShowPercent(vbFalse);
  Label& other = form.label("Other", 10, 34, 50, 4);
  form.setClientSize(tx(260), ty(44));
  meter.place(tx(L), ty(T), tx(102), ty(H));  // interior of 100: f equals the percent
  const int right = L + 101;

  draw(100);
  draw(99);  // after 100: cleared
  EXPECT_EQ(at(form, right, T + 5), face());

  draw(100);
  int16_t zero = 0;
  fx.PercentMeter(other, zero);  // the object's last meter is now at 0, whichever label it was
  draw(99);                      // not lower than 0: painted over the full bar
  EXPECT_EQ(at(form, right, T + 5), fill);
  EXPECT_EQ(at(form, right - 1, T + 5), fill);
}

TEST_F(C3DMeter, RemainderWipesALongerBar) {
  fx.setShowPercent(vbFalse);
  draw(40);
  draw(80);
  draw(80);  // equal: no clear, the remainder box alone keeps it right
  EXPECT_EQ(barColumns(), solidBar(180));
  fx.setSolidMeter(vbFalse);
  draw(100);
  draw(20);
  EXPECT_EQ(barColumns(), blocks(3));
}

TEST_F(C3DMeter, FigureIsLedByABlankAndCentred) {
  const uint32_t ink = rgb(0, 0, 255);
  fx.setForeColor(ink);
  fx.setFontBold(vbTrue);
  fx.setFontSize(10);
  fx.setSolidMeter(vbFalse);
  draw(57);

  // The same text printed by hand where the rules put it, on a clean surface with the same font.
  TestForm reference(260, 40);
  reference.setFontName(form.FontName());
  reference.setFontSize(10);
  reference.setFontBold(true);
  reference.setScaleMode(vbPixels);
  const std::string t = " 57%";
  const int x = L + (W - static_cast<int>(reference.TextWidth(t))) / 2;
  referencePrint(reference, t, x, T + 1, ink);
  EXPECT_GT(count(mask(reference, ink)), 0);
  EXPECT_EQ(mask(form, ink), mask(reference, ink));
  // The surface's own font is back.
  EXPECT_FALSE(form.FontBold());
  EXPECT_EQ(fx.FontSize(), 10);
}

TEST_F(C3DMeter, WithoutTheFigureNoFontIsApplied) {
  form.setForeColor(rgb(0, 0, 255));
  fx.setShowPercent(vbFalse);
  draw(57);
  EXPECT_EQ(count(mask(form, rgb(0, 0, 255))), 0);
  // ApplyFont never ran, so nothing was filled in from the surface.
  EXPECT_EQ(fx.FontName(), "");
  EXPECT_EQ(fx.FontSize(), 0);
  EXPECT_EQ(fx.ForeColor(), 0u);
}

}  // namespace
}  // namespace qv::test
