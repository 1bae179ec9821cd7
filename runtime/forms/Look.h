#pragma once
// The look of everything the runtime draws: the system colours (the top-bit colours of Colors.h) and,
// in a Qt Widgets program, Qt's own controls (check boxes, option buttons, scroll bars, text boxes,
// frames, message boxes, the colour and font dialogs).
//
//   Classic (the default): every system colour is the classic standard scheme (button face #C0C0C0,
//     shadow #808080, 3D highlight #FFFFFF, dark shadow #000000, window #FFFFFF, highlight #000080,
//     info background #FFFFE1, ...) and Qt's controls get that palette with Qt's "Windows" style.
//   Desktop: the system colours follow the desktop's palette (button face, shadow, 3D highlight and
//     dark shadow from its button, dark, light and shadow roles, and so on), and so do the controls,
//     still in the "Windows" style.
//
// Colours given as plain RGB values are the same in both looks.
//
// A program that links the widgets picks the look with one call, once its QApplication (or
// QGuiApplication) exists and before it draws:
//
//   qv::setLook(qv::Look::Desktop);
//
// Without a call the look is classic. Surfaces drawn before a change keep their pixels until they are
// drawn again.
#include <optional>
#include <string_view>

#include "runtime/pixels/Export.h"

namespace qv {

enum class Look { Classic, Desktop };

// Chooses the look: fills the system colours and, with a QApplication, sets its palette and style.
QV_EXPORT void setLook(Look look);
QV_EXPORT Look currentLook();

// "classic" or "desktop", in any case; nothing for any other text.
QV_EXPORT std::optional<Look> parseLook(std::string_view text);
QV_EXPORT const char* lookName(Look look);

// The environment variable that chooses the look for one run, over any stored choice.
inline constexpr const char* LookEnvironmentVariable = "QUORVANE_LOOK";
// The look for this run: the environment variable's when it names one, else the stored choice, else
// classic.
QV_EXPORT Look lookForRun(std::optional<Look> stored);

}  // namespace qv
