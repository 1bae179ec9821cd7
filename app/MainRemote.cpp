// Main watching another machine: the same layout fed from a RemoteMemorySource. Its titles name the
// commit charge where the monitor's own window shows its address space; a status line below the
// graph says how the machine answers; an unreachable machine's last picture stays, greyed, until it
// answers again. It keeps nothing in the settings file and has no notification-area icon.
#include <cstdio>

#include "MainDisplays.h"
#include "MemoryFigures.h"
#include "MeterColors.h"
#include "MonitorExtras.h"
#include "WatchedMachines.h"
#include "remote/RemoteMemorySource.h"
#include "runtime/forms/Dialogs.h"
#include "runtime/winapi/User32.h"

#include "modTopmost.h"

namespace qv {

namespace {
constexpr OLE_COLOR kGrey = 0x808080;
constexpr int kWatchAnotherId = 1;
constexpr double kStatusTop = 6105;  // below the layout's own client area

std::string clockText(const LocalDateTime& t) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour % 100, t.minute % 100, t.second % 100);
  return text;
}

std::string percentOneDecimal(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f %%", v);
  return text;
}

// Whether the sample gives what a readout's figure is worked out from.
bool readoutGiven(const MemorySample& s, mem::Slot slot) {
  switch (slot) {
    case mem::TotalPhys: return s.totalPhys.has_value();
    case mem::AvailPhys:
    case mem::UsedPhys: return s.availPhys.has_value();
    case mem::TotalVirtual: return s.totalVirtual.has_value();
    case mem::AvailVirtual:
    case mem::UsedVirtual: return s.availVirtual.has_value();
    case mem::TotalPageFile: return s.totalPageFile.has_value();
    case mem::AvailPageFile:
    case mem::UsedPageFile: return s.availPageFile.has_value();
    case mem::MemoryLoad: return s.memoryLoad.has_value();
    case mem::PhysLoad: return s.availPhys.has_value();
    case mem::VirtualLoad: return s.availVirtual.has_value();
    case mem::PageFileLoad: return s.availPageFile.has_value();
    default: return false;
  }
}
}  // namespace

Main::Main(RemoteMemorySource& machine, const MonitorSettings& settings) : Main(static_cast<MemorySource&>(machine)) {
  m_remote = &machine;
  m_state.settings = settings;
  layOutRemote();
}

void Main::layOutRemote() {
  // A window of the task list, as any window of another machine's figures; two lines more for the status.
  setShowInTaskbar(true);
  setClientSize(5460, kStatusTop + 480);
  Cls();  // the added line in the form's own colour
  setCaption(remoteCaption());
  Label1[3].setCaption("Free Commit Memory");
  Label1[8].setCaption("Commit Memory Load");
  Label1[10].setCaption("Total Commit Memory");
  Label1[15].setCaption("Used Commit Memory");
  Option3.setCaption("Commit Memory Load");
  Label1[17].place(60, kStatusTop, 5340, 420);  // two lines: a fault's words can be long
  Label1[17].setCaption("");
  ScanView.setToolTipText("");
  Check2.setEnabled(false);  // the settings file starts the monitor's own window alone
  onContextMenu = [this] {
    const int chosen = dialogs().popupMenu({{"Watch Another Machine\xE2\x80\xA6", kWatchAnotherId, false, false, {}}});
    if (chosen == kWatchAnotherId && onWatchAnother) onWatchAnother();
  };
}

std::string Main::remoteCaption() const {
  // The machine by the name it gives itself, and the address it is watched at.
  const std::string& node = m_remote->identity().nodename;
  std::string caption = "Quorvane 95 Pro - " + (node.empty() ? m_remote->address().name
                                                             : node + " (" + m_remote->address().name + ")");
  if (!m_remote->fault().empty()) caption += " (unreachable)";
  return caption;
}

void Main::loadRemote() {
  makeDisplays();
  m_state.MainShown = vbTrue;
  Move(m_state.settings.WindowLeft, m_state.settings.WindowTop);
  picGraph1.setScaleMode(vbPixels);
  applyScanRate();
  applyGraphOption();
  SendMessageA(Text1.hWnd(), EM_SETREADONLY, -1, 0);
  drawTitles();
  drawRemoteIdentification();
  startDateTime();
  setUpReadouts();
  setUpMeters();
  fillMemStats();
  drawRemote();
  m_extras->describeAll();
  nameRemoteFigures();
  m_remote->onChange = [this] { remoteAnswered(); };
  // The first figures are asked for at once, not a scan period later.
  m_remote->refresh();
}

void Main::nameRemoteFigures() {
  // A screen reader hears the titles this window shows: the commit charge, the machine's lines.
  Scan[1].setAccessibleName("Free Commit Memory");
  Scan[4].setAccessibleName("Total Commit Memory");
  Scan[7].setAccessibleName("Used Commit Memory");
  Meter[2].setAccessibleName("Commit Memory Load");
  const char* lines[] = {"Machine", "Address", "Processor", "System", "Release", "Kernel Build"};
  for (int i = 0; i < 6; ++i) Label2[i].setAccessibleName(lines[i]);
  ScanView.setAccessibleName("Scanning");
  Label1[17].setAccessibleName("Status");
}

void Main::remoteAnswered() {
  if (!Loaded()) return;
  m_state.ScanBusy = vbTrue;
  fillMemStats();
  drawRemote();
  // The readable figures learn which figures the machine gives from its first answer.
  if (!m_remoteDescribed && m_remote->answered()) {
    m_remoteDescribed = true;
    m_extras->describeAll();
    nameRemoteFigures();
  }
  m_extras->afterRefresh();
  m_state.ScanBusy = vbFalse;
}

void Main::drawRemote() {
  const bool grey = !m_remote->fault().empty();
  const MemorySample& s = m_state.sample;
  drawRemoteIdentification();
  CLCD& lcd = m_displays->mLCD;
  const OLE_COLOR face = grey ? kGrey : kGreen;
  if (lcd.ForeColor() != face) lcd.setForeColor(face);
  for (int i = 0; i < 9; ++i) {
    const mem::Slot slot = kReadoutSlots[static_cast<size_t>(i)];
    lcd.setContainer(&Scan[i]);
    // A figure the machine has not given is no figure: the readout stays empty, its tip says why.
    lcd.setCaption(readoutGiven(s, slot) ? formatNumber(m_state.MemStats[slot]) : std::string());
  }
  C3D& m3D = m_displays->m3D;
  for (int i = 0; i < 4; ++i) {
    const mem::Slot slot = kMeterSlots[static_cast<size_t>(i)];
    if (!readoutGiven(s, slot)) continue;  // no load to draw: the meter's box stays as it is
    const int64_t load = m_state.MemStats[slot];
    const OLE_COLOR color = grey ? kGrey : meterFillColor(load);
    if (color != m3D.FillColor()) m3D.setFillColor(color);
    int16_t percent = checkedInt16(load);
    m3D.PercentMeter(Meter[i], percent);
  }
  drawRemoteStatus();
  // A new caption repaints the whole window: it is set only when it says something new.
  if (const std::string caption = remoteCaption(); Caption() != caption) setCaption(caption);
}

void Main::drawRemoteIdentification() {
  // 3D text is drawn over what the form shows: the lines are drawn once, from the first answer.
  if (!m_remote->answered() || !Label2[0].Caption().empty()) return;
  const NodeIdentity& id = m_remote->identity();
  const std::string lines[6] = {
      id.nodename.empty() ? m_remote->address().name : id.nodename,
      m_remote->address().name,
      id.machine.empty() ? std::string() : id.machine + "  Processor",
      id.osName.empty() ? id.sysname : id.osName,
      id.release.empty() ? std::string() : "Release:  " + id.release,
      id.version,
  };
  for (int i = 0; i < 6; ++i) {
    Label2[i].setCaption(lines[i]);
    // The lines are narrow: the tip holds the whole text.
    Label2[i].setToolTipText(lines[i]);
  }
  drawIdentificationLines();
  // The lines take the 3D text's font and colour; the meters get theirs back.
  setUpMeters();
}

void Main::drawRemoteStatus() {
  std::string status;
  if (!m_remote->fault().empty()) {
    status = "Unreachable since " + clockText(m_remote->faultSince()) + ": " + m_remote->fault();
  } else if (!m_remote->answered()) {
    status = "Asking " + m_remote->address().name + " for its figures...";
  } else if (m_remote->pressureWaiting()) {
    status = "Memory pressure: " + percentOneDecimal(*m_remote->pressureWaiting()) + " waiting, " +
             percentOneDecimal(m_remote->pressureStalled().value_or(0)) + " stalled";
  } else {
    status = "Memory pressure: known from the next refresh on";
  }
  const OLE_COLOR ink = m_remote->fault().empty() ? 0 : 0x0000C0;
  if (Label1[17].ForeColor() != ink) Label1[17].setForeColor(ink);
  if (Label1[17].Caption() != status) {
    Label1[17].setCaption(status);
    Label1[17].setToolTipText(status);
  }
}

}  // namespace qv
