#pragma once
// What the kernel pushes when a cgroup's out-of-memory events change, so that nothing needs to look
// on a timer: an inotify watch on a cgroup v2 memory.events file (the kernel marks it modified at
// each event), and a cgroup v1 eventfd registered for memory.oom_control through the cgroup's
// cgroup.event_control. Each descriptor is non-blocking; drain empties it once it is readable.
#include <string>

namespace qv {

// An inotify descriptor watching the file for changes; -1 where it cannot be watched.
int watchFileChanges(const std::string& file);
// An eventfd the kernel signals at each out-of-memory event of the v1 cgroup in folder; -1 where
// the cgroup cannot be told (no such file, no permission).
int oomEventOfV1Cgroup(const std::string& folder);
// Reads whatever the descriptor holds, so that it stops being readable.
void drainDescriptor(int fd);
void closeDescriptor(int fd);

}  // namespace qv
