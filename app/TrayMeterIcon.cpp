#include "TrayMeterIcon.h"

#include <algorithm>

#include "MeterColors.h"
#include "runtime/forms/Numbers.h"

namespace qv {

TrayMeterLayout trayMeterLayout(int size) {
  TrayMeterLayout layout{};
  layout.margin = size / 32;             // none at 16 and 22, one pixel at 32
  layout.gap = std::max(1, size / 16);   // one pixel at 16 and 22, two at 32
  layout.barWidth = std::max(1, (size - 2 * layout.margin - 3 * layout.gap) / 4);
  // Centres the bars: at 22, four bars of 4 and three gaps of 1 take 19 columns, leaving 1 blank
  // on the left and 2 on the right.
  layout.left = (size - 4 * layout.barWidth - 3 * layout.gap) / 2;
  layout.trackHeight = std::max(0, size - 2 * layout.margin);
  return layout;
}

std::array<int, 4> trayBarHeights(const Loads& loads, int size) {
  const TrayMeterLayout layout = trayMeterLayout(size);
  std::array<int, 4> heights{};
  for (size_t i = 0; i < 4; ++i) {
    const double load = static_cast<double>(std::clamp<int64_t>(loads[i], 0, 100));
    heights[i] = static_cast<int>(roundHalfEven(load * layout.trackHeight / 100.0));
    // Any load at all lights at least two pixels of its bar: a low load reads as a load, not as an
    // empty track. Only 0 % leaves the track empty.
    if (loads[i] > 0)
      heights[i] = std::max(heights[i], std::min(layout.trackHeight, (2 + layout.barWidth - 1) / layout.barWidth));
  }
  return heights;
}

Surface drawTrayMeter(const Loads& loads, int size) {
  Surface icon(size, size, kTrayMeterGround);
  const TrayMeterLayout layout = trayMeterLayout(size);
  const std::array<int, 4> heights = trayBarHeights(loads, size);
  const int bottom = size - layout.margin;  // one past the track's last row
  for (size_t i = 0; i < 4; ++i) {
    const int x = layout.left + static_cast<int>(i) * (layout.barWidth + layout.gap);
    icon.fillRect(x, layout.margin, layout.barWidth, layout.trackHeight - heights[i], kTrayMeterTrack);
    icon.fillRect(x, bottom - heights[i], layout.barWidth, heights[i], meterFillColor(loads[i]));
  }
  return icon;
}

const std::vector<int>& TrayMeterIcon::sizes() {
  static const std::vector<int> all{16, 22, 24, 32, 48, 64};
  return all;
}

bool TrayMeterIcon::take(const Loads& loads) {
  std::vector<std::array<int, 4>> heights;
  for (int size : sizes()) heights.push_back(trayBarHeights(loads, size));
  // The colour follows the load by thresholds; a colour change at the same height is a change too.
  bool colourChanged = false;
  for (size_t i = 0; i < 4; ++i) colourChanged |= meterFillColor(loads[i]) != meterFillColor(m_loads[i]);
  // Empty heights, before the first take or after forget(), force a true answer. The colour test
  // above needs the previous m_loads, so they are replaced only afterwards.
  const bool changed = m_heights.empty() || heights != m_heights || colourChanged;
  m_loads = loads;
  m_heights = std::move(heights);
  return changed;
}

}  // namespace qv
