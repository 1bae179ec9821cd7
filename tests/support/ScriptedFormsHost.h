#pragma once
// The roles a form without a desktop asks for, as the display classes' tests need them: scripted
// dialogs, Qt's text as in the program, and a virtual clock. The notification area, notices, the
// desktop and the views stay headless.
#include "runtime/forms/Clock.h"
#include "runtime/forms/TextRole.h"
#include "runtime/pixels/Colors.h"
#include "runtime/qt/QtText.h"
#include "support/ScriptedDialogs.h"

namespace qv::test {

struct ScriptedFormsHost : ScriptedDialogs {
  QtTextRole text;
  VirtualClock virtualClock;
};

// A fresh ScriptedFormsHost, installed for the length of a test, on the classic system colours.
class FormsHostGuard {
 public:
  FormsHostGuard() { resetSystemPalette(); }
  ScriptedFormsHost& host() { return m_host; }

 private:
  ScriptedFormsHost m_host;
  ScopedDialogs m_dialogs{m_host};
  ScopedTextRole m_text{m_host.text};
  ScopedClock m_clock{m_host.virtualClock};
};

}  // namespace qv::test
