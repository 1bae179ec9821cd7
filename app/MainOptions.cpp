// The option handlers: the scan rate, the graph's figure, "Stay On Top" and "Start Minimized".
#include "Main.h"

#include "modTopmost.h"

namespace qv {


void Main::VScroll1_Change() {
  Text1.setText(formatNumber(VScroll1.Value()));
  m_state.settings.setScanRate(CLng(Val(Text1.Text())));
  Timer1.setInterval(m_state.settings.ScanRate() * 1000);
}

void Main::Option_Click(int16_t option) {
  // The graph picks the new figure on its next step; what is drawn stays.
  m_state.settings.GraphOption = option;
}

void Main::Check1_Click() {
  m_state.settings.StayOnTop = Check1.Value() == 0 ? vbFalse : vbTrue;
  SetTopmost(*this, m_state.settings.StayOnTop);
}

void Main::Check2_Click() {
  // Takes effect at the next start, through the settings file.
  m_state.settings.StartMinimized = Check2.Value() == 0 ? vbFalse : vbTrue;
}

}  // namespace qv
