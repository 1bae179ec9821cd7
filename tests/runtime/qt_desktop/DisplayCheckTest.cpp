// Before Qt starts: the platforms Qt would try, and whether their displays answer. X11 displays that
// no server serves and Wayland sockets in a folder of the test's own stand for the unreachable ones;
// a listening socket there for a Wayland display that answers.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>

#include "runtime/qt_desktop/DisplayCheck.h"

namespace qv::test {
namespace {

// An X display no server serves: its socket does not exist.
std::string unservedX11Display() {
  for (int n = 4000; n < 4100; ++n)
    if (access(("/tmp/.X11-unix/X" + std::to_string(n)).c_str(), F_OK) != 0) return ":" + std::to_string(n);
  return ":4100";
}

// A Wayland display's socket that takes connections, for the length of a test.
class ListeningSocket {
 public:
  explicit ListeningSocket(const std::string& path) : m_fd(socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    listening = m_fd >= 0 && bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                listen(m_fd, 4) == 0;
  }
  ~ListeningSocket() {
    if (m_fd >= 0) close(m_fd);
  }
  bool listening = false;

 private:
  int m_fd;
};

TEST(DisplayCheck, TableOfEnvironments) {
  QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  const std::string dir = runtime.path().toStdString();
  ListeningSocket compositor(dir + "/wayland-answers");
  ASSERT_TRUE(compositor.listening);
  const std::string x = unservedX11Display();

  struct Case {
    const char* what;
    DisplayEnvironment env;
    std::string problem;  // what the reason must hold, or empty when the display is reachable
  };
  const Case cases[] = {
      {"nothing set", {}, "no X11 or Wayland display is reachable (DISPLAY and WAYLAND_DISPLAY are unset)"},
      {"an X display without a server", {"", x}, "the X display " + x + " does not answer"},
      {"a display name that is none", {"", "nonsense"}, "DISPLAY=nonsense is not a display name"},
      {"Wayland chosen, no socket", {"wayland", "", "wayland-gone", "", "", dir},
       "no Wayland display is reachable (the Wayland display wayland-gone does not answer)"},
      {"Wayland by session type, wayland-0 by default", {"", "", "", "", "wayland", dir},
       "the Wayland display wayland-0 does not answer; DISPLAY is unset"},
      {"Wayland without a runtime folder", {"", "", "wayland-answers"}, "XDG_RUNTIME_DIR is unset"},
      {"Wayland that answers", {"", "", "wayland-answers", "", "", dir}, ""},
      {"Wayland by its full path", {"", "", dir + "/wayland-answers"}, ""},
      {"Wayland failing, X11 failing too", {"", x, "wayland-gone", "", "", dir},
       "no X11 or Wayland display is reachable (the Wayland display wayland-gone does not answer; the X display"},
      {"a socket handed down", {"", "", "", "3"}, "DISPLAY and WAYLAND_DISPLAY are unset"},  // X11 alone
      {"a socket handed down to a Wayland session", {"", "", "", "3", "wayland"}, ""},
      {"offscreen needs no display", {"offscreen"}, ""},
      {"X11 first, offscreen after", {"xcb;offscreen"}, ""},
      {"X11 chosen with parameters", {"xcb:nograb", x}, "no X11 display is reachable (the X display " + x},
      {"a platform the check does not know", {"vnc"}, ""},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> problem = unreachableDisplay(c.env);
    if (c.problem.empty()) {
      EXPECT_FALSE(problem) << c.what << ": " << problem.value_or("");
      continue;
    }
    ASSERT_TRUE(problem) << c.what;
    EXPECT_NE(problem->find(c.problem), std::string::npos) << c.what << ": " << *problem;
    EXPECT_EQ(problem->find('\n'), std::string::npos) << c.what;
  }
}

}  // namespace
}  // namespace qv::test
