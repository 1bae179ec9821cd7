// CLCD: the object's state and public operations, then its rendering: recolouring the glyph strip
// (ColorizeGlyphs), the cell layout (SizeCells), centring (CalcCenterOffset), the drawing of a text
// (DrawCaption) and of one cell (DrawWideCell, DrawNarrowCell), and the optional fitting.
#include "widgets/lcd/CLCD.h"

#include <algorithm>
#include <optional>

#include "runtime/forms/AnsiText.h"
#include "runtime/forms/App.h"
#include "runtime/forms/Form.h"
#include "runtime/forms/Dialogs.h"
#include "runtime/forms/PictureBox.h"
#include "runtime/winapi/Gdi32.h"
#include "widgets/lcd/GlyphStrip.h"
#include "runtime/forms/WorkForm.h"
#include "widgets/lcd/WorkForms.h"

namespace qv {

namespace {

constexpr int styleExclamation = 48;  // OK button, exclamation icon
constexpr int styleCritical = 16;     // OK button, critical-stop icon

// A runtime Not on a Boolean: true (-1) and false (0) swap.
VBool notVBool(VBool value) { return static_cast<VBool>(~value); }

// The cell a character takes, by the character table; Kind::None draws nothing and takes no room.
struct Cell {
  enum class Kind { None, Wide, Narrow } kind;
  int16_t index;
};

constexpr int16_t wideBlank = 11;

constexpr Cell cellFor(char c, bool digitsShown, bool colonLit) {
  using K = Cell::Kind;
  if (c >= '0' && c <= '9') return {K::Wide, digitsShown ? static_cast<int16_t>(c - '0') : wideBlank};
  switch (c) {
    case '-': return {K::Wide, digitsShown ? int16_t{10} : wideBlank};
    case ' ': return {K::Wide, wideBlank};
    case 'a':
    case 'A': return {K::Wide, digitsShown ? int16_t{12} : wideBlank};
    case 'p':
    case 'P': return {K::Wide, digitsShown ? int16_t{13} : wideBlank};
    case '.': return {K::Narrow, digitsShown ? int16_t{0} : int16_t{1}};
    case ':': return {K::Narrow, digitsShown && colonLit ? int16_t{2} : int16_t{3}};
    case ',': return {K::Narrow, digitsShown ? int16_t{4} : int16_t{5}};
    default: return {K::None, 0};
  }
}

// How many wide and narrow cells a text takes.
struct CellCounts {
  int wide = 0;
  int narrow = 0;
};

CellCounts countCells(const std::string& text) {
  CellCounts counts;
  for (const char c : toAnsi(text)) {
    const Cell cell = cellFor(c, true, true);
    if (cell.kind == Cell::Kind::Wide) ++counts.wide;
    if (cell.kind == Cell::Kind::Narrow) ++counts.narrow;
  }
  return counts;
}

// The window handle of a form or control; 0 for anything without a window.
int32_t windowOf(const Object* object) {
  if (auto* form = dynamic_cast<const Form*>(object)) return form->hWnd();
  if (auto* control = dynamic_cast<const Control*>(object)) return control->hWnd();
  return 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction and the public operations.

CLCD::CLCD() = default;

bool CLCD::containerAlive() { return keepBoundIfAlive(moContainer, m_containerHandle); }

CLCD::~CLCD() {
  if (containerAlive()) {
    moContainer->Cls();
    moContainer = nullptr;
  }
}

void CLCD::setCaption(const std::string& rsCaption) { captionSet(rsCaption); }

std::string CLCD::Caption() const { return msCaption; }

void CLCD::Redisplay() {
  const std::string text = msCaption;  // DrawCaption stores into msCaption
  captionSet(text);
}

void CLCD::setContainer(Object* roContainer) {
  PictureBox* box = asPictureBox(roContainer);
  if (!box) {
    dialogs().messageBox("LCD container is not a PictureBox!", styleCritical, App::ProductName());
    return;
  }
  moContainer = box;
  m_containerHandle = box->hWnd();
  moContainer->setAutoRedraw(true);
  moContainer->setScaleMode(vbPixels);
  ColorizeGlyphs();
}

void CLCD::setAutoSize(int16_t rnAutoSize) {
  mnAutoSize = rnAutoSize;
  mbLayoutValid = vbFalse;
}

void CLCD::Cls() { captionSet(std::string()); }

VBool CLCD::ShowUnlitSegments() const { return mbShowUnlit; }

void CLCD::setShowUnlitSegments(VBool rbShow) {
  mbShowUnlit = rbShow;
  mnSourceRow = isTrue(rbShow) ? int16_t{lcd::unlitRow} : int16_t{lcd::plainRow};
  const std::string text = msCaption;
  DrawCaption(text);
}

int16_t CLCD::Alignment() const { return mnAlignment; }

void CLCD::setAlignment(int16_t rnAlignment) {
  mnAlignment = rnAlignment;
  const std::string text = msCaption;
  DrawCaption(text);
}

VBool CLCD::BlinkColon() const { return mbBlinkColon; }

void CLCD::setBlinkColon(VBool rbBlink) {
  mbBlinkColon = rbBlink;
  if (!isTrue(rbBlink)) mbColonLit = vbTrue;
}

VBool CLCD::FlashDigits() const { return mbFlashDigits; }

void CLCD::setFlashDigits(VBool rbFlash) {
  mbFlashDigits = rbFlash;
  if (!isTrue(rbFlash)) mbDigitsShown = vbTrue;
}

OLE_COLOR CLCD::ForeColor() const { return static_cast<OLE_COLOR>(mlForeColor); }

void CLCD::setForeColor(OLE_COLOR rlColor) {
  mlForeColor = static_cast<int32_t>(rlColor);
  ColorizeGlyphs();
}

OLE_COLOR CLCD::BackColor() const { return static_cast<OLE_COLOR>(mlBackColor); }

void CLCD::setBackColor(OLE_COLOR rlColor) {
  mlBackColor = static_cast<int32_t>(rlColor);
  ColorizeGlyphs();
}

void CLCD::SelectBackColor() { pickColor(BackColor(), &CLCD::setBackColor); }

void CLCD::SelectForeColor() { pickColor(ForeColor(), &CLCD::setForeColor); }

// Both pickers: the dialog opens on the current colour; a cancelled dialog returns it unchanged.
void CLCD::pickColor(OLE_COLOR current, void (CLCD::*apply)(OLE_COLOR)) {
  // The dialog's hidden form lives for the pick alone: the object keeps nothing on it between picks.
  WorkForm<lcd::frmDigits> digits;
  const OLE_COLOR chosen = digits.loaded().CommonDialog1.pickColor(current);
  if (chosen == current) return;
  (this->*apply)(chosen);
  const std::string text = msCaption;
  DrawCaption(text);
}

VBool CLCD::FitToContainer() const { return m_fitToContainer; }

void CLCD::setFitToContainer(VBool rbFit) { m_fitToContainer = rbFit; }

CLCD::CellLayout CLCD::layout() const { return {isTrue(mbLayoutValid), mnCellHeight, mnWideWidth, mnNarrowWidth}; }

const Surface& CLCD::recoloredStrip() const {
  static const Surface none;  // before the first binding there is no strip
  return m_strip ? m_strip->picSource.image() : none;
}

void CLCD::captionSet(const std::string& text) {
  if (!containerAlive()) {
    dialogs().messageBox("The Container property has not been set!", styleExclamation, App::ProductName());
    return;
  }
  const double height = moContainer->Height();
  if (mnAutoSize == 1 && height != mnLastHeight) mbLayoutValid = vbFalse;
  mnLastHeight = CInt(height);
  if (!isTrue(mbLayoutValid)) SizeCells();
  if (isTrue(mbBlinkColon)) mbColonLit = notVBool(mbColonLit);
  if (isTrue(mbFlashDigits)) mbDigitsShown = notVBool(mbDigitsShown);
  DrawCaption(text);
}

// ---------------------------------------------------------------------------------------------
// Rendering.

// Takes the strip recoloured for the colours: black becomes BackColor, white ForeColor, and the
// grey dots a dim ForeColor.
void CLCD::ColorizeGlyphs() {
  if (!containerAlive()) return;
  // Binding erases the box in every case; the strip is taken anew only for new colours.
  moContainer->setBackColor(BackColor());
  if (m_strip && m_stripFore == mlForeColor && m_stripBack == mlBackColor) return;
  m_strip = lcd::sharedStrip(ForeColor(), BackColor());
  m_stripFore = mlForeColor;
  m_stripBack = mlBackColor;
}

// The cell layout for the current AutoSize and container.
void CLCD::SizeCells() {
  PictureBox& box = *moContainer;
  Form& form = box.Parent();
  const bool fixedSingle = box.BorderStyle() == 1;
  const bool threeD = box.Appearance() == 1;
  switch (mnAutoSize) {
    case 0: {
      mnCellHeight = lcd::rowHeight;
      int16_t h = lcd::rowHeight;
      if (fixedSingle) {
        h = checkedInt16(h + 2);
        if (threeD) h = checkedInt16(h + 2);
      }
      // Height is in the units of the box's container; for a box on the form that is the form's
      // scale, switched to pixels for the moment.
      const int16_t savedScale = form.ScaleMode();
      form.setScaleMode(vbPixels);
      box.setHeight(h);
      form.setScaleMode(savedScale);
      break;
    }
    case 1: {
      const int16_t savedScale = form.ScaleMode();
      form.setScaleMode(vbPixels);
      double h = 0;
      if (windowOf(box.Container()) != form.hWnd()) {
        // Inside another control, Height comes in that control's units, taken here as twips.
        h = box.Height() / Screen::TwipsPerPixelY();
      } else {
        h = box.Height();
      }
      mnCellHeight = CInt(h);
      form.setScaleMode(savedScale);
      if (fixedSingle) {
        mnCellHeight = checkedInt16(mnCellHeight - 2);
        if (threeD) mnCellHeight = checkedInt16(mnCellHeight - 2);
      }
      break;
    }
    case 2: mnCellHeight = lcd::rowHeight; break;
    default: break;  // the cell height stays as it was
  }
  mnWideWidth = CInt(mnCellHeight / 25.0 * 14);
  mnNarrowWidth = CInt(mnCellHeight / 25.0 * 5);
  mbLayoutValid = vbTrue;
}

// The start x of the centred caption; negative when the text is wider than the container.
int16_t CLCD::CalcCenterOffset() {
  int16_t total = 0;
  for (const char c : toAnsi(msCaption)) {
    const Cell cell = cellFor(c, true, true);
    if (cell.kind == Cell::Kind::Wide) total = checkedInt16(total + m_drawnWideWidth);
    if (cell.kind == Cell::Kind::Narrow) total = checkedInt16(total + m_drawnNarrowWidth);
  }
  const int16_t room = CInt(moContainer->ScaleWidth() - total);
  return static_cast<int16_t>(room / 2);  // integer division truncates toward zero
}

// The widths this drawing uses: the layout's, unless fitting is on and the text would not fit.
// Then the wide width drops one pixel at a time, the narrow width following in proportion (at
// least one pixel each), until the whole text fits; the height is kept.
void CLCD::chooseDrawnWidths(const std::string& text) {
  m_drawnWideWidth = mnWideWidth;
  m_drawnNarrowWidth = mnNarrowWidth;
  if (!isTrue(m_fitToContainer) || mnWideWidth <= 0) return;
  const CellCounts counts = countCells(text);
  // Right alignment leaves the rightmost pixel column empty, so it has one pixel less.
  const double room = moContainer->ScaleWidth() - (mnAlignment == 1 ? 1 : 0);
  const auto widthAt = [&](int wide, int narrow) {
    return static_cast<double>(counts.wide) * wide + static_cast<double>(counts.narrow) * narrow;
  };
  if (widthAt(mnWideWidth, mnNarrowWidth) <= room) return;
  int wide = mnWideWidth;
  int narrow = mnNarrowWidth;
  while (wide > 1) {
    --wide;
    narrow = std::max(1, static_cast<int>(roundHalfEven(static_cast<double>(wide) * mnNarrowWidth / mnWideWidth)));
    if (widthAt(wide, narrow) <= room) break;
  }
  m_drawnWideWidth = static_cast<int16_t>(wide);
  m_drawnNarrowWidth = static_cast<int16_t>(std::min(narrow, static_cast<int>(mnNarrowWidth)));
}

void CLCD::DrawCaption(const std::string& text) {
  if (!containerAlive()) return;
  moContainer->Cls();
  if (text.empty()) return;
  msCaption = text;
  chooseDrawnWidths(text);

  bool backwards = false;
  switch (mnAlignment) {
    case 0: mnCursorX = 0; break;
    case 1:
      mnCursorX = CInt(moContainer->ScaleWidth() - 1);
      backwards = true;
      break;
    case 2: mnCursorX = CalcCenterOffset(); break;
    default: break;  // no cursor of its own; the cells draw nothing
  }

  const bool digitsShown = isTrue(mbDigitsShown);
  const bool colonLit = isTrue(mbColonLit);
  const auto drawChar = [&](char c) {
    const Cell cell = cellFor(c, digitsShown, colonLit);
    if (cell.kind == Cell::Kind::Wide) DrawWideCell(cell.index);
    if (cell.kind == Cell::Kind::Narrow) DrawNarrowCell(cell.index);
  };
  // One cell per character, as its ANSI form gives it; a character outside the table takes none.
  const std::string cells = toAnsi(text);
  if (backwards) {
    std::for_each(cells.rbegin(), cells.rend(), drawChar);
  } else {
    std::for_each(cells.begin(), cells.end(), drawChar);
  }
  moContainer->Refresh();
}

void CLCD::DrawWideCell(int16_t index) {
  drawCell(lcd::wideCellWidth * index, lcd::wideCellWidth, m_drawnWideWidth);
}

void CLCD::DrawNarrowCell(int16_t index) {
  drawCell(lcd::narrowCellsLeft + lcd::narrowCellWidth * index, lcd::narrowCellWidth, m_drawnNarrowWidth);
}

// Stretches one strip cell to width x mnCellHeight at the cursor and moves the cursor past it:
// rightwards for left and centred text, leftwards for right-aligned text.
void CLCD::drawCell(int sourceX, int sourceWidth, int16_t width) {
  HDC target = moContainer->hDC();
  HDC source = m_strip->picSource.hDC();
  switch (mnAlignment) {
    case 0:
    case 2:
      StretchBlt(target, mnCursorX, 0, width, mnCellHeight, source, sourceX, mnSourceRow, sourceWidth,
                 lcd::rowHeight, SRCCOPY);
      mnCursorX = checkedInt16(mnCursorX + width);
      break;
    case 1:
      StretchBlt(target, mnCursorX - width, 0, width, mnCellHeight, source, sourceX, mnSourceRow, sourceWidth,
                 lcd::rowHeight, SRCCOPY);
      mnCursorX = checkedInt16(mnCursorX - width);
      break;
    default: break;
  }
}

}  // namespace qv
