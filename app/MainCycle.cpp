// The sampling cycle: Timer1's memory refresh, Timer2's date and time, Timer3's graph step. All three
// stand still while the window is in the notification area.
#include <array>

#include "Main.h"
#include "MemoryFigures.h"
#include "MonitorExtras.h"
#include "modGraph.h"
#include "probes/modSysInfo.h"

namespace qv {

void Main::fillMemStats() {
  // Every figure is its own fresh probe, in slot order.
  m_state.MemStats[mem::TotalPhys] = readFigure(modSysInfo::GetTotalPhys(vbFalse));
  m_state.MemStats[mem::AvailPhys] = readFigure(modSysInfo::GetAvailPhys(vbFalse));
  m_state.MemStats[mem::TotalVirtual] = readFigure(modSysInfo::GetTotalVirtual(vbFalse));
  m_state.MemStats[mem::AvailVirtual] = readFigure(modSysInfo::GetAvailVirtual(vbFalse));
  m_state.MemStats[mem::TotalPageFile] = readFigure(modSysInfo::GetTotalPageFile(vbFalse));
  m_state.MemStats[mem::AvailPageFile] = readFigure(modSysInfo::GetAvailPageFile(vbFalse));
  m_state.MemStats[mem::MemoryLoad] = readFigure(modSysInfo::GetMemoryLoad());
  m_state.MemStats[mem::PhysLoad] = loadPercent(m_state.MemStats[mem::TotalPhys], m_state.MemStats[mem::AvailPhys]);
  m_state.MemStats[mem::VirtualLoad] = loadPercent(m_state.MemStats[mem::TotalVirtual], m_state.MemStats[mem::AvailVirtual]);
  m_state.MemStats[mem::PageFileLoad] = loadPercent(m_state.MemStats[mem::TotalPageFile], m_state.MemStats[mem::AvailPageFile]);
  m_state.MemStats[mem::UsedPhys] = m_state.MemStats[mem::TotalPhys] - m_state.MemStats[mem::AvailPhys];
  m_state.MemStats[mem::UsedVirtual] = m_state.MemStats[mem::TotalVirtual] - m_state.MemStats[mem::AvailVirtual];
  m_state.MemStats[mem::UsedPageFile] = m_state.MemStats[mem::TotalPageFile] - m_state.MemStats[mem::AvailPageFile];
}

void Main::Timer1_Timer() {
  if (!isTrue(m_state.MainShown)) return;
  m_state.ScanBusy = vbTrue;
  if (ScanView.Picture() != Picture1.Picture()) ScanView.setPicture(Picture1.Picture());
  fillMemStats();
  drawMeters();
  drawReadouts();
  m_extras->afterRefresh();
  if (ScanView.Picture() != Picture2.Picture()) ScanView.setPicture(Picture2.Picture());
  m_state.ScanBusy = vbFalse;
}

void Main::Timer2_Timer() {
  if (!isTrue(m_state.MainShown) || isTrue(m_state.ScanBusy)) return;
  showDateTime();
}

void Main::Timer3_Timer() {
  if (!isTrue(m_state.MainShown)) return;
  // The graph's own figures, so that it leaves MemStats alone.
  std::array<int64_t, mem::SlotCount> scratch{};  // laid out as MemStats
  m_state.GraphPos += 1;
  if (m_state.GraphPos >= 118) m_state.GraphPos = 0;

  double load = 0;
  bool known = true;
  switch (m_state.settings.GraphOption) {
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
    m_state.GraphY = CLng((100.0 - load) * (picGraph1.ScaleHeight() / 100.0));
    m_extras->describeGraph(load);
  }
  PlotGraph(picGraph1, 1, m_state.GraphPos, m_state.GraphY);
}

}  // namespace qv
