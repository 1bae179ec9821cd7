// The readers of memory strain: the kernel log's kill lines, and the local source on fixture trees
// of /proc and /sys as a v2 desktop, a v1 machine and a bare one have them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "runtime/linux/KernelLogKill.h"
#include "runtime/linux/LocalMemoryStrain.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;
constexpr int64_t KiB = 1024;

TEST(KernelLogKill, TableOfRecords) {
  const struct {
    const char* record;
    std::optional<LoggedKill> kill;
  } cases[] = {
      {"3,1234,5678,-;Out of memory: Killed process 4242 (imageview) total-vm:3000000kB, anon-rss:2000000kB, "
       "file-rss:200000kB, shmem-rss:1000kB, UID:1000 pgtables:5000kB oom_score_adj:0",
       LoggedKill{4242, "imageview", (2000000 + 200000 + 1000) * KiB}},
      {"3,99,1,-;Memory cgroup out of memory: Killed process 77 (hog) total-vm:70000kB, anon-rss:65000kB, "
       "file-rss:0kB, shmem-rss:0kB, UID:0 pgtables:200kB oom_score_adj:0\n SUBSYSTEM=memory",
       LoggedKill{77, "hog", 65000 * KiB}},
      {"Out of memory: Killed process 5 (a) b) total-vm:8kB, anon-rss:4kB, file-rss:2kB", LoggedKill{5, "a) b", 6 * KiB}},
      {"Out of memory: Killed process 12 (x)", LoggedKill{12, "x", std::nullopt}},
      {"6,1,2,-;oom_reaper: reaped process 4242 (imageview), now anon-rss:0kB, file-rss:0kB", std::nullopt},
      {"6,1,2,-;Killed process 4242 (imageview)", std::nullopt},  // not the killer's line
      {"Out of memory: Killed process abc (x) total-vm:1kB", std::nullopt},
      {"Out of memory: Killed process 0 (x) total-vm:1kB", std::nullopt},
      {"Out of memory: Killed process 9 x total-vm:1kB", std::nullopt},
      {"Out of memory: Killed process 9 (x) anon-rss:99999999999999999999999kB, file-rss:3kB",
       LoggedKill{9, "x", 3 * KiB}},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(kernelLogKill(c.record), c.kill) << c.record;
}

// A fixture tree under a fresh folder, removed with it.
class Tree {
 public:
  Tree() : m_root(fs::temp_directory_path() / ("qv-strain-" + std::to_string(::getpid()) + "-" + std::to_string(++s_count))) {
    fs::create_directories(m_root);
  }
  ~Tree() { fs::remove_all(m_root); }
  void write(const std::string& path, const std::string& text, std::ios::openmode mode = std::ios::trunc) const {
    fs::create_directories((m_root / path).parent_path());
    std::ofstream(m_root / path, std::ios::binary | std::ios::out | mode) << text;
  }
  std::string path(const std::string& relative = {}) const { return (m_root / relative).string(); }

 private:
  fs::path m_root;
  static inline int s_count = 0;
};

// A v2 desktop (the user's service manager with the memory controller, apps in scopes) with a v1
// memory cgroup beside it, the kernel's log and the user's processes.
class StrainTree : public ::testing::Test {
 protected:
  StrainTree() {
    const std::string uid = std::to_string(::getuid());
    const std::string user = "sys/fs/cgroup/user.slice/user-" + uid + ".slice/user@" + uid + ".service/";
    tree.write("proc/vmstat", "nr_free_pages 100\noom_kill 3\npswpin 0\n");
    tree.write("proc/self/cgroup", "5:cpu:/\n4:memory:/box\n0::/user.slice\n");
    tree.write("proc/self/mountinfo", "40 36 0:36 / /sys/fs/cgroup/memory rw,relatime - cgroup cgroup rw,memory\n");
    tree.write("proc/pressure/memory", "some avg10=12.50 avg60=3.00 avg300=1.00 total=1234\n"
                                       "full avg10=1.00 avg60=0.00 avg300=0.00 total=12\n");
    tree.write(user + "memory.events", "low 0\nhigh 0\nmax 4\noom 2\noom_kill 2\n");
    tree.write(user + "app.slice/app-gnome-org.example.Viewer-4242.scope/memory.events", "oom 1\noom_kill 1\n");
    tree.write(user + "app.slice/app-gnome.slice/app-gnome-org.example.Editor-7.scope/memory.events", "oom_kill 0\n");
    tree.write(user + "app.slice/dbus.service/memory.events", "oom_kill 0\n");
    tree.write(user + "app.slice/broken.scope/memory.events", "oom_kill many\n");
    tree.write("sys/fs/cgroup/memory/box/memory.oom_control", "oom_kill_disable 0\nunder_oom 0\noom_kill 1\n");
    tree.write("proc/100/statm", "5000 10 3 1 0 100 0\n");
    tree.write("proc/100/comm", "imageview\n");
    tree.write("proc/200/statm", "5000 20 3 1 0 100 0\n");
    tree.write("proc/200/comm", "editor\n");
    tree.write("proc/300/comm", "gone while read\n");  // no statm: passed over
    tree.write("data/applications/org.example.Viewer.desktop", "[Desktop Entry]\nName=Image Viewer\n");
    tree.write("kmsg", "3,1,1,-;Out of memory: Killed process 1 (old) total-vm:1kB, anon-rss:1kB\n");
  }
  LocalMemoryStrain strainOf(const std::string& proc, const std::string& sys) const {
    return LocalMemoryStrain(
        {tree.path(proc), tree.path(sys), tree.path("kmsg"), tree.path("none/kern.log"), static_cast<uint32_t>(::getuid()),
         {{tree.path("data")}}});
  }

  Tree tree;
};

TEST_F(StrainTree, CountersUnitsProcessesEntriesAndPressure) {
  LocalMemoryStrain strain = strainOf("proc", "sys");
  EXPECT_EQ(strain.killCounts(), (KillCounts{3, 2, 1}));
  std::vector<UnitKills> units = strain.appUnitKills();
  std::sort(units.begin(), units.end(), [](const UnitKills& a, const UnitKills& b) { return a.unit < b.unit; });
  EXPECT_EQ(units, (std::vector<UnitKills>{{"app-gnome-org.example.Editor-7.scope", 0},
                                           {"app-gnome-org.example.Viewer-4242.scope", 1},
                                           {"dbus.service", 0}}));
  // Largest first, and at most as many as asked.
  const std::vector<ProcessFootprint> processes = strain.userProcesses(SIZE_MAX);
  ASSERT_EQ(processes.size(), 2u);
  EXPECT_EQ(processes[0].pid, 200);
  EXPECT_EQ(processes[0].name, "editor");
  EXPECT_EQ(processes[1].name, "imageview");
  EXPECT_GT(processes[1].residentBytes, 0);
  EXPECT_EQ(processes[0].residentBytes, 2 * processes[1].residentBytes);  // 20 pages against 10
  EXPECT_EQ(strain.userProcesses(1), std::vector<ProcessFootprint>{processes[0]});
  EXPECT_EQ(strain.desktopEntryName("org.example.Viewer"), "Image Viewer");
  EXPECT_EQ(strain.desktopEntryName("org.example.Missing"), std::nullopt);
  EXPECT_EQ(strain.desktopEntryName("../applications/org.example.Viewer"), std::nullopt);
  EXPECT_EQ(strain.pressureSomeAvg10(), 12.5);
  // The counters are read afresh.
  tree.write("proc/vmstat", "oom_kill 4\n");
  EXPECT_EQ(strain.killCounts().system, 4);
}

TEST_F(StrainTree, TheLogTellsOnlyWhatCameAfterItWasOpened) {
  LocalMemoryStrain strain = strainOf("proc", "sys");
  ASSERT_TRUE(strain.kernelLogReadable());
  EXPECT_TRUE(strain.newLoggedKills().empty());
  // Its descriptor's news tells of a kill only where a record is one.
  const int log = strain.wakeDescriptors().back();
  tree.write("kmsg", "6,1,1,-;usb 1-1: new device\n", std::ios::app);
  EXPECT_FALSE(strain.drain(log));
  tree.write("kmsg", "6,2,2,-;usb 1-1: new device\n3,3,3,-;Out of memory: Killed process 42 (hog) total-vm:9kB, "
                     "anon-rss:8kB\n SUBSYSTEM=memory\n3,4,4,-;Out of memory: Killed pro", std::ios::app);
  EXPECT_EQ(strain.newLoggedKills(), (std::vector<LoggedKill>{{42, "hog", 8 * KiB}}));
  // A record cut short is read once its line ends.
  tree.write("kmsg", "cess 43 (hog2) total-vm:9kB\n", std::ios::app);
  EXPECT_EQ(strain.newLoggedKills(), (std::vector<LoggedKill>{{43, "hog2", std::nullopt}}));
  EXPECT_TRUE(strain.newLoggedKills().empty());
}

TEST_F(StrainTree, WhereTheKernelsLogIsClosedTheSyslogsCopyTellsTheKills) {
  tree.write("var/log/kern.log", "Jan  4 12:00:00 host kernel: [1.0] Out of memory: Killed process 1 (old)\n");
  LocalMemoryStrain strain({tree.path("proc"), tree.path("sys"), tree.path("none/kmsg"), tree.path("var/log/kern.log"),
                            static_cast<uint32_t>(::getuid()), {{}}});
  ASSERT_TRUE(strain.kernelLogReadable());
  EXPECT_TRUE(strain.newLoggedKills().empty());
  // A plain file is watched for changes (it is always readable itself): the watch is the last
  // descriptor, and its news tells of a kill only where a new line is one.
  const std::vector<int> fds = strain.wakeDescriptors();
  ASSERT_FALSE(fds.empty());
  tree.write("var/log/kern.log", "Jan  4 12:00:01 host kernel: [2.0] usb 1-1: new device\n", std::ios::app);
  EXPECT_FALSE(strain.drain(fds.back()));
  tree.write("var/log/kern.log",
             "Jan  4 12:00:02 host kernel: [3.0] Out of memory: Killed process 42 (hog) total-vm:9kB, anon-rss:8kB\n",
             std::ios::app);
  EXPECT_TRUE(strain.drain(fds.back()));
  EXPECT_EQ(strain.newLoggedKills(), (std::vector<LoggedKill>{{42, "hog", 8 * KiB}}));
}

TEST_F(StrainTree, WhatAMachineDoesNotGiveIsEmpty) {
  // A bare tree: no vmstat, no cgroups, no pressure, no log.
  LocalMemoryStrain bare(
      {tree.path("none/proc"), tree.path("none/sys"), tree.path("none/kmsg"), tree.path("none/kern.log"), 1000, {{}}});
  EXPECT_EQ(bare.killCounts(), KillCounts{});
  EXPECT_FALSE(bare.kernelLogReadable());
  EXPECT_TRUE(bare.newLoggedKills().empty());
  EXPECT_TRUE(bare.appUnitKills().empty());
  EXPECT_TRUE(bare.userProcesses(SIZE_MAX).empty());
  EXPECT_EQ(bare.pressureSomeAvg10(), std::nullopt);
  EXPECT_TRUE(bare.wakeDescriptors().empty());
  // Garbled files say nothing rather than 0.
  tree.write("bad/proc/vmstat", "oom_kill\n");
  tree.write("bad/proc/pressure/memory", "some avg10=x avg60=0 avg300=0 total=0\n");
  tree.write("bad/proc/self/cgroup", "garbled");
  LocalMemoryStrain garbled(
      {tree.path("bad/proc"), tree.path("bad/sys"), tree.path("none/kmsg"), tree.path("none/kern.log"), 1000, {{}}});
  EXPECT_EQ(garbled.killCounts(), KillCounts{});
  EXPECT_EQ(garbled.pressureSomeAvg10(), std::nullopt);
  EXPECT_TRUE(garbled.ownV1Folder().empty());
}

TEST_F(StrainTree, CgroupFoldersOnBothKinds) {
  const std::string uid = std::to_string(::getuid());
  LocalMemoryStrain desktop = strainOf("proc", "sys");
  EXPECT_EQ(desktop.userServiceFolder(),
            tree.path("sys/fs/cgroup/user.slice/user-" + uid + ".slice/user@" + uid + ".service"));
  EXPECT_EQ(desktop.ownV1Folder(), tree.path("sys/fs/cgroup/memory/box"));
  // A hybrid machine keeps v2 beside the v1 controllers.
  tree.write("hybrid/fs/cgroup/unified/user.slice/user-" + uid + ".slice/user@" + uid + ".service/memory.events",
             "oom_kill 5\n");
  LocalMemoryStrain hybrid = strainOf("proc", "hybrid");
  EXPECT_EQ(hybrid.killCounts().userService, 5);
  EXPECT_TRUE(hybrid.ownV1Folder().empty());  // no v1 memory cgroup in that tree
}

}  // namespace
}  // namespace qv::test
