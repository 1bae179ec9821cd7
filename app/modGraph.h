#pragma once
// modGraph: the strip chart drawn straight onto a picture box. Each PlotGraph call scrolls the
// picture two pixels to the left and draws the new two columns: a grid column every tenth step, the
// half-height line and the trace from the series' previous y to the new one.
#include <cstdint>

namespace qv {

class PictureBox;

// The number of series LastY holds; the monitor draws series 1 only.
inline constexpr int kGraphSeries = 4;

// Surface must be in pixels (ScaleMode 3). X is the position counter (only X mod 10 matters), Y the
// new sample's y in pixels, 0 at the top. A series outside 0 to kGraphSeries - 1 raises error 9.
void PlotGraph(PictureBox& Surface, int32_t Series, const int32_t& X, const int32_t& Y);

// The stored previous y of a series, and a way back to the program's initial state for tests.
int16_t lastGraphY(int32_t series);
void resetGraph();

}  // namespace qv
