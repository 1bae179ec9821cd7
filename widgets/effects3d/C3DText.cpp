// The text effects: the nine text looks, Caption, Frame and StatusBar.
#include <array>

#include "C3D.h"
#include "runtime/forms/DrawingSurface.h"
#include "runtime/forms/Form.h"
#include "runtime/forms/RuntimeError.h"
#include "runtime/forms/Label.h"

namespace qv {

namespace {
// Which colour a pass of a text look prints in.
enum class Ink : uint8_t {
  Base,       // the colour the caller passes (ForeColor)
  Highlight,  // the 3D highlight
  Shadow,     // the shadow colour chosen by Shadow
  Back,       // the surface's BackColor at the time of the pass
};

struct Pass {
  int8_t dx, dy;
  Ink ink;
};

// A look prints the text one to three times at small offsets; with FontTransparent on, each pass
// paints only its glyphs, over the earlier ones.
struct Look {
  uint8_t count;
  std::array<Pass, 3> passes;
};

constexpr std::array<Look, 9> looks{{
    {1, {{{0, 0, Ink::Base}}}},                                               // 0 flat
    {3, {{{0, 0, Ink::Highlight}, {2, 2, Ink::Shadow}, {1, 1, Ink::Base}}}},  // 1 raised
    {3, {{{2, 2, Ink::Highlight}, {0, 0, Ink::Shadow}, {1, 1, Ink::Base}}}},  // 2 inset
    {3, {{{0, 0, Ink::Highlight}, {2, 2, Ink::Shadow}, {1, 1, Ink::Back}}}},  // 3 raised hollow
    {3, {{{0, 0, Ink::Shadow}, {2, 2, Ink::Highlight}, {1, 1, Ink::Back}}}},  // 4 inset hollow
    {2, {{{3, 3, Ink::Shadow}, {0, 0, Ink::Base}}}},                          // 5 shadowed
    {2, {{{2, 2, Ink::Base}, {0, 0, Ink::Back}}}},                            // 6 cut out
    {2, {{{0, 0, Ink::Base}, {2, 2, Ink::Back}}}},                            // 7 knocked out
    {2, {{{0, 2, Ink::Highlight}, {2, 0, Ink::Base}}}},                       // 8 lifted
}};

// An optional argument compared with the number 1, as the runtime compares a variant with a number.
bool isNumberOne(const std::optional<Variant>& v) { return v.has_value() && v->toNumber() == 1; }

// Drops the last character of a UTF-8 text, with all its bytes.
void dropLastCharacter(std::string& text) {
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
  if (!text.empty()) text.pop_back();
}
}  // namespace

void C3D::paintText(const std::string& t, OLE_COLOR baseColor, int32_t x, int32_t y) {
  if (mnStyle < 0 || mnStyle >= static_cast<int16_t>(looks.size())) return;
  const Look& look = looks[static_cast<size_t>(mnStyle)];
  for (uint8_t i = 0; i < look.count; ++i) {
    const Pass& p = look.passes[i];
    OLE_COLOR c = baseColor;
    switch (p.ink) {
      case Ink::Base: c = baseColor; break;
      case Ink::Highlight: c = SystemColor::Highlight3D; break;
      case Ink::Shadow: c = mlShadowColor; break;
      case Ink::Back: c = surface().BackColor(); break;
    }
    printAt(t, x + p.dx, y + p.dy, c);
  }
}

void C3D::Caption(Object& roControl, std::optional<Variant> rvFontSwitch, std::optional<Variant> rvXOffset,
                  std::optional<Variant> rvYOffset) {
  Form& parent = roControl.Parent();
  PrepareSurface(parent);
  ReadBounds(roControl);

  if (isNumberOne(rvFontSwitch)) {
    if (Label* label = asLabel(&roControl)) {
      msFontName = label->FontName();
      setFontSize(CInt(label->FontSize()));
      mbFontItalic = toVBool(label->FontItalic());
      mbFontBold = toVBool(label->FontBold());
      mlForeColor = label->ForeColor();
    }
  }

  const std::string t = roControl.Caption();
  roControl.setVisible(false);
  ApplyFont();

  int32_t x = mlCtlLeft, y = mlCtlTop;
  if (rvXOffset.has_value()) {
    x = CLng(rvXOffset->toNumber() + mlCtlLeft);
    // A missing y offset is no number to add to.
    if (!rvYOffset.has_value()) raiseError(errTypeMismatch);
    y = CLng(rvYOffset->toNumber() + mlCtlTop);
  }

  paintText(t, mlForeColor, x, y);
  RestoreSurface();
  RestoreFont();
}

void C3D::Frame(Object& roControl, std::string& rsText, std::optional<Variant> rbStyle) {
  Form& parent = roControl.Parent();
  PrepareSurface(parent);
  ReadBounds(roControl);
  ApplyFont();
  DrawingSurface& s = surface();
  const int32_t L = mlCtlLeft, T = mlCtlTop, W = mlCtlWidth, H = mlCtlHeight;

  OLE_COLOR hi = SystemColor::Highlight3D;
  OLE_COLOR lo = mlShadowColor;
  if (isNumberOne(rbStyle)) std::swap(hi, lo);

  // The top edges pass through the middle of the caption's height.
  int16_t th = 0;
  if (!rsText.empty()) {
    th = static_cast<int16_t>(CInt(s.TextHeight(rsText)) / 2);
    if (mnStyle != 0) th = checkedInt16(th + 1);
  }

  // Shortened in the caller's own text; even an empty text does not fit a control under 10 pixels.
  while (s.TextWidth(rsText) > W - 10) {
    if (rsText.empty()) raiseError(errInvalidArgument);
    dropLastCharacter(rsText);
  }

  const int16_t tw = CInt(s.TextWidth(rsText));
  const int16_t lm = checkedInt16((int64_t{W} - tw) / 2);
  const int16_t rm = checkedInt16(int64_t{W} - tw - lm);
  const int32_t ty = T - 2 * th;

  // Outer outline in lo; cx is where the caption's gap begins.
  int32_t fx = L - 2, fy = T - th - 2;
  const int32_t fh = H + th;
  int32_t cx = 0;
  const auto segment = [&](int32_t x, int32_t y, int32_t dx, OLE_COLOR c) {
    s.Line(LinePoint::at(x, y), LinePoint::by(dx, 0), c);
  };
  const auto step = [&](int32_t dx, int32_t dy, OLE_COLOR c) { s.Line(LinePoint::here(), LinePoint::by(dx, dy), c); };
  const auto moveBy = [&](int32_t dx, int32_t dy) {
    s.setCurrentX(s.CurrentX() + dx);
    s.setCurrentY(s.CurrentY() + dy);
  };
  const auto currentX = [&] { return CLng(s.CurrentX()); };

  switch (mnAlignment) {
    case 1:
      segment(fx, fy, W - tw - 6, lo);
      cx = currentX();
      segment(cx + tw, fy, 10, lo);
      break;
    case 2:
      segment(fx, fy, lm, lo);
      cx = currentX();
      segment(cx + tw, fy, rm + 4, lo);
      break;
    default:  // 0, and any value without a layout of its own, places the caption left
      segment(fx, fy, 10, lo);
      cx = currentX();
      segment(cx + tw, fy, W - tw - 6, lo);
      break;
  }
  moveBy(-2, 2);
  step(0, fh, lo);
  step(-(W + 1), 0, lo);
  moveBy(-1, 1);
  step(0, -(fh + 3), lo);

  // Inner outline in hi.
  fx = L - 1;
  fy = T - th - 1;
  switch (mnAlignment) {
    case 1:
      segment(fx, fy, W - tw - 6, hi);
      segment(currentX() + tw, fy, 9, hi);
      break;
    case 2:
      segment(fx, fy, lm, hi);
      segment(currentX() + tw, fy, rm + 3, hi);
      break;
    default:
      segment(fx, fy, 9, hi);
      segment(currentX() + tw, fy, W - tw - 6, hi);
      break;
  }
  moveBy(-1, 0);
  step(0, fh + 2, hi);
  step(-(W + 2), 0, hi);
  step(0, -(fh + 2), hi);

  paintText(rsText, mlForeColor, cx, mnStyle == 0 ? ty - 1 : ty);
  RestoreSurface();
  RestoreFont();
}

void C3D::StatusBar(Object& roControl, const std::string& rsStatus) {
  if (roControl.Visible()) roControl.setVisible(false);
  // The ring is always one sunken pixel, whatever the caller's bevel settings. They come back once
  // the ring is drawn; an error from Border ends the effect with the ring's settings in force, as
  // every effect that fails leaves what it had applied.
  const int16_t style = mnStyle, depth = mnDepth, width = mnWidth;
  setStyle(2);
  mnDepth = 1;
  mnWidth = 0;
  Border(roControl);
  setStyle(style);
  mnDepth = depth;
  mnWidth = width;
  roControl.setCaption(" " + rsStatus);
  // The flat look sits one pixel lower, clear of the ring's top.
  if (mnStyle == 0) {
    Caption(roControl, std::nullopt, Variant(0), Variant(1));
  } else {
    Caption(roControl);
  }
}

}  // namespace qv
