#pragma once
// The one rule of the Qt widgets for a setting given out of its range: the value is clamped into
// the range, and a qWarning names the setter, the value given and the value in force. Internal to
// the library.
namespace qv::qtw {

int clampedSetting(const char* setter, int value, int lowest, int highest);

}  // namespace qv::qtw
