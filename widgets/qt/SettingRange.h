#pragma once
// The one rule of the Qt widgets for a bad setting. A value outside its range is clamped to the
// nearest value in it: a qWarning names the setter, the value given and the value in force, and the
// getter returns the value in force. A value that has no nearest valid one (an invalid colour, an
// alignment that names no single horizontal place, a text with a character that has no cell) is
// refused: a qWarning says so and the value in force stays. Internal to the library.
#include <QColor>

namespace qv::qtw {

int clampedSetting(const char* setter, int value, int lowest, int highest);

// Whether color is valid; an invalid one is refused with a warning.
bool acceptedColor(const char* setter, const QColor& color);

}  // namespace qv::qtw
