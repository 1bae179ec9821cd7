// The outlines: Border, Panel, FormBorder, Line3D and DropShadow, drawn with lines and filled boxes.
#include "C3D.h"

#include "runtime/forms/DrawingSurface.h"
#include "runtime/forms/Form.h"

namespace qv {

namespace {
// One ring as four lines from its top-left corner: the top to the right, the right side down, the
// bottom to the left, the left side up. topLeft colours the top and left, bottomRight the others.
// Each line paints its end points, so every corner takes the colour of the later line through it.
void ring(DrawingSurface& s, int32_t x, int32_t y, int32_t dx, int32_t dy, OLE_COLOR topLeft, OLE_COLOR bottomRight) {
  s.Line(LinePoint::at(x, y), LinePoint::by(dx, 0), topLeft);
  s.Line(LinePoint::here(), LinePoint::by(0, dy), bottomRight);
  s.Line(LinePoint::here(), LinePoint::by(-dx, 0), bottomRight);
  s.Line(LinePoint::here(), LinePoint::by(0, -dy), topLeft);
}
}  // namespace

void C3D::Border(Object& roControl) {
  Form& parent = roControl.Parent();
  PrepareSurface(parent);
  ReadBounds(roControl);
  DrawingSurface& s = surface();
  const int32_t L = mlCtlLeft, T = mlCtlTop, W = mlCtlWidth, H = mlCtlHeight;
  // Inner and outer ring of each pass in turn: where Width makes them overlap, the later one wins.
  for (int32_t i = 0; i < mnDepth; ++i) {
    const int32_t d = i + 1;
    ring(s, L - d, T - d, W + 2 * d, H + 2 * d, mlEdgeColorB, mlEdgeColorA);
    const int32_t e = mnWidth + i + 1;
    ring(s, L - e, T - e, W + 2 * e, H + 2 * e, mlEdgeColorA, mlEdgeColorB);
  }
  RestoreSurface();
}

void C3D::Panel(Object& roControl) {
  roControl.setVisible(false);
  Border(roControl);
}

void C3D::FormBorder(Object& roForm) {
  PrepareSurface(roForm);
  DrawingSurface& s = surface();
  const int32_t SL = CLng(s.ScaleLeft()), ST = CLng(s.ScaleTop());
  const int32_t SW = CLng(s.ScaleWidth()), SH = CLng(s.ScaleHeight());
  for (int32_t i = 0; i <= mnDepth; ++i) {
    if (i == 0) {
      ring(s, SL, ST, SW - 1, SH - 1, SystemColor::ButtonFace, SystemColor::ButtonFace);
      continue;
    }
    ring(s, SL + i, ST + i, SW - 1 - 2 * i, SH - 1 - 2 * i, mlEdgeColorB, mlEdgeColorA);
    const int32_t c = 2 * mnWidth + 1 + 2 * i;
    ring(s, SL + mnWidth + i, ST + mnWidth + i, SW - c, SH - c, mlEdgeColorA, mlEdgeColorB);
  }
  RestoreSurface();
}

void C3D::Line3D(Object& roControl) {
  Form& parent = roControl.Parent();
  PrepareSurface(parent);
  roControl.setBorderColor(mlEdgeColorA);
  // The end points are read after the switch to pixels.
  const double x1 = roControl.x1(), y1 = roControl.y1(), x2 = roControl.X2(), y2 = roControl.Y2();
  surface().Line(LinePoint::at(x1 + 1, y1 + 1), LinePoint::at(x2 + 1, y2 + 1), mlEdgeColorB);
  RestoreSurface();
}

void C3D::DropShadow(Object& roControl) {
  Form& parent = roControl.Parent();
  PrepareSurface(parent);
  ReadBounds(roControl);
  box(mlCtlLeft + mnOffset, mlCtlTop + mnOffset, mlCtlWidth, mlCtlHeight, mlShadowColor);
  RestoreSurface();
}

}  // namespace qv
