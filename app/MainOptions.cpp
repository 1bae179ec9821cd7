// The option handlers: the scan rate, the graph's figure, "Stay On Top" and "Start Minimized".
#include "Globals.h"
#include "Main.h"

#include "modTopmost.h"

namespace qv {


void Main::VScroll1_Change() {
  Text1.setText(formatNumber(VScroll1.Value()));
  ScanRate = CLng(Val(Text1.Text()));
  Timer1.setInterval(ScanRate * 1000);
}

void Main::Option_Click(int16_t option) {
  // The graph picks the new figure on its next step; what is drawn stays.
  GraphOption = option;
}

void Main::Check1_Click() {
  StayOnTop = Check1.Value() == 0 ? vbFalse : vbTrue;
  SetTopmost(*this, StayOnTop);
}

void Main::Check2_Click() {
  // Takes effect at the next start, through the settings file.
  StartMinimized = Check2.Value() == 0 ? vbFalse : vbTrue;
}

}  // namespace qv
