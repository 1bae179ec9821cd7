#pragma once
// The drawing members shared by forms and picture boxes: scale, colours, font, the current point,
// Cls, Line, Print, TextWidth/TextHeight and the device context for the raster calls.
//
// A surface holds one RGB32 image of its inner size in pixels. With AutoRedraw true the image is
// persistent; with it false the image is what the window shows and is lost (cleared to BackColor)
// whenever the window is hidden.
#include <cstdint>
#include <optional>
#include <string>

#include "runtime/forms/DeviceContext.h"
#include "runtime/pixels/DirtyRect.h"
#include "runtime/forms/Font.h"
#include "runtime/forms/FontProperties.h"
#include "runtime/forms/Object.h"
#include "runtime/pixels/PenMode.h"
#include "runtime/pixels/Picture.h"
#include "runtime/pixels/Surface.h"
#include "runtime/pixels/Export.h"

namespace qv {

// ScaleMode values.
inline constexpr int16_t vbUser = 0;
inline constexpr int16_t vbTwips = 1;
inline constexpr int16_t vbPoints = 2;
inline constexpr int16_t vbPixels = 3;
inline constexpr int16_t vbCharacters = 4;
inline constexpr int16_t vbInches = 5;
inline constexpr int16_t vbMillimeters = 6;
inline constexpr int16_t vbCentimeters = 7;

// A point of the Line member: absolute, relative (Step) or the current point.
struct QV_EXPORT LinePoint {
  double x = 0;
  double y = 0;
  bool step = false;
  bool current = false;
  static LinePoint at(double x, double y) { return {x, y, false, false}; }
  static LinePoint by(double dx, double dy) { return {dx, dy, true, false}; }
  static LinePoint here() { return {0, 0, false, true}; }
};

enum class LineShape { Line, Box, FilledBox };

class QV_EXPORT DrawingSurface : public FontProperties<FontSpec> {
 public:
  DrawingSurface();
  ~DrawingSurface() override;

  // Scale.
  int16_t ScaleMode() const { return m_scaleMode; }
  void setScaleMode(int16_t mode);
  double ScaleLeft() const { return m_scaleLeft; }
  double ScaleTop() const { return m_scaleTop; }
  double ScaleWidth() const;
  double ScaleHeight() const;

  // Persistence and colours.
  bool AutoRedraw() const { return m_autoRedraw; }
  void setAutoRedraw(bool value);
  OLE_COLOR ForeColor() const override { return m_foreColor; }
  void setForeColor(OLE_COLOR value) override;
  OLE_COLOR BackColor() const override { return m_backColor; }
  // Clears the image to the new colour.
  void setBackColor(OLE_COLOR value) override;
  int16_t DrawMode() const { return m_drawMode; }
  void setDrawMode(int16_t value) { m_drawMode = value; }
  int16_t DrawWidth() const { return m_drawWidth; }
  void setDrawWidth(int16_t value);
  bool FontTransparent() const { return m_fontTransparent; }
  void setFontTransparent(bool value) { m_fontTransparent = value; }

  // Font: the font properties are FontProperties' own; this puts back a whole font at once.
  void setFont(const FontSpec& font) { m_font = font; }

  // The current point, in scale units.
  double CurrentX() const { return m_currentX; }
  void setCurrentX(double value) { m_currentX = value; }
  double CurrentY() const { return m_currentY; }
  void setCurrentY(double value) { m_currentY = value; }

  // The background picture, drawn at the top-left corner under everything else.
  const PicturePtr& Picture() const { return m_picture; }
  virtual void setPicture(PicturePtr picture);

  // Drawing. Line paints both end points; a box covers both corners.
  void Cls();
  void Line(LinePoint from, LinePoint to, std::optional<OLE_COLOR> color = std::nullopt,
            LineShape shape = LineShape::Line);
  void Line(double x1, double y1, double x2, double y2, std::optional<OLE_COLOR> color = std::nullopt,
            LineShape shape = LineShape::Line) {
    Line(LinePoint::at(x1, y1), LinePoint::at(x2, y2), color, shape);
  }
  void PSet(double x, double y, std::optional<OLE_COLOR> color = std::nullopt);
  // Writes one line of text at the current point, then moves to the start of the next line.
  void Print(const std::string& text);
  double TextWidth(const std::string& text) const;
  double TextHeight(const std::string& text) const;
  // Shows what was drawn.
  void Refresh() override;

  // The device context of the raster calls (BitBlt, StretchBlt, MoveToEx, LineTo).
  DeviceContext* hDC() { return &m_dc; }

  // The pixels. image() is what drawing changes and what the window shows.
  Surface& image() { return m_image; }
  const Surface& image() const { return m_image; }
  int pixelWidth() const { return m_image.width(); }
  int pixelHeight() const { return m_image.height(); }

  // Conversions between scale units and pixels of this surface.
  double twipsPerUnitX() const;
  double twipsPerUnitY() const;
  int toPixelX(double x) const;
  int toPixelY(double y) const;
  double fromPixelX(double px) const;
  double fromPixelY(double py) const;

  // The window was hidden: an image that does not persist loses what it showed.
  void windowHidden();
  // Something changed the pixels; the view repaints. With an area, only the pixels inside it changed.
  void pixelsChanged() { surfaceChanged(); }
  void pixelsChanged(const DirtyRect& area);
  // The pixels of source were copied dx, dy pixels away on this surface (a scroll); the view may move
  // what it shows instead of painting it again.
  void pixelsMoved(const DirtyRect& source, int dx, int dy);

 protected:
  // The owner's inner size in pixels changed: the image follows, keeping what fits.
  void resizeImage(int widthPx, int heightPx);
  // Notifies whoever shows this surface.
  virtual void surfaceChanged() = 0;
  // Notifies whoever shows this surface that only the pixels of area (inside the image) changed.
  virtual void surfaceAreaChanged(const DirtyRect& area) {
    (void)area;
    surfaceChanged();
  }
  // Notifies whoever shows this surface that the pixels of source (inside the image) were copied
  // dx, dy pixels away, inside the image too.
  virtual void surfaceAreaMoved(const DirtyRect& source, int dx, int dy) {
    surfaceAreaChanged(source.translated(dx, dy));
  }
  // The inner size in twips, for a user scale.
  double innerWidthTwips() const;
  double innerHeightTwips() const;

 private:
  void clearImage();
  uint32_t penColor(std::optional<OLE_COLOR> color) const;

  Surface m_image;
  DeviceContext m_dc;
  PicturePtr m_picture;
  int16_t m_scaleMode = vbTwips;
  double m_scaleLeft = 0;
  double m_scaleTop = 0;
  double m_userScaleWidth = 0;
  double m_userScaleHeight = 0;
  bool m_autoRedraw = false;
  OLE_COLOR m_foreColor = SystemColor::ButtonText;
  OLE_COLOR m_backColor = SystemColor::ButtonFace;
  int16_t m_drawMode = kCopyPenMode;
  int16_t m_drawWidth = 1;
  bool m_fontTransparent = true;
  double m_currentX = 0;
  double m_currentY = 0;
};

// The drawing surface of a form or picture box; null for anything else.
QV_EXPORT DrawingSurface* asDrawingSurface(Object* object);

}  // namespace qv
