#include "SettingRange.h"

#include <QtGlobal>
#include <algorithm>

namespace qv::qtw {

int clampedSetting(const char* setter, int value, int lowest, int highest) {
  const int inForce = std::clamp(value, lowest, highest);
  if (inForce != value) qWarning("%s: %d is outside %d to %d; %d is used", setter, value, lowest, highest, inForce);
  return inForce;
}

bool acceptedColor(const char* setter, const QColor& color) {
  if (!color.isValid()) qWarning("%s: an invalid colour is refused; the colour in force stays", setter);
  return color.isValid();
}

}  // namespace qv::qtw
