// The C3D object model: defaults, the properties with special setters, and the steps every effect
// shares (preparing and restoring the surface, reading the control's bounds, applying the font).
#include "C3D.h"

#include "runtime/forms/DrawingSurface.h"
#include "runtime/forms/RuntimeError.h"

namespace qv {

C3D::C3D() = default;
C3D::~C3D() = default;

void C3D::setStyle(int16_t value) {
  mnStyle = value;
  if (value == 1) {
    mlEdgeColorA = SystemColor::Highlight3D;
    mlEdgeColorB = SystemColor::ButtonShadow;
  } else {
    mlEdgeColorA = SystemColor::ButtonShadow;
    mlEdgeColorB = SystemColor::Highlight3D;
  }
}

void C3D::setFontSize(int16_t value) {
  if (value > 0) mnFontSize = value;
}

int16_t C3D::Shadow() const { return mlShadowColor == SystemColor::ButtonShadow ? 0 : 1; }

void C3D::setShadow(int16_t value) {
  mlShadowColor = value == 0 ? SystemColor::ButtonShadow : SystemColor::DarkShadow3D;
}

void C3D::setContainer(Object* value) {
  moContainer = value;
  // The surface of the last effect draws for itself: naming it as container means none.
  if (moContainer == moSurface) moContainer = nullptr;
}

DrawingSurface& C3D::surface() const {
  // Only forms and picture boxes have a scale, pens and a font to draw with; anything else lacks
  // the members the effects set.
  DrawingSurface* s = asDrawingSurface(moSurface);
  if (s == nullptr) raiseError(errNoSuchMember);
  return *s;
}

void C3D::PrepareSurface(Object& candidate) {
  moSurface = moContainer != nullptr ? moContainer : &candidate;
  DrawingSurface& s = surface();
  mnSavedScaleMode = s.ScaleMode();
  mnSavedDrawMode = s.DrawMode();
  mnSavedDrawWidth = s.DrawWidth();
  mlSavedForeColor = s.ForeColor();
  mbSavedFontTransparent = toVBool(s.FontTransparent());
  s.setScaleMode(vbPixels);
  s.setDrawMode(13);
  s.setDrawWidth(1);
  s.setAutoRedraw(true);
  s.setFontTransparent(true);
}

void C3D::ReadBounds(Object& roControl) {
  mlCtlTop = CLng(roControl.Top());
  mlCtlLeft = CLng(roControl.Left());
  mlCtlWidth = CLng(roControl.Width());
  mlCtlHeight = CLng(roControl.Height());
}

void C3D::RestoreSurface() {
  DrawingSurface& s = surface();
  s.setScaleMode(mnSavedScaleMode);
  s.setDrawMode(mnSavedDrawMode);
  s.setDrawWidth(mnSavedDrawWidth);
  s.setForeColor(mlSavedForeColor);
  s.setFontTransparent(isTrue(mbSavedFontTransparent));
}

void C3D::ApplyFont() {
  DrawingSurface& s = surface();
  // What the caller left open is taken from the surface and kept for later effects.
  if (msFontName.empty()) msFontName = s.FontName();
  if (mnFontSize == 0) mnFontSize = CInt(s.FontSize());
  if (mlForeColor == 0) mlForeColor = s.ForeColor();

  m_savedFont = s.font();
  mlSavedForeColor = s.ForeColor();

  s.setFontName(msFontName);
  s.setFontSize(mnFontSize);
  s.setFontBold(isTrue(mbFontBold));
  s.setFontUnderline(isTrue(mbFontUnderline));
  s.setFontItalic(isTrue(mbFontItalic));
  s.setFontStrikethru(isTrue(mbFontStrikethru));
  s.setForeColor(mlForeColor);
}

void C3D::RestoreFont() {
  DrawingSurface& s = surface();
  s.setFont(m_savedFont);
  s.setForeColor(mlSavedForeColor);
}

void C3D::box(int32_t x, int32_t y, int32_t dx, int32_t dy, OLE_COLOR c) {
  surface().Line(LinePoint::at(x, y), LinePoint::by(dx, dy), c, LineShape::FilledBox);
}

void C3D::printAt(const std::string& t, int32_t x, int32_t y, OLE_COLOR c) {
  DrawingSurface& s = surface();
  s.setCurrentX(x);
  s.setCurrentY(y);
  s.setForeColor(c);
  s.Print(t);
}

}  // namespace qv
