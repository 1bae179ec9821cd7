// The memory cgroup of fixture trees: v1 and v2, limits half way up the path, memory.high, a
// container's own view of its cgroup, no limit, no memory controller, garbled files.
#include <gtest/gtest.h>

#include "FixtureTrees.h"
#include "runtime/linux/CgroupReader.h"

namespace qv {
namespace {

using namespace qv::test;
using std::nullopt;

std::optional<CgroupDetails> cgroupOf(const std::string& tree) {
  const auto roots = rootsOf(tree);
  return readMemoryCgroup(roots.proc, roots.sys, "self", CgroupReading::Everything);
}

TEST(MemoryCgroup, FindsTheCgroupAndTheTightestLimitOnItsPath) {
  const std::string v1Leaf = "/machine.slice/runner-4f2a9c";
  const std::string scope =
      "/user.slice/user-1000.slice/user@1000.service/app.slice/app-gnome-org.example.Viewer-4242.scope";
  struct Case {
    const char* tree;
    CgroupVersion version;
    std::string path, folder;  // folder under the tree
    std::optional<uint64_t> usage, limit;
    std::string limitPath;
    std::optional<uint64_t> high;
    std::string highPath;
    std::optional<uint64_t> fileCache;
    CgroupEvents events;
  } cases[] = {
      {"cgroup-v1-limit", CgroupVersion::V1, v1Leaf, "/sys/fs/cgroup/memory" + v1Leaf, 3 * GiB / 2, 2 * GiB,
       "/machine.slice", nullopt, "", GiB / 2, {nullopt, 3, nullopt, nullopt}},
      // This machine: v1's "no limit" figure all the way up.
      {"cgroup-none", CgroupVersion::V1, v1Leaf, "/sys/fs/cgroup/memory" + v1Leaf, 11845632, nullopt, "", nullopt, "",
       5799936, {nullopt, 0, nullopt, nullopt}},
      // A container's mount shows its cgroup as the root; v1 without hierarchy totals, before oom_kill.
      {"cgroup-over-limit", CgroupVersion::V1, "/docker/4f2a", "/sys/fs/cgroup/memory", 3 * GiB / 2, GiB,
       "/docker/4f2a", nullopt, "", 107374182, {}},
      {"cgroup-v2-limit", CgroupVersion::V2, scope, "/sys/fs/cgroup" + scope, 3 * GiB, 4 * GiB,
       "/user.slice/user-1000.slice", nullopt, "", GiB, {1, 1, 5, 0}},
      {"cgroup-v2-high", CgroupVersion::V2, "/", "/sys/fs/cgroup", 3 * GiB / 2, 8 * GiB, "/", 2 * GiB, "/", GiB / 2,
       {0, 0, 0, 0}},
      {"cgroup-above-total", CgroupVersion::V2, "/system.slice/example.service",
       "/sys/fs/cgroup/system.slice/example.service", GiB, 64 * GiB, "/system.slice/example.service", nullopt, "", 0,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tree);
    const auto cgroup = cgroupOf(c.tree);
    ASSERT_TRUE(cgroup);
    EXPECT_EQ(cgroup->version, c.version);
    EXPECT_EQ(cgroup->path, c.path);
    EXPECT_EQ(cgroup->folder, fixtureTree(c.tree) + c.folder);
    EXPECT_EQ(cgroup->usage, c.usage);
    EXPECT_EQ(cgroup->limit, c.limit);
    EXPECT_EQ(cgroup->limitPath, c.limitPath);
    EXPECT_EQ(cgroup->high, c.high);
    EXPECT_EQ(cgroup->highPath, c.highPath);
    EXPECT_EQ(cgroup->fileCache, c.fileCache);
    EXPECT_EQ(cgroup->events, c.events);
  }
}

TEST(MemoryCgroup, HasItsOwnPressureOnV2Only) {
  const auto v2 = cgroupOf("cgroup-v2-limit");
  ASSERT_TRUE(v2);
  EXPECT_EQ(v2->pressure.some, (PressureLine{2.0, 1.0, 0.5, 123456}));
  EXPECT_EQ(v2->pressure.full, (PressureLine{1.0, 0.5, 0.25, 65432}));
  const auto v1 = cgroupOf("cgroup-v1-limit");
  ASSERT_TRUE(v1);
  EXPECT_EQ(v1->pressure, Pressure{});
}

TEST(MemoryCgroup, IsNoneWithoutAMemoryController) {
  // A v2 hierarchy without memory in its controllers, a tree without cgroup files at all.
  for (const char* tree : {"cgroup-no-memory", "missing", "desktop"}) {
    SCOPED_TRACE(tree);
    EXPECT_EQ(cgroupOf(tree), nullopt);
  }
}

TEST(MemoryCgroup, LimitsReadMaxAndV1sUnlimitedAsNone) {
  struct Case {
    const char* text;
    CgroupVersion version;
    std::optional<uint64_t> limit;
  } cases[] = {
      {"max\n", CgroupVersion::V2, nullopt},
      {"1073741824\n", CgroupVersion::V2, GiB},
      {"9223372036854771712\n", CgroupVersion::V1, nullopt},  // the kernel's own "no limit"
      {"9223372036854771712\n", CgroupVersion::V2, 9223372036854771712u},
      {"1073741824\n", CgroupVersion::V1, GiB},
      {"99999999999999999999999\n", CgroupVersion::V2, UINT64_MAX},  // saturates: as good as none
      {"", CgroupVersion::V2, nullopt},
      {"12ab\n", CgroupVersion::V1, nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(cgroupLimitOf(c.text, c.version), c.limit);
  }
}

TEST(MemoryCgroup, FindsTheMountsAndControllerLinesOfOddTexts) {
  const std::string sys = fixtureTree("cgroup-v1-limit") + "/sys";
  const char* mounts = "40 36 0:36 / /sys/fs/cgroup/memory rw - cgroup cgroup rw,memory\n";
  struct Case {
    const char* what;
    const char* cgroup;
    const char* mountinfo;
    std::optional<std::string> path;
  } cases[] = {
      {"memory among several controllers", "4:cpu,memory:/a\n", mounts, "/a"},
      {"a controller named like memory", "4:memory_extra:/a\n", mounts, nullopt},
      {"no mount of the memory controller", "4:memory:/a\n",
       "40 36 0:36 / /sys/fs/cgroup/cpu rw - cgroup cgroup rw,cpu\n", nullopt},
      {"a cut-off line", "4:memory", mounts, nullopt},
      {"a path without its slash", "4:memory:a\n", mounts, nullopt},
      {"a garbled mountinfo", "4:memory:/a\n", "40 36 0:36\n", nullopt},
      {"empty texts", "", "", nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto location = memoryCgroupOf(c.cgroup, c.mountinfo, sys);
    EXPECT_EQ(location ? std::optional<std::string>(location->path) : nullopt, c.path);
  }
}

TEST(MemoryCgroup, TheRepeatedReaderFollowsAMove) {
  // The reader keeps its location while /proc/self/cgroup says the same, and finds the new one
  // when it changes; a tree without the file gives none.
  const auto roots = rootsOf("cgroup-v2-limit");
  MemoryCgroupReader reader(roots.proc, roots.sys);
  const auto first = reader.read(CgroupReading::Limits);
  const auto again = reader.read(CgroupReading::Limits);
  ASSERT_TRUE(first);
  EXPECT_EQ(first, again);
  EXPECT_EQ(first->events, CgroupEvents{});  // limits alone: no events read
  const auto missing = rootsOf("missing");
  EXPECT_EQ(MemoryCgroupReader(missing.proc, missing.sys).read(CgroupReading::Limits), nullopt);
}

}  // namespace
}  // namespace qv
