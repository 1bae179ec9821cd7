#pragma once
// Shared pieces of the electronic display tests: a form with one board picture box in any of the three
// border kinds, read access to the display's fields, and pixel comparisons.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "widgets/electronic_display/CElectronicDisplay.h"
#include "widgets/electronic_display/GlyphSheet.h"
#include "widgets/electronic_display/frmElectronicDisplay.h"
#include "runtime/forms/Form.h"
#include "runtime/forms/Label.h"
#include "runtime/forms/PictureBox.h"
#include "support/ScriptedFormsHost.h"

namespace qv {

// Reads and drives the display's internals the way its own routines do.
struct ElectronicDisplayAccess {
  static int16_t mnFillX(const CElectronicDisplay& d) { return d.mnFillX; }
  static int16_t mnScrollX(const CElectronicDisplay& d) { return d.mnScrollX; }
  static int16_t mnCharIndex(const CElectronicDisplay& d) { return d.mnCharIndex; }
  static int16_t mnCharColumn(const CElectronicDisplay& d) { return d.mnCharColumn; }
  // Moves a running marquee on to a character, as that many whole-character steps would.
  static void skipToCharacter(CElectronicDisplay& d, int16_t index) { d.mnCharIndex = index; }
  static int32_t mlWidth(const CElectronicDisplay& d) { return d.mlWidth; }
  static int16_t mnColumns(const CElectronicDisplay& d) { return d.mnColumns; }
  static VBool mb3DBorder(const CElectronicDisplay& d) { return d.mb3DBorder; }
  static int32_t mlOffset(const CElectronicDisplay& d) { return d.mlOffset; }
  static int32_t mlTextLeft(const CElectronicDisplay& d) { return d.mlTextLeft; }
  static int32_t mlTextRight(const CElectronicDisplay& d) { return d.mlTextRight; }
  static void DrawCentered(CElectronicDisplay& d, PictureBox* target) { d.DrawCentered(target); }
  static void setTickCount(frmElectronicDisplay& f, int16_t count) { f.m_mnTickCount = count; }
};

namespace test {

enum class Border { None, Flat, ThreeD };

inline const char* borderName(Border b) {
  return b == Border::None ? "none" : b == Border::Flat ? "flat" : "3D";
}

// A form holding the board and a label; the board's outer width is given in pixels.
class BoardForm : public Form {
 public:
  explicit BoardForm(Border border = Border::None, int widthPx = 99)
      : Form("frmBoard"), board(add<PictureBox>("picBoard")), picOther(add<PictureBox>("picOther")),
        lblNotABox(add<Label>("lblNotABox")) {
    setScaleMode(vbTwips);
    setClientSize(9000, 3000);
    board.setBorderStyle(border == Border::None ? 0 : 1);
    board.setAppearance(border == Border::ThreeD ? 1 : 0);
    board.place(150, 150, widthPx * 15.0, 40 * 15.0);
    picOther.setBorderStyle(0);
    picOther.place(150, 1200, 99 * 15.0, 28 * 15.0);
    picOther.setScaleMode(vbPixels);
    lblNotABox.place(150, 2000, 1000, 300);
  }
  PictureBox& board;
  PictureBox& picOther;
  Label& lblNotABox;
};

// True when the w x h pixels of a at (ax, ay) equal those of b at (bx, by); pixels outside either
// picture are skipped.
inline ::testing::AssertionResult sameRegion(const Surface& a, int ax, int ay, const Surface& b, int bx, int by, int w,
                                             int h) {
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (!a.contains(ax + x, ay + y) || !b.contains(bx + x, by + y)) continue;
      const uint32_t pa = a.pixel(ax + x, ay + y), pb = b.pixel(bx + x, by + y);
      if (pa != pb) {
        return ::testing::AssertionFailure() << "at (" << ax + x << "," << ay + y << ") " << std::hex << pa
                                             << " vs (" << std::dec << bx + x << "," << by + y << ") " << std::hex
                                             << pb;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult sameImage(const Surface& a, const Surface& b) {
  if (a.width() != b.width() || a.height() != b.height())
    return ::testing::AssertionFailure() << "sizes differ: " << a.width() << "x" << a.height() << " vs "
                                         << b.width() << "x" << b.height();
  return sameRegion(a, 0, 0, b, 0, 0, a.width(), a.height());
}

// A display bound to a fresh board, with the host of the test.
struct DisplayFixture {
  explicit DisplayFixture(Border border = Border::None, int widthPx = 99) : form(border, widthPx) {
    display = CElectronicDisplay::create();
    display->setContainer(&form.board);
  }
  // A display left running would outlive the board it draws on.
  ~DisplayFixture() {
    if (display) display->Shutdown();
  }
  const Surface& board() const { return form.board.image(); }
  const Surface& sheet() const { return display->colorSheet()->image(); }
  const Surface& strip() const { return display->workForm().picDisplay.image(); }
  bool running() const { return display->workForm().hasOwner(); }

  FormsHostGuard guard;
  BoardForm form;
  std::shared_ptr<CElectronicDisplay> display;
};

}  // namespace test
}  // namespace qv
