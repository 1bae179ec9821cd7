// The sampling cycle: Timer1's memory refresh, Timer2's date and time, Timer3's graph step. All three
// stand still while the window is in the notification area.
#include <array>

#include "Globals.h"
#include "Main.h"
#include "MemoryFigures.h"
#include "MonitorExtras.h"
#include "SystemProbes.h"
#include "modGraph.h"

namespace qv {

void Main::fillMemStats() {
  SystemProbes& probes = systemProbes();
  // Every figure is its own fresh probe, in slot order.
  MemStats[0] = readFigure(probes.GetTotalPhys(vbFalse));
  MemStats[1] = readFigure(probes.GetAvailPhys(vbFalse));
  MemStats[2] = readFigure(probes.GetTotalVirtual(vbFalse));
  MemStats[3] = readFigure(probes.GetAvailVirtual(vbFalse));
  MemStats[4] = readFigure(probes.GetTotalPageFile(vbFalse));
  MemStats[5] = readFigure(probes.GetAvailPageFile(vbFalse));
  MemStats[6] = readFigure(probes.GetMemoryLoad());
  MemStats[7] = loadPercent(MemStats[0], MemStats[1]);
  MemStats[8] = loadPercent(MemStats[2], MemStats[3]);
  MemStats[9] = loadPercent(MemStats[4], MemStats[5]);
  MemStats[10] = MemStats[0] - MemStats[1];
  MemStats[11] = MemStats[2] - MemStats[3];
  MemStats[12] = MemStats[4] - MemStats[5];
}

void Main::Timer1_Timer() {
  if (!isTrue(MainShown)) return;
  ScanBusy = vbTrue;
  if (ScanView.Picture() != Picture1.Picture()) ScanView.setPicture(Picture1.Picture());
  fillMemStats();
  drawMeters();
  drawReadouts();
  m_extras->afterRefresh();
  if (ScanView.Picture() != Picture2.Picture()) ScanView.setPicture(Picture2.Picture());
  ScanBusy = vbFalse;
}

void Main::Timer2_Timer() {
  if (!isTrue(MainShown) || isTrue(ScanBusy)) return;
  showDateTime();
}

void Main::Timer3_Timer() {
  if (!isTrue(MainShown)) return;
  // The graph's own figures, so that it leaves MemStats alone.
  std::array<int64_t, 11> scratch{};
  GraphPos += 1;
  if (GraphPos >= 118) GraphPos = 0;

  SystemProbes& probes = systemProbes();
  double load = 0;
  bool known = true;
  switch (GraphOption) {
    case 1:
      load = Val(probes.GetMemoryLoad());
      break;
    case 2:
      scratch[0] = readFigure(probes.GetTotalPhys(vbFalse));
      scratch[1] = readFigure(probes.GetAvailPhys(vbFalse));
      scratch[7] = loadPercent(scratch[0], scratch[1]);
      load = static_cast<double>(scratch[7]);
      break;
    case 3:
      scratch[2] = readFigure(probes.GetTotalVirtual(vbFalse));
      scratch[3] = readFigure(probes.GetAvailVirtual(vbFalse));
      scratch[8] = loadPercent(scratch[2], scratch[3]);
      load = static_cast<double>(scratch[8]);
      break;
    case 4:
      scratch[4] = readFigure(probes.GetTotalPageFile(vbFalse));
      scratch[5] = readFigure(probes.GetAvailPageFile(vbFalse));
      scratch[9] = loadPercent(scratch[4], scratch[5]);
      load = static_cast<double>(scratch[9]);
      break;
    default:
      known = false;  // GraphY stays as it was
      break;
  }
  if (known) {
    GraphY = CLng((100.0 - load) * (picGraph1.ScaleHeight() / 100.0));
    m_extras->describeGraph(load);
  }
  PlotGraph(picGraph1, 1, GraphPos, GraphY);
}

}  // namespace qv
