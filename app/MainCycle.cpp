// The sampling cycle: Timer1's memory refresh, Timer2's date and time, Timer3's graph step. All three
// stand still while the window is in the notification area.
#include "Main.h"
#include "MemoryFigures.h"
#include "MonitorExtras.h"
#include "modGraph.h"
#include "memory/MemorySource.h"
#include "remote/RemoteMemorySource.h"

namespace qv {

void Main::fillMemStats() {
  // One sample for every figure of the refresh, so they all agree.
  m_state.sample = m_source.sample(SampleScope::SystemAndProcess);
  m_state.MemStats = memStatsOf(m_state.sample);
}

void Main::Timer1_Timer() {
  if (!isTrue(m_state.MainShown)) return;
  // Another machine is asked; its answer is drawn when it comes (remoteAnswered).
  if (m_remote) {
    m_remote->refresh();
    return;
  }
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
  m_state.GraphPos += 1;
  if (m_state.GraphPos >= 118) m_state.GraphPos = 0;

  // Any other choice has no figure: GraphY stays as it was.
  const int16_t option = m_state.settings.GraphOption;
  if (option >= 1 && option <= 4) {
    // The graph's own sample, so that it leaves MemStats alone; only the virtual load needs the
    // process's figures.
    const SampleScope scope = option == 3 ? SampleScope::SystemAndProcess : SampleScope::System;
    const MemTable figures = memStatsOf(m_source.sample(scope));
    const auto load = static_cast<double>(figures[kMeterSlots[static_cast<size_t>(option - 1)]]);
    m_state.GraphY = CLng((100.0 - load) * (picGraph1.ScaleHeight() / 100.0));
    m_extras->describeGraph(load);
  }
  PlotGraph(picGraph1, 1, m_state.GraphPos, m_state.GraphY);
}

}  // namespace qv
