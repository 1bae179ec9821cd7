// Border, Panel, FormBorder, Line3D and DropShadow on a control at (10, 10) of 50 by 20 pixels.
#include <ostream>

#include "Effects3DFixture.h"

namespace qv::test {
namespace {

// Rings are counted outwards from L and T on one side and from L + W and T + H on the other. The
// ring at distance 1 thus runs from (9, 9) to (61, 31).
constexpr int L = 10, T = 10, W = 50, H = 20;

class C3DOutlines : public Effects3DTest {
 protected:
  // Counts the writes to Visible, which tells an effect that left the property alone from one that
  // wrote the value it already had.
  CountingLabel& target = form.control<CountingLabel>("Target", L, T, W, H);
};

// The colour of the top and left of the ring at each distance: 'A' the first bevel colour, 'B' the
// second, '.' untouched. Right and bottom take the other colour of the pair.
struct BorderCase {
  const char* name;
  int16_t depth, width, style;
  const char* rings;  // distances 1, 2, ...
};

// Lets a failure show the case by its name instead of the bytes of the struct.
void PrintTo(const BorderCase& c, std::ostream* os) { *os << c.name; }

class C3DBorder : public C3DOutlines, public ::testing::WithParamInterface<BorderCase> {};

TEST_P(C3DBorder, RingsByDepthAndWidth) {
  const BorderCase c = GetParam();
  fx.setDepth(c.depth);
  fx.setWidth(c.width);
  fx.setStyle(c.style);
  fx.Border(target);
  const uint32_t a = c.style == 1 ? highlight() : shadow();
  const uint32_t b = c.style == 1 ? shadow() : highlight();
  const std::string rings = c.rings;
  for (size_t i = 0; i < rings.size(); ++i) {
    const int d = static_cast<int>(i) + 1;
    // Both start as the face colour, so a '.' ring is checked to be unpainted on every side.
    uint32_t topLeft = face(), bottomRight = face();
    if (rings[i] == 'A') topLeft = a, bottomRight = b;
    if (rings[i] == 'B') topLeft = b, bottomRight = a;
    SCOPED_TRACE(::testing::Message() << c.name << " distance " << d);
    EXPECT_EQ(at(form, L + W / 2, T - d), topLeft);
    EXPECT_EQ(at(form, L - d, T + H / 2), topLeft);
    EXPECT_EQ(at(form, L - d, T - d), topLeft);
    EXPECT_EQ(at(form, L + W + d, T + H / 2), bottomRight);
    EXPECT_EQ(at(form, L + W / 2, T + H + d), bottomRight);
    EXPECT_EQ(at(form, L + W + d, T + H + d), bottomRight);
    // The top right and bottom left corners belong to the side drawn later through them.
    EXPECT_EQ(at(form, L + W + d, T - d), bottomRight);
    EXPECT_EQ(at(form, L - d, T + H + d), topLeft);
  }
  EXPECT_EQ(at(form, L + W, T + H), face());  // inside the ring at distance 1
  EXPECT_TRUE(target.Visible());
  EXPECT_EQ(target.visibleWrites, 0);
}

// With a Width, the inner bevel B takes distances 1 to Depth and the outer bevel A takes Width + 1
// to Width + Depth; B wins where they overlap. For Depth 3 and Width 1, B covers 1 to 3 and A 2 to
// 4, which gives "BBBA.". Width 0 leaves A alone. The closing '.' checks that the border ends
// there.
INSTANTIATE_TEST_SUITE_P(
    Cases, C3DBorder,
    ::testing::Values(BorderCase{"Depth1Width0", 1, 0, 0, "A."}, BorderCase{"Depth1Width0Raised", 1, 0, 1, "A."},
                      BorderCase{"Depth2Width3", 2, 3, 0, "BB.AA."},
                      BorderCase{"Depth2Width3Raised", 2, 3, 1, "BB.AA."},
                      BorderCase{"Depth2Width2", 2, 2, 0, "BBAA."}, BorderCase{"Depth3Width1", 3, 1, 0, "BBBA."},
                      BorderCase{"Depth2Width0", 2, 0, 0, "AA."}, BorderCase{"Depth0", 0, 0, 0, ".."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(C3DOutlines, BorderCornersOfTheDefaultRing) {
  fx.Border(target);
  EXPECT_EQ(at(form, 9, 9), shadow());
  EXPECT_EQ(at(form, 61, 31), highlight());
  EXPECT_EQ(at(form, 61, 9), highlight());
  EXPECT_EQ(at(form, 9, 31), shadow());
}

TEST_F(C3DOutlines, PanelHidesTheControlEvenWhenHidden) {
  target.setVisible(false);
  // Hiding the label above was itself a write, so the count restarts and the 1 below is Panel's
  // own.
  target.visibleWrites = 0;
  fx.Panel(target);
  EXPECT_EQ(target.visibleWrites, 1);
  EXPECT_FALSE(target.Visible());
  EXPECT_EQ(at(form, 9, 9), shadow());

  fx.setDepth(0);
  form.Cls();
  fx.Panel(target);
  // With Depth 0 no pixel of the form may differ from the face colour, though the control is still
  // passed to Panel.
  EXPECT_EQ(count(mask(form, face())), form.pixelWidth() * form.pixelHeight());
}

TEST_F(C3DOutlines, FormBorderOnThreeHundredByTwoHundred) {
  TestForm big(300, 200);
  // Yellow sets the form's background apart from the outermost pixels, which FormBorder paints in
  // the face colour. The bevel follows at inset 1, so on 300 by 200 pixels its far sides lie at
  // 298 and 198.
  big.setBackColor(rgb(255, 255, 0));
  fx.FormBorder(big);
  const uint32_t bf = face();
  for (auto [x, y] : {std::pair{0, 0}, {299, 0}, {0, 199}, {299, 199}, {150, 0}, {0, 100}, {299, 100}, {150, 199}})
    EXPECT_EQ(at(big, x, y), bf) << x << "," << y;
  EXPECT_EQ(at(big, 1, 1), shadow());
  EXPECT_EQ(at(big, 150, 1), shadow());
  EXPECT_EQ(at(big, 1, 100), shadow());
  EXPECT_EQ(at(big, 298, 1), highlight());
  EXPECT_EQ(at(big, 298, 100), highlight());
  EXPECT_EQ(at(big, 150, 198), highlight());
  EXPECT_EQ(at(big, 298, 198), highlight());
  EXPECT_EQ(at(big, 1, 198), shadow());
  EXPECT_EQ(at(big, 2, 2), rgb(255, 255, 0));
  EXPECT_EQ(at(big, 297, 197), rgb(255, 255, 0));
  EXPECT_EQ(big.ScaleMode(), vbTwips);

  // The first bevel has to be gone here, as (1, 1) is expected to be yellow below. Depth 0 drops
  // the bevel but still paints the outermost edge.
  big.setBackColor(rgb(255, 255, 0));
  fx.setDepth(0);
  fx.FormBorder(big);
  EXPECT_EQ(at(big, 0, 0), bf);
  EXPECT_EQ(at(big, 299, 199), bf);
  EXPECT_EQ(at(big, 1, 1), rgb(255, 255, 0));
}

TEST_F(C3DOutlines, FormBorderWithWidthSeparatesTheBevels) {
  TestForm big(100, 80);
  fx.setWidth(2);
  fx.FormBorder(big);
  EXPECT_EQ(at(big, 1, 40), highlight());  // inner bevel: inset 1, top and left in the second colour
  EXPECT_EQ(at(big, 2, 40), face());
  EXPECT_EQ(at(big, 3, 40), shadow());  // outer bevel: inset Width + 1
  // The last column is 99, so insets 3 and 1 land on 96 and 98, with the two colours swapped
  // against the left side.
  EXPECT_EQ(at(big, 96, 40), highlight());
  EXPECT_EQ(at(big, 98, 40), shadow());
}

TEST_F(C3DOutlines, DropShadowBoxBehindTheControl) {
  struct Case {
    int16_t shadowSetting, offset;
    uint32_t colour;
    int left, top;
  } cases[] = {{0, 3, shadow(), 13, 13}, {1, 3, darkShadow(), 13, 13}, {0, -3, shadow(), 7, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "Shadow " << c.shadowSetting << " Offset " << c.offset);
    // The first and third cases share a colour, so a box left over from an earlier case would
    // spoil the pixel count.
    form.Cls();
    fx.setShadow(c.shadowSetting);
    fx.setOffset(c.offset);
    fx.DropShadow(target);
    // Both corners belong to the box: with offset 3 it runs from (13, 13) to (63, 33), one pixel
    // more each way than the control.
    const int right = c.left + W, bottom = c.top + H;
    EXPECT_EQ(at(form, c.left, c.top), c.colour);
    EXPECT_EQ(at(form, right, bottom), c.colour);
    EXPECT_EQ(at(form, c.left - 1, c.top), face());
    EXPECT_EQ(at(form, right + 1, bottom), face());
    EXPECT_EQ(at(form, right, bottom + 1), face());
    EXPECT_EQ(at(form, c.left, c.top - 1), face());
    // The count takes in the part behind the control as well: 51 * 21 = 1071 pixels.
    EXPECT_EQ(count(mask(form, c.colour)), (W + 1) * (H + 1));
  }
  EXPECT_EQ(target.visibleWrites, 0);
}

TEST_F(C3DOutlines, Line3DPairsTheLineWithAnOffsetOne) {
  LineControl& line = form.line("Line1", 10, 40, 60, 40);
  for (int16_t style : {0, 1}) {
    SCOPED_TRACE(::testing::Message() << "Style " << style);
    form.Cls();
    fx.setStyle(style);
    fx.Line3D(line);
    // The control itself is given a system colour value, while the second line is painted on the
    // form in the resolved colour.
    EXPECT_EQ(line.BorderColor(), style == 1 ? SystemColor::Highlight3D : SystemColor::ButtonShadow);
    const uint32_t second = style == 1 ? shadow() : highlight();
    EXPECT_EQ(at(form, 11, 41), second);
    EXPECT_EQ(at(form, 61, 41), second);
    EXPECT_EQ(at(form, 62, 41), face());
    EXPECT_EQ(at(form, 10, 41), face());
    EXPECT_EQ(at(form, 30, 40), face());  // the line control shows itself; nothing is painted there
    // The second line is the first moved by one pixel right and down, with both ends painted: 11
    // to 61 makes 51 pixels.
    EXPECT_EQ(count(mask(form, second)), 51);
  }
}

}  // namespace
}  // namespace qv::test
