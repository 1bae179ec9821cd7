// The object model: defaults, the special setters, the member table, and the frame every effect
// runs (surface prepared and given back, values ApplyFont fills in, Container, failures).
#include <algorithm>
#include <functional>
#include <set>
#include <string_view>

#include "Effects3DFixture.h"
#include "runtime/forms/RuntimeError.h"

namespace qv::test {
namespace {

using C3DState = Effects3DTest;

TEST_F(C3DState, NewObjectHasTheDefaults) {
  EXPECT_EQ(fx.Style(), 0);
  EXPECT_EQ(fx.Depth(), 1);
  EXPECT_EQ(fx.Width(), 0);
  EXPECT_EQ(fx.Offset(), 3);
  EXPECT_EQ(fx.Alignment(), 0);
  EXPECT_EQ(fx.ShowPercent(), vbTrue);
  EXPECT_EQ(fx.SolidMeter(), vbTrue);
  EXPECT_EQ(fx.FillColor(), 0x80000010u);
  EXPECT_EQ(fx.Shadow(), 0);
  EXPECT_EQ(fx.FontName(), "");
  EXPECT_EQ(fx.FontSize(), 0);
  EXPECT_EQ(fx.FontBold(), vbFalse);
  EXPECT_EQ(fx.ForeColor(), 0u);
  EXPECT_EQ(fx.Container(), nullptr);
}

const C3DMember* memberNamed(std::string_view name) {
  for (const C3DMember& m : C3DMembers)
    if (m.name == name) return &m;
  return nullptr;
}

// The table names each member once, with a help text; the effects come first, then every property
// in one block, then the three dialogs.
TEST_F(C3DState, MemberTableNamesEachMemberOnceInSlotOrder) {
  std::set<std::string_view> names;
  for (const C3DMember& m : C3DMembers) {
    EXPECT_TRUE(names.insert(m.name).second) << "twice: " << m.name;
    EXPECT_FALSE(m.help.empty()) << m.name;
  }
  const auto isProperty = [](const C3DMember& m) { return m.kind == C3DMemberKind::Property; };
  const auto first = std::find_if(C3DMembers.begin(), C3DMembers.end(), isProperty);
  const auto last = std::find_if(C3DMembers.rbegin(), C3DMembers.rend(), isProperty).base();
  EXPECT_TRUE(std::all_of(first, last, isProperty)) << "the properties are not one block";
  ASSERT_NE(first, C3DMembers.end());
  EXPECT_EQ(first->name, "Style");
  EXPECT_EQ((last - 1)->name, "Container");
  EXPECT_EQ(C3DMembers.front().name, "PercentMeter");
  EXPECT_EQ(C3DMembers.back().name, "SelectFont");
  EXPECT_EQ(last - first, 17);                  // the properties
  EXPECT_EQ(C3DMembers.end() - last, 3);        // the dialogs
}

TEST_F(C3DState, MemberTableCarriesTheDocumentedHelp) {
  const struct {
    const char* name;
    C3DMemberKind kind;
    const char* help;
  } documented[] = {
      {"PercentMeter", C3DMemberKind::Method, "Converts a Label control to a 3D percentage meter."},
      {"Frame", C3DMemberKind::Method, "Draws a 3D frame around a control."},
      {"FontSize", C3DMemberKind::Property, "Sets the font size of the text to be displayed."},
      // The one help text without a closing full stop.
      {"Alignment", C3DMemberKind::Property,
       "Specifies whether the caption of a frame is left-justified, right-justified or centered"},
      {"Container", C3DMemberKind::Property, "Sets or returns a control that is used for drawing the 3D effects."},
      {"SelectFillColor", C3DMemberKind::Method,
       "Displays a color selection dialog allowing the user to change the color of the percentage meter."},
  };
  for (const auto& d : documented) {
    const C3DMember* m = memberNamed(d.name);
    ASSERT_NE(m, nullptr) << d.name;
    EXPECT_EQ(m->kind, d.kind) << d.name;
    EXPECT_EQ(m->help, d.help);
  }
}

TEST_F(C3DState, FontSizeIgnoresZeroAndNegative) {
  fx.setFontSize(12);
  fx.setFontSize(0);
  EXPECT_EQ(fx.FontSize(), 12);
  fx.setFontSize(-4);
  EXPECT_EQ(fx.FontSize(), 12);
  fx.setFontSize(9);
  EXPECT_EQ(fx.FontSize(), 9);
}

TEST_F(C3DState, ShadowPicksTheShadowColour) {
  Label& target = form.label("Target", 10, 10, 20, 10);
  fx.setOffset(0);
  struct Case {
    int16_t set, readBack;
    uint32_t colour;
  } cases[] = {{5, 1, darkShadow()}, {0, 0, shadow()}, {-1, 1, darkShadow()}, {0, 0, shadow()}};
  for (const auto& c : cases) {
    fx.setShadow(c.set);
    EXPECT_EQ(fx.Shadow(), c.readBack) << c.set;
    fx.DropShadow(target);
    EXPECT_EQ(at(form, 15, 15), c.colour) << c.set;
  }
}

TEST_F(C3DState, OnlyStyleOneGivesTheRaisedBevel) {
  Label& target = form.label("Target", 10, 10, 20, 10);
  for (int16_t style : {0, 1, 2, 5, 8, 9, -1}) {
    fx.setStyle(style);
    fx.Border(target);
    const bool raised = style == 1;
    EXPECT_EQ(at(form, 15, 9), raised ? highlight() : shadow()) << style;
    EXPECT_EQ(at(form, 31, 15), raised ? shadow() : highlight()) << style;
    EXPECT_EQ(fx.Style(), style);
  }
}

// Every effect that ends normally gives the surface back as it found it, font included, and leaves
// AutoRedraw on.
TEST_F(C3DState, EffectsRestoreTheSurface) {
  Label& meter = form.label("Meter", 10, 10, 60, 14, "x");
  Label& text = form.label("Text", 10, 30, 60, 14, "Hello");
  LineControl& line = form.line("Line", 5, 50, 100, 50);
  form.setScaleMode(vbTwips);
  form.setDrawMode(6);
  form.setDrawWidth(3);
  form.setForeColor(rgb(10, 20, 30));
  form.setFontTransparent(false);
  form.setFontName("DejaVu Serif");
  form.setFontSize(8.25);
  form.setFontItalic(true);
  form.setAutoRedraw(false);
  const SurfaceState before = stateOf(form);
  fx.setFontName("DejaVu Sans");
  fx.setFontSize(11);
  fx.setFontBold(vbTrue);

  std::string frameText = "Title";
  int16_t percent = 40;
  const std::pair<const char*, std::function<void()>> effects[] = {
      {"PercentMeter", [&] { fx.PercentMeter(meter, percent); }},
      {"Border", [&] { fx.Border(meter); }},
      {"Panel", [&] { fx.Panel(meter); }},
      {"FormBorder", [&] { fx.FormBorder(form); }},
      {"Line3D", [&] { fx.Line3D(line); }},
      {"DropShadow", [&] { fx.DropShadow(meter); }},
      {"Caption", [&] { fx.Caption(text); }},
      {"Frame", [&] { fx.Frame(text, frameText); }},
      {"StatusBar", [&] { fx.StatusBar(text, "Ready"); }},
  };
  for (const auto& [name, effect] : effects) {
    effect();
    EXPECT_EQ(stateOf(form), before) << name;
    EXPECT_TRUE(form.AutoRedraw()) << name;
    form.setAutoRedraw(false);
  }
}

TEST_F(C3DState, FirstTextEffectFillsInTheOpenFontValues) {
  Label& text = form.label("Text", 3, 1, 60, 14, "Hi");
  form.setFontName("DejaVu Serif");
  form.setFontSize(9.75);
  form.setForeColor(rgb(1, 2, 3));
  fx.Caption(text);
  EXPECT_EQ(fx.FontName(), "DejaVu Serif");
  EXPECT_EQ(fx.FontSize(), 10);
  EXPECT_EQ(fx.ForeColor(), rgb(1, 2, 3));

  // Once filled in they stay, whatever the next surface has.
  form.setFontName("DejaVu Sans");
  form.setForeColor(rgb(9, 9, 9));
  fx.Caption(text);
  EXPECT_EQ(fx.FontName(), "DejaVu Serif");
  EXPECT_EQ(fx.ForeColor(), rgb(1, 2, 3));
}

TEST_F(C3DState, ContainerRedirectsTheDrawingUntilItNamesTheLastSurface) {
  Label& target = form.label("Target", 10, 10, 20, 10);
  auto& box = form.control<PictureBox>("Box", 40, 5, 60, 40);
  box.setBorderStyle(0);
  box.setBackColor(rgb(255, 255, 255));
  Label& inside = form.label("Inside", 0, 0, 20, 10);
  inside.setContainer(box);
  inside.place(tx(10), ty(10), tx(20), ty(10));

  // The form itself as container: it is the surface of the last effect, so none.
  fx.Border(target);
  fx.setContainer(&form);
  EXPECT_EQ(fx.Container(), nullptr);

  fx.setContainer(&box);
  EXPECT_EQ(fx.Container(), &box);
  form.Cls();
  fx.Border(inside);  // bounds in the picture box's pixels, drawn there
  EXPECT_EQ(at(box, 9, 9), shadow());
  EXPECT_EQ(at(form, 9, 9), face());
  box.Cls();
  form.setScaleMode(vbPixels);  // so that the form's label reads its bounds in pixels too
  fx.Border(target);            // whatever control is passed, the picture box is drawn on
  EXPECT_EQ(at(box, 9, 9), shadow());
  EXPECT_EQ(at(form, 9, 9), face());

  // The same picture box again, after an effect drew there, clears it.
  fx.setContainer(&box);
  EXPECT_EQ(fx.Container(), nullptr);
  box.Cls();
  fx.Border(target);
  EXPECT_EQ(at(form, 9, 9), shadow());
  EXPECT_EQ(at(box, 9, 9), rgb(255, 255, 255));
}

TEST_F(C3DState, ObjectWithoutParentRaises438AndDrawsNothing) {
  BareObject bare;
  const SurfaceState before = stateOf(form);
  int16_t percent = 50;
  try {
    fx.PercentMeter(bare, percent);
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), errNoSuchMember);
  }
  EXPECT_THROW(fx.Caption(bare), RuntimeError);
  EXPECT_THROW(fx.Border(bare), RuntimeError);
  EXPECT_EQ(stateOf(form), before);
}

// An error after the surface was prepared leaves it as the effect had set it.
TEST_F(C3DState, ErrorAfterPreparingLeavesTheSurfaceInPixels) {
  auto& picture = form.control<PictureBox>("Picture", 10, 10, 30, 20);
  Label& notALine = form.label("NotALine", 10, 40, 30, 10);
  struct Case {
    const char* name;
    std::function<void()> effect;
  } cases[] = {
      {"Caption of a picture box", [&] { fx.Caption(picture); }},
      {"Line3D of a label", [&] { fx.Line3D(notALine); }},
  };
  for (const auto& c : cases) {
    form.setScaleMode(vbTwips);
    form.setDrawWidth(4);
    form.setAutoRedraw(false);
    try {
      c.effect();
      ADD_FAILURE() << c.name << ": no error";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), errNoSuchMember) << c.name;
    }
    EXPECT_EQ(form.ScaleMode(), vbPixels) << c.name;
    EXPECT_EQ(form.DrawWidth(), 1) << c.name;
    EXPECT_TRUE(form.AutoRedraw()) << c.name;
  }
}

}  // namespace
}  // namespace qv::test
