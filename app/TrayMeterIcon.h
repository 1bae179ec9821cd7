#pragma once
// The live notification-area icon: four bars, total, physical, virtual and paging load from left to
// right, each coloured by the meters' rule, on a black ground with a dark track for the unlit part.
// Drawn pixel by pixel at the size asked for, so every size is crisp.
#include <array>
#include <cstdint>
#include <vector>

#include "runtime/pixels/Surface.h"

namespace qv {

using Loads = std::array<int64_t, 4>;

// Where the bars go in a square icon of side `size`.
struct TrayMeterLayout {
  int margin;     // blank rows above and below, and the least blank columns at either side
  int barWidth;   // each bar's width
  int gap;        // columns between two bars
  int left;       // first column of the first bar
  int trackHeight;  // rows a full bar fills
};
TrayMeterLayout trayMeterLayout(int size);
// How many rows of its track each bar lights: the load's share, halves to even, 0 to 100 percent; a
// load above 0 lights rows enough for two pixels at least (one row where a bar is two wide or more).
std::array<int, 4> trayBarHeights(const Loads& loads, int size);
Surface drawTrayMeter(const Loads& loads, int size);

inline constexpr uint32_t kTrayMeterGround = 0x000000;
inline constexpr uint32_t kTrayMeterTrack = 0x404040;

// Decides when the icon needs a new face: only when a bar's height changes at one of the sizes a
// notification area uses.
class TrayMeterIcon {
 public:
  static const std::vector<int>& sizes();  // 16, 22, 24, 32, 48, 64
  // True when these loads draw differently from the last ones taken (always true the first time).
  bool take(const Loads& loads);
  void forget() { m_heights.clear(); }
  const Loads& loads() const { return m_loads; }

 private:
  Loads m_loads{};
  std::vector<std::array<int, 4>> m_heights;  // per size of sizes(), empty before the first take
};

}  // namespace qv
