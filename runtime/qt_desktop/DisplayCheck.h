#pragma once
// Before the Qt application exists: can the window system Qt is going to use be reached? Qt has no
// way to ask; a platform plugin that cannot connect ends the program in qFatal's abort. So this asks
// the window systems themselves, in Qt's order: the platforms QT_QPA_PLATFORM lists, else Wayland
// where the session is one, then X11. An X11 display is reached through libxcb (the connection and
// its handshake, as Qt's xcb plugin makes them), a Wayland display by connecting to its socket (as
// the client library does). A platform that needs no display (offscreen, minimal) or that this check
// does not know is taken as reachable: Qt speaks for it.
#include <optional>
#include <string>

namespace qv {

// The variables Qt's choice depends on; empty is unset.
struct DisplayEnvironment {
  std::string qpaPlatform{};     // QT_QPA_PLATFORM
  std::string display{};         // DISPLAY
  std::string waylandDisplay{};  // WAYLAND_DISPLAY
  std::string waylandSocket{};   // WAYLAND_SOCKET: a connection handed down by the compositor
  std::string sessionType{};     // XDG_SESSION_TYPE
  std::string runtimeDir{};      // XDG_RUNTIME_DIR, where a Wayland display's socket lives
};

DisplayEnvironment currentDisplayEnvironment();

// Nothing when one of the platforms Qt will try can reach its display; otherwise why none can, as
// words to follow "cannot open a display: " on one line.
std::optional<std::string> unreachableDisplay(const DisplayEnvironment& environment);

// For a program's main: when no display can be reached, prints "<program>: cannot open a display:
// <why>" on standard error and returns true; the program then ends with status 1.
bool reportUnreachableDisplay(const char* program);

}  // namespace qv
