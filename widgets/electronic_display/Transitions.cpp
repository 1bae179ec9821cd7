// The 32 transition effects of the electronic display, as one table of rules indexed by code.
//
// Sections:
//   1. The frame: the values a step works with (p, W, C, L, R, o, a, B) and its three kinds of copy.
//   2. End tests: the gates that end a run.
//   3. Copies: one small function per motion, and the edge patches of the exits.
//   4. The rule table, codes 2 to 33.
//   5. The step itself.
//
// Every copy is SRCCOPY and clipped to both pictures, so rectangles may reach past an edge; a copy of
// the board onto itself moves its content.
#include <array>

#include "CElectronicDisplay.h"
#include "EffectCodes.h"
#include "GlyphSheet.h"
#include "frmElectronicDisplay.h"
#include "runtime/forms/PictureBox.h"
#include "runtime/winapi/Gdi32.h"

namespace qv {

// ---------------------------------------------------------------------------------------------------
// 1. The frame

struct TransitionFrame {
  TransitionFrame(CElectronicDisplay& display, int16_t step)
      : board(*display.moContainer),
        strip(display.moWorkForm->picDisplay),
        sheet(*display.colorSheet()),
        p(step),
        W(display.mlWidth),
        C(display.mnColumns),
        L(display.mlTextLeft),
        R(display.mlTextRight),
        o(display.mlOffset),
        a(48 - 6 * step),
        B(isTrue(display.mb3DBorder)) {}

  PictureBox& board;
  PictureBox& strip;
  PictureBox& sheet;
  int p;  // step number
  int W;  // board's outer width
  int C;  // dot columns across the board
  int L;  // text's left on the strip
  int R;  // just right of the text on the strip
  int o;  // offset between strip and board
  int a;  // 48 - 6p: the sideways lag of the diagonal entries
  bool B; // 3D border

  void fromStrip(int sx, int sy, int dx, int dy, int w, int h) const {
    BitBlt(board.hDC(), dx, dy, w, h, strip.hDC(), sx, sy, SRCCOPY);
  }
  void onBoard(int sx, int sy, int dx, int dy, int w, int h) const {
    BitBlt(board.hDC(), dx, dy, w, h, board.hDC(), sx, sy, SRCCOPY);
  }
  // Blank dots from the sheet's space cell, its top left corner.
  void fromSheet(int sx, int dx, int w) const { BitBlt(board.hDC(), dx, 0, w, 27, sheet.hDC(), sx, 0, SRCCOPY); }
};

namespace {

using EndTest = bool (*)(const TransitionFrame&);
using Step = void (*)(const TransitionFrame&);

// ---------------------------------------------------------------------------------------------------
// 2. End tests

bool afterEight(const TransitionFrame& f) { return f.p > 8; }  // the entries' gate: 8 frames
bool exitDone(const TransitionFrame& f) { return f.p >= 9; }
bool shiftedOut(const TransitionFrame& f) { return f.C + 2 < 3 * f.p; }
bool wipeDone(const TransitionFrame& f) { return f.R - f.L < 9 * f.p; }
bool rightEntryDone(const TransitionFrame& f) { return 3 * (f.C - f.p) < (f.B ? f.L - f.o : f.L + f.o); }
bool leftEntryDone(const TransitionFrame& f) { return (f.B ? f.R - f.o : f.R + f.o) < 3 * f.p; }
bool endsMeetDone(const TransitionFrame& f) { return f.p >= 2 && f.R - f.L < 18 * f.p - 18; }
bool middleRowsDone(const TransitionFrame& f) { return f.p >= 5; }
bool outwardDone(const TransitionFrame& f) { return f.p >= 2 && f.R - f.L < 18 * f.p; }
bool cellsFromRightDone(const TransitionFrame& f) {
  return f.p >= 2 && 18 * f.p - 18 > (f.B ? f.W - f.o : f.W + f.o);
}
bool cellsFromLeftDone(const TransitionFrame& f) { return f.p >= 2 && 18 * f.p > (f.B ? f.W - f.o : f.W + f.o); }

// ---------------------------------------------------------------------------------------------------
// 3. Copies

// Entries: the strip slides in, 3 pixels of height per step; the diagonals lag a pixels sideways.
void fromUpperLeft(const TransitionFrame& f) { f.fromStrip(f.a + f.o, 24 - 3 * f.p, 0, 0, f.W - f.a - f.o, 3 * f.p); }
void fromTop(const TransitionFrame& f) { f.fromStrip(f.o, 24 - 3 * f.p, 0, 0, f.W - f.o, 3 * f.p); }
void fromUpperRight(const TransitionFrame& f) { f.fromStrip(f.o, 24 - 3 * f.p, f.a, 0, f.W - f.o, 3 * f.p); }
void fromRight(const TransitionFrame& f) { f.fromStrip(f.L + f.o, 0, 3 * (f.C - f.p), 0, f.W - f.o, 27); }
void fromLowerRight(const TransitionFrame& f) { f.fromStrip(f.o, 3, f.a, 27 - 3 * f.p, f.W - f.o, 3 * f.p); }
void fromBottom(const TransitionFrame& f) { f.fromStrip(f.o, 3, 0, 27 - 3 * f.p, f.W - f.o - f.a, 3 * f.p); }
void fromLowerLeft(const TransitionFrame& f) { f.fromStrip(f.o + f.a, 3, 0, 27 - 3 * f.p, f.W - f.o, 3 * f.p); }
void fromLeft(const TransitionFrame& f) { f.fromStrip(f.R + f.o - 3 * f.p, 0, 0, 0, 3 * f.p, 27); }

// Exits: the board moves over itself.
void towardUpperLeft(const TransitionFrame& f) { f.onBoard(6, 3, 0, 0, f.W, 24); }
void up(const TransitionFrame& f) { f.onBoard(0, 3, 0, 0, f.W, 24); }
void towardUpperRight(const TransitionFrame& f) { f.onBoard(0, 3, 6, 0, f.W, 24); }
void right(const TransitionFrame& f) { f.onBoard(0, 0, 9, 0, f.W - 9, 27); }
void towardLowerRight(const TransitionFrame& f) { f.onBoard(0, 0, 6, 3, f.W, 24); }
void down(const TransitionFrame& f) { f.onBoard(0, 0, 0, 3, f.W, 24); }
void towardLowerLeft(const TransitionFrame& f) { f.onBoard(6, 0, 0, 3, f.W, 24); }
void left(const TransitionFrame& f) { f.onBoard(9, 0, 0, 0, f.W - 9, 27); }

// Wipes: the strip is uncovered in place.
void topDown(const TransitionFrame& f) { f.fromStrip(f.o, 0, 0, 0, f.W - f.o, 3 * f.p); }
void rightEndLeftward(const TransitionFrame& f) { f.fromStrip(f.R - 9 * f.p, 0, f.R - 9 * f.p - f.o, 0, f.R - f.o, 27); }
void bottomUp(const TransitionFrame& f) { f.fromStrip(f.o, 27 - 3 * f.p, 0, 27 - 3 * f.p, f.W - f.o, 3 * f.p); }
void leftEndRightward(const TransitionFrame& f) { f.fromStrip(f.L, 0, f.L + f.o, 0, 9 * f.p, 27); }
void topAndBottom(const TransitionFrame& f) {
  topDown(f);
  bottomUp(f);
}
void bothEnds(const TransitionFrame& f) {
  f.fromStrip(f.L, 0, f.L + f.o, 0, 9 * f.p, 27);
  f.fromStrip(f.R - 9 * f.p, 0, f.R - 9 * f.p + f.o, 0, f.R - f.o, 27);
}
void middleRows(const TransitionFrame& f) {
  f.fromStrip(f.o, 15 - 3 * f.p, 0, 15 - 3 * f.p, f.W - f.o, 3 * f.p);
  f.fromStrip(f.o, 12, 0, 12, f.W - f.o, 3 * f.p);
}
void middleOutward(const TransitionFrame& f) {
  const int m = ((f.L + (f.R - f.L) / 2) / 3) * 3;
  f.fromStrip(m - 9 * f.p, 0, m - 9 * f.p + f.o, 0, 9 * f.p, 27);
  f.fromStrip(m, 0, m + f.o, 0, 9 * f.p, 27);
}

// Erasers of their own: blank cells from the right edge, or a blank span growing from the left.
void cellFromRight(const TransitionFrame& f) { f.fromStrip(f.o, 0, f.W - 18 * f.p, 0, 18, 27); }
void spanFromLeft(const TransitionFrame& f) { f.fromStrip(f.o, 0, 0, 0, 18 * f.p, 27); }

// Edge patches of the exits: blank dots along the side the content leaves, painted once.
void patchLeftEdge(const TransitionFrame& f) { f.fromSheet(f.B ? 1 : 2, 0, 6); }
void patchRightEdge(const TransitionFrame& f) {
  if (f.B) {
    f.fromSheet(0, f.W - 10, 9);
  } else {
    f.fromSheet(0, f.W - 5, 6);
  }
}
void patchLeftEdge13(const TransitionFrame& f) { f.fromSheet(f.B ? 1 : 2, 0, 9); }
void patchRightEdge17(const TransitionFrame& f) {
  if (f.B) {
    f.fromSheet(0, f.W - 13, 8);
  } else if (f.board.BorderStyle() == 1) {
    f.fromSheet(2, f.W - 12, 12);
  } else {
    f.fromSheet(2, f.W - 9, 9);
  }
}

// ---------------------------------------------------------------------------------------------------
// 4. The rule table

struct TransitionRule {
  bool usesStrip;      // step 1 composes the strip and sets mlOffset
  int8_t offset3D;     // mlOffset with a 3D border
  int8_t offsetOther;  // mlOffset otherwise
  EndTest ends;        // true: the step runs FinishEffect
  bool drawsLastStep;  // the ending step still copies
  Step copy;
  Step patchAtFirstStep;  // after the copy of step 1, or null
};

constexpr TransitionRule entry(Step copy, int8_t off3D = 2, int8_t offOther = 0) {
  return {true, off3D, offOther, afterEight, false, copy, nullptr};
}
constexpr TransitionRule exitRule(Step copy, Step patch, EndTest ends = exitDone) {
  return {false, 0, 0, ends, false, copy, patch};
}
constexpr TransitionRule prepared(Step copy, EndTest ends, int8_t off3D, int8_t offOther, bool drawsLast = false) {
  return {true, off3D, offOther, ends, drawsLast, copy, nullptr};
}

constexpr std::array<TransitionRule, 32> transitionRules = {{
    // Entries 2 to 9.
    entry(fromUpperLeft),
    entry(fromTop),
    entry(fromUpperRight),
    prepared(fromRight, rightEntryDone, 1, 2),
    entry(fromLowerRight),
    entry(fromBottom),
    entry(fromLowerLeft),
    prepared(fromLeft, leftEntryDone, 1, 2),
    // Exits 10 to 17.
    exitRule(towardUpperLeft, patchRightEdge),
    exitRule(up, nullptr),
    exitRule(towardUpperRight, patchLeftEdge),
    exitRule(right, patchLeftEdge13, shiftedOut),
    exitRule(towardLowerRight, patchLeftEdge),
    exitRule(down, nullptr),
    exitRule(towardLowerLeft, patchRightEdge),
    exitRule(left, patchRightEdge17, shiftedOut),
    // Wipes 18 to 25.
    entry(topDown),
    prepared(rightEndLeftward, wipeDone, 2, 0, true),
    entry(bottomUp),
    prepared(leftEndRightward, wipeDone, -2, 0, true),
    entry(topAndBottom),
    prepared(bothEnds, endsMeetDone, -2, 0),
    prepared(middleRows, middleRowsDone, 2, 0),
    prepared(middleOutward, outwardDone, 1, 0),
    // Erasers 26 to 33: the motions of 3, 27, 7, 29, 22, 23, 24 and 25 over a blank strip.
    entry(fromTop),
    prepared(cellFromRight, cellsFromRightDone, 2, 3),
    entry(fromBottom),
    prepared(spanFromLeft, cellsFromLeftDone, 2, 3),
    entry(topAndBottom),
    prepared(bothEnds, endsMeetDone, -2, 0),
    prepared(middleRows, middleRowsDone, 2, 0),
    prepared(middleOutward, outwardDone, 1, 0),
}};

}  // namespace

// ---------------------------------------------------------------------------------------------------
// 5. The step

void CElectronicDisplay::TransitionStep(int16_t p) {
  if (!moContainer) return;
  const TransitionRule& rule = transitionRules[static_cast<size_t>(mnEffect - electronic_display::firstTransition)];
  // A run composes the strip at its first step; a step asked for directly (Animate with a later
  // count) before any first step since the caption or effect changed composes it too, or it would
  // copy whatever the strip held before: the work form's blank picture or another caption.
  if (rule.usesStrip && (p == 1 || !m_stripReady)) {
    PrepareStrip();
    mlOffset = isTrue(mb3DBorder) ? rule.offset3D : rule.offsetOther;
    m_stripReady = true;
  }
  const TransitionFrame frame(*this, p);
  if (rule.ends(frame)) {
    FinishEffect();
    if (!rule.drawsLastStep) return;
  }
  rule.copy(frame);
  if (p == 1 && rule.patchAtFirstStep) rule.patchAtFirstStep(frame);
}

}  // namespace qv
