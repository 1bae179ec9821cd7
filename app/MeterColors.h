#pragma once
// The colour of a percent meter by its load: red from 90, yellow above 70, green up to 70.
#include <cstdint>

#include "runtime/pixels/Colors.h"

namespace qv {

inline constexpr OLE_COLOR meterRed = 0x0000FF;
inline constexpr OLE_COLOR meterYellow = 0x00FFFF;
inline constexpr OLE_COLOR meterGreen = 0x00FF00;

OLE_COLOR meterFillColor(int64_t load);

}  // namespace qv
