#include "MonitorSettings.h"

#include <algorithm>

namespace qv {

void MonitorSettings::setScanRate(int64_t seconds) {
  m_scanRate = seconds == 0 ? 0 : static_cast<int32_t>(std::clamp<int64_t>(seconds, 1, 60));
}

}  // namespace qv
