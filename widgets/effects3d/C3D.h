#pragma once
// C3D paints three-dimensional decorations straight onto a form or picture box, at the place of an
// existing control: percent meters, bevelled panels and borders, etched lines, drop shadows, form
// borders, shaded text, etched frames with a caption and status bars, plus colour and font pickers.
//
// A caller sets the appearance properties it needs, then calls one effect with the control to
// decorate. The effect draws at once and keeps nothing about that control: to show it again (a new
// value, a new text, after the surface was cleared) call the effect again.
//
// Every effect runs the same frame: prepare the surface (pixels, copy pen, DrawWidth 1, AutoRedraw
// and FontTransparent on), read the control's bounds, apply the text font where text is printed,
// draw, and restore the surface's scale, pen, colour and font. AutoRedraw stays on, so what was
// drawn persists on the surface.
//
// Errors: C3D raises none of its own and catches none. A control that lacks a member an effect uses
// (no Parent, no Caption, no bounds, no x1 on a line) raises the runtime's error 438 to the caller,
// and the surface is then left as the effect had set it: pixel scale, draw settings and, for text
// effects, the applied font. Frame raises error 5 for a control narrower than 10 pixels, Caption
// error 13 for an x offset without a y offset.
//
// Colours are 0x00BBGGRR or system colours (top bit set). Booleans of the interface are VBool,
// true being -1. Positions are surface pixels.
//
// C3D holds two object references, the surface of the last effect and Container. It does not own
// them: the caller keeps the container alive while it is set. The last surface is only compared by
// identity (by setContainer) once its effect is over, never used.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/pixels/Colors.h"
#include "runtime/forms/Numbers.h"
#include "runtime/forms/Object.h"
#include "runtime/forms/Variant.h"
#include "runtime/pixels/Export.h"
#include "runtime/forms/Font.h"

namespace qv {

class DrawingSurface;

// The members of the _C3D interface in their slot order, with the help string of each: the
// library's own reference for its users.
enum class C3DMemberKind { Method, Property };

struct QV_EXPORT C3DMember {
  std::string_view name;
  C3DMemberKind kind;
  std::string_view help;
};

inline constexpr std::array<C3DMember, 29> C3DMembers{{
    {"PercentMeter", C3DMemberKind::Method, "Converts a Label control to a 3D percentage meter."},
    {"Panel", C3DMemberKind::Method, "Draws a 3D panel in place of another control."},
    {"Border", C3DMemberKind::Method, "Draws a border around a control."},
    {"StatusBar", C3DMemberKind::Method, "Displays a message in a status bar."},
    {"DropShadow", C3DMemberKind::Method, "Draws a drop-shadow behind a control."},
    {"FormBorder", C3DMemberKind::Method, "Draws a border around a form."},
    {"Line3D", C3DMemberKind::Method, "Redraws a Line control to give it a 3D look."},
    {"Caption", C3DMemberKind::Method, "Redraws the text in a Label control to give it a variety of 3D effects."},
    {"Frame", C3DMemberKind::Method, "Draws a 3D frame around a control."},
    {"Style", C3DMemberKind::Property, "Sets or returns a value representing the type of 3D effect to be used."},
    {"FontName", C3DMemberKind::Property, "Sets the font name of the text to be displayed."},
    {"FontSize", C3DMemberKind::Property, "Sets the font size of the text to be displayed."},
    {"FontBold", C3DMemberKind::Property, "Sets the FontBold attribute of the text to be displayed."},
    {"FontUnderline", C3DMemberKind::Property, "Sets the FontUnderline attribute of the text to be displayed."},
    {"FontItalic", C3DMemberKind::Property, "Sets the FontItalic attribute of the text to be displayed."},
    {"FontStrikethru", C3DMemberKind::Property, "Sets the FontStrikethru attribute of the text to be displayed."},
    {"ForeColor", C3DMemberKind::Property, "Sets or returns the color used to display text."},
    {"Shadow", C3DMemberKind::Property, "Specifies whether to use light or dark shadows with various 3D effects."},
    {"Depth", C3DMemberKind::Property, "Used with Panel and Border methods to specify the depth of the border."},
    {"Width", C3DMemberKind::Property, "Used with Panel and Border methods to specify the width of the border."},
    {"Alignment", C3DMemberKind::Property,
     "Specifies whether the caption of a frame is left-justified, right-justified or centered"},
    {"Offset", C3DMemberKind::Property, "Sets or returns the distance between a control and its drop-shadow."},
    {"FillColor", C3DMemberKind::Property, "The color of the bar used by the PercentMeter method."},
    {"ShowPercent", C3DMemberKind::Property,
     "Specifies whether or not to display the percent numbers in the percentage meter."},
    {"SolidMeter", C3DMemberKind::Property, "Specifies whether or not to draw the percentage meter as a solid bar."},
    {"Container", C3DMemberKind::Property, "Sets or returns a control that is used for drawing the 3D effects."},
    {"SelectForeColor", C3DMemberKind::Method,
     "Displays a color selection dialog allowing the user to change the color of text controlled by a Tesslor 3D "
     "object."},
    {"SelectFillColor", C3DMemberKind::Method,
     "Displays a color selection dialog allowing the user to change the color of the percentage meter."},
    {"SelectFont", C3DMemberKind::Method,
     "Displays a font selection dialog allowing the user to change the font attributes of text controlled by a "
     "Tesslor 3D object."},
}};

class QV_EXPORT C3D {
 public:
  C3D();
  ~C3D();
  C3D(const C3D&) = delete;
  C3D& operator=(const C3D&) = delete;

  // Hides the label and paints in its place a sunken (Style 1: raised) one-pixel ring, a bar in
  // FillColor of rnPercent percent of the inner width, solid or in 13-pixel blocks every 15 pixels,
  // and, with ShowPercent, the figure led by a blank and followed by "%", centred.
  void PercentMeter(Object& roControl, int16_t rnPercent);
  // Hides the control and draws Border's rings in its place.
  void Panel(Object& roControl);
  // Depth one-pixel rings around the control: an inner bevel at distances 1 to Depth and an outer
  // one at Width + 1 to Width + Depth, the outer drawn second.
  void Border(Object& roControl);
  // Hides the control, draws a single sunken ring around it, sets its Caption to " " + rsStatus and
  // paints that caption in the current look. Style, Depth and Width are left as they were.
  void StatusBar(Object& roControl, const std::string& rsStatus);
  // A box in the shadow colour, Offset pixels to the right of and below the control.
  void DropShadow(Object& roControl);
  // A button-face ring on the edge of the drawing area, then Depth bevel rings inside it.
  void FormBorder(Object& roForm);
  // Gives a line control the first bevel colour and draws a line in the second one pixel to the
  // right of and below it: etched with Style 0, raised with Style 1.
  void Line3D(Object& roControl);
  // Hides the label and paints its caption at its place in the look of Style (0 to 8; any other
  // value prints nothing). rvFontSwitch equal to the number 1 first copies a label's face, size,
  // italic, bold and colour into this object. rvXOffset and rvYOffset move the text; an x offset
  // without a y offset raises error 13.
  void Caption(Object& roControl, std::optional<Variant> rvFontSwitch = std::nullopt,
               std::optional<Variant> rvXOffset = std::nullopt, std::optional<Variant> rvYOffset = std::nullopt);
  // An etched double rectangle around the control with rsText set into a gap of its top edge, placed
  // by Alignment (0 left, 1 right, 2 centred; other values place it left). rbStyle equal to the
  // number 1 makes a raised ridge. rsText is shortened in place until it fits in the control's width
  // less 10 pixels; a control under 10 pixels wide ends with error 5 and an empty rsText.
  void Frame(Object& roControl, std::string& rsText, std::optional<Variant> rbStyle = std::nullopt);

  // 1 picks the raised bevel colours (3D highlight, then button shadow), any other value the sunken
  // ones. Also the text look of Caption and Frame.
  int16_t Style() const { return mnStyle; }
  void setStyle(int16_t value);
  // Empty means the surface's face; filled in by the first text effect.
  const std::string& FontName() const { return msFontName; }
  void setFontName(const std::string& value) { msFontName = value; }
  // Points; 0 means the surface's size. Values of 0 or less are ignored.
  int16_t FontSize() const { return mnFontSize; }
  void setFontSize(int16_t value);
  VBool FontBold() const { return mbFontBold; }
  void setFontBold(VBool value) { mbFontBold = value; }
  VBool FontUnderline() const { return mbFontUnderline; }
  void setFontUnderline(VBool value) { mbFontUnderline = value; }
  VBool FontItalic() const { return mbFontItalic; }
  void setFontItalic(VBool value) { mbFontItalic = value; }
  VBool FontStrikethru() const { return mbFontStrikethru; }
  void setFontStrikethru(VBool value) { mbFontStrikethru = value; }
  // Text colour; 0 means the surface's colour, filled in by the first text effect.
  OLE_COLOR ForeColor() const { return mlForeColor; }
  void setForeColor(OLE_COLOR value) { mlForeColor = value; }
  // 0 button shadow, anything else the 3D dark shadow; reads back 0 or 1.
  int16_t Shadow() const;
  void setShadow(int16_t value);
  int16_t Depth() const { return mnDepth; }
  void setDepth(int16_t value) { mnDepth = value; }
  int16_t Width() const { return mnWidth; }
  void setWidth(int16_t value) { mnWidth = value; }
  int16_t Alignment() const { return mnAlignment; }
  void setAlignment(int16_t value) { mnAlignment = value; }
  int16_t Offset() const { return mnOffset; }
  void setOffset(int16_t value) { mnOffset = value; }
  OLE_COLOR FillColor() const { return mlFillColor; }
  void setFillColor(OLE_COLOR value) { mlFillColor = value; }
  VBool ShowPercent() const { return mbShowPercent; }
  void setShowPercent(VBool value) { mbShowPercent = value; }
  VBool SolidMeter() const { return mbSolidMeter; }
  void setSolidMeter(VBool value) { mbSolidMeter = value; }
  // The form or picture box every following effect draws on, whatever control is passed; its
  // controls' bounds must be given in its coordinates. Null for none. Setting it to the surface the
  // last effect drew on clears it again.
  Object* Container() const { return moContainer; }
  void setContainer(Object* value);

  // The host's colour dialog, opening on ForeColor; a cancelled dialog leaves ForeColor as it was.
  void SelectForeColor();
  // The same for FillColor.
  void SelectFillColor();
  // The host's font dialog. Its colour, bold, italic, face, size, strikethru and underline are copied
  // into this object whether the user confirmed or cancelled.
  void SelectFont();

 private:
  void PrepareSurface(Object& candidate);
  void ReadBounds(Object& roControl);
  void ApplyFont();
  void RestoreSurface();
  void RestoreFont();
  DrawingSurface& surface() const;
  // Prints t in the look of Style at (x, y); baseColor is the colour of the painters that take one.
  void paintText(const std::string& t, OLE_COLOR baseColor, int32_t x, int32_t y);
  void printAt(const std::string& t, int32_t x, int32_t y, OLE_COLOR c);
  // A filled box from (x, y) to (x + dx, y + dy), both corners included.
  void box(int32_t x, int32_t y, int32_t dx, int32_t dy, OLE_COLOR c);

  std::string msFontName;              // FontName: face of the text effects, empty for the surface's
  OLE_COLOR mlForeColor = 0;           // ForeColor: text colour, 0 for the surface's
  int16_t mnFontSize = 0;              // FontSize in points, 0 for the surface's
  VBool mbFontBold = vbFalse;          // FontBold
  VBool mbFontUnderline = vbFalse;     // FontUnderline
  VBool mbFontItalic = vbFalse;        // FontItalic
  VBool mbFontStrikethru = vbFalse;    // FontStrikethru
  int16_t mnAlignment = 0;             // Alignment of a frame's caption: 0 left, 1 right, 2 centred
  int16_t mnOffset = 3;                // Offset of a drop shadow from its control, pixels
  int16_t mnDepth = 1;                 // Depth: one-pixel rings in a bevel
  int16_t mnWidth = 0;                 // Width between a border's inner and outer bevel, pixels
  int16_t mnStyle = 0;                 // Style: bevel colours and text look
  OLE_COLOR mlShadowColor = SystemColor::ButtonShadow;  // chosen by Shadow
  VBool mbShowPercent = vbTrue;        // ShowPercent
  VBool mbSolidMeter = vbTrue;         // SolidMeter
  OLE_COLOR mlFillColor = SystemColor::ButtonShadow;    // FillColor: a meter's bar
  OLE_COLOR mlEdgeColorA = SystemColor::ButtonShadow;   // first bevel colour, from Style
  OLE_COLOR mlEdgeColorB = SystemColor::Highlight3D;    // second bevel colour, from Style
  Object* moSurface = nullptr;         // the form or picture the current or last effect draws on
  Object* moContainer = nullptr;       // Container
  int32_t mlCtlTop = 0;                // bounds of the decorated control in surface pixels
  int32_t mlCtlLeft = 0;
  int32_t mlCtlWidth = 0;
  int32_t mlCtlHeight = 0;
  // The surface's settings before the effect. The font is kept whole, so a fractional size
  // (8.25 points) comes back unchanged.
  FontSpec m_savedFont;
  OLE_COLOR mlSavedForeColor = 0;
  int16_t mnSavedScaleMode = 0;
  int16_t mnSavedDrawWidth = 0;
  int16_t mnSavedDrawMode = 0;
  VBool mbSavedFontTransparent = vbFalse;
  int16_t mnLastPercent = 0;           // percent of the last meter this object drew
};

}  // namespace qv
