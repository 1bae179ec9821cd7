// The font properties every font-carrying object shares: the size range and the label's refit.
#include <gtest/gtest.h>

#include <limits>

#include "runtime/forms/Form.h"
#include "runtime/forms/RuntimeError.h"
#include "runtime/forms/CommonDialog.h"
#include "runtime/forms/Label.h"
#include "runtime/forms/PictureBox.h"
#include "support/ScriptedHost.h"

namespace qv {
namespace {

class Window : public Form {
 public:
  Window() : Form("frmFonts") {}
  Label& label = add<Label>("Label1");
  PictureBox& picture = add<PictureBox>("Picture1");
  CommonDialog& dialog = add<CommonDialog>("CommonDialog1");
};

// Sets the size through the late-bound member and returns the error number raised, 0 for none.
int32_t errorOfSize(Object& object, double size) {
  try {
    object.setFontSize(size);
  } catch (const RuntimeError& e) {
    return e.Number();
  }
  return 0;
}

TEST(FontProperties, SurfacesAndLabelsRefuseSizesOutsideTheRangeAndKeepTheirFont) {
  test::HostFixtureGuard guard;
  Window form;
  Object* const checked[] = {&form, &form.picture, &form.label};
  for (Object* object : checked) {
    SCOPED_TRACE(object->TypeName());
    object->setFontSize(12);
    for (double bad : {0.0, -3.0, kMaxFontSize + 0.01, std::numeric_limits<double>::quiet_NaN(),
                       std::numeric_limits<double>::infinity()}) {
      EXPECT_EQ(errorOfSize(*object, bad), 380) << bad;
      EXPECT_EQ(object->FontSize(), 12);
    }
    for (double good : {0.25, kMaxFontSize}) {
      EXPECT_EQ(errorOfSize(*object, good), 0) << good;
      EXPECT_EQ(object->FontSize(), good);
    }
  }
  // The dialog's size only seeds the font dialog: any size goes in as it is.
  for (double size : {0.0, -3.0, kMaxFontSize + 100}) {
    EXPECT_EQ(errorOfSize(form.dialog, size), 0) << size;
    EXPECT_EQ(form.dialog.FontSize(), size);
  }
}

TEST(FontProperties, SelfSizingLabelRefitsWhenTheFontCanChangeTheTextsSize) {
  test::HostFixtureGuard guard;
  Window form;
  Label& label = form.label;
  label.setCaption("Memory in use");
  label.setAutoSize(true);
  const double fitted = label.widthTwips();
  ASSERT_GT(fitted, 0);
  const double wide = fitted + 3000;

  struct Case {
    const char* name;
    void (*set)(Label&);
    bool refits;
  } cases[] = {
      {"FontName", [](Label& l) { l.setFontName(FontSpec::defaultFontName()); }, true},
      {"FontSize", [](Label& l) { l.setFontSize(l.FontSize()); }, true},
      {"FontBold", [](Label& l) { l.setFontBold(l.FontBold()); }, true},
      {"FontItalic", [](Label& l) { l.setFontItalic(l.FontItalic()); }, true},
      {"FontUnderline", [](Label& l) { l.setFontUnderline(true); }, false},
      {"FontStrikethru", [](Label& l) { l.setFontStrikethru(true); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    label.place(label.leftTwips(), label.topTwips(), wide, label.heightTwips());
    c.set(label);
    EXPECT_EQ(label.widthTwips(), c.refits ? fitted : wide);
  }
  label.setFontBold(true);
  EXPECT_GT(label.widthTwips(), fitted) << "a bold caption is refitted wider";
}

}  // namespace
}  // namespace qv
