#pragma once
// A small form for the LCD tests: picture boxes placed in pixels (at 15 twips per pixel), a label
// and a frame, and helpers that read what a readout drew.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "runtime/forms/App.h"
#include "runtime/forms/Form.h"
#include "runtime/forms/Frame.h"
#include "runtime/forms/Label.h"
#include "runtime/forms/PictureBox.h"
#include "support/ScriptedFormsHost.h"
#include "widgets/lcd/CLCD.h"
#include "widgets/lcd/GlyphStrip.h"

namespace qv::test {

inline constexpr uint32_t red = rgb(255, 0, 0);
inline constexpr uint32_t green = rgb(0, 255, 0);
inline constexpr uint32_t black = rgb(0, 0, 0);

class LcdTestForm : public Form {
 public:
  LcdTestForm()
      : Form("frmLcdTest"),
        picBox(add<PictureBox>("picBox")),
        picOther(add<PictureBox>("picOther")),
        fraGroup(add<Frame>("fraGroup")),
        picInFrame(add<PictureBox>("picInFrame")),
        lblText(add<Label>("lblText")) {
    setClientSize(px(400), px(300));
    placeBox(picBox, 100, 25, 0);
    placeBox(picOther, 60, 21, 0);
    picOther.setTop(px(40));
    fraGroup.place(px(200), px(100), px(150), px(100));
    picInFrame.setContainer(fraGroup);
    placeBox(picInFrame, 80, 30, 0);
    lblText.place(0, px(200), px(100), px(20));
  }

  static double px(int pixels) { return pixels * 15.0; }

  // Places a box at the left edge, w x h pixels outside, with border 0 none, 1 flat, 2 3D.
  static void placeBox(PictureBox& box, int w, int h, int border) {
    box.setBorderStyle(border == 0 ? 0 : 1);
    box.setAppearance(border == 2 ? 1 : 0);
    box.place(box.leftTwips(), box.topTwips(), px(w), px(h));
  }

  PictureBox& picBox;
  PictureBox& picOther;
  Frame& fraGroup;
  PictureBox& picInFrame;
  Label& lblText;
};

// Whether every pixel of the rectangle (clipped to the surface) has this colour.
inline bool allPixels(const Surface& s, int x0, int y0, int w, int h, uint32_t color) {
  for (int y = std::max(y0, 0); y < std::min(y0 + h, s.height()); ++y)
    for (int x = std::max(x0, 0); x < std::min(x0 + w, s.width()); ++x)
      if (s.pixel(x, y) != color) return false;
  return true;
}

inline int countPixels(const Surface& s, int x0, int y0, int w, int h, uint32_t color) {
  int n = 0;
  for (int y = std::max(y0, 0); y < std::min(y0 + h, s.height()); ++y)
    for (int x = std::max(x0, 0); x < std::min(x0 + w, s.width()); ++x) n += s.pixel(x, y) == color ? 1 : 0;
  return n;
}

// Whether the box shows, at (x, 0), the strip cell at (sourceX, row) copied one to one, w x 25.
inline ::testing::AssertionResult showsCell(const Surface& box, int x, const Surface& strip, int sourceX, int row,
                                            int w) {
  for (int dy = 0; dy < lcd::rowHeight; ++dy)
    for (int dx = 0; dx < w; ++dx) {
      if (!box.contains(x + dx, dy)) continue;
      if (box.pixel(x + dx, dy) != strip.pixel(sourceX + dx, row + dy))
        return ::testing::AssertionFailure() << "differs at box (" << x + dx << ", " << dy << ")";
    }
  return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult showsWide(const Surface& box, int x, const CLCD& lcd, int cell, int row = 25) {
  return showsCell(box, x, lcd.recoloredStrip(), lcd::wideCellWidth * cell, row, lcd::wideCellWidth);
}

inline ::testing::AssertionResult showsNarrow(const Surface& box, int x, const CLCD& lcd, int cell, int row = 25) {
  return showsCell(box, x, lcd.recoloredStrip(), lcd::narrowCellsLeft + lcd::narrowCellWidth * cell, row,
                   lcd::narrowCellWidth);
}

// A fresh host, a test form and a CLCD, in that order so the CLCD goes first.
class LcdTest : public ::testing::Test {
 protected:
  FormsHostGuard guard;
  LcdTestForm form;
  CLCD lcd;

  const Surface& box() const { return form.picBox.image(); }
  ScriptedFormsHost& host() { return guard.host(); }
};

}  // namespace qv::test
