#pragma once
// The host roles the Qt-native widgets fill in where the program has installed none: text in Qt's
// fonts, the primary screen, Qt timers, and dialogs that turn a message box into a qWarning
// (answered OK) and cancel every other dialog; every other role stays headless (no windows for
// forms, no tray). The system colours are the look's (Look.h). A program that installs its own host
// (qv::QtHost) before or after keeps it for its forms, while the widgets' own calls into their
// display classes still warn rather than open a modal box (warningDialogs).
namespace qv {
class Dialogs;
}

namespace qv::qtw {

// Installs the widget host into each of its roles that nothing serves; safe to call for every
// widget made.
void ensureHost();

// The widgets' dialogs: a message box is a qWarning with its title and text, answered OK; the
// colour and font dialogs and popup menus are cancelled.
Dialogs& warningDialogs();

}  // namespace qv::qtw
