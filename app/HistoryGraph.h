#pragma once
// The details window's hour of history, drawn the way the main window's graph is drawn: a black box,
// a green grid (a column every ten minutes, the half-height line) and the load's trace in red, with
// the pressure's in yellow. The newest point is at the right edge; a gap of more than
// kHistoryGapMs between two points (the monitor was hidden) leaves the trace open there.
#include <cstdint>

#include "DetailsHistory.h"
#include "runtime/pixels/Colors.h"

namespace qv {

class PictureBox;

inline constexpr int64_t kHistoryGapMs = 150'000;
inline constexpr OLE_COLOR kHistoryGridColor = 0x00FF00;      // green, as the graph's grid
inline constexpr OLE_COLOR kHistoryLoadColor = 0x0000FF;      // red, as the graph's trace
inline constexpr OLE_COLOR kHistoryPressureColor = 0x00FFFF;  // yellow

// Draws the history as it stands at nowMs over the whole of box (its ScaleMode must be pixels).
void DrawHistory(PictureBox& box, const DetailsHistory& history, int64_t nowMs);

// The column of a point taken at atMs in a graph width pixels wide at nowMs: width - 1 for now, 0 for
// an hour ago.
int32_t historyColumn(int64_t atMs, int64_t nowMs, int32_t width);
// The row of a percent in a graph height pixels high: 0 for 100 %, height - 1 for 0 %.
int32_t historyRow(double percent, int32_t height);

}  // namespace qv
