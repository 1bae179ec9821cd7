// The Qt side of the looks: system colours from a palette, the classic palette of Qt's controls, the
// stand-in desktop palette, the switch itself, and the pixel art of the classic style.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOption>
#include <set>

#include "runtime/pixels/Colors.h"
#include "runtime/pixels/Contrast.h"
#include "runtime/forms/Look.h"
#include "runtime/qt/ClassicStyle.h"
#include "runtime/qt/LookTextColor.h"
#include "runtime/qt/QtConvert.h"
#include "runtime/qt/QtLook.h"

namespace qv {
namespace {

uint32_t rgbOf(const QColor& c) { return rgb(c.red(), c.green(), c.blue()); }

// Puts the classic look and the application palette back, whatever a test chose.
class LookGuard : public ::testing::Test {
 protected:
  LookGuard() : m_palette(QApplication::palette()) {}
  ~LookGuard() override {
    setLook(Look::Classic);
    QApplication::setPalette(m_palette);
    resetSystemPalette();
  }
  QPalette m_palette;
};

// A palette whose every role of every group has a colour of its own, so a wrong role shows.
QPalette distinctPalette() {
  QPalette p;
  int n = 1;
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    for (int role = 0; role < QPalette::NColorRoles; ++role, ++n)
      p.setColor(group, static_cast<QPalette::ColorRole>(role), QColor(n, 255 - n, (n * 7) % 256));
  return p;
}

TEST_F(LookGuard, EverySystemColourComesFromItsRoleOfTheDesktopPalette) {
  const QPalette p = distinctPalette();
  fillSystemPalette(p);
  using G = QPalette::ColorGroup;
  using R = QPalette::ColorRole;
  struct Case {
    OLE_COLOR system;
    G group;
    R role;
  };
  const Case cases[] = {
      {SystemColor::ScrollBars, G::Active, R::Button},
      {SystemColor::Desktop, G::Active, R::Dark},
      {SystemColor::ActiveTitleBar, G::Active, R::Highlight},
      {SystemColor::InactiveTitleBar, G::Inactive, R::Highlight},
      {SystemColor::MenuBar, G::Active, R::Window},
      {SystemColor::WindowBackground, G::Active, R::Base},
      {SystemColor::WindowFrame, G::Active, R::Shadow},
      {SystemColor::MenuText, G::Active, R::WindowText},
      {SystemColor::WindowText, G::Active, R::Text},
      {SystemColor::TitleBarText, G::Active, R::HighlightedText},
      {SystemColor::ActiveBorder, G::Active, R::Button},
      {SystemColor::InactiveBorder, G::Inactive, R::Button},
      {SystemColor::ApplicationWorkspace, G::Active, R::Mid},
      {SystemColor::Highlight, G::Active, R::Highlight},
      {SystemColor::HighlightText, G::Active, R::HighlightedText},
      {SystemColor::ButtonFace, G::Active, R::Button},
      {SystemColor::ButtonShadow, G::Active, R::Dark},
      {SystemColor::GrayText, G::Disabled, R::Text},
      {SystemColor::ButtonText, G::Active, R::ButtonText},
      {SystemColor::InactiveCaptionText, G::Inactive, R::HighlightedText},
      {SystemColor::Highlight3D, G::Active, R::Light},
      {SystemColor::DarkShadow3D, G::Active, R::Shadow},
      {SystemColor::Light3D, G::Active, R::Midlight},
      {SystemColor::InfoText, G::Active, R::ToolTipText},
      {SystemColor::InfoBackground, G::Active, R::ToolTipBase},
  };
  ASSERT_EQ(std::size(cases), static_cast<size_t>(systemColorCount));
  for (const Case& c : cases) EXPECT_EQ(resolveColor(c.system), rgbOf(p.color(c.group, c.role))) << std::hex << c.system;
}

TEST_F(LookGuard, TheClassicPaletteGivesQtsControlsTheSchemesBevels) {
  const QPalette p = classicPalette();
  struct Case {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
    QRgb expected;
  };
  const Case cases[] = {
      {QPalette::Active, QPalette::Window, 0xC0C0C0},     {QPalette::Active, QPalette::Button, 0xC0C0C0},
      {QPalette::Active, QPalette::Light, 0xFFFFFF},      {QPalette::Active, QPalette::Midlight, 0xC0C0C0},
      {QPalette::Active, QPalette::Dark, 0x808080},       {QPalette::Active, QPalette::Shadow, 0x000000},
      {QPalette::Active, QPalette::Base, 0xFFFFFF},       {QPalette::Active, QPalette::Text, 0x000000},
      {QPalette::Active, QPalette::ButtonText, 0x000000}, {QPalette::Active, QPalette::Highlight, 0x000080},
      {QPalette::Active, QPalette::HighlightedText, 0xFFFFFF},
      {QPalette::Inactive, QPalette::Highlight, 0x000080},
      {QPalette::Active, QPalette::ToolTipBase, 0xFFFFE1}, {QPalette::Disabled, QPalette::Text, 0x808080},
      {QPalette::Disabled, QPalette::Base, 0xC0C0C0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(p.color(c.group, c.role).rgb() & 0xFFFFFF, c.expected) << c.group << " " << c.role;
}

TEST_F(LookGuard, StandInRolesReplaceThoseTheyNameAndPassOverTheRest) {
  QPalette base;
  base.setColor(QPalette::Button, QColor(1, 1, 1));
  base.setColor(QPalette::Base, QColor(2, 2, 2));
  const QPalette p = paletteWithRoles(base, "Button=#3070B0; Light=#a0d0ff,Nonsense=#ffffff;Dark=notacolour;=#123456");
  EXPECT_EQ(p.color(QPalette::Button), QColor(0x30, 0x70, 0xB0));
  EXPECT_EQ(p.color(QPalette::Disabled, QPalette::Button), QColor(0x30, 0x70, 0xB0));
  EXPECT_EQ(p.color(QPalette::Light), QColor(0xA0, 0xD0, 0xFF));
  EXPECT_EQ(p.color(QPalette::Base), QColor(2, 2, 2));
  EXPECT_EQ(p.color(QPalette::Dark), base.color(QPalette::Dark));
}

TEST_F(LookGuard, SwitchingLooksChangesTheSystemColoursAndTheApplicationPalette) {
  setLook(Look::Classic);
  EXPECT_EQ(currentLook(), Look::Classic);
  EXPECT_EQ(resolveColor(SystemColor::ButtonFace), rgb(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(QApplication::palette().color(QPalette::Button), QColor(0xC0, 0xC0, 0xC0));
  auto* style = dynamic_cast<ClassicStyle*>(QApplication::style());
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->baseStyle()->name().toLower(), QStringLiteral("windows"));

  setLook(Look::Desktop);
  EXPECT_EQ(currentLook(), Look::Desktop);
  // The desktop palette was taken before the classic one replaced it, so it is Qt's, not classic.
  const QPalette desktop = QApplication::palette();
  EXPECT_NE(desktop.color(QPalette::Button), QColor(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(resolveColor(SystemColor::ButtonFace), rgbOf(desktop.color(QPalette::Button)));
  EXPECT_EQ(resolveColor(SystemColor::ButtonShadow), rgbOf(desktop.color(QPalette::Dark)));

  setLook(Look::Classic);
  EXPECT_EQ(resolveColor(SystemColor::ButtonShadow), rgb(0x80, 0x80, 0x80));
  EXPECT_EQ(QApplication::palette().color(QPalette::Dark), QColor(0x80, 0x80, 0x80));
}

// Only in the desktop look, and only a fixed colour on a system-colour face, is made to read.
TEST_F(LookGuard, FixedTextColoursReadOnTheDesktopsFacesAndAreAsGivenInTheClassicLook) {
  const OLE_COLOR blue = rgb(0, 0, 255), face = SystemColor::ButtonFace;
  setLook(Look::Classic);
  EXPECT_EQ(lookTextColor(blue, face), blue);
  EXPECT_EQ(lookTextColor(rgb(255, 0, 0), face), rgb(255, 0, 0)) << "2.6:1 on the classic face, kept as given";

  setLook(Look::Desktop);
  QPalette dark = classicPalette();
  dark.setColor(QPalette::Button, QColor(0x2B, 0x2B, 0x2B));
  dark.setColor(QPalette::ButtonText, QColor(0xE0, 0xE0, 0xE0));
  fillSystemPalette(dark);
  const OLE_COLOR drawn = lookTextColor(blue, face);
  EXPECT_GE(contrastRatio(drawn, rgb(0x2B, 0x2B, 0x2B)), kReadableContrast);
  EXPECT_EQ(drawn, readableOn(blue, rgb(0x2B, 0x2B, 0x2B)));
  EXPECT_EQ(lookTextColor(SystemColor::ButtonText, face), SystemColor::ButtonText) << "the desktop's own pair";
  EXPECT_EQ(lookTextColor(blue, rgb(0x2B, 0x2B, 0x2B)), blue) << "a fixed face is the program's choice";
}

// The colours a primitive of the classic style paints into a cleared image.
std::set<QRgb> paintedColours(const QImage& image, QRgb background) {
  std::set<QRgb> seen;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (const QRgb c = image.pixel(x, y) & 0xFFFFFF; c != background) seen.insert(c);
  return seen;
}

QImage paint(ClassicStyle& style, QStyle::PrimitiveElement element, QStyle::State state, QRect rect) {
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(QColor(0x12, 0x34, 0x56));
  QStyleOption option;
  option.rect = rect;
  option.state = state;
  option.palette = classicPalette();
  QPainter painter(&image);
  style.drawPrimitive(element, &option, &painter);
  painter.end();
  return image;
}

TEST_F(LookGuard, OptionButtonsArePixelArtInTheBevelColours) {
  ClassicStyle style;
  EXPECT_EQ(style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth), 12);
  EXPECT_EQ(style.pixelMetric(QStyle::PM_IndicatorHeight), 13);
  const QImage off = paint(style, QStyle::PE_IndicatorRadioButton, QStyle::State_Enabled, QRect(0, 0, 12, 12));
  // Only the scheme's colours, nothing blended: grey and white outer arcs, black and light grey
  // inner ones, a white well.
  EXPECT_EQ(paintedColours(off, 0x123456), (std::set<QRgb>{0x808080, 0xFFFFFF, 0x000000, 0xC0C0C0}));
  EXPECT_EQ(off.pixel(5, 0) & 0xFFFFFF, 0x808080u);   // outer ring, top
  EXPECT_EQ(off.pixel(5, 11) & 0xFFFFFF, 0xFFFFFFu);  // outer ring, bottom
  EXPECT_EQ(off.pixel(0, 5) & 0xFFFFFF, 0x808080u);   // outer ring, left
  EXPECT_EQ(off.pixel(11, 5) & 0xFFFFFF, 0xFFFFFFu);  // outer ring, right
  EXPECT_EQ(off.pixel(5, 1) & 0xFFFFFF, 0x000000u);   // inner ring, top
  EXPECT_EQ(off.pixel(5, 10) & 0xFFFFFF, 0xC0C0C0u);  // inner ring, bottom
  EXPECT_EQ(off.pixel(5, 5) & 0xFFFFFF, 0xFFFFFFu);   // the well
  EXPECT_EQ(off.pixel(0, 0) & 0xFFFFFF, 0x123456u);   // outside the circle
  const QImage on = paint(style, QStyle::PE_IndicatorRadioButton, QStyle::State_Enabled | QStyle::State_On,
                          QRect(0, 0, 12, 12));
  EXPECT_EQ(on.pixel(5, 5) & 0xFFFFFF, 0x000000u);  // the dot
  EXPECT_EQ(on.pixel(4, 4) & 0xFFFFFF, 0xFFFFFFu);  // its corners are cut
}

TEST_F(LookGuard, ScrollArrowsAreSolidTrianglesCentredOnTheirPlace) {
  ClassicStyle style;
  // The place the "Windows" style gives the arrow of a 13 x 9 scroll bar button.
  const QImage up = paint(style, QStyle::PE_IndicatorArrowUp, QStyle::State_Enabled, QRect(4, 4, 5, 1));
  EXPECT_EQ(paintedColours(up, 0x123456), (std::set<QRgb>{0x000000}));
  // Three rows, 1, 3 and 5 pixels wide, around the place's middle column 6.
  for (int x = 0; x < 16; ++x) {
    EXPECT_EQ((up.pixel(x, 3) & 0xFFFFFF) == 0, x == 6) << x;
    EXPECT_EQ((up.pixel(x, 4) & 0xFFFFFF) == 0, x >= 5 && x <= 7) << x;
    EXPECT_EQ((up.pixel(x, 5) & 0xFFFFFF) == 0, x >= 4 && x <= 8) << x;
  }
  const QImage down = paint(style, QStyle::PE_IndicatorArrowDown, QStyle::State_Enabled, QRect(4, 4, 5, 1));
  EXPECT_EQ(down.pixel(6, 5) & 0xFFFFFF, 0u);
  EXPECT_EQ(down.pixel(4, 3) & 0xFFFFFF, 0u);
  EXPECT_EQ(down.pixel(5, 5) & 0xFFFFFF, 0x123456u);
}

}  // namespace
}  // namespace qv
