// The pickers through the scripted host's colour and font dialogs.
#include <functional>

#include "Effects3DFixture.h"

namespace qv::test {
namespace {

using C3DPickers = Effects3DTest;

struct ColorPicker {
  const char* name;
  std::function<void(C3D&)> pick;
  std::function<OLE_COLOR(const C3D&)> read;
  std::function<void(C3D&, OLE_COLOR)> write;
};

const ColorPicker colorPickers[] = {
    {"SelectForeColor", [](C3D& c) { c.SelectForeColor(); }, [](const C3D& c) { return c.ForeColor(); },
     [](C3D& c, OLE_COLOR v) { c.setForeColor(v); }},
    {"SelectFillColor", [](C3D& c) { c.SelectFillColor(); }, [](const C3D& c) { return c.FillColor(); },
     [](C3D& c, OLE_COLOR v) { c.setFillColor(v); }},
};

TEST_F(C3DPickers, ColourDialogOpensOnTheColourAndKeepsItOnCancel) {
  for (const auto& p : colorPickers) {
    SCOPED_TRACE(p.name);
    C3D effect;
    p.write(effect, rgb(10, 20, 30));
    guard.host().colorRequests.clear();
    p.pick(effect);  // no scripted answer: cancelled
    EXPECT_EQ(p.read(effect), rgb(10, 20, 30));
    ASSERT_EQ(guard.host().colorRequests.size(), 1u);
    EXPECT_EQ(guard.host().colorRequests[0].first, rgb(10, 20, 30));
    EXPECT_EQ(guard.host().colorRequests[0].second, "Select Color");  // frmWork's dialog sets no title

    guard.host().colorAnswers.push_back(rgb(0, 255, 0));
    p.pick(effect);
    EXPECT_EQ(p.read(effect), rgb(0, 255, 0));
    EXPECT_EQ(guard.host().colorRequests.back().first, rgb(10, 20, 30));
  }
  EXPECT_EQ(fx.ForeColor(), 0u);
}

TEST_F(C3DPickers, CancelledFontDialogCopiesItsUntouchedValues) {
  fx.setFontName("DejaVu Serif");
  fx.setFontSize(14);
  fx.setFontBold(vbTrue);
  fx.setFontUnderline(vbTrue);
  fx.setForeColor(rgb(1, 2, 3));
  fx.SelectFont();
  ASSERT_EQ(guard.host().fontRequests.size(), 1u);
  const FontChoice& asked = guard.host().fontRequests[0].first;
  EXPECT_EQ(asked.color, rgb(1, 2, 3));
  EXPECT_EQ(guard.host().fontRequests[0].second, "Font");  // the system font dialog's own title
  EXPECT_EQ(asked.name, "");  // the dialog is not preset from the object
  // A fresh dialog's own values come back into the object.
  EXPECT_EQ(fx.FontName(), "");
  EXPECT_EQ(fx.FontSize(), 8);
  EXPECT_EQ(fx.FontBold(), vbFalse);
  EXPECT_EQ(fx.FontUnderline(), vbFalse);
  EXPECT_EQ(fx.ForeColor(), rgb(1, 2, 3));
}

TEST_F(C3DPickers, ChosenFontIsTaken) {
  guard.host().fontAnswers.push_back(FontChoice{"DejaVu Sans Mono", 11.5, true, true, false, true, rgb(0, 0, 200)});
  fx.SelectFont();
  EXPECT_EQ(fx.FontName(), "DejaVu Sans Mono");
  EXPECT_EQ(fx.FontSize(), 12);
  EXPECT_EQ(fx.FontBold(), vbTrue);
  EXPECT_EQ(fx.FontItalic(), vbTrue);
  EXPECT_EQ(fx.FontUnderline(), vbFalse);
  EXPECT_EQ(fx.FontStrikethru(), vbTrue);
  EXPECT_EQ(fx.ForeColor(), rgb(0, 0, 200));

  // Each call borrows a fresh work form: the last choice does not carry over into a cancelled one.
  fx.SelectFont();
  EXPECT_EQ(fx.FontName(), "");
  EXPECT_EQ(fx.ForeColor(), rgb(0, 0, 200));
}

}  // namespace
}  // namespace qv::test
