/*
 * Sorts a load into three colours: 70 is still green, 90 already red.
 */
#include "MeterColors.h"

namespace qv {

OLE_COLOR meterFillColor(int64_t load) {
  if (load >= 90) return meterRed;
  if (load > 70) return meterYellow;
  return meterGreen;
}

}  // namespace qv
