// The option handlers: the scan rate, the graph's figure, "Stay On Top" and "Start Minimized".
#include "Globals.h"
#include "Main.h"
#include "platform/Host.h"

#ifdef QV_HAVE_MODAPI
#include "modApi.h"
#endif

namespace qv {

namespace {
void applyTopmost(Form& form, VBool flag) {
#ifdef QV_HAVE_MODAPI
  SetTopmost(form, flag);
#else
  // TODO(appparts): SetTopmost of modApi; until then the host's window order directly.
  if (flag == vbTrue || flag == vbFalse) host().setTopmost(form, isTrue(flag));
#endif
}
}  // namespace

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
  applyTopmost(*this, StayOnTop);
}

void Main::Check2_Click() {
  // Takes effect at the next start, through the settings file.
  StartMinimized = Check2.Value() == 0 ? vbFalse : vbTrue;
}

}  // namespace qv
