#pragma once
// The monitor's application icon at the theme's sizes, made from the 32 x 32 idle pixel art.
#include <QImage>
#include <QString>
#include <array>

#include "platform/Surface.h"

namespace qv {

// The sizes of the icon theme's fixed-size folders (<size>x<size>/apps).
inline constexpr std::array<int, 6> kAppIconSizes{16, 22, 32, 48, 64, 128};

// The art at size x size, each pixel sampled from the nearest art pixel with no smoothing: pixel
// (x, y) is art pixel (x * 32 / size, y * 32 / size), rounded down. Above 32 every art pixel becomes
// a solid block; at 16 every other pixel is kept; at 22 some rows and columns are dropped.
QImage scaledAppIcon(const Surface& art, int size);

// The art as SVG: one crisp-edged rectangle per run of same-coloured pixels in a row, in a
// "0 0 width height" view box, so any size renders it as blocks.
QString appIconSvg(const Surface& art);

}  // namespace qv
