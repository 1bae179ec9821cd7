#pragma once
// The host roles the Qt-native widgets fill in where the program has installed none: text in Qt's
// fonts, the primary screen, Qt timers; every other role stays headless (no windows for forms, no
// tray; dialogs are cancelled, message boxes answered OK). The system colours are the look's
// (Look.h). A program that installs its own host (qv::QtHost) before or after keeps it.
namespace qv::qtw {

// Installs the widget host into each of its roles that nothing serves; safe to call for every
// widget made.
void ensureHost();

}  // namespace qv::qtw
