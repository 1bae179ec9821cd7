// The sampling cycle: Timer1's memory refresh, Timer2's date and time, Timer3's graph step. All three
// stand still while the window is in the notification area.
#include <array>

#include "Globals.h"
#include "Main.h"
#include "MemoryFigures.h"
#include "MonitorExtras.h"
#include "modGraph.h"
#include "probes/modSysInfo.h"

namespace qv {

// Reads the raw totals, free amounts and memory load first, then derives the rest from those
// slots. Timer1_Timer calls it while the window is on screen, MonitorExtras while it is hidden,
// and both work on the same MemStats.
void Main::fillMemStats() {
  // Every figure is its own fresh probe, in slot order.
  MemStats[mem::TotalPhys] = readFigure(modSysInfo::GetTotalPhys(vbFalse));
  MemStats[mem::AvailPhys] = readFigure(modSysInfo::GetAvailPhys(vbFalse));
  MemStats[mem::TotalVirtual] = readFigure(modSysInfo::GetTotalVirtual(vbFalse));
  MemStats[mem::AvailVirtual] = readFigure(modSysInfo::GetAvailVirtual(vbFalse));
  MemStats[mem::TotalPageFile] = readFigure(modSysInfo::GetTotalPageFile(vbFalse));
  MemStats[mem::AvailPageFile] = readFigure(modSysInfo::GetAvailPageFile(vbFalse));
  MemStats[mem::MemoryLoad] = readFigure(modSysInfo::GetMemoryLoad());
  // From here on the slots filled above are the input, so these lines must stay below the probes.
  // A total of 8000 with 2000 free gives a load of 75 and, further down, 6000 used.
  MemStats[mem::PhysLoad] = loadPercent(MemStats[mem::TotalPhys], MemStats[mem::AvailPhys]);
  MemStats[mem::VirtualLoad] = loadPercent(MemStats[mem::TotalVirtual], MemStats[mem::AvailVirtual]);
  MemStats[mem::PageFileLoad] = loadPercent(MemStats[mem::TotalPageFile], MemStats[mem::AvailPageFile]);
  MemStats[mem::UsedPhys] = MemStats[mem::TotalPhys] - MemStats[mem::AvailPhys];
  MemStats[mem::UsedVirtual] = MemStats[mem::TotalVirtual] - MemStats[mem::AvailVirtual];
  MemStats[mem::UsedPageFile] = MemStats[mem::TotalPageFile] - MemStats[mem::AvailPageFile];
}

// The figures are filled before anything is drawn, since the meters, the readouts and afterRefresh
// all take them from MemStats.
void Main::Timer1_Timer() {
  if (!isTrue(MainShown)) return;
  // While this is set Timer2_Timer returns at once, so the date and time are not redrawn in the
  // middle of a refresh.
  ScanBusy = vbTrue;
  // Picture1 shows for the length of the refresh and Picture2 afterwards; the comparison spares
  // setting a picture that is already there.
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
  std::array<int64_t, mem::SlotCount> scratch{};  // laid out as MemStats
  GraphPos += 1;
  // The position runs from 0 to 117, and the step after 117 starts again at 0.
  if (GraphPos >= 118) GraphPos = 0;

  double load = 0;
  bool known = true;
  switch (GraphOption) {
    // The total load is taken as the probe reports it; the other three are worked out from a total
    // and a free amount.
    case 1:
      load = Val(modSysInfo::GetMemoryLoad());
      break;
    case 2:
      scratch[mem::TotalPhys] = readFigure(modSysInfo::GetTotalPhys(vbFalse));
      scratch[mem::AvailPhys] = readFigure(modSysInfo::GetAvailPhys(vbFalse));
      scratch[mem::PhysLoad] = loadPercent(scratch[mem::TotalPhys], scratch[mem::AvailPhys]);
      load = static_cast<double>(scratch[mem::PhysLoad]);
      break;
    case 3:
      scratch[mem::TotalVirtual] = readFigure(modSysInfo::GetTotalVirtual(vbFalse));
      scratch[mem::AvailVirtual] = readFigure(modSysInfo::GetAvailVirtual(vbFalse));
      scratch[mem::VirtualLoad] = loadPercent(scratch[mem::TotalVirtual], scratch[mem::AvailVirtual]);
      load = static_cast<double>(scratch[mem::VirtualLoad]);
      break;
    case 4:
      scratch[mem::TotalPageFile] = readFigure(modSysInfo::GetTotalPageFile(vbFalse));
      scratch[mem::AvailPageFile] = readFigure(modSysInfo::GetAvailPageFile(vbFalse));
      scratch[mem::PageFileLoad] = loadPercent(scratch[mem::TotalPageFile], scratch[mem::AvailPageFile]);
      load = static_cast<double>(scratch[mem::PageFileLoad]);
      break;
    default:
      known = false;  // GraphY stays as it was
      break;
  }
  if (known) {
    // A full load lands at 0 and an empty one at the full height: with a height of 200, a load of
    // 25 gives 75 * 2 = 150.
    GraphY = CLng((100.0 - load) * (picGraph1.ScaleHeight() / 100.0));
    m_extras->describeGraph(load);
  }
  // Plotted for an unknown option too, so the trace goes on at its last height.
  PlotGraph(picGraph1, 1, GraphPos, GraphY);
}

}  // namespace qv
