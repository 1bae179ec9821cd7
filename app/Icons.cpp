#include "Icons.h"

#include <array>
#include <cassert>
#include <string_view>

namespace qv {

namespace {

// The 16 colours of the classic icon palette, 0x00BBGGRR, each named by one letter.
struct PaletteEntry {
  char letter;
  uint32_t color;
};
// Case tells the shades apart: 'g' is the dark green and 'G' the bright one. With red in the
// lowest byte, 'R' is 0x000000FF and 'B' is 0x00FF0000. A letter must appear once only, because
// the search stops at the first match.
constexpr std::array<PaletteEntry, 16> kPalette{{
    {'k', rgb(0, 0, 0)},       {'r', rgb(128, 0, 0)},     {'g', rgb(0, 128, 0)},   {'y', rgb(128, 128, 0)},
    {'b', rgb(0, 0, 128)},     {'m', rgb(128, 0, 128)},   {'c', rgb(0, 128, 128)}, {'s', rgb(192, 192, 192)},
    {'d', rgb(128, 128, 128)}, {'R', rgb(255, 0, 0)},     {'G', rgb(0, 255, 0)},   {'Y', rgb(255, 255, 0)},
    {'B', rgb(0, 0, 255)},     {'M', rgb(255, 0, 255)},   {'C', rgb(0, 255, 255)}, {'W', rgb(255, 255, 255)},
}};

// Idle: a dark blue disc in a green ring, grey squares in a ring round a cyan centre, blue corner
// ornaments.
constexpr std::array<std::string_view, kIconSize> kIdleArt{
    "ssssssssssssssssssssssssssssssss",
    "ssBssssssssssGGGGGGssssssssssBss",
    "sBWBssssssGGGGGGGGGGGGssssssBWBs",
    "ssBsssssGGGGGGggggGGGGGGsssssBss",
    "sssssssGGGGggbbbbbbggGGGGsssssss",
    "sssssGGGGgbbbbbbbbbbbbgGGGGsssss",
    "sssssGGGgbbbbbWddbbbbbbgGGGsssss",
    "ssssGGGgbbbbbbdddbbbbbbbgGGGssss",
    "sssGGGgbbbbbbbdddbbbbbbbbgGGGsss",
    "sssGGgbbbWddbbbbbbbbWddbbbgGGsss",
    "ssGGGbbbbdddbbbbbbbbdddbbbbGGGss",
    "ssGGgbbbbdddbbbbbbbbdddbbbbgGGss",
    "ssGGgbbbbbbbbbbbbbbbbbbbbbbgGGss",
    "sGGGbbbbbbbbbCCCCCCbbbbbbbbbGGGs",
    "sGGgbbbbbbbbbCCCCCCbbbWddbbbgGGs",
    "sGGgbbWddbbbbCCCCCCbbbdddbbbgGGs",
    "sGGgbbdddbbbbCCCCCCbbbdddbbbgGGs",
    "sGGgbbdddbbbbCCCCCCbbbbbbbbbgGGs",
    "sGGGbbbbbbbbbCCCCCCbbbbbbbbbGGGs",
    "ssGGgbbbbbbbbbbbbbbbbbbbbbbgGGss",
    "ssGGgbbbbWddbbbbbbbbWddbbbbgGGss",
    "ssGGGbbbbdddbbbbbbbbdddbbbbGGGss",
    "sssGGgbbbdddbbWddbbbdddbbbgGGsss",
    "sssGGGgbbbbbbbdddbbbbbbbbgGGGsss",
    "ssssGGGgbbbbbbdddbbbbbbbgGGGssss",
    "sssssGGGgbbbbbbbbbbbbbbgGGGsssss",
    "sssssGGGGgbbbbbbbbbbbbgGGGGsssss",
    "sssssssGGGGggbbbbbbggGGGGsssssss",
    "ssBsssssGGGGGGggggGGGGGGsssssBss",
    "sBWBssssssGGGGGGGGGGGGssssssBWBs",
    "ssBssssssssssGGGGGGssssssssssBss",
    "ssssssssssssssssssssssssssssssss",
};

// Busy: the same design with red squares and corners and a yellow ring round the centre.
constexpr std::array<std::string_view, kIconSize> kBusyArt{
    "ssssssssssssssssssssssssssssssss",
    "ssRssssssssssGGGGGGssssssssssRss",
    "sRYRssssssGGGGGGGGGGGGssssssRYRs",
    "ssRsssssGGGGGGggggGGGGGGsssssRss",
    "sssssssGGGGggbbbbbbggGGGGsssssss",
    "sssssGGGGgbbbbbbbbbbbbgGGGGsssss",
    "sssssGGGgbbbbbrRRbbbbbbgGGGsssss",
    "ssssGGGgbbbbbbRRRbbbbbbbgGGGssss",
    "sssGGGgbbbbbbbRRRbbbbbbbbgGGGsss",
    "sssGGgbbbrRRbbbbbbbbrRRbbbgGGsss",
    "ssGGGbbbbRRRbbbbbbbbRRRbbbbGGGss",
    "ssGGgbbbbRRRbbbbbbbbRRRbbbbgGGss",
    "ssGGgbbbbbbbYYYYYYYYbbbbbbbgGGss",
    "sGGGbbbbbbbbYCCCCCCYbbbbbbbbGGGs",
    "sGGgbbbbbbbbYCCCCCCYbbrRRbbbgGGs",
    "sGGgbbrRRbbbYCCCCCCYbbRRRbbbgGGs",
    "sGGgbbRRRbbbYCCCCCCYbbRRRbbbgGGs",
    "sGGgbbRRRbbbYCCCCCCYbbbbbbbbgGGs",
    "sGGGbbbbbbbbYCCCCCCYbbbbbbbbGGGs",
    "ssGGgbbbbbbbYYYYYYYYbbbbbbbgGGss",
    "ssGGgbbbbrRRbbbbbbbbrRRbbbbgGGss",
    "ssGGGbbbbRRRbbbbbbbbRRRbbbbGGGss",
    "sssGGgbbbRRRbbrRRbbbRRRbbbgGGsss",
    "sssGGGgbbbbbbbRRRbbbbbbbbgGGGsss",
    "ssssGGGgbbbbbbRRRbbbbbbbgGGGssss",
    "sssssGGGgbbbbbbbbbbbbbbgGGGsssss",
    "sssssGGGGgbbbbbbbbbbbbgGGGGsssss",
    "sssssssGGGGggbbbbbbggGGGGsssssss",
    "ssRsssssGGGGGGggggGGGGGGsssssRss",
    "sRYRssssssGGGGGGGGGGGGssssssRYRs",
    "ssRssssssssssGGGGGGssssssssssRss",
    "ssssssssssssssssssssssssssssssss",
};

// The idle design drawn for the small sizes: the ring one or two pixels wide, the squares 2 x 2 with
// their white corner, the centre 2 x 2 at 16 and 4 x 4 above, placed symmetrically about the middle.
constexpr std::array<std::string_view, 16> kIdleArt16{
    "sBssssssssssssBs",
    "BWBsGGGGGGGGsBWB",
    "sBsGGbbbbbbGGsBs",
    "ssGGbbbWdbbbGGss",
    "sGGbWdbddbWdbGGs",
    "sGbbddbbbbddbbGs",
    "sGbbbbbbbbbbbbGs",
    "sGbWdbbCCbbWdbGs",
    "sGbddbbCCbbddbGs",
    "sGbbbbbbbbbbbbGs",
    "sGbbWdbbbbWdbbGs",
    "sGGbddbWdbddbGGs",
    "ssGGbbbddbbbGGss",
    "sBsGGbbbbbbGGsBs",
    "BWBsGGGGGGGGsBWB",
    "sBssssssssssssBs",
};

constexpr std::array<std::string_view, 22> kIdleArt22{
    "sBssssssssssssssssssBs",
    "BWBssssGGGGGGGGssssBWB",
    "sBsssGGGGGGGGGGGGsssBs",
    "ssssGGGbbbbbbbbGGGssss",
    "sssGGGbbbbWdbbbbGGGsss",
    "ssGGGbbbbbddbbbbbGGGss",
    "ssGGbbWdbbbbbbWdbbGGss",
    "sGGbbbddbbbbbbddbbbGGs",
    "sGGbbbbbbbbbbbbbbbbGGs",
    "sGGbbbbbbCCCCbbbbbbGGs",
    "sGGbWdbbbCCCCbbbWdbGGs",
    "sGGbddbbbCCCCbbbddbGGs",
    "sGGbbbbbbCCCCbbbbbbGGs",
    "sGGbbbbbbbbbbbbbbbbGGs",
    "sGGbbbWdbbbbbbWdbbbGGs",
    "ssGGbbddbbbbbbddbbGGss",
    "ssGGGbbbbbWdbbbbbGGGss",
    "sssGGGbbbbddbbbbGGGsss",
    "ssssGGGbbbbbbbbGGGssss",
    "sBsssGGGGGGGGGGGGsssBs",
    "BWBssssGGGGGGGGssssBWB",
    "sBssssssssssssssssssBs",
};

constexpr std::array<std::string_view, 24> kIdleArt24{
    "ssssssssssssssssssssssss",
    "ssBsssssGGGGGGGGsssssBss",
    "sBWBssGGGGGGGGGGGGssBWBs",
    "ssBssGGGGbbbbbbGGGGssBss",
    "ssssGGGbbbbbbbbbbGGGssss",
    "sssGGGbbbbbWdbbbbbGGGsss",
    "ssGGGbbbbbbddbbbbbbGGGss",
    "ssGGbbbWdbbbbbbWdbbbGGss",
    "sGGGbbbddbbbbbbddbbbGGGs",
    "sGGbbbbbbbbbbbbbbbbbbGGs",
    "sGGbbbbbbbCCCCbbbbbbbGGs",
    "sGGbbWdbbbCCCCbbbWdbbGGs",
    "sGGbbddbbbCCCCbbbddbbGGs",
    "sGGbbbbbbbCCCCbbbbbbbGGs",
    "sGGbbbbbbbbbbbbbbbbbbGGs",
    "sGGGbbbWdbbbbbbWdbbbGGGs",
    "ssGGbbbddbbbbbbddbbbGGss",
    "ssGGGbbbbbbWdbbbbbbGGGss",
    "sssGGGbbbbbddbbbbbGGGsss",
    "ssssGGGbbbbbbbbbbGGGssss",
    "ssBssGGGGbbbbbbGGGGssBss",
    "sBWBssGGGGGGGGGGGGssBWBs",
    "ssBsssssGGGGGGGGsssssBss",
    "ssssssssssssssssssssssss",
};

template <size_t N>
Surface paint(const std::array<std::string_view, N>& art) {
  const int size = static_cast<int>(N);
  Surface image(size, size);
  for (int y = 0; y < size; ++y) {
    assert(art[static_cast<size_t>(y)].size() == N);
    for (int x = 0; x < size; ++x) image.setPixel(x, y, iconPaletteColor(art[static_cast<size_t>(y)][static_cast<size_t>(x)]));
  }
  return image;
}

}  // namespace

uint32_t iconPaletteColor(char letter) {
  for (const auto& entry : kPalette)
    if (entry.letter == letter) return entry.color;
  // Reached only when no entry matches, which means a typing mistake in the art. Where assertions
  // are compiled out, the pixel turns black.
  assert(false && "letter outside the icon palette");
  return 0;
}

// Each call paints all 1024 pixels into a new Surface, so a caller that needs the image repeatedly
// should keep the result.
Surface idleImage() { return paint(kIdleArt); }
Surface busyImage() { return paint(kBusyArt); }

Surface idleIcon(int size) {
  switch (size) {
    case 16: return paint(kIdleArt16);
    case 22: return paint(kIdleArt22);
    case 24: return paint(kIdleArt24);
    default: return idleImage();
  }
}

const PicturePtr& idlePicture() {
  static const PicturePtr picture = [] {
    std::vector<Surface> small;
    for (int size : kSmallIconSizes) small.push_back(idleIcon(size));
    return makePicture(idleImage(), std::move(small));
  }();
  return picture;
}

}  // namespace qv
