#include "runtime/forms/DrawingSurface.h"

#include <algorithm>
#include <cmath>

#include "runtime/forms/App.h"
#include "runtime/forms/Desktop.h"
#include "runtime/forms/Numbers.h"
#include "runtime/pixels/Raster.h"
#include "runtime/forms/RuntimeError.h"

namespace qv {

DrawingSurface::DrawingSurface() : m_dc(*this) {}
DrawingSurface::~DrawingSurface() = default;

void DrawingSurface::setScaleMode(int16_t mode) {
  if (mode < vbUser || mode > vbCentimeters) raiseInvalidPropertyValue();
  m_scaleMode = mode;
  if (mode != vbUser) {
    m_scaleLeft = 0;
    m_scaleTop = 0;
  }
}

double DrawingSurface::innerWidthTwips() const { return m_image.width() * Screen::TwipsPerPixelX(); }
double DrawingSurface::innerHeightTwips() const { return m_image.height() * Screen::TwipsPerPixelY(); }

namespace {
double twipsPerUnit(int16_t mode, bool vertical) {
  switch (mode) {
    case vbTwips: return 1.0;
    case vbPoints: return 20.0;
    case vbPixels: return vertical ? Screen::TwipsPerPixelY() : Screen::TwipsPerPixelX();
    case vbCharacters: return vertical ? 240.0 : 120.0;
    case vbInches: return 1440.0;
    case vbMillimeters: return 1440.0 / 25.4;
    case vbCentimeters: return 1440.0 / 2.54;
    default: return 1.0;
  }
}
}  // namespace

double DrawingSurface::twipsPerUnitX() const {
  if (m_scaleMode == vbUser) return m_userScaleWidth == 0 ? 1.0 : innerWidthTwips() / m_userScaleWidth;
  return twipsPerUnit(m_scaleMode, false);
}

double DrawingSurface::twipsPerUnitY() const {
  if (m_scaleMode == vbUser) return m_userScaleHeight == 0 ? 1.0 : innerHeightTwips() / m_userScaleHeight;
  return twipsPerUnit(m_scaleMode, true);
}

double DrawingSurface::ScaleWidth() const {
  if (m_scaleMode == vbUser) return m_userScaleWidth;
  if (m_scaleMode == vbPixels) return m_image.width();
  return innerWidthTwips() / twipsPerUnitX();
}

double DrawingSurface::ScaleHeight() const {
  if (m_scaleMode == vbUser) return m_userScaleHeight;
  if (m_scaleMode == vbPixels) return m_image.height();
  return innerHeightTwips() / twipsPerUnitY();
}

int DrawingSurface::toPixelX(double x) const {
  if (m_scaleMode == vbPixels) return static_cast<int>(roundHalfEven(x));
  return static_cast<int>(roundHalfEven((x - m_scaleLeft) * twipsPerUnitX() / Screen::TwipsPerPixelX()));
}

int DrawingSurface::toPixelY(double y) const {
  if (m_scaleMode == vbPixels) return static_cast<int>(roundHalfEven(y));
  return static_cast<int>(roundHalfEven((y - m_scaleTop) * twipsPerUnitY() / Screen::TwipsPerPixelY()));
}

double DrawingSurface::fromPixelX(double px) const {
  if (m_scaleMode == vbPixels) return px;
  return px * Screen::TwipsPerPixelX() / twipsPerUnitX() + m_scaleLeft;
}

double DrawingSurface::fromPixelY(double py) const {
  if (m_scaleMode == vbPixels) return py;
  return py * Screen::TwipsPerPixelY() / twipsPerUnitY() + m_scaleTop;
}

void DrawingSurface::setAutoRedraw(bool value) { m_autoRedraw = value; }

void DrawingSurface::setForeColor(OLE_COLOR value) { m_foreColor = value; }

void DrawingSurface::setBackColor(OLE_COLOR value) {
  m_backColor = value;
  clearImage();
  surfaceChanged();
}

void DrawingSurface::setDrawWidth(int16_t value) {
  if (value < 1) raiseInvalidPropertyValue();
  m_drawWidth = value;
}

void DrawingSurface::setPicture(PicturePtr picture) {
  m_picture = std::move(picture);
  clearImage();
  surfaceChanged();
}

void DrawingSurface::clearImage() {
  m_image.fill(resolveColor(m_backColor));
  if (m_picture) bitBlt(m_image, 0, 0, m_picture->width(), m_picture->height(), m_picture->image(), 0, 0, RasterOp::SrcCopy);
}

void DrawingSurface::resizeImage(int widthPx, int heightPx) {
  m_image.resize(std::max(widthPx, 0), std::max(heightPx, 0), resolveColor(m_backColor));
}

void DrawingSurface::Cls() {
  clearImage();
  m_currentX = m_scaleMode == vbUser ? m_scaleLeft : 0;
  m_currentY = m_scaleMode == vbUser ? m_scaleTop : 0;
  surfaceChanged();
}

void DrawingSurface::windowHidden() {
  if (!m_autoRedraw) clearImage();
}

uint32_t DrawingSurface::penColor(std::optional<OLE_COLOR> color) const {
  return resolveColor(color.value_or(m_foreColor));
}

namespace {
// A square pen of DrawWidth pixels centred on the point, as wide pens paint.
void plotWide(Surface& s, int x, int y, int width, uint32_t color, int16_t mode) {
  if (width <= 1) {
    plotPixel(s, x, y, color, mode);
    return;
  }
  const int lo = -(width - 1) / 2, hi = width / 2;
  for (int dy = lo; dy <= hi; ++dy)
    for (int dx = lo; dx <= hi; ++dx) plotPixel(s, x + dx, y + dy, color, mode);
}
}  // namespace

void DrawingSurface::Line(LinePoint from, LinePoint to, std::optional<OLE_COLOR> color, LineShape shape) {
  double x1 = from.x, y1 = from.y;
  if (from.current) {
    x1 = m_currentX;
    y1 = m_currentY;
  } else if (from.step) {
    x1 = m_currentX + from.x;
    y1 = m_currentY + from.y;
  }
  double x2 = to.x, y2 = to.y;
  if (to.step) {
    x2 = x1 + to.x;
    y2 = y1 + to.y;
  }
  const int px1 = toPixelX(x1), py1 = toPixelY(y1), px2 = toPixelX(x2), py2 = toPixelY(y2);
  const uint32_t c = penColor(color);
  const int w = m_drawWidth;
  // A wide pen reaches w / 2 pixels past the centre line; a filled box has no pen.
  const DirtyRect area = DirtyRect::spanning(px1, py1, px2, py2).grown(shape == LineShape::FilledBox ? 0 : w / 2);
  switch (shape) {
    case LineShape::Line:
      walkLine(px1, py1, px2, py2, [&](int x, int y) { plotWide(m_image, x, y, w, c, m_drawMode); });
      plotWide(m_image, px2, py2, w, c, m_drawMode);
      break;
    case LineShape::Box: {
      const int l = std::min(px1, px2), r = std::max(px1, px2), t = std::min(py1, py2), b = std::max(py1, py2);
      for (int x = l; x <= r; ++x) {
        plotWide(m_image, x, t, w, c, m_drawMode);
        if (b != t) plotWide(m_image, x, b, w, c, m_drawMode);
      }
      for (int y = t + 1; y < b; ++y) {
        plotWide(m_image, l, y, w, c, m_drawMode);
        if (r != l) plotWide(m_image, r, y, w, c, m_drawMode);
      }
      break;
    }
    case LineShape::FilledBox: {
      const int l = std::min(px1, px2), r = std::max(px1, px2), t = std::min(py1, py2), b = std::max(py1, py2);
      if (m_drawMode == kCopyPenMode) {
        m_image.fillRect(l, t, r - l + 1, b - t + 1, c);
      } else {
        for (int y = t; y <= b; ++y)
          for (int x = l; x <= r; ++x) plotPixel(m_image, x, y, c, m_drawMode);
      }
      break;
    }
  }
  m_currentX = x2;
  m_currentY = y2;
  pixelsChanged(area);
}

void DrawingSurface::PSet(double x, double y, std::optional<OLE_COLOR> color) {
  const int px = toPixelX(x), py = toPixelY(y);
  plotWide(m_image, px, py, m_drawWidth, penColor(color), m_drawMode);
  m_currentX = x;
  m_currentY = y;
  pixelsChanged(DirtyRect::spanning(px, py, px, py).grown(m_drawWidth / 2));
}

void DrawingSurface::Print(const std::string& text) {
  const double dpi = desktop().screen().dpiY;
  const int px = toPixelX(m_currentX), py = toPixelY(m_currentY);
  drawText(m_image, m_font, dpi, px, py, text, resolveColor(m_foreColor), !m_fontTransparent,
           resolveColor(m_backColor));
  // The text's box, with a line's height to spare on every side for overhanging glyphs.
  const int lineHeight = textHeightPx(m_font, dpi);
  const DirtyRect area = DirtyRect{px, py, textWidthPx(m_font, text, dpi), lineHeight}.grown(lineHeight);
  m_currentY += TextHeight(text);
  m_currentX = m_scaleMode == vbUser ? m_scaleLeft : 0;
  pixelsChanged(area);
}

double DrawingSurface::TextWidth(const std::string& text) const {
  const int px = textWidthPx(m_font, text, desktop().screen().dpiY);
  return px * Screen::TwipsPerPixelX() / twipsPerUnitX();
}

double DrawingSurface::TextHeight(const std::string&) const {
  const int px = textHeightPx(m_font, desktop().screen().dpiY);
  return px * Screen::TwipsPerPixelY() / twipsPerUnitY();
}

void DrawingSurface::Refresh() { surfaceChanged(); }

DrawingSurface* asDrawingSurface(Object* object) { return dynamic_cast<DrawingSurface*>(object); }

Surface& DeviceContext::target() const { return m_owner.image(); }
uint32_t DeviceContext::penColor() const { return resolveColor(m_owner.ForeColor()); }
int16_t DeviceContext::drawMode() const { return m_owner.DrawMode(); }
void DeviceContext::changed() const { m_owner.pixelsChanged(); }
void DeviceContext::changed(const DirtyRect& area) const { m_owner.pixelsChanged(area); }
void DeviceContext::moved(const DirtyRect& source, int dx, int dy) const { m_owner.pixelsMoved(source, dx, dy); }

void DrawingSurface::pixelsChanged(const DirtyRect& area) {
  const DirtyRect inside = area.clipped(m_image.width(), m_image.height());
  if (!inside.empty()) surfaceAreaChanged(inside);
}

void DrawingSurface::pixelsMoved(const DirtyRect& source, int dx, int dy) {
  const DirtyRect target = source.translated(dx, dy);
  // Only a move that stays whole inside the image is one: the rest is a change of what was written.
  const bool inside = !source.empty() && source.clipped(m_image.width(), m_image.height()) == source &&
                      target.clipped(m_image.width(), m_image.height()) == target;
  if (inside && (dx != 0 || dy != 0))
    surfaceAreaMoved(source, dx, dy);
  else
    pixelsChanged(target);
}

}  // namespace qv
