#pragma once
// The host's watches on what the system pushes: a descriptor that becomes readable (a kernel
// notice: inotify, an eventfd, the kernel's log), and the out-of-memory daemon's word on the system
// bus that it ended a cgroup. Both call back on the program's thread and neither wakes the program
// otherwise. The monitor installs the desktop's (runtime/qt_desktop); where none is installed,
// nothing is watched and nothing is called. The monitor's role alone: the widget library does not
// export it.
#include <functional>
#include <string>

#include "runtime/pixels/Installed.h"

namespace qv {

class SystemWatches {
 public:
  virtual ~SystemWatches() = default;
  // Calls onReadable each time fd has something to read, until unwatch(fd); false where the host
  // cannot watch it. The caller keeps the descriptor and drains it in onReadable.
  virtual bool watchReadable(int fd, std::function<void()> onReadable);
  virtual void unwatch(int fd);
  // Calls onKilled(cgroup, reason) for each Killed signal of systemd-oomd; an empty function ends the
  // watch. The host subscribes without waiting for the bus: with no bus, nothing is ever called.
  virtual void watchOomdKills(std::function<void(const std::string& cgroup, const std::string& reason)> onKilled);
};

// Installed.h: nullptr puts back the watches that watch nothing; returns the ones installed before.
SystemWatches& systemWatches();
SystemWatches* setSystemWatches(SystemWatches* role);
using ScopedSystemWatches = Scoped<SystemWatches, setSystemWatches>;

}  // namespace qv
