#pragma once
// Colours are 0x00BBGGRR; a value with the top bit set names a system colour, resolved through the
// current look (Look.h): the classic standard scheme, or the desktop's palette.
#include <array>
#include <cstdint>

#include "runtime/pixels/Export.h"

namespace qv {

using OLE_COLOR = uint32_t;

namespace SystemColor {
inline constexpr OLE_COLOR ScrollBars = 0x80000000;
inline constexpr OLE_COLOR Desktop = 0x80000001;
inline constexpr OLE_COLOR ActiveTitleBar = 0x80000002;
inline constexpr OLE_COLOR InactiveTitleBar = 0x80000003;
inline constexpr OLE_COLOR MenuBar = 0x80000004;
inline constexpr OLE_COLOR WindowBackground = 0x80000005;
inline constexpr OLE_COLOR WindowFrame = 0x80000006;
inline constexpr OLE_COLOR MenuText = 0x80000007;
inline constexpr OLE_COLOR WindowText = 0x80000008;
inline constexpr OLE_COLOR TitleBarText = 0x80000009;
inline constexpr OLE_COLOR ActiveBorder = 0x8000000A;
inline constexpr OLE_COLOR InactiveBorder = 0x8000000B;
inline constexpr OLE_COLOR ApplicationWorkspace = 0x8000000C;
inline constexpr OLE_COLOR Highlight = 0x8000000D;
inline constexpr OLE_COLOR HighlightText = 0x8000000E;
inline constexpr OLE_COLOR ButtonFace = 0x8000000F;
inline constexpr OLE_COLOR ButtonShadow = 0x80000010;
inline constexpr OLE_COLOR GrayText = 0x80000011;
inline constexpr OLE_COLOR ButtonText = 0x80000012;
inline constexpr OLE_COLOR InactiveCaptionText = 0x80000013;
inline constexpr OLE_COLOR Highlight3D = 0x80000014;
inline constexpr OLE_COLOR DarkShadow3D = 0x80000015;
inline constexpr OLE_COLOR Light3D = 0x80000016;
inline constexpr OLE_COLOR InfoText = 0x80000017;
inline constexpr OLE_COLOR InfoBackground = 0x80000018;
}  // namespace SystemColor

inline constexpr bool isSystemColor(OLE_COLOR c) { return (c & 0x80000000u) != 0; }

// The RGB value (0x00BBGGRR) of a colour; system colours through the current palette, indexes
// beyond the palette as black.
QV_EXPORT uint32_t resolveColor(OLE_COLOR color);

// The system palette, indexed by the low byte of a system colour (scroll bars 0 to info background
// 24). It starts with the classic scheme; setLook (Look.h) fills it for the look chosen.
inline constexpr int systemColorCount = 25;
using SystemPalette = std::array<uint32_t, systemColorCount>;
QV_EXPORT SystemPalette& systemPalette();
// The standard scheme of the classic look, every index.
QV_EXPORT const SystemPalette& classicSystemPalette();
// Back to the classic scheme, whatever the look (tests start from it).
QV_EXPORT void resetSystemPalette();

inline constexpr uint32_t rgb(int r, int g, int b) {
  return static_cast<uint32_t>(r & 0xFF) | static_cast<uint32_t>(g & 0xFF) << 8 |
         static_cast<uint32_t>(b & 0xFF) << 16;
}

}  // namespace qv
