#include <gtest/gtest.h>

#include "runtime/forms/Form.h"
#include "runtime/forms/PictureBox.h"
#include "runtime/winapi/Gdi32.h"
#include "support/ScriptedHost.h"

namespace qv {
namespace {

class Sheet : public Form {
 public:
  Sheet() : Form("frmSheet") {
    setClientSize(600, 450);  // 40 x 30 pixels at 15 twips per pixel
    pic = &add<PictureBox>("Picture1");
    pic->setBorderStyle(0);
    pic->place(0, 0, 40 * 15, 30 * 15);
    pic->setBackColor(0x000000);
  }
  PictureBox* pic;
};

class DrawingSurfaceTest : public ::testing::Test {
 protected:
  test::HostFixtureGuard guard;
  Sheet form;
  PictureBox& pic = *form.pic;
  uint32_t at(int x, int y) { return pic.image().pixel(x, y); }
};

TEST_F(DrawingSurfaceTest, StepFormsStartFromTheCurrentPoint) {
  pic.setScaleMode(vbPixels);
  pic.Line(LinePoint::at(2, 3), LinePoint::by(4, 0), 0x0000FF);  // (2,3)-(6,3)
  EXPECT_EQ(pic.CurrentX(), 6);
  EXPECT_EQ(pic.CurrentY(), 3);
  pic.Line(LinePoint::here(), LinePoint::by(0, 2), 0x00FF00);  // (6,3)-(6,5)
  pic.Line(LinePoint::by(1, 0), LinePoint::by(2, 0), 0xFF0000);  // (7,5)-(9,5)
  for (int x = 2; x <= 5; ++x) EXPECT_EQ(at(x, 3), 0x0000FFu) << x;
  EXPECT_EQ(at(6, 3), 0x00FF00u);  // the next line starts on the end point and paints over it
  EXPECT_EQ(at(6, 5), 0x00FF00u);  // Line paints its end point
  EXPECT_EQ(at(7, 5), 0xFF0000u);
  EXPECT_EQ(at(9, 5), 0xFF0000u);
  EXPECT_EQ(at(10, 5), 0u);
  EXPECT_EQ(pic.CurrentX(), 9);
}

TEST_F(DrawingSurfaceTest, BoxesCoverBothCorners) {
  pic.setScaleMode(vbPixels);
  pic.Line(LinePoint::at(10, 2), LinePoint::at(14, 5), 0xFFFFFF, LineShape::Box);
  EXPECT_EQ(at(10, 2), 0xFFFFFFu);
  EXPECT_EQ(at(14, 5), 0xFFFFFFu);
  EXPECT_EQ(at(14, 2), 0xFFFFFFu);
  EXPECT_EQ(at(10, 5), 0xFFFFFFu);
  EXPECT_EQ(at(12, 3), 0u);  // outline only
  pic.Line(LinePoint::at(20, 6), LinePoint::by(-2, -2), 0x00FFFF, LineShape::FilledBox);
  for (int y = 4; y <= 6; ++y)
    for (int x = 18; x <= 20; ++x) EXPECT_EQ(at(x, y), 0x00FFFFu) << x << "," << y;
  EXPECT_EQ(at(21, 6), 0u);
  EXPECT_EQ(at(18, 7), 0u);
}

TEST_F(DrawingSurfaceTest, TwipsAndPixelsAddressTheSamePixels) {
  EXPECT_EQ(pic.ScaleMode(), vbTwips);
  EXPECT_EQ(pic.ScaleWidth(), 600);
  pic.Line(LinePoint::at(45, 30), LinePoint::at(45, 30), 0x0000FF);  // twips (45,30) is pixel (3,2)
  EXPECT_EQ(at(3, 2), 0x0000FFu);
  pic.setScaleMode(vbPixels);
  EXPECT_EQ(pic.ScaleWidth(), 40);
  EXPECT_EQ(pic.ScaleHeight(), 30);
  pic.setScaleMode(vbTwips);
  pic.setForeColor(0x00FF00);
  pic.Line(0, 0, 150, 0);  // ForeColor when no colour is given
  EXPECT_EQ(at(10, 0), 0x00FF00u);
}

TEST_F(DrawingSurfaceTest, PrintHonoursFontTransparentAndMovesDown) {
  pic.setScaleMode(vbPixels);
  pic.setBackColor(0x0000FF);
  pic.setForeColor(0xFFFFFF);
  pic.setFontTransparent(false);
  pic.setCurrentX(5);
  pic.setCurrentY(2);
  pic.Print("W");
  const double h = pic.TextHeight("W");
  EXPECT_GT(h, 5);
  EXPECT_EQ(pic.CurrentY(), 2 + h);
  EXPECT_EQ(pic.CurrentX(), 0);
  int fore = 0, other = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      const uint32_t p = at(x, y);
      if (p == 0xFFFFFFu) ++fore;
      else if (p != 0x0000FFu) ++other;
      if (p == 0xFFFFFFu) {
        EXPECT_GE(x, 5);
        EXPECT_GE(y, 2);
      }
    }
  EXPECT_GT(fore, 4);
  EXPECT_EQ(other, 0);  // no antialiasing: only the two colours

  // Transparent text leaves the background as it is, opaque text paints its cell in BackColor.
  pic.setBackColor(0x000000);
  pic.image().fill(0x00FF00);
  pic.setFontTransparent(true);
  pic.setCurrentX(0);
  pic.setCurrentY(0);
  pic.Print("W");
  EXPECT_EQ(at(0, static_cast<int>(h) - 1), 0x00FF00u);
  pic.setFontTransparent(false);
  pic.setCurrentX(0);
  pic.setCurrentY(0);
  pic.Print(" ");
  EXPECT_EQ(at(1, 1), 0x000000u);
}

TEST_F(DrawingSurfaceTest, ClsAndBackColorClearTheImage) {
  pic.setScaleMode(vbPixels);
  pic.Line(0, 0, 39, 29, 0xFFFFFF, LineShape::FilledBox);
  pic.Cls();
  EXPECT_EQ(at(20, 20), 0u);
  EXPECT_EQ(pic.CurrentX(), 0);
  pic.setBackColor(0x123456);
  EXPECT_EQ(at(39, 29), 0x123456u);
  pic.setBackColor(SystemColor::ButtonFace);
  EXPECT_EQ(at(0, 0), resolveColor(SystemColor::ButtonFace));
}

TEST_F(DrawingSurfaceTest, ABorderShrinksTheInnerSize) {
  struct Case {
    int16_t border, appearance;
    int inner;
  } cases[] = {{0, 0, 40}, {0, 1, 40}, {1, 0, 38}, {1, 1, 36}};
  pic.setScaleMode(vbPixels);
  for (const auto& c : cases) {
    pic.setBorderStyle(c.border);
    pic.setAppearance(c.appearance);
    EXPECT_EQ(pic.ScaleWidth(), c.inner);
    EXPECT_EQ(pic.ScaleHeight(), c.inner - 10);
    EXPECT_EQ(pic.Width(), 40 * 15);  // the outer size, in the form's twips
  }
  form.setScaleMode(vbPixels);
  EXPECT_EQ(pic.Width(), 40);
  pic.setHeight(29);
  EXPECT_EQ(pic.ScaleHeight(), 25);
}

TEST_F(DrawingSurfaceTest, ANonPersistentImageIsLostWhenHidden) {
  pic.setScaleMode(vbPixels);
  pic.Line(0, 0, 3, 3, 0xFFFFFF, LineShape::FilledBox);
  form.Show();
  form.Hide();
  EXPECT_EQ(at(1, 1), 0u);
  pic.setAutoRedraw(true);
  pic.Line(0, 0, 3, 3, 0xFFFFFF, LineShape::FilledBox);
  form.Show();
  form.Hide();
  EXPECT_EQ(at(1, 1), 0xFFFFFFu);
}

TEST_F(DrawingSurfaceTest, LineToUsesThePenOfForeColorAndSkipsTheEndPoint) {
  pic.setForeColor(0x0000FF);
  POINTAPI old;
  MoveToEx(pic.hDC(), 2, 2, nullptr);
  MoveToEx(pic.hDC(), 5, 1, &old);
  EXPECT_EQ(old.x, 2);
  EXPECT_EQ(old.y, 2);
  LineTo(pic.hDC(), 5, 4);
  EXPECT_EQ(at(5, 1), 0x0000FFu);
  EXPECT_EQ(at(5, 3), 0x0000FFu);
  EXPECT_EQ(at(5, 4), 0u);
  LineTo(pic.hDC(), 8, 4);  // continues from the last end point
  EXPECT_EQ(at(5, 4), 0x0000FFu);
  EXPECT_EQ(at(8, 4), 0u);
  EXPECT_EQ(BitBlt(pic.hDC(), 0, 0, 2, 2, nullptr, 0, 0, SRCCOPY), 0);
  EXPECT_EQ(BitBlt(pic.hDC(), 0, 0, 2, 2, nullptr, 0, 0, BLACKNESS), 1);
}

// The sixteen pen modes by their boolean definitions over one pen bit p and one destination bit d.
bool (*const kPenModes[16])(bool p, bool d) = {
    [](bool, bool) { return false; },             // 1 black
    [](bool p, bool d) { return !(p || d); },     // 2 not merge pen
    [](bool p, bool d) { return d && !p; },       // 3 mask not pen
    [](bool p, bool) { return !p; },              // 4 not copy pen
    [](bool p, bool d) { return p && !d; },       // 5 mask pen not
    [](bool, bool d) { return !d; },              // 6 invert
    [](bool p, bool d) { return p != d; },        // 7 xor pen
    [](bool p, bool d) { return !(p && d); },     // 8 not mask pen
    [](bool p, bool d) { return p && d; },        // 9 mask pen
    [](bool p, bool d) { return p == d; },        // 10 not xor pen
    [](bool, bool d) { return d; },               // 11 nop
    [](bool p, bool d) { return d || !p; },       // 12 merge not pen
    [](bool p, bool) { return p; },               // 13 copy pen
    [](bool p, bool d) { return p || !d; },       // 14 merge pen not
    [](bool p, bool d) { return p || d; },        // 15 merge pen
    [](bool, bool) { return true; },              // 16 white
};

// Row 1 is drawn with pen bits 0 and row 2 with pen bits 1, each over a pixel with destination bits 0
// (column 0) and one with destination bits 1 (column 1): the four pairs of every mode.
TEST_F(DrawingSurfaceTest, EveryDrawModeFollowsItsTruthTableInLineToAndLine) {
  const auto bits = [](bool b) { return b ? 0xFFFFFFu : 0u; };
  for (const bool throughLineTo : {true, false}) {
    for (int16_t mode = 1; mode <= 16; ++mode) {
      pic.setScaleMode(vbPixels);
      for (int y = 1; y <= 2; ++y) {
        pic.image().setPixel(0, y, bits(false));
        pic.image().setPixel(1, y, bits(true));
      }
      pic.setDrawMode(mode);
      for (int y = 1; y <= 2; ++y) {
        if (throughLineTo) {
          pic.setForeColor(bits(y == 2));
          MoveToEx(pic.hDC(), 0, y, nullptr);
          LineTo(pic.hDC(), 2, y);
        } else {
          pic.Line(LinePoint::at(0, y), LinePoint::at(1, y), bits(y == 2));
        }
      }
      for (int y = 1; y <= 2; ++y)
        for (int x = 0; x <= 1; ++x)
          EXPECT_EQ(at(x, y), bits(kPenModes[mode - 1](y == 2, x == 1)))
              << (throughLineTo ? "LineTo" : "Line") << " mode " << mode << " p=" << (y == 2) << " d=" << x;
    }
  }
}

}  // namespace
}  // namespace qv
