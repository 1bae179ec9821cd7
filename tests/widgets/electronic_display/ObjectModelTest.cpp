// The display object: defaults, container binding and its sizes, the errors, colours, the pickers,
// the blank fill and centred text.
#include <gtest/gtest.h>

#include "DisplayFixture.h"
#include "runtime/forms/App.h"
#include "runtime/pixels/Raster.h"
#include "runtime/forms/Frame.h"
#include "runtime/forms/RuntimeError.h"

namespace qv::test {
namespace {

using Access = ElectronicDisplayAccess;

// Expects a runtime error with this number, the product name as source and this description.
template <typename F>
void expectError(F&& call, int32_t number, const std::string& description) {
  // ADD_FAILURE only records the failure and throws nothing, so a call that raises no error is
  // reported here and the test goes on. An exception of another type passes through the handler
  // and fails the test by itself.
  try {
    call();
    ADD_FAILURE() << "no error raised";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), number);
    EXPECT_EQ(e.Source(), App::ProductName());
    // An empty description switches the text check off. The null binding and the refused Cls
    // targets use this, so for them just the number and the source are pinned.
    if (!description.empty()) {
      EXPECT_EQ(e.Description(), description);
    }
  }
}

TEST(ElectronicDisplayObject, NewObjectHasItsDefaults) {
  FormsHostGuard guard;
  auto d = CElectronicDisplay::create();
  EXPECT_EQ(d->TypeName(), "CElectronicDisplay");
  EXPECT_EQ(d->ForeColor(), 16777215u);
  EXPECT_EQ(d->BackColor(), 0u);
  EXPECT_EQ(d->ShowGrid(), vbTrue);
  EXPECT_EQ(d->Effect(), 0);
  EXPECT_EQ(d->Interval(), 1);
  EXPECT_EQ(d->ScrollAmount(), 0);
  EXPECT_EQ(d->NotifyWhenFinished(), vbFalse);
  EXPECT_EQ(d->NotifyDelay(), 0);
  EXPECT_EQ(d->FlashCount(), 0);
  EXPECT_EQ(d->Caption(), "");
  const frmElectronicDisplay& work = d->workForm();
  EXPECT_EQ(work.timScroll.Interval(), 1);
  EXPECT_EQ(work.timNotify.Interval(), 1000);
  EXPECT_EQ(work.timPause.Interval(), 1000);
  EXPECT_FALSE(work.timScroll.Enabled() || work.timNotify.Enabled() || work.timPause.Enabled());
  EXPECT_EQ(d->colorSheet(), nullptr) << "no coloured sheet before a binding";
  EXPECT_EQ(work.CommonDialog1.DialogTitle(), "Select Color");
}

TEST(ElectronicDisplayObject, UnboundDisplayRefusesCaptionAndDrawsNothing) {
  FormsHostGuard guard;
  auto d = CElectronicDisplay::create();
  expectError([&] { d->setCaption("AB"); }, static_cast<int32_t>(0x80040001u),
              "The Container property has not been set!");
  EXPECT_EQ(d->Caption(), "");
  d->Cls();                     // no target: nothing happens
  d->setForeColor(0x0000FF);    // stored, nothing coloured yet
  EXPECT_EQ(d->ForeColor(), 0x0000FFu);
}

// A 100 pixel box is trimmed to 99, the largest multiple of the 3 pixel dot pitch that fits, which
// gives 99 / 3 = 33 columns whatever the border. The inner height stays 28, one 27 pixel cell row
// and one pixel row below it; borders of 0, 1 and 2 pixels on each side make the outer heights 28,
// 30 and 32. A thicker border moves mnScrollX, where the marquee writes its last dot column, to
// the left.
TEST(ElectronicDisplayObject, BindingTrimsWidthAndSetsHeightByBorder) {
  struct Case {
    Border border;
    int height;
    int scrollX;
    VBool is3D;
  } cases[] = {{Border::None, 28, 97, vbFalse}, {Border::Flat, 30, 94, vbFalse}, {Border::ThreeD, 32, 92, vbTrue}};
  for (const auto& c : cases) {
    DisplayFixture f(c.border, 100);
    const PixelRect r = f.form.board.pixelRect();
    EXPECT_EQ(r.width, 99) << borderName(c.border);
    EXPECT_EQ(r.height, c.height) << borderName(c.border);
    EXPECT_EQ(f.form.board.pixelHeight(), 28) << "inner height, " << borderName(c.border);
    EXPECT_EQ(Access::mlWidth(*f.display), 99);
    EXPECT_EQ(Access::mnColumns(*f.display), 33);
    EXPECT_EQ(Access::mnScrollX(*f.display), c.scrollX) << borderName(c.border);
    EXPECT_EQ(Access::mb3DBorder(*f.display), c.is3D);
    EXPECT_TRUE(f.form.board.AutoRedraw());
    EXPECT_EQ(f.form.board.ScaleMode(), vbPixels);
    EXPECT_EQ(f.form.ScaleMode(), vbTwips) << "the form's scale is left as it was";
  }
}

TEST(ElectronicDisplayObject, ABoxInsideAFrameIsMeasuredInPixelsToo) {
  FormsHostGuard guard;
  struct FramedForm : Form {
    FramedForm() : Form("frmFramed"), fraBoard(add<Frame>("fraBoard")), board(add<PictureBox>("picBoard")) {
      setClientSize(6000, 3000);
      fraBoard.place(150, 150, 4000, 1500);
      board.setContainer(fraBoard);
      board.setBorderStyle(0);
      board.place(120, 300, 100 * 15.0, 40 * 15.0);
    }
    Frame& fraBoard;
    PictureBox& board;
  } form;
  auto d = CElectronicDisplay::create();
  d->setContainer(&form.board);
  EXPECT_EQ(form.board.pixelRect().width, 99);
  EXPECT_EQ(form.board.pixelRect().height, 28);
  EXPECT_EQ(Access::mnScrollX(*d), 97);
}

// A refused binding must leave the old target in use. Drawing after both refusals proves it: the A
// lands on the first box at x = 31, where two characters are centred.
TEST(ElectronicDisplayObject, BindingSomethingElseKeepsTheEarlierContainer) {
  DisplayFixture f;
  expectError([&] { f.display->setContainer(&f.form.lblNotABox); }, static_cast<int32_t>(0x80040002u),
              "Container is not a PictureBox!");
  expectError([&] { f.display->setContainer(nullptr); }, static_cast<int32_t>(0x80040002u), "");
  f.display->setEffect(1);
  f.display->setCaption("AB");
  EXPECT_EQ(Access::mlTextLeft(*f.display), 31);
  EXPECT_TRUE(sameRegion(f.board(), 31, 0, f.sheet(), 252, 27, 18, 27)) << "A is drawn on the earlier box";
}

// The delay counts seconds, and timNotify gets it as milliseconds that must fit 16 bits. 5 gives
// 5000, and 0 gives 1. 33 would be 33000, above 32767, so it overflows and leaves both the
// property and the timer as they were; 32 is the largest delay that fits.
TEST(ElectronicDisplayObject, NotifyDelayIsKeptInMillisecondsOf16Bits) {
  DisplayFixture f;
  f.display->setNotifyDelay(5);
  EXPECT_EQ(f.display->NotifyDelay(), 5);
  EXPECT_EQ(f.display->workForm().timNotify.Interval(), 5000);
  f.display->setNotifyDelay(0);
  EXPECT_EQ(f.display->NotifyDelay(), 0);
  EXPECT_EQ(f.display->workForm().timNotify.Interval(), 1);
  expectError([&] { f.display->setNotifyDelay(33); }, errOverflow, "Overflow");
  EXPECT_EQ(f.display->workForm().timNotify.Interval(), 1);
  EXPECT_EQ(f.display->NotifyDelay(), 0);
  // A negative delay is stored, and then refused by the timer, which keeps its interval.
  expectError([&] { f.display->setNotifyDelay(-2); }, 380, "Invalid property value");
  EXPECT_EQ(f.display->NotifyDelay(), -2);
  EXPECT_EQ(f.display->workForm().timNotify.Interval(), 1);
}

// Unlike a negative NotifyDelay, a negative Interval is refused before it is stored, so the
// property still reads 40 after the error and a later start can hand it to timScroll.
TEST(ElectronicDisplayObject, RefusedIntervalKeepsTheEarlierPace) {
  DisplayFixture f;
  f.display->setInterval(40);
  try {
    f.display->setInterval(-5);
    ADD_FAILURE() << "a negative Interval was taken";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 380);
  }
  EXPECT_EQ(f.display->Interval(), 40);
  // A marquee start sets the timer to the kept pace; a stored -5 would raise here.
  f.display->setEffect(0);
  f.display->setCaption("AB");
  EXPECT_TRUE(f.running());
  EXPECT_EQ(f.display->workForm().timScroll.Interval(), 40);
}

// --- Colouring ---------------------------------------------------------------------------------------

TEST(ElectronicDisplayColours, SheetIsColouredBitByBit) {
  // The expected values fit (sheet AND fore) OR (NOT sheet AND back), taken bit by bit. In the
  // last case a grid mark is C0C0C0 AND FFFFFF = C0C0C0, joined with 3F3F3F AND FF0000 = 3F0000,
  // which gives FFC0C0. White sheet pixels take the fore colour and black ones the back colour.
  struct Case {
    OLE_COLOR fore, back;
    uint32_t lit, grid, background;
  } cases[] = {
      {0xFFFFFF, 0x000000, 0xFFFFFF, 0xC0C0C0, 0x000000},
      {0x0000FF, 0x000000, 0x0000FF, 0x0000C0, 0x000000},
      {0xFFFFFF, 0xFF0000, 0xFFFFFF, 0xFFC0C0, 0xFF0000},
  };
  for (const auto& c : cases) {
    DisplayFixture f;
    f.display->setForeColor(c.fore);
    f.display->setBackColor(c.back);
    const Surface& s = f.sheet();
    EXPECT_EQ(s.pixel(252 + 6, 27 + 4), c.lit) << "a lit dot of A";
    EXPECT_EQ(s.pixel(252 + 3, 27 + 4), c.grid) << "a grid mark of A";
    EXPECT_EQ(s.pixel(252 + 4, 27 + 4), c.background);
    EXPECT_EQ(s.pixel(10, 135), c.background) << "the bottom row";
    // The board takes the back colour where no cell reaches: its bottom pixel row.
    EXPECT_EQ(f.board().pixel(40, 27), c.background);
  }
}

// White on black leaves each sheet pixel unchanged, so the coloured sheet can be compared with the
// glyph sheet directly. Switching the grid off and on again must restore the first picture
// exactly.
TEST(ElectronicDisplayColours, DefaultColoursCopyTheSheetAndGridRoundTrips) {
  DisplayFixture f;
  EXPECT_TRUE(sameImage(f.sheet(), electronic_display::glyphSheet(true)->image()));
  const Surface withGrid = f.sheet();
  f.display->setShowGrid(vbFalse);
  EXPECT_TRUE(sameImage(f.sheet(), electronic_display::glyphSheet(false)->image()));
  f.display->setShowGrid(vbTrue);
  EXPECT_TRUE(sameImage(f.sheet(), withGrid));
}

// The coloured sheet is made once per colours and grid: displays that draw alike share it, and one
// that changes its colours or grid takes another.
TEST(ElectronicDisplayColours, DisplaysThatDrawAlikeShareOneSheet) {
  DisplayFixture a, b;
  EXPECT_EQ(a.display->colorSheet(), b.display->colorSheet());
  b.display->setForeColor(0x00FFFF);
  EXPECT_NE(a.display->colorSheet(), b.display->colorSheet());
  EXPECT_EQ(a.sheet().pixel(252 + 6, 27 + 4), 0xFFFFFFu) << "the first keeps its colours";
  b.display->setForeColor(a.display->ForeColor());
  EXPECT_EQ(a.display->colorSheet(), b.display->colorSheet());
  a.display->setShowGrid(vbFalse);
  EXPECT_NE(a.display->colorSheet(), b.display->colorSheet());
}

TEST(ElectronicDisplayColours, ShowGridBlanksAStillText) {
  DisplayFixture f;
  f.display->setEffect(1);
  f.display->setCaption("AB");
  const Surface shown = f.board();
  // The grid is already on here, yet the setter still wipes the text. A caller who wants the text
  // back has to set the caption again.
  f.display->setShowGrid(vbTrue);
  const Surface afterGrid = f.board();
  EXPECT_FALSE(sameImage(afterGrid, shown));
  f.display->Cls();
  EXPECT_TRUE(sameImage(f.board(), afterGrid)) << "only blank cells";
}

TEST(ElectronicDisplayColours, PickersOpenOnTheColourAndApplyAChange) {
  DisplayFixture f;
  f.display->setEffect(1);
  f.display->setCaption("AB");
  const Surface before = f.board();
  // The host takes its answers from this queue, one for each dialog; nullopt stands for a
  // cancelled one. The request it records holds the colour the dialog opened on and its title.
  f.guard.host().colorAnswers.push_back(std::nullopt);  // cancelled
  f.display->SelectForeColor();
  ASSERT_EQ(f.guard.host().colorRequests.size(), 1u);
  EXPECT_EQ(f.guard.host().colorRequests[0].first, 0xFFFFFFu);
  EXPECT_EQ(f.guard.host().colorRequests[0].second, "Select Color");
  EXPECT_EQ(f.display->ForeColor(), 0xFFFFFFu);
  // The old text is still on the board, so a cancelled dialog neither changes the colour nor
  // redraws.
  EXPECT_TRUE(sameImage(f.board(), before));

  f.guard.host().colorAnswers.push_back(0x00FF00);
  f.display->SelectBackColor();
  EXPECT_EQ(f.guard.host().colorRequests[1].first, 0u);
  EXPECT_EQ(f.display->BackColor(), 0x00FF00u);
  EXPECT_EQ(f.board().pixel(40, 27), 0x00FF00u);
}

// --- Blank cells and centred text ---------------------------------------------------------------------

TEST(ElectronicDisplayDrawing, ClsLaysBlankCellsFromTheRightEdge) {
  // The rightmost cell starts 15 pixels left of mnScrollX, so that its sixth dot column falls on
  // mnScrollX: 97 - 15 = 82 without a border. Further cells follow at steps of 18 until one
  // reaches or passes the left edge, here 82 - 5 * 18 = -8, and mnFillX keeps that last position.
  struct Case {
    Border border;
    int cells[6];
  } cases[] = {{Border::None, {82, 64, 46, 28, 10, -8}},
               {Border::Flat, {79, 61, 43, 25, 7, -11}},
               {Border::ThreeD, {77, 59, 41, 23, 5, -13}}};
  for (const auto& c : cases) {
    DisplayFixture f(c.border);
    f.display->setEffect(1);
    f.display->setCaption("AB");  // something on the board first
    f.display->Cls();
    EXPECT_EQ(Access::mnFillX(*f.display), c.cells[5]) << "the last cell's x, " << borderName(c.border);
    // The same cells laid by hand.
    Surface expected = f.board();
    // The odd colour stands for pixels that no cell covers, so a gap between the cells would show
    // up as a difference. Row 27 lies below the cells and is left out of the comparison.
    expected.fill(0x123456);
    for (int x : c.cells) bitBlt(expected, x, 0, 18, 27, f.sheet(), 0, 0, RasterOp::SrcCopy);
    EXPECT_TRUE(sameRegion(f.board(), 0, 0, expected, 0, 0, expected.width(), 27)) << borderName(c.border);
  }
}

TEST(ElectronicDisplayDrawing, ClsTakesAnotherPictureBoxButNothingElse) {
  DisplayFixture f;
  f.display->Cls(Variant(static_cast<Object&>(f.form.picOther)));
  EXPECT_TRUE(sameRegion(f.form.picOther.image(), 0, 0, f.board(), 0, 0, 99, 27));
  expectError([&] { f.display->Cls(Variant(static_cast<Object&>(f.form.lblNotABox))); }, errTypeMismatch, "");
  // A string that spells the name of a box is refused like any other non-object; it is not looked
  // up on the form.
  expectError([&] { f.display->Cls(Variant("picOther")); }, errTypeMismatch, "");
}

// Centring alone would put two characters at (99 - 36) / 2 = 31.5. The left edge is then fitted to
// the dot grid, so it differs from mnScrollX by a multiple of 3: 97 - 31 = 66 and 92 - 29 = 63.
// Ten characters are 180 pixels wide, so they start at -38 and are cut off at both ends.
TEST(ElectronicDisplayDrawing, StillTextIsCentredOnTheDotGrid) {
  struct Case {
    Border border;
    std::string caption;
    int left;
  } cases[] = {{Border::None, "AB", 31}, {Border::ThreeD, "AB", 29}, {Border::Flat, "AB", 31},
               {Border::None, "ABCDEFGHIJ", -38}};
  for (const auto& c : cases) {
    DisplayFixture f(c.border);
    f.display->setEffect(1);
    f.display->setCaption(c.caption);
    EXPECT_EQ(Access::mlTextLeft(*f.display), c.left) << c.caption << " " << borderName(c.border);
    EXPECT_EQ(Access::mlTextRight(*f.display), c.left + 18 * static_cast<int>(c.caption.size()));
    for (size_t i = 0; i < c.caption.size(); ++i) {
      const auto cell = electronic_display::GetCellOrigin(c.caption.substr(i, 1));
      EXPECT_TRUE(sameRegion(f.board(), c.left + 18 * static_cast<int>(i), 0, f.sheet(), cell.x, cell.y, 18, 27))
          << c.caption << " character " << i;
    }
    EXPECT_FALSE(f.running());
  }
}

// The text width must fit a signed 16 bit value. 1820 characters take 1820 * 18 = 32760 pixels,
// and one more would need 32778, above 32767.
TEST(ElectronicDisplayDrawing, CaptionsPast1820CharactersOverflow) {
  DisplayFixture f;
  f.display->setEffect(1);
  f.display->setCaption(std::string(1820, 'A'));
  EXPECT_EQ(Access::mlTextRight(*f.display) - Access::mlTextLeft(*f.display), 32760);
  f.display->setCaption("AB");
  expectError([&] { f.display->setCaption(std::string(1821, 'A')); }, errOverflow, "Overflow");
  // The board was blanked before the text failed.
  const Surface afterError = f.board();
  f.display->Cls();
  EXPECT_TRUE(sameImage(f.board(), afterError));
}

TEST(ElectronicDisplayLifetime, DestroyingAnIdleDisplayClearsItsBoard) {
  FormsHostGuard guard;
  BoardForm form;
  {
    auto d = CElectronicDisplay::create();
    d->setContainer(&form.board);
    d->setBackColor(0x0000FF);
    form.board.setBackColor(0x00FF00);  // the box's own colour, which its Cls paints
    d->setEffect(1);
    d->setCaption("AB");
    EXPECT_NE(form.board.image().pixel(31 + 6, 4), 0x00FF00u);
  }
  for (int x = 0; x < 99; x += 7) EXPECT_EQ(form.board.image().pixel(x, 10), 0x00FF00u) << x;
}

}  // namespace
}  // namespace qv::test
