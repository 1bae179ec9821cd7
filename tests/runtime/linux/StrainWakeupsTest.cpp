// What the kernel pushes: an inotify watch that a change of the file makes readable and a drain
// empties, a v1 cgroup's eventfd registered in its cgroup.event_control, and the local source's
// descriptors on a fixture tree.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/linux/KillWakeups.h"
#include "runtime/linux/LocalMemoryStrain.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

bool readable(int fd) {
  pollfd watched{fd, POLLIN, 0};
  return ::poll(&watched, 1, 0) == 1 && (watched.revents & POLLIN);
}

class Folder : public ::testing::Test {
 protected:
  Folder() : root(fs::temp_directory_path() / ("qv-wakeups-" + std::to_string(::getpid()))) { fs::create_directories(root); }
  ~Folder() override { fs::remove_all(root); }
  void write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }
  fs::path root;
};

TEST_F(Folder, AChangedFileWakesItsWatchUntilDrained) {
  write(root / "memory.events", "oom_kill 0\n");
  const int fd = watchFileChanges((root / "memory.events").string());
  ASSERT_GE(fd, 0);
  EXPECT_FALSE(readable(fd));
  write(root / "memory.events", "oom_kill 1\n");
  EXPECT_TRUE(readable(fd));
  drainDescriptor(fd);
  EXPECT_FALSE(readable(fd));
  closeDescriptor(fd);
  EXPECT_EQ(watchFileChanges((root / "missing").string()), -1);
}

TEST_F(Folder, AV1CgroupIsToldWhichEventfdToSignal) {
  write(root / "box/memory.oom_control", "oom_kill_disable 0\nunder_oom 0\noom_kill 0\n");
  write(root / "box/cgroup.event_control", "");
  const int fd = oomEventOfV1Cgroup((root / "box").string());
  ASSERT_GE(fd, 0);
  // "<eventfd> <memory.oom_control's fd>", as the kernel reads it.
  std::ifstream control(root / "box/cgroup.event_control");
  int event = -1, file = -1;
  control >> event >> file;
  EXPECT_EQ(event, fd);
  EXPECT_GE(file, 0);
  EXPECT_NE(file, fd);
  // It is an eventfd: a signal makes it readable, a drain empties it.
  EXPECT_FALSE(readable(fd));
  ASSERT_EQ(::eventfd_write(fd, 1), 0);
  EXPECT_TRUE(readable(fd));
  drainDescriptor(fd);
  EXPECT_FALSE(readable(fd));
  closeDescriptor(fd);
  EXPECT_EQ(oomEventOfV1Cgroup((root / "missing").string()), -1);
}

TEST_F(Folder, TheLocalSourceWatchesWhatTheTreeHas) {
  const std::string uid = std::to_string(::getuid());
  const fs::path user = root / ("sys/fs/cgroup/user.slice/user-" + uid + ".slice/user@" + uid + ".service");
  write(user / "memory.events", "oom_kill 0\n");
  write(root / "proc/self/cgroup", "4:memory:/box\n");
  write(root / "proc/self/mountinfo", "40 36 0:36 / /sys/fs/cgroup/memory rw,relatime - cgroup cgroup rw,memory\n");
  write(root / "sys/fs/cgroup/memory/box/memory.oom_control", "oom_kill 0\n");
  write(root / "sys/fs/cgroup/memory/box/cgroup.event_control", "");
  LocalMemoryStrain strain({(root / "proc").string(), (root / "sys").string(), (root / "no-log").string(),
                            (root / "no-syslog").string(), static_cast<uint32_t>(::getuid()), {{}}});
  const std::vector<int> fds = strain.wakeDescriptors();
  ASSERT_EQ(fds.size(), 2u);  // the user's events, the v1 cgroup's eventfd; no log
  EXPECT_EQ(strain.wakeDescriptors(), fds);  // opened once
  write(user / "memory.events", "oom_kill 1\n");
  EXPECT_TRUE(readable(fds[0]));
  strain.drain(fds[0]);
  EXPECT_FALSE(readable(fds[0]));
}

}  // namespace
}  // namespace qv::test
