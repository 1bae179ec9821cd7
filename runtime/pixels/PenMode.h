#pragma once
// The pen's drawing modes, the values of a drawing surface's DrawMode property.
#include <cstdint>

namespace qv {

// The pen's drawing modes (DrawMode 1 to 16), each a bitwise rule over the pen bits P and the
// destination bits D.
enum class PenMode : int16_t {
  Black = 1, NotMergePen, MaskNotPen, NotCopyPen, MaskPenNot, Invert, XorPen, NotMaskPen,
  MaskPen, NotXorPen, Nop, MergeNotPen, CopyPen, MergePenNot, MergePen, White
};
// The default DrawMode.
inline constexpr int16_t kCopyPenMode = static_cast<int16_t>(PenMode::CopyPen);

}  // namespace qv
