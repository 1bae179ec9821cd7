#pragma once
// The monitor's two 32 x 32, 16-colour images: the idle one (also the window's and the tray's icon)
// and the busy one that ScanView shows during a memory refresh.
#include <cstdint>

#include "platform/Colors.h"
#include "platform/Surface.h"

namespace qv {

inline constexpr int kIconSize = 32;

Surface idleImage();
Surface busyImage();
// The colour of one palette letter of the pixel art (0x00BBGGRR).
uint32_t iconPaletteColor(char letter);

}  // namespace qv
