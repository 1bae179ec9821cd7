#pragma once
// CLCD: a seven-segment LCD readout drawn into a picture box that the caller owns, the container.
//
// Typical use:
//
//   qv::CLCD lcd;
//   lcd.setForeColor(qv::rgb(0, 255, 0));
//   lcd.setAlignment(2);               // centred
//   lcd.setAutoSize(1);                // cells as high as the box's inner height
//   lcd.setContainer(&picTime);        // must be a qv::PictureBox
//   lcd.setCaption("12:34:56 PM");     // lays out if needed, then redraws the whole readout
//
// Each caption set clears the container and stretches one cell of a recoloured glyph strip per
// character into it. Digits, "-", " ", "A"/"a" and "P"/"p" take a wide cell; ".", ":" and "," a
// narrow one; any other character is skipped. Blinking (BlinkColon) and flashing (FlashDigits)
// advance one phase per caption set, so a caller that sets the caption once a second gets a colon
// lit for one second and unlit for the next.
//
// Misuse is reported with a modal message box titled with the product name, never by an error:
// a caption set, Cls or Redisplay with no container bound ("The Container property has not been
// set!", exclamation), and binding something that is not a picture box ("LCD container is not a
// PictureBox!", critical; the earlier binding stays).
//
// The bound picture box must outlive the binding: bind another box or destroy the CLCD first. One
// object may serve several boxes in turn; rebinding keeps its caption, phases and layout.
//
// Booleans are runtime Booleans (VBool: 0 false, -1 true); any non-zero value counts as true.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/pixels/Colors.h"
#include "runtime/forms/Numbers.h"
#include "runtime/pixels/Export.h"
#include "runtime/forms/WorkForm.h"

namespace qv {

class Object;
class PictureBox;
class Surface;

namespace lcd {
class frmDigits;
class frmStrip;
}

class QV_EXPORT CLCD {
 public:
  CLCD();
  // Clears the bound container, if any, and releases it.
  ~CLCD();
  CLCD(const CLCD&) = delete;
  CLCD& operator=(const CLCD&) = delete;

  // Sets the text and redraws it. With no container bound, shows the "not been set" message and
  // changes nothing. An empty text clears the container and keeps the last caption (as Cls does).
  void setCaption(const std::string& rsCaption);
  // The last non-empty text drawn.
  std::string Caption() const;
  // Draws the last caption again, as a caption set with it.
  void Redisplay();
  // Binds a picture box: sets its AutoRedraw true and ScaleMode to pixels, recolours the strip and
  // sets the box's BackColor to BackColor (which erases it). Draws no text. Anything else (or null)
  // shows the "not a PictureBox" message and keeps the earlier binding.
  void setContainer(Object* roContainer);
  // 0: cells 25 pixels high, and the container's height is set to fit them (25, 27 or 29 pixels by
  //    its border); 1: cells fill the container's inner height; 2: cells 25 pixels high, the
  //    container keeps its size. Takes effect at the next caption set; draws nothing.
  void setAutoSize(int16_t rnAutoSize);
  // Clears the container, keeping the caption; a caption set with the empty text.
  void Cls();

  // Whether unlit segments show as a dim dot pattern. Setting it redraws the caption.
  VBool ShowUnlitSegments() const;
  void setShowUnlitSegments(VBool rbShow);
  // 0 left, 1 right (the default; the rightmost pixel column stays empty), 2 centred. Any other
  // value is stored, and then a caption clears the container and draws no cell. Setting it redraws.
  int16_t Alignment() const;
  void setAlignment(int16_t rnAlignment);
  // Colons alternate lit and unlit with each caption set. Turning it off leaves colons lit.
  VBool BlinkColon() const;
  void setBlinkColon(VBool rbBlink);
  // Every cell alternates between its glyph and blank with each caption set, starting blank.
  // Turning it off shows the glyphs again.
  VBool FlashDigits() const;
  void setFlashDigits(VBool rbFlash);
  // Colour of the lit segments (0x00BBGGRR), red by default. Setting it recolours the strip and
  // leaves the container blank until the next drawing.
  OLE_COLOR ForeColor() const;
  void setForeColor(OLE_COLOR rlColor);
  // The colour dialog, opening on BackColor; a changed colour is applied and the caption redrawn.
  void SelectBackColor();
  // The colour dialog, opening on ForeColor; a changed colour is applied and the caption redrawn.
  void SelectForeColor();
  // Background colour (0x00BBGGRR), black by default. Setting it recolours the strip and leaves the
  // container blank until the next drawing.
  OLE_COLOR BackColor() const;
  void setBackColor(OLE_COLOR rlColor);

  // Fitting, off by default. When on, a text that would not fit the container's width at the
  // layout's cell widths is drawn with narrower cells: the widest wide cell (and a narrow cell in
  // the same proportion) with which the whole text fits; cell height is kept. A text that fits is
  // drawn as without fitting. Takes effect at the next drawing.
  VBool FitToContainer() const;
  void setFitToContainer(VBool rbFit);

  // For inspection (tests, diagnostics): the cell layout in pixels as last computed, and the
  // recoloured glyph strip the object draws from (226 x 50 pixels; row 0 with the unlit dot
  // pattern, row 25 without; shared by the objects of the same colours, empty before the first
  // binding).
  struct CellLayout {
    bool valid;
    int16_t cellHeight;
    int16_t wideWidth;
    int16_t narrowWidth;
  };
  CellLayout layout() const;
  const Surface& recoloredStrip() const;

 private:
  // The caption set sequence: check the binding, lay out when stale, advance the phases, draw.
  void captionSet(const std::string& text);
  void ColorizeGlyphs();
  void SizeCells();
  int16_t CalcCenterOffset();
  void DrawCaption(const std::string& text);
  void DrawWideCell(int16_t index);
  void DrawNarrowCell(int16_t index);
  void drawCell(int sourceX, int sourceWidth, int16_t width);
  void chooseDrawnWidths(const std::string& text);
  void pickColor(OLE_COLOR current, void (CLCD::*apply)(OLE_COLOR));

  int16_t mnCursorX = 0;          // x of the next cell while a text is drawn, container pixels
  int16_t mnSourceRow = 25;       // strip row cells come from: 0 with unlit segments, 25 without
  VBool mbColonLit = vbTrue;      // blink phase: colons are drawn lit
  VBool mbDigitsShown = vbTrue;   // flash phase: characters are drawn
  std::string msCaption;          // the last non-empty text drawn
  int16_t mnAutoSize = 0;         // value of AutoSize
  VBool mbLayoutValid = vbFalse;  // the cell sizes below are current
  int16_t mnCellHeight = 0;       // cell height in pixels
  int16_t mnLastHeight = 0;       // container's Height at the last caption set, in its own units
  int16_t mnWideWidth = 0;        // width of a wide cell in pixels
  int16_t mnNarrowWidth = 0;      // width of a narrow cell in pixels
  VBool mbShowUnlit = vbFalse;    // value of ShowUnlitSegments
  int16_t mnAlignment = 1;        // value of Alignment
  VBool mbBlinkColon = vbFalse;   // value of BlinkColon
  VBool mbFlashDigits = vbFalse;  // value of FlashDigits
  int32_t mlForeColor = 255;      // value of ForeColor
  int32_t mlBackColor = 0;        // value of BackColor
  PictureBox* moContainer = nullptr;  // the bound container

  // The bound box's window handle. A box that went with its form leaves the handle unregistered
  // (handles are never reused), and the object then counts as unbound instead of touching freed memory.
  int32_t m_containerHandle = 0;
  bool containerAlive();

  // Fitting, beside the fields above: the switch and the widths of the drawing in progress.
  VBool m_fitToContainer = vbFalse;
  int16_t m_drawnWideWidth = 0;
  int16_t m_drawnNarrowWidth = 0;

  // The recoloured strip the cells come from, shared with every object of the same colours, and
  // the colours it was taken for; a binding with the same colours keeps it.
  std::shared_ptr<const lcd::frmStrip> m_strip;
  int32_t m_stripFore = 0;
  int32_t m_stripBack = 0;
};

}  // namespace qv
