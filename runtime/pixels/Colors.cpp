#include "runtime/pixels/Colors.h"

namespace qv {

namespace {
// The standard colour scheme of the classic desktop, by system colour index.
constexpr SystemPalette classicScheme() {
  SystemPalette p{};
  p[0] = rgb(0xC0, 0xC0, 0xC0);   // scroll bars
  p[1] = rgb(0x00, 0x80, 0x80);   // desktop
  p[2] = rgb(0x00, 0x00, 0x80);   // active title bar
  p[3] = rgb(0x80, 0x80, 0x80);   // inactive title bar
  p[4] = rgb(0xC0, 0xC0, 0xC0);   // menu bar
  p[5] = rgb(0xFF, 0xFF, 0xFF);   // window background
  p[6] = rgb(0x00, 0x00, 0x00);   // window frame
  p[7] = rgb(0x00, 0x00, 0x00);   // menu text
  p[8] = rgb(0x00, 0x00, 0x00);   // window text
  p[9] = rgb(0xFF, 0xFF, 0xFF);   // title bar text
  p[10] = rgb(0xC0, 0xC0, 0xC0);  // active border
  p[11] = rgb(0xC0, 0xC0, 0xC0);  // inactive border
  p[12] = rgb(0x80, 0x80, 0x80);  // application workspace
  p[13] = rgb(0x00, 0x00, 0x80);  // highlight
  p[14] = rgb(0xFF, 0xFF, 0xFF);  // highlight text
  p[15] = rgb(0xC0, 0xC0, 0xC0);  // button face
  p[16] = rgb(0x80, 0x80, 0x80);  // button shadow
  p[17] = rgb(0x80, 0x80, 0x80);  // gray text
  p[18] = rgb(0x00, 0x00, 0x00);  // button text
  p[19] = rgb(0xC0, 0xC0, 0xC0);  // inactive caption text
  p[20] = rgb(0xFF, 0xFF, 0xFF);  // 3D highlight
  p[21] = rgb(0x00, 0x00, 0x00);  // 3D dark shadow
  p[22] = rgb(0xC0, 0xC0, 0xC0);  // 3D light: the scheme's light grey, the face itself
  p[23] = rgb(0x00, 0x00, 0x00);  // info text
  p[24] = rgb(0xFF, 0xFF, 0xE1);  // info background
  return p;
}
constexpr SystemPalette classic = classicScheme();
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
