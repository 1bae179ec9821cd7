#include "HistoryGraph.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "runtime/forms/Numbers.h"
#include "runtime/forms/PictureBox.h"
#include "runtime/winapi/Gdi32.h"

namespace qv {

namespace {
constexpr int64_t kGridStepMs = 600'000;  // a grid column every ten minutes

template <typename Figure>
void drawTrace(PictureBox& box, const DetailsHistory& history, int64_t nowMs, OLE_COLOR color, Figure figure) {
  HDC dc = box.hDC();
  const int32_t width = box.pixelWidth(), height = box.pixelHeight();
  box.setForeColor(color);
  std::optional<int64_t> previousAt;  // when the point the trace goes on from was taken
  for (const HistoryPoint& point : history.points()) {
    const std::optional<double> value = figure(point);
    if (!value) {
      previousAt.reset();
      continue;
    }
    const int32_t x = historyColumn(point.atMs, nowMs, width), y = historyRow(*value, height);
    if (previousAt && point.atMs - *previousAt <= kHistoryGapMs) {
      LineTo(dc, x, y);
    } else {
      // A point alone: a dot, which LineTo draws up to but not including its end.
      MoveToEx(dc, x, y, nullptr);
      LineTo(dc, x + 1, y);
    }
    MoveToEx(dc, x, y, nullptr);
    previousAt = point.atMs;
  }
}
}  // namespace

int32_t historyColumn(int64_t atMs, int64_t nowMs, int32_t width) {
  const int64_t age = std::clamp<int64_t>(nowMs - atMs, 0, DetailsHistory::kSpanMs);
  return CLng(static_cast<double>(width - 1) * static_cast<double>(DetailsHistory::kSpanMs - age) /
              static_cast<double>(DetailsHistory::kSpanMs));
}

int32_t historyRow(double percent, int32_t height) {
  const double clamped = std::isfinite(percent) ? std::clamp(percent, 0.0, 100.0) : 0.0;
  return CLng((100.0 - clamped) * static_cast<double>(height - 1) / 100.0);
}

void DrawHistory(PictureBox& box, const DetailsHistory& history, int64_t nowMs) {
  box.Cls();
  HDC dc = box.hDC();
  const int32_t width = box.pixelWidth(), height = box.pixelHeight();
  box.setForeColor(kHistoryGridColor);
  // The grid stands still on the clock's ten minutes, as the main graph's moves with its steps.
  for (int64_t at = nowMs - nowMs % kGridStepMs; at >= nowMs - DetailsHistory::kSpanMs; at -= kGridStepMs) {
    const int32_t x = historyColumn(at, nowMs, width);
    MoveToEx(dc, x, 0, nullptr);
    LineTo(dc, x, height);
  }
  MoveToEx(dc, 0, height / 2, nullptr);
  LineTo(dc, width, height / 2);
  drawTrace(box, history, nowMs, kHistoryPressureColor,
            [](const HistoryPoint& p) { return p.pressure; });
  drawTrace(box, history, nowMs, kHistoryLoadColor, [](const HistoryPoint& p) {
    return p.load ? std::optional<double>(static_cast<double>(*p.load)) : std::nullopt;
  });
}

}  // namespace qv
