#include "modGraph.h"

#include <array>

#include "runtime/forms/Numbers.h"
#include "runtime/forms/RuntimeError.h"
#include "runtime/forms/PictureBox.h"
#include "runtime/winapi/Gdi32.h"

namespace qv {

namespace {
std::array<int16_t, kGraphSeries> LastY{};  // previous y of each series, pixels
constexpr int32_t kStep = 2;                // pixels the graph moves per call
constexpr OLE_COLOR kGridColor = 0x00FF00;  // green
constexpr OLE_COLOR kTraceColor = 0x0000FF; // red

int16_t& lastY(int32_t series) {
  if (series < 0 || series >= kGraphSeries) raiseError(9, {}, "Subscript out of range");
  return LastY[static_cast<size_t>(series)];
}

int32_t px(double v) { return CLng(v); }
}  // namespace

void PlotGraph(PictureBox& Surface, int32_t Series, const int32_t& X, const int32_t& Y) {
  int16_t& previous = lastY(Series);
  HDC dc = Surface.hDC();

  // Scroll left by one step, dropping the leftmost columns, and blacken the freed strip.
  BitBlt(dc, 0, 0, px(Surface.ScaleWidth() - kStep), px(Surface.ScaleHeight()), dc, kStep, 0, SRCCOPY);
  BitBlt(dc, px(Surface.ScaleWidth() - kStep), 0, kStep, px(Surface.ScaleHeight()), dc, 0, 0, BLACKNESS);

  Surface.setForeColor(kGridColor);
  if (X % 10 == 0) {
    MoveToEx(dc, px(Surface.ScaleWidth() - 1), 0, nullptr);
    LineTo(dc, px(Surface.ScaleWidth() - 1), px(Surface.ScaleHeight()));
  }
  const int32_t middle = px(Surface.ScaleHeight()) / 2;
  MoveToEx(dc, px(Surface.ScaleWidth() - kStep), middle, nullptr);
  LineTo(dc, px(Surface.ScaleWidth()), middle);

  // The previous sample ended at the rightmost column and has just moved one step left.
  Surface.setForeColor(kTraceColor);
  MoveToEx(dc, px(Surface.ScaleWidth() - 3), previous, nullptr);
  LineTo(dc, px(Surface.ScaleWidth() - 1), Y);

  previous = CInt(Y);
}

int16_t lastGraphY(int32_t series) { return lastY(series); }

void resetGraph() { LastY.fill(0); }

}  // namespace qv
