// The main window's physical figures inside a container: the local source on fixture trees of
// cgroup v1 and v2, with and without a limit below the machine's memory.
#include <gtest/gtest.h>

#include "FixtureTrees.h"
#include "runtime/forms/Numbers.h"
#include "runtime/linux/ContainerRule.h"
#include "runtime/linux/LinuxSystemFacts.h"
#include "runtime/linux/LocalMemorySource.h"

namespace qv {
namespace {

using namespace qv::test;
using std::nullopt;

MemorySample sampleOn(const std::string& tree) {
  const auto roots = rootsOf(tree);
  LinuxSystemFacts machine(roots.proc, roots.sys);
  ScopedSystemFacts scope(machine);
  return LocalMemorySource().sample(SampleScope::System);
}

TEST(ContainerRule, PhysicalFiguresFollowALimitBelowTheMachine) {
  constexpr uint64_t machineTotal = 24677024 * KiB;  // the machine tree's own MemTotal
  struct Case {
    const char* tree;
    uint64_t total, available;
    std::optional<ContainerLimit> limitedBy;
  } cases[] = {
      // 2 GiB limit, 1.5 GiB used of which 0.5 GiB page cache: 1 GiB left.
      {"cgroup-v1-limit", 2 * GiB, GiB, ContainerLimit{2 * GiB, "/machine.slice", "memory.limit_in_bytes", machineTotal}},
      {"cgroup-v2-limit", 4 * GiB, 2 * GiB,
       ContainerLimit{4 * GiB, "/user.slice/user-1000.slice", "memory.max", 16000000 * KiB}},
      // memory.high is tighter than memory.max; the machine has less left than the cgroup.
      {"cgroup-v2-high", 2 * GiB, 786432 * KiB, ContainerLimit{2 * GiB, "/", "memory.high", 16000000 * KiB}},
      // Usage above the limit: nothing left, never below 0.
      {"cgroup-over-limit", GiB, 0, ContainerLimit{GiB, "/docker/4f2a", "memory.limit_in_bytes", 16000000 * KiB}},
      // No limit, a limit above the machine, no memory cgroup: the machine's figures as they are.
      {"cgroup-none", machineTotal, 22394308 * KiB, nullopt},
      {"cgroup-above-total", 16000000 * KiB, 12000000 * KiB, nullopt},
      {"cgroup-no-memory", 16000000 * KiB, 12000000 * KiB, nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tree);
    const auto sample = sampleOn(c.tree);
    EXPECT_EQ(sample.totalPhys, c.total);
    EXPECT_EQ(sample.availPhys, c.available);
    EXPECT_EQ(sample.memoryLoad, percentHalfEven(c.total - c.available, c.total));
    EXPECT_EQ(sample.limitedBy, c.limitedBy);
  }
}

TEST(ContainerRule, LeavesASampleWithoutTheFiguresItNeeds) {
  CgroupDetails limited;
  limited.usage = GiB;
  limited.limit = 2 * GiB;
  limited.limitPath = "/box";
  CgroupDetails noUsage = limited;
  noUsage.usage.reset();

  MemorySample machine;
  machine.totalPhys = 16 * GiB;
  machine.availPhys = 8 * GiB;
  machine.memoryLoad = 50;
  MemorySample noTotal = machine;
  noTotal.totalPhys.reset();

  for (const auto& [sample, cgroup] : {std::pair{machine, noUsage}, std::pair{noTotal, limited}}) {
    MemorySample changed = sample;
    applyContainerLimit(changed, cgroup);
    EXPECT_EQ(changed, sample);
  }
  // The page cache counted above the usage (figures read at different moments) frees no more
  // than the whole limit.
  CgroupDetails cacheAboveUsage = limited;
  cacheAboveUsage.fileCache = 3 * GiB;
  MemorySample changed = machine;
  applyContainerLimit(changed, cacheAboveUsage);
  EXPECT_EQ(changed.availPhys, 2 * GiB);
  EXPECT_EQ(changed.memoryLoad, 0u);
}

}  // namespace
}  // namespace qv
