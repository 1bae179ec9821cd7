#pragma once
// Colours are 0x00BBGGRR; a value with the top bit set names a system colour, resolved through the
// desktop palette (button face, shadow, 3D highlight and dark shadow, window, window text, ...).
#include <array>
#include <cstdint>
#include "platform/Export.h"

namespace qv {

using OLE_COLOR = uint32_t;

namespace SystemColor {
inline constexpr OLE_COLOR WindowBackground = 0x80000005;
inline constexpr OLE_COLOR WindowText = 0x80000008;
inline constexpr OLE_COLOR ButtonFace = 0x8000000F;
inline constexpr OLE_COLOR ButtonShadow = 0x80000010;
inline constexpr OLE_COLOR ButtonText = 0x80000012;
inline constexpr OLE_COLOR Highlight3D = 0x80000014;
inline constexpr OLE_COLOR DarkShadow3D = 0x80000015;
inline constexpr OLE_COLOR Light3D = 0x80000016;
}  // namespace SystemColor

inline constexpr bool isSystemColor(OLE_COLOR c) { return (c & 0x80000000u) != 0; }

// The RGB value (0x00BBGGRR) of a colour; system colours through the current palette, indexes
// beyond the palette as black.
QV_EXPORT uint32_t resolveColor(OLE_COLOR color);

// The system palette, indexed by the low byte of a system colour. It starts with the classic
// desktop colours; the Qt host fills it from the application palette.
inline constexpr int systemColorCount = 31;
QV_EXPORT std::array<uint32_t, systemColorCount>& systemPalette();
QV_EXPORT void resetSystemPalette();

inline constexpr uint32_t rgb(int r, int g, int b) {
  return static_cast<uint32_t>(r & 0xFF) | static_cast<uint32_t>(g & 0xFF) << 8 |
         static_cast<uint32_t>(b & 0xFF) << 16;
}

}  // namespace qv
