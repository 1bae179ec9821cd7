#pragma once
// Every role of the host faked at once, for tests of code that uses most of the desktop (the monitor,
// the widgets' pages): the scripted dialogs, notification area, notices, desktop, views and system
// watches, Qt's text as in the program, and a virtual clock. A test of one role installs that role's double alone.
#include "runtime/forms/Clock.h"
#include "runtime/forms/Host.h"
#include "runtime/qt/QtText.h"
#include "support/ScriptedDesktop.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedNotices.h"
#include "support/ScriptedTray.h"
#include "support/ScriptedViews.h"
#include "support/ScriptedWatches.h"

namespace qv::test {

class ScriptedHost : public ScriptedDialogs,
                     public ScriptedTray,
                     public ScriptedNotices,
                     public ScriptedDesktop,
                     public ScriptedViews,
                     public ScriptedWatches {
 public:
  QtTextRole text;
  VirtualClock virtualClock;
};

// Installs each role of a scripted host for a scope, then puts back the ones before.
class InstalledHost {
 public:
  explicit InstalledHost(ScriptedHost& host)
      : m_text(host.text), m_dialogs(host), m_tray(host), m_notices(host), m_desktop(host), m_clock(host.virtualClock),
        m_views(host), m_watches(host) {}

 private:
  ScopedTextRole m_text;
  ScopedDialogs m_dialogs;
  ScopedNotificationArea m_tray;
  ScopedDesktopNotices m_notices;
  ScopedDesktop m_desktop;
  ScopedClock m_clock;
  ScopedViews m_views;
  ScopedSystemWatches m_watches;
};

// A fresh scripted host, installed for the length of a test, on the classic system colours.
class HostFixtureGuard {
 public:
  HostFixtureGuard();
  ScriptedHost& host() { return m_host; }

 private:
  ScriptedHost m_host;
  InstalledHost m_installed{m_host};
};

}  // namespace qv::test
