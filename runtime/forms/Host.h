#pragma once
// Everything that needs the desktop goes through the host's roles, each a small interface installed
// on its own (Installed.h), each with a headless fallback: text, dialogs, the notification area,
// desktop notices, the desktop (screens, window order, quit), the clock and the views of forms. The
// system's watches (SystemWatches.h) are a role of the monitor's alone: the widget library neither
// installs nor offers them.
// The Qt host serves most of them in the program (runtime/qt/QtHost.h), the monitor's desktop
// services the rest (runtime/qt_desktop); a test installs a double of only the roles it fakes.
// Widgets and probes never talk to Qt themselves.
#include "runtime/forms/Clock.h"
#include "runtime/forms/Desktop.h"
#include "runtime/forms/DesktopNotices.h"
#include "runtime/forms/Dialogs.h"
#include "runtime/forms/NotificationArea.h"
#include "runtime/forms/TextRole.h"
#include "runtime/forms/Views.h"
