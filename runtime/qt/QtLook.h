#pragma once
// The Qt side of the look (runtime/forms/Look.h): the palettes of both looks and the system colours read
// from a palette.
#include <QPalette>
#include <string_view>

#include "runtime/pixels/Export.h"

namespace qv {

// The classic standard scheme as a Qt palette, for Qt's "Windows" style: face, light, midlight,
// dark and shadow make its bevels the classic ones (white and light grey at the bottom right of a
// sunken well, grey and black at its top left), base the white of check boxes and text boxes.
QV_EXPORT QPalette classicPalette();

// Fills the runtime's system colours from a palette, every index.
QV_EXPORT void fillSystemPalette(const QPalette& palette);

// The environment variable that stands in for the desktop's palette (a desktop without a platform
// theme, the end-to-end tests): "Role=#rrggbb" pairs separated by ";" or ",", with Qt's colour role
// names ("Button=#3070b0;Light=#a0d0ff"). Roles it names replace those of the desktop's palette.
inline constexpr const char* DesktopPaletteEnvironmentVariable = "QUORVANE_DESKTOP_PALETTE";
// base with the roles of such a text set in every colour group; unknown roles and bad colours are
// passed over.
QV_EXPORT QPalette paletteWithRoles(QPalette base, std::string_view roles);

}  // namespace qv
