#include "modSettings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "runtime/forms/App.h"
#include "runtime/forms/Form.h"
#include "runtime/forms/Desktop.h"
#include "runtime/pixels/Installed.h"
#include "runtime/forms/Numbers.h"
#include "SettingsFileStore.h"

namespace qv {

namespace {

int32_t clampToInt32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

int16_t clampToInt16(int64_t value) {
  return static_cast<int16_t>(std::clamp<int64_t>(value, std::numeric_limits<int16_t>::min(),
                                                  std::numeric_limits<int16_t>::max()));
}

// The title bar must stay where the user can take hold of it: at least a grip of it (32 by 8
// pixels, or the whole window when it is narrower) inside the screen.
constexpr double titleBarPx = 20, gripWidthPx = 32, gripHeightPx = 8;

// Each monitor is tried at its own place on the desktop, so a window on any of them comes back there.
bool titleBarOnScreen(double left, double top, double width) {
  const double tppX = Screen::TwipsPerPixelX(), tppY = Screen::TwipsPerPixelY();
  for (const ScreenRect& s : desktop().screens()) {
    const double x0 = s.x * tppX, y0 = s.y * tppY, x1 = (s.x + s.width) * tppX, y1 = (s.y + s.height) * tppY;
    const double visibleWidth = std::min(left + width, x1) - std::max(left, x0);
    const double visibleHeight = std::min(top + titleBarPx * tppY, y1) - std::max(top, y0);
    if (visibleWidth >= std::min(width, gripWidthPx * tppX) && visibleHeight >= gripHeightPx * tppY) return true;
  }
  return false;
}

// The layout's place was made for a screen of at least 640 by 480 pixels; on a smaller one the window
// is moved just far enough to lie on the primary screen, title bar included. Screens and window are
// measured in the pixels Qt places windows in, which a scale factor makes fewer (a 1280 x 1024
// screen is 640 x 512 of them at 2).
std::pair<int32_t, int32_t> layoutPlaceOnScreen(int32_t left, int32_t top, double width, double height) {
  const std::vector<ScreenRect> screens = desktop().screens();
  if (screens.empty()) return {left, top};
  const ScreenRect& s = screens.front();
  const double tppX = Screen::TwipsPerPixelX(), tppY = Screen::TwipsPerPixelY();
  auto inside = [](int32_t place, double size, double start, double length) {
    const double end = start + length;
    if (place >= start && place + size <= end) return place;
    // Too large for the screen: its title bar and left edge at least are on it.
    if (size > length) return clampToInt32(static_cast<int64_t>(std::ceil(start)));
    return clampToInt32(static_cast<int64_t>(std::max(start, std::min<double>(place, std::floor(end - size)))));
  };
  // The frame is unknown before the window is shown: a title bar and a border of up to 4 pixels.
  constexpr double borderPx = 4;
  return {inside(left, width + 2 * borderPx * tppX, s.x * tppX, s.width * tppX),
          inside(top, height + (titleBarPx + borderPx) * tppY, s.y * tppY, s.height * tppY)};
}

SettingsFileStore& profileFileStore() {
  static SettingsFileStore profileFile(SettingsFileName);
  return profileFile;
}

Installed<ProfileStore>& seam() {
  static Installed<ProfileStore> installed(profileFileStore());
  return installed;
}

}  // namespace

ProfileStore& settingsStore() { return seam().get(); }

ProfileStore* setSettingsStore(ProfileStore* store) {
  profileFileStore().forget();
  return seam().install(store);
}

MonitorSettings LoadSettings(Form& frm) {
  ProfileStore& store = settingsStore();
  const StoreBatch batch(store);
  const int32_t layoutTop = clampToInt32(static_cast<int64_t>(roundHalfEven(frm.Top())));
  const int32_t layoutLeft = clampToInt32(static_cast<int64_t>(roundHalfEven(frm.Left())));
  const MonitorSettings fresh;

  MonitorSettings s;
  // Whole 32-bit twips: a place on a wide desktop or a far monitor is kept as it is.
  s.WindowTop = clampToInt32(store.getInt(frm.Tag(), "Top", layoutTop));
  s.WindowLeft = clampToInt32(store.getInt(frm.Tag(), "Left", layoutLeft));
  s.StayOnTop = settingsFlag(store.getInt(frm.Tag(), "OnTop", fresh.StayOnTop));
  s.setScanRate(store.getInt(frm.Tag(), "ScanRate", fresh.ScanRate()));
  // A graph choice outside 1 to 4 is kept: it selects no option button and the graph holds its line.
  s.GraphOption = clampToInt16(store.getInt(frm.Tag(), "GraphOption", fresh.GraphOption));
  s.StartMinimized = settingsFlag(store.getInt(frm.Tag(), "StartMin", fresh.StartMinimized));

  if (!titleBarOnScreen(s.WindowLeft, s.WindowTop, frm.Width())) {
    s.WindowTop = layoutTop;
    s.WindowLeft = layoutLeft;
  }
  // A place of the user's stays where it is; the layout's is brought onto a screen too small for it
  // (also when a start there saved it as it was).
  if (s.WindowTop == layoutTop && s.WindowLeft == layoutLeft)
    std::tie(s.WindowLeft, s.WindowTop) = layoutPlaceOnScreen(layoutLeft, layoutTop, frm.Width(), frm.Height());
  return s;
}

namespace {

// The place is kept in whole twips, so the file holds plain integers at any pixel density.
std::string placeText(double twips) { return formatNumber(static_cast<int64_t>(roundHalfEven(twips))); }

struct KeyText {
  const char* key;
  std::string text;
};

// The four options as the file holds them.
std::array<KeyText, 4> optionTexts(const MonitorSettings& s) {
  return {{{"OnTop", formatNumber(s.StayOnTop)},
           {"ScanRate", formatNumber(s.ScanRate())},
           {"GraphOption", formatNumber(s.GraphOption)},
           {"StartMin", formatNumber(s.StartMinimized)}}};
}

}  // namespace

void SettingsInForce(Form& frm, const MonitorSettings& settings, int32_t left, int32_t top) {
  ProfileStore& store = settingsStore();
  store.markInForce(frm.Tag(), "Top", formatNumber(top));
  store.markInForce(frm.Tag(), "Left", formatNumber(left));
  // Height and Width are the window's own outer size, never read back: every save writes them.
  for (const KeyText& option : optionTexts(settings)) store.markInForce(frm.Tag(), option.key, option.text);
}

void SaveSettings(Form& frm, const MonitorSettings& settings) {
  ProfileStore& store = settingsStore();
  // One replace of the file for all eight keys (and whatever an enclosing batch holds).
  const StoreBatch batch(store);
  store.writeString(frm.Tag(), "Top", placeText(frm.Top()));
  store.writeString(frm.Tag(), "Left", placeText(frm.Left()));
  store.writeString(frm.Tag(), "Height", formatNumber(frm.Height()));
  store.writeString(frm.Tag(), "Width", formatNumber(frm.Width()));
  for (const KeyText& option : optionTexts(settings)) store.writeString(frm.Tag(), option.key, option.text);
}

bool titleBarOnAnyScreen(double left, double top, double width) { return titleBarOnScreen(left, top, width); }

}  // namespace qv
