#include "runtime/pixels/Colors.h"

namespace qv {

namespace {
// The seven colours of the classic desktop's standard scheme.
constexpr uint32_t black = rgb(0x00, 0x00, 0x00), white = rgb(0xFF, 0xFF, 0xFF), silver = rgb(0xC0, 0xC0, 0xC0),
                   gray = rgb(0x80, 0x80, 0x80), navy = rgb(0x00, 0x00, 0x80), teal = rgb(0x00, 0x80, 0x80),
                   cream = rgb(0xFF, 0xFF, 0xE1);

// The standard scheme, by system colour index.
constexpr SystemPalette classic = std::to_array<uint32_t>({
    silver,  // scroll bars
    teal,    // desktop
    navy,    // active title bar
    gray,    // inactive title bar
    silver,  // menu bar
    white,   // window background
    black,   // window frame
    black,   // menu text
    black,   // window text
    white,   // title bar text
    silver,  // active border
    silver,  // inactive border
    gray,    // application workspace
    navy,    // highlight
    white,   // highlight text
    silver,  // button face
    gray,    // button shadow
    gray,    // gray text
    black,   // button text
    silver,  // inactive caption text
    white,   // 3D highlight
    black,   // 3D dark shadow
    silver,  // 3D light: the scheme's light grey, the face itself
    black,   // info text
    cream,   // info background
});
}  // namespace

SystemPalette& systemPalette() {
  static SystemPalette palette = classic;
  return palette;
}

const SystemPalette& classicSystemPalette() { return classic; }

void resetSystemPalette() { systemPalette() = classic; }

uint32_t resolveColor(OLE_COLOR color) {
  if (!isSystemColor(color)) return color & 0x00FFFFFFu;
  const uint32_t index = color & 0xFFu;
  if ((color & 0x7FFFFF00u) != 0 || index >= systemColorCount) return 0;
  return systemPalette()[index];
}

}  // namespace qv
