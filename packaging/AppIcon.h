#pragma once
// The monitor's application icon at the theme's sizes, made from the window's own idle icon.
#include <QImage>
#include <QString>
#include <array>

#include "runtime/pixels/Surface.h"

namespace qv {

// The sizes of the icon theme's fixed-size folders (<size>x<size>/apps).
inline constexpr std::array<int, 7> kAppIconSizes{16, 22, 24, 32, 48, 64, 128};

// The icon at size x size, from the window's own icon: the art drawn for that size where there is
// one (16, 22, 24 and 32), else the 32 x 32 art sampled from the nearest pixel with no smoothing:
// pixel (x, y) is art pixel (x * 32 / size, y * 32 / size), rounded down, so 64 and 128 are solid
// blocks.
QImage appIcon(int size);

// The art as SVG: one crisp-edged rectangle per run of same-coloured pixels in a row, in a
// "0 0 width height" view box, so any size renders it as blocks.
QString appIconSvg(const Surface& art);

}  // namespace qv
