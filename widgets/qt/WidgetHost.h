#pragma once
// The host the Qt-native widgets install when the program has installed none: text in Qt's fonts,
// the primary screen, Qt timers, and nothing else of the desktop (no windows for forms, no tray;
// dialogs are cancelled, message boxes answered OK). The system colours are the look's (Look.h).
// A program that installs its own host (qv::QtHost) before or after keeps it.
namespace qv::qtw {

// Installs the widget host unless a host is installed; safe to call for every widget made.
void ensureHost();

}  // namespace qv::qtw
