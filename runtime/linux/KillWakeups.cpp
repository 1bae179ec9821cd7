#include "runtime/linux/KillWakeups.h"

#include <fcntl.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace qv {

int watchFileChanges(const std::string& file) {
  const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd < 0) return -1;
  if (::inotify_add_watch(fd, file.c_str(), IN_MODIFY) < 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

int oomEventOfV1Cgroup(const std::string& folder) {
  const int control = ::open((folder + "/cgroup.event_control").c_str(), O_WRONLY | O_CLOEXEC);
  if (control < 0) return -1;
  const int oom = ::open((folder + "/memory.oom_control").c_str(), O_RDONLY | O_CLOEXEC);
  const int event = oom < 0 ? -1 : ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  bool registered = false;
  if (event >= 0) {
    // "<event fd> <file fd>": the kernel keeps what it needs of both, so the file closes after.
    const std::string line = std::to_string(event) + " " + std::to_string(oom);
    registered = ::write(control, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  }
  if (oom >= 0) ::close(oom);
  ::close(control);
  if (registered) return event;
  if (event >= 0) ::close(event);
  return -1;
}

void drainDescriptor(int fd) {
  std::array<char, 4096> buffer;
  for (int i = 0; i < 64; ++i) {
    const ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n > 0) continue;
    if (n < 0 && errno == EINTR) continue;
    break;
  }
}

void closeDescriptor(int fd) {
  if (fd >= 0) ::close(fd);
}

}  // namespace qv
