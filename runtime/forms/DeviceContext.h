#pragma once
// A device context: what the raster calls draw on. It belongs to a drawing surface, draws on that
// surface's image with a pen of the surface's ForeColor, and keeps the current point of MoveToEx.
#include <cstdint>
#include "runtime/pixels/Export.h"

namespace qv {

class DrawingSurface;
struct DirtyRect;
class Surface;

class QV_EXPORT DeviceContext {
 public:
  explicit DeviceContext(DrawingSurface& owner) : m_owner(owner) {}
  DrawingSurface& owner() const { return m_owner; }
  Surface& target() const;
  // The pen: the owner's ForeColor as RGB, and its DrawMode.
  uint32_t penColor() const;
  int16_t drawMode() const;
  void changed() const;
  // Only the pixels of area changed.
  void changed(const DirtyRect& area) const;
  // The pixels of source were copied dx, dy pixels away, onto the surface itself.
  void moved(const DirtyRect& source, int dx, int dy) const;

  int32_t currentX = 0;
  int32_t currentY = 0;

 private:
  DrawingSurface& m_owner;
};

using HDC = DeviceContext*;

}  // namespace qv
