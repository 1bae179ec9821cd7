#include "runtime/qt_desktop/DisplayCheck.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace qv {

namespace {
std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Calls visit with each platform Qt tries, in its order, until it returns true: those QT_QPA_PLATFORM
// lists, else Wayland where the session is one and then X11, the default here. Each name comes
// without its parameters ("xcb:nograb").
template <typename Visit>
void visitPlatformsToTry(const DisplayEnvironment& env, Visit visit) {
  if (env.qpaPlatform.empty()) {
    if ((!env.waylandDisplay.empty() || env.sessionType == "wayland") && visit(std::string_view("wayland"))) return;
    visit(std::string_view("xcb"));
    return;
  }
  const std::string_view list = env.qpaPlatform;
  for (size_t start = 0; start <= list.size();) {
    const size_t end = std::min(list.find(';', start), list.size());
    const std::string_view entry = list.substr(start, end - start);
    const std::string_view name = entry.substr(0, entry.find(':'));
    if (!name.empty() && visit(name)) return;
    start = end + 1;
  }
}

// Nothing when the X display answers; otherwise why not.
std::optional<std::string> x11Problem(const DisplayEnvironment& env) {
  if (env.display.empty()) {
    const bool nothingSet = env.qpaPlatform.empty() && env.waylandDisplay.empty() && env.sessionType != "wayland";
    return nothingSet ? "DISPLAY and WAYLAND_DISPLAY are unset" : "DISPLAY is unset";
  }
  xcb_connection_t* connection = xcb_connect(env.display.c_str(), nullptr);
  const int error = xcb_connection_has_error(connection);
  xcb_disconnect(connection);
  switch (error) {
    case 0: return std::nullopt;
    case XCB_CONN_CLOSED_PARSE_ERR: return "DISPLAY=" + env.display + " is not a display name";
    case XCB_CONN_CLOSED_INVALID_SCREEN: return "the X display " + env.display + " has no such screen";
    case XCB_CONN_ERROR: return "the X display " + env.display + " does not answer or refuses the connection";
    default: return "the X display " + env.display + " closed the connection";
  }
}

// Nothing when the Wayland display's socket takes a connection; otherwise why not.
std::optional<std::string> waylandProblem(const DisplayEnvironment& env) {
  if (!env.waylandSocket.empty()) return std::nullopt;  // already connected, by the compositor
  const std::string name = env.waylandDisplay.empty() ? "wayland-0" : env.waylandDisplay;
  std::string path = name;
  if (name.front() != '/') {
    if (env.runtimeDir.empty()) return "XDG_RUNTIME_DIR is unset, so the Wayland display " + name + " has no socket";
    path = env.runtimeDir + "/" + name;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  bool reached = false;
  if (path.size() < sizeof address.sun_path) {
    path.copy(address.sun_path, path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    reached = fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) close(fd);
  }
  if (reached) return std::nullopt;
  return "the Wayland display " + name + " does not answer";
}
}  // namespace

DisplayEnvironment currentDisplayEnvironment() {
  return {variable("QT_QPA_PLATFORM"), variable("DISPLAY"),          variable("WAYLAND_DISPLAY"),
          variable("WAYLAND_SOCKET"),  variable("XDG_SESSION_TYPE"), variable("XDG_RUNTIME_DIR")};
}

std::optional<std::string> unreachableDisplay(const DisplayEnvironment& environment) {
  std::string reasons;
  bool x11 = false, wayland = false, reachable = false;
  visitPlatformsToTry(environment, [&](std::string_view platform) {
    std::optional<std::string> problem;
    if (platform == "xcb") {
      x11 = true;
      problem = x11Problem(environment);
    } else if (platform.starts_with("wayland")) {
      wayland = true;
      problem = waylandProblem(environment);
    }
    reachable = !problem;  // reachable, or a platform Qt alone can judge
    if (problem) reasons += (reasons.empty() ? "" : "; ") + *problem;
    return reachable;
  });
  if (reachable || (!x11 && !wayland)) return std::nullopt;  // a list of no names leaves it to Qt
  const char* kind = environment.qpaPlatform.empty() || (x11 && wayland) ? "X11 or Wayland" : x11 ? "X11" : "Wayland";
  return std::string("no ") + kind + " display is reachable (" + reasons + ")";
}

bool reportUnreachableDisplay(const char* program) {
  const std::optional<std::string> why = unreachableDisplay(currentDisplayEnvironment());
  if (!why) return false;
  std::fprintf(stderr, "%s: cannot open a display: %s\n", program, why->c_str());
  return true;
}

}  // namespace qv
