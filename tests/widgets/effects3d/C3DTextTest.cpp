// Caption, Frame and StatusBar: where the text lands and in which colours, checked against the same
// text printed by hand with the surface's own members; the outlines by their pixels.
#include <ostream>

#include "Effects3DFixture.h"
#include "runtime/forms/RuntimeError.h"
#include "runtime/forms/Frame.h"

namespace qv::test {
namespace {

// Runs the effects on a control of a small form and compares the pixels they paint with text
// printed directly on a second form. The shared fixture gives the effect object a known font and
// colour, and each test then places its control, runs one effect and prints the expected text on a
// reference form of the same size. Most text comparisons go through a mask of the ink colour, so
// outlines, shadows and background do not disturb them. Outlines are checked by single pixels. The
// error tests also record how far an effect had got, because a failing effect does not put back
// what it changed.
const uint32_t ink = rgb(0, 0, 255);

class C3DText : public Effects3DTest {
 protected:
  C3DText() {
    fx.setForeColor(ink);
    fx.setFontName("DejaVu Sans");
    fx.setFontSize(10);
  }
  // A clean form of the same size with the object's font, for reference prints.
  std::unique_ptr<TestForm> reference() const {
    // The size is read at the moment of the call, so a test that resizes the form must do so
    // first; masks of different sizes would never compare equal.
    auto r = std::make_unique<TestForm>(form.pixelWidth(), form.pixelHeight());
    r->setFontName("DejaVu Sans");
    r->setFontSize(10);
    // The form itself is laid out in twips. Pixels here make TextWidth and TextHeight return
    // values that can be added to pixel positions.
    r->setScaleMode(vbPixels);
    return r;
  }
};

// The passes of each look, as (dx, dy, colour) in the order they are printed.
struct PrintPass {
  int dx, dy;
  char colour;  // 'F' ForeColor, 'H' 3D highlight, 'S' the shadow colour, 'K' the surface's BackColor
};

struct LookCase {
  // An empty pass list means that the style prints nothing.
  int16_t style;
  std::vector<PrintPass> passes;
};

// The test framework finds this function through the argument's namespace, so it must stay beside
// LookCase for failures to show readable passes.
void PrintTo(const LookCase& c, std::ostream* os) {
  *os << "Style " << c.style << ":";
  for (const PrintPass& p : c.passes) *os << " (" << p.dx << "," << p.dy << "," << p.colour << ")";
}

class C3DLooks : public C3DText, public ::testing::WithParamInterface<LookCase> {};

TEST_P(C3DLooks, CaptionPrintsEachPassAtItsOffset) {
  const LookCase c = GetParam();
  Label& label = form.label("Label1", 3, 1, 80, 16, "Quorvane 3D");
  form.setBackColor(rgb(200, 200, 100));
  fx.setShadow(1);  // dark shadow, so every colour of a look differs from the others
  fx.setStyle(c.style);
  fx.Caption(label);

  auto r = reference();
  r->setBackColor(rgb(200, 200, 100));
  // The order matters because later passes cover earlier ones. For style 1 with the label at (3,
  // 1), the highlight prints at (3, 1), the shadow at (5, 3) and the ink last at (4, 2).
  for (const PrintPass& p : c.passes) {
    const OLE_COLOR colour = p.colour == 'F'   ? ink
                             : p.colour == 'H' ? SystemColor::Highlight3D
                             : p.colour == 'S' ? SystemColor::DarkShadow3D
                                               : r->BackColor();
    referencePrint(*r, "Quorvane 3D", 3 + p.dx, 1 + p.dy, colour);
  }
  EXPECT_TRUE(form.image() == r->image()) << "Style " << c.style;
  const int untouched = count(mask(form, rgb(200, 200, 100)));
  const int all = form.pixelWidth() * form.pixelHeight();
  // Two blank images would also be equal, so a look with passes must have changed at least one
  // pixel, and style 9, which has none, must have changed nothing.
  if (c.passes.empty()) EXPECT_EQ(untouched, all);
  else EXPECT_LT(untouched, all);
  EXPECT_FALSE(label.Visible());
}

// Where the last pass is 'K', in styles 3, 4, 6 and 7, it cuts the letters out in the background
// colour and leaves only the parts of earlier passes that stick out beside it.
INSTANTIATE_TEST_SUITE_P(
    Styles, C3DLooks,
    ::testing::Values(LookCase{0, {{0, 0, 'F'}}}, LookCase{1, {{0, 0, 'H'}, {2, 2, 'S'}, {1, 1, 'F'}}},
                      LookCase{2, {{2, 2, 'H'}, {0, 0, 'S'}, {1, 1, 'F'}}},
                      LookCase{3, {{0, 0, 'H'}, {2, 2, 'S'}, {1, 1, 'K'}}},
                      LookCase{4, {{0, 0, 'S'}, {2, 2, 'H'}, {1, 1, 'K'}}}, LookCase{5, {{3, 3, 'S'}, {0, 0, 'F'}}},
                      LookCase{6, {{2, 2, 'F'}, {0, 0, 'K'}}}, LookCase{7, {{0, 0, 'F'}, {2, 2, 'K'}}},
                      LookCase{8, {{0, 2, 'H'}, {2, 0, 'F'}}}, LookCase{9, {}}),
    [](const auto& info) { return "Style" + std::to_string(info.param.style); });

TEST_F(C3DText, CaptionRestoresTheSurfaceFont) {
  Label& label = form.label("Label1", 3, 1, 80, 16, "Text");
  // This font differs from the effect's in both name and size, so a font that was not put back
  // would show in the state comparison.
  form.setFontName("DejaVu Serif");
  form.setFontSize(8.25);
  const SurfaceState before = stateOf(form);
  fx.setStyle(9);  // prints nothing, but applies and restores the font all the same
  fx.Caption(label);
  EXPECT_EQ(stateOf(form), before);
  EXPECT_FALSE(label.Visible());
  EXPECT_EQ(count(mask(form, face())), form.pixelWidth() * form.pixelHeight());
}

TEST_F(C3DText, CaptionOffsetsMoveTheText) {
  Label& label = form.label("Label1", 10, 6, 80, 16, "Moved");
  // The offsets add to the control's position: 10 + 4 = 14 across and 6 + 2 = 8 down.
  fx.Caption(label, std::nullopt, Variant(4), Variant(2));
  auto r = reference();
  referencePrint(*r, "Moved", 14, 8, ink);
  EXPECT_EQ(mask(form, ink), mask(*r, ink));
  // Without this, two empty masks would pass the comparison above.
  EXPECT_GT(count(mask(form, ink)), 0);
}

TEST_F(C3DText, CaptionXOffsetWithoutYIsATypeMismatch) {
  Label& label = form.label("Label1", 10, 6, 80, 16, "Text");
  // A font other than the effect's, so that the checks after the error can tell that the effect's
  // font had already been applied.
  form.setFontName("DejaVu Serif");
  try {
    fx.Caption(label, std::nullopt, Variant(4));
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), errTypeMismatch);
  }
  // The effect stopped after applying its font: the surface keeps it and stays in pixels.
  EXPECT_EQ(form.ScaleMode(), vbPixels);
  EXPECT_EQ(form.FontName(), "DejaVu Sans");
  EXPECT_EQ(form.FontSize(), 10);
  EXPECT_EQ(form.ForeColor(), ink);
  EXPECT_EQ(count(mask(form, ink)), 0);
}

// Boolean true does not count as the number one, and neither zero nor a missing switch copies
// anything.
TEST_F(C3DText, FontSwitchCopiesFromALabelOnlyForTheNumberOne) {
  struct Case {
    const char* name;
    std::optional<Variant> fontSwitch;
    bool copies;
  } cases[] = {{"1", Variant(1), true},
               {"true", Variant::boolean(true), false},
               {"0", Variant(0), false},
               {"missing", std::nullopt, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a new form and a new effect object, since copying changes the effect's own
    // font and colour for later calls.
    TestForm f;
    Label& label = f.label("Label1", 3, 1, 80, 20, "Font");
    label.setFontName("DejaVu Serif");
    label.setFontSize(12);
    label.setFontBold(true);
    label.setFontItalic(true);
    label.setFontUnderline(true);
    label.setForeColor(rgb(200, 0, 0));
    C3D effect;
    effect.setFontName("DejaVu Sans");
    effect.setFontSize(9);
    effect.setForeColor(ink);
    effect.Caption(label, c.fontSwitch);
    EXPECT_EQ(effect.FontName(), c.copies ? "DejaVu Serif" : "DejaVu Sans");
    EXPECT_EQ(effect.FontSize(), c.copies ? 12 : 9);
    EXPECT_EQ(effect.FontBold(), c.copies ? vbTrue : vbFalse);
    EXPECT_EQ(effect.FontItalic(), c.copies ? vbTrue : vbFalse);
    // The underline stays off even when the other font settings are copied, although the label has
    // it set.
    EXPECT_EQ(effect.FontUnderline(), vbFalse);
    EXPECT_EQ(effect.ForeColor(), c.copies ? rgb(200, 0, 0) : ink);
    EXPECT_GT(count(mask(f, c.copies ? rgb(200, 0, 0) : ink)), 0);
  }
}

TEST_F(C3DText, FontSwitchIgnoresAControlThatIsNotALabel) {
  auto& box = form.control<Frame>("Frame1", 3, 1, 80, 20);
  box.setCaption("Frame");
  fx.Caption(box, Variant(1));
  EXPECT_EQ(fx.FontName(), "DejaVu Sans");
  EXPECT_EQ(fx.ForeColor(), ink);
}

// Caption does not erase what an earlier call printed, so the reference holds both words on top of
// each other.
TEST_F(C3DText, SecondCaptionPaintsOverTheFirst) {
  Label& label = form.label("Label1", 3, 1, 80, 16, "Old");
  fx.Caption(label);
  label.setCaption("New");
  fx.Caption(label);
  auto r = reference();
  referencePrint(*r, "Old", 3, 1, ink);
  referencePrint(*r, "New", 3, 1, ink);
  EXPECT_EQ(mask(form, ink), mask(*r, ink));
}

// Frame on a control at (20, 30) of 100 by 40 pixels.
class C3DFrame : public C3DText {
 protected:
  // The control ends at x = 120 and y = 70 and its outlines reach further, which the default form
  // of 120 by 60 pixels could not hold.
  C3DFrame() { form.setClientSize(tx(160), ty(90)); }
  static constexpr int L = 20, T = 30, W = 100, H = 40;
  Label& target = form.label("Target", L, T, W, H);
  int halfHeight() {
    auto r = reference();
    // The division drops an odd pixel: a height of 15 gives 7. The expected positions use twice
    // this half, here 14, and not the full height.
    return static_cast<int>(r->TextHeight("Options")) / 2;
  }
  int textWidth(const std::string& t) { return static_cast<int>(reference()->TextWidth(t)); }
};

TEST_F(C3DFrame, CaptionPlacedByAlignment) {
  const int h = halfHeight(), tw = textWidth("Options");
  const int lm = (W - tw) / 2;
  struct Case {
    int16_t alignment;
    // Expected left edge of the text. With a text 40 pixels wide, lm is 30 and the three
    // alignments give 28, 72 and 48: left, right and centred.
    int cx;
  } cases[] = {{0, L + 8}, {1, L + W - tw - 8}, {2, L - 2 + lm}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "Alignment " << c.alignment);
    // Text and outlines from the previous alignment would otherwise remain and spoil the mask.
    form.Cls();
    fx.setAlignment(c.alignment);
    std::string text = "Options";
    fx.Frame(target, text);
    // Frame may shorten the caller's string, but a caption that fits must come back unchanged.
    EXPECT_EQ(text, "Options");
    auto r = reference();
    referencePrint(*r, "Options", c.cx, T - 2 * h - 1, ink);
    EXPECT_EQ(mask(form, ink), mask(*r, ink));

    // The outer top edge runs from L - 2 to L + W + 2 through the middle of the text, broken for it.
    const int fy = T - h - 2;
    EXPECT_EQ(at(form, L - 2, fy), shadow());
    EXPECT_EQ(at(form, L + W + 2, fy), shadow());
    EXPECT_EQ(at(form, c.cx, fy), shadow());
    EXPECT_EQ(at(form, c.cx + tw, fy), shadow());
    // The gap excludes both ends: the line still paints the columns c.cx and c.cx + tw, which the
    // two checks above require.
    for (int x = c.cx + 1; x < c.cx + tw; ++x) EXPECT_NE(at(form, x, fy), shadow()) << x;
    EXPECT_TRUE(target.Visible());
  }
}

TEST_F(C3DFrame, EtchedGrooveOrRaisedRidge) {
  struct Case {
    const char* name;
    std::optional<Variant> style;
    // The inner outline is the outer one moved by one pixel right and down: left edges at 18 and
    // 19, right edges at 120 and 121. The two styles only swap the colours.
    uint32_t outer, inner;
  } cases[] = {{"etched", std::nullopt, shadow(), highlight()}, {"raised", Variant(1), highlight(), shadow()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    form.Cls();
    std::string text;
    fx.Frame(target, text, c.style);
    // An empty caption: the top edges at T - 2 and T - 1, without a gap.
    EXPECT_EQ(at(form, L - 2, T - 2), c.outer);
    EXPECT_EQ(at(form, L + 40, T - 2), c.outer);
    EXPECT_EQ(at(form, L - 2, T + 20), c.outer);
    EXPECT_EQ(at(form, L + W, T + 20), c.outer);
    EXPECT_EQ(at(form, L + 40, T + H), c.outer);
    EXPECT_EQ(at(form, L + 40, T - 1), c.inner);
    EXPECT_EQ(at(form, L - 1, T + 20), c.inner);
    EXPECT_EQ(at(form, L + W + 1, T + 20), c.inner);
    EXPECT_EQ(at(form, L + 40, T + H + 1), c.inner);
    EXPECT_EQ(at(form, L + 40, T), face());
  }
}

TEST_F(C3DFrame, StyleOneRaisesTheOutlinesByOnePixel) {
  const int h = halfHeight();
  std::string text = "Options";
  fx.Frame(target, text);
  EXPECT_EQ(at(form, L - 2, T - h - 2), shadow());
  EXPECT_EQ(at(form, L - 1, T - h - 1), highlight());

  form.Cls();
  fx.setStyle(1);
  fx.Frame(target, text);
  EXPECT_EQ(at(form, L - 2, T - h - 3), shadow());
  EXPECT_EQ(at(form, L - 1, T - h - 2), highlight());
  // The raised look's middle pass, in ForeColor, lands where the flat look prints.
  auto r = reference();
  // The raised look starts one pixel higher, at T - 2 * h - 2, and its ForeColor pass adds (1, 1).
  // That gives L + 8 + 1 across and T - 2 * h - 1 down.
  referencePrint(*r, "Options", L + 9, T - 2 * h - 1, ink);
  EXPECT_EQ(mask(form, ink), mask(*r, ink));
}

TEST_F(C3DFrame, LongCaptionIsShortenedInTheCallersText) {
  // The caption may take the control's width less ten pixels, so 60 leaves 50.
  target.place(tx(L), ty(T), tx(60), ty(H));
  const std::string original = "A caption far too long to fit";
  std::string text = original;
  fx.Frame(target, text);
  ASSERT_LT(text.size(), original.size());
  EXPECT_EQ(original.substr(0, text.size()), text);
  EXPECT_LE(textWidth(text), 50);
  // One more character would no longer fit, so the text was cut no shorter than necessary.
  EXPECT_GT(textWidth(original.substr(0, text.size() + 1)), 50);
}

TEST_F(C3DFrame, ShorteningDropsWholeCharacters) {
  target.place(tx(L), ty(T), tx(30), ty(H));
  std::string text = "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9";  // six e-acute
  fx.Frame(target, text);
  // Each character here takes two bytes, so an odd size would mean that one was cut in half.
  EXPECT_EQ(text.size() % 2, 0u);
  EXPECT_LE(textWidth(text), 20);
}

TEST_F(C3DFrame, ControlUnderTenPixelsIsAnInvalidArgument) {
  // With ten pixels taken off, 8 leaves -2, so not even an empty caption fits.
  target.place(tx(L), ty(T), tx(8), ty(H));
  std::string text = "Options";
  try {
    fx.Frame(target, text);
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), errInvalidArgument);
  }
  // The caller's string has already been cut down to nothing when the error is raised, and the
  // form is left in pixels.
  EXPECT_EQ(text, "");
  EXPECT_EQ(form.ScaleMode(), vbPixels);
}

TEST_F(C3DText, StatusBarDrawsASunkenRingAndKeepsTheBevelSettings) {
  form.setClientSize(tx(120), ty(40));
  CountingLabel& bar = form.control<CountingLabel>("Status", 10, 10, 90, 18);
  // Depth and width differ from the 1 and 0 used for the ring, so the checks below show that they
  // were put back after drawing it.
  fx.setDepth(3);
  fx.setWidth(5);
  fx.StatusBar(bar, "Ready");
  EXPECT_EQ(fx.Style(), 0);
  EXPECT_EQ(fx.Depth(), 3);
  EXPECT_EQ(fx.Width(), 5);
  // StatusBar puts a space before the text and stores the result in the control's caption.
  EXPECT_EQ(bar.Caption(), " Ready");
  EXPECT_FALSE(bar.Visible());
  // One sunken ring at distance 1, nothing beyond.
  EXPECT_EQ(at(form, 9, 9), shadow());
  EXPECT_EQ(at(form, 50, 9), shadow());
  EXPECT_EQ(at(form, 101, 20), highlight());
  EXPECT_EQ(at(form, 50, 29), highlight());
  EXPECT_EQ(at(form, 8, 8), face());
  EXPECT_EQ(at(form, 102, 20), face());
  // The flat look sits one pixel below the control's top.
  auto r = reference();
  referencePrint(*r, " Ready", 10, 11, ink);
  EXPECT_EQ(mask(form, ink), mask(*r, ink));
  EXPECT_GT(count(mask(form, ink)), 0);
}

TEST_F(C3DText, StatusBarInAnotherLookPrintsAtTheControlsTop) {
  Label& bar = form.label("Status", 10, 10, 90, 18);
  fx.setStyle(5);
  fx.StatusBar(bar, "Busy");
  EXPECT_EQ(fx.Style(), 5);
  auto r = reference();
  // Style 5 prints its shadow first at (3, 3) and the ink last at (0, 0), so the ink mask is
  // complete and has no extra pixel of offset.
  referencePrint(*r, " Busy", 10, 10, ink);
  EXPECT_EQ(mask(form, ink), mask(*r, ink));
}

// An error from Border ends the effect there, like every failing effect: the ring's settings stay.
TEST_F(C3DText, StatusBarLeavesTheRingsSettingsWhenTheControlFails) {
  // It answers Visible but has none of the other members the effects use, so the call fails after
  // the ring's settings have been made.
  class VisibleOnly : public BareObject {
   public:
    bool Visible() const override { return false; }
  } orphan;
  // All three starting values differ from the ring's 2, 1 and 0, so the checks can tell settings
  // left behind from settings restored.
  fx.setStyle(1);
  fx.setDepth(4);
  fx.setWidth(2);
  EXPECT_THROW(fx.StatusBar(orphan, "x"), RuntimeError);
  EXPECT_EQ(fx.Style(), 2);
  EXPECT_EQ(fx.Depth(), 1);
  EXPECT_EQ(fx.Width(), 0);
}

}  // namespace
}  // namespace qv::test
