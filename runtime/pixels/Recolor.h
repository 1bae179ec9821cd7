#pragma once
// The two-colour recolouring both glyph widgets use: a black-and-white mask (with grey for dim dots)
// becomes back where it is black, fore where it is white, and a dim fore for the greys.
#include "runtime/pixels/Colors.h"
#include "runtime/pixels/Surface.h"

namespace qv {

// Writes (fore AND mask) OR (back AND NOT mask), bit by bit, into the part of target the mask
// covers. One pass gives what the classic five block transfers over two scratch pictures give.
void recolorMask(const Surface& mask, Surface& target, OLE_COLOR fore, OLE_COLOR back);

}  // namespace qv
