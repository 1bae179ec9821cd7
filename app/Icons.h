#pragma once
// The monitor's two 32 x 32, 16-colour images: the idle one (also the window's and the tray's icon,
// with art of its own for the small icon sizes) and the busy one that ScanView shows during a memory
// refresh.
#include <array>
#include <cstdint>

#include "runtime/pixels/Colors.h"
#include "runtime/pixels/Picture.h"
#include "runtime/pixels/Surface.h"

namespace qv {

inline constexpr int kIconSize = 32;

Surface idleImage();
Surface busyImage();
// The idle image as the window's and the tray's icon at the notification area's small sizes: 16, 22
// and 24 pixels are drawn on their own grid in the same palette and design (a ring, the disc, eight
// squares round the centre, the corner ornaments), since a 32-pixel picture scaled to them blurs or
// drops rows. For 32, and any other size, the idle image.
inline constexpr std::array<int, 3> kSmallIconSizes{16, 22, 24};
Surface idleIcon(int size);
// The idle image as one picture, made once: the window's and the tray's icon and the idle image of
// ScanView, holding the small sizes' art too.
const PicturePtr& idlePicture();
// The colour of one palette letter of the pixel art (0x00BBGGRR).
uint32_t iconPaletteColor(char letter);

}  // namespace qv
