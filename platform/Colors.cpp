#include "Colors.h"

namespace qv {

namespace {
constexpr std::array<uint32_t, systemColorCount> classicPalette() {
  std::array<uint32_t, systemColorCount> p{};
  p[0] = rgb(192, 192, 192);   // scroll bar
  p[1] = rgb(0, 128, 128);     // desktop
  p[2] = rgb(0, 0, 128);       // active caption
  p[3] = rgb(128, 128, 128);   // inactive caption
  p[4] = rgb(192, 192, 192);   // menu
  p[5] = rgb(255, 255, 255);   // window background
  p[6] = rgb(0, 0, 0);         // window frame
  p[7] = rgb(0, 0, 0);         // menu text
  p[8] = rgb(0, 0, 0);         // window text
  p[9] = rgb(255, 255, 255);   // caption text
  p[10] = rgb(192, 192, 192);  // active border
  p[11] = rgb(192, 192, 192);  // inactive border
  p[12] = rgb(128, 128, 128);  // application workspace
  p[13] = rgb(0, 0, 128);      // highlight
  p[14] = rgb(255, 255, 255);  // highlight text
  p[15] = rgb(192, 192, 192);  // button face
  p[16] = rgb(128, 128, 128);  // button shadow
  p[17] = rgb(128, 128, 128);  // grey text
  p[18] = rgb(0, 0, 0);        // button text
  p[19] = rgb(192, 192, 192);  // inactive caption text
  p[20] = rgb(255, 255, 255);  // 3D highlight
  p[21] = rgb(0, 0, 0);        // 3D dark shadow
  p[22] = rgb(223, 223, 223);  // 3D light
  p[23] = rgb(0, 0, 0);        // tooltip text
  p[24] = rgb(255, 255, 225);  // tooltip background
  return p;
}
}  // namespace

std::array<uint32_t, systemColorCount>& systemPalette() {
  static std::array<uint32_t, systemColorCount> palette = classicPalette();
  return palette;
}

void resetSystemPalette() { systemPalette() = classicPalette(); }

uint32_t resolveColor(OLE_COLOR color) {
  if (!isSystemColor(color)) return color & 0x00FFFFFFu;
  const uint32_t index = color & 0xFFu;
  if ((color & 0x7FFFFF00u) != 0 || index >= systemColorCount) return 0;
  return systemPalette()[index];
}

}  // namespace qv
