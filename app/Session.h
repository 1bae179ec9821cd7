#pragma once
// What the desktop session allows: which Qt platform to run on, and what to say where the window
// order cannot be had.
namespace qv {

// On a Wayland session with XWayland (both WAYLAND_DISPLAY and DISPLAY set) the monitor runs through
// X11, where it can keep its window on top and put it back where it was; a platform the user chose
// (QT_QPA_PLATFORM set and not empty) is left alone. Arguments are the variables' values, null when
// unset.
inline bool preferX11Platform(const char* waylandDisplay, const char* display, const char* qpaPlatform) {
  const auto set = [](const char* value) { return value && *value; };
  return set(waylandDisplay) && set(display) && !set(qpaPlatform);
}

// The fewest bits per pixel the window draws correctly with: its colours, bevels and readouts need
// true colour, and a palette display shows it blank.
inline constexpr int MinimumColorDepth = 16;

// Why "Stay On Top" is unavailable on a desktop without X11.
inline constexpr const char* NeedsX11Tip =
    "Needs an X11 session: this desktop does not let programs keep a window on top";

// How long a window started minimized waits for a notification area to appear: a look every
// TrayPollMs, TrayPolls times (2 minutes).
inline constexpr int TrayPollMs = 2000;
inline constexpr int TrayPolls = 60;

// How often the window, hidden in the notification area, checks that the area is still there.
inline constexpr int TrayWatchMs = 1000;

}  // namespace qv
