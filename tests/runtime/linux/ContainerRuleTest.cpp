// The main window's physical figures inside a container: the local source on fixture trees of
// cgroup v1 and v2, with and without a limit below the machine's memory.
#include <gtest/gtest.h>

#include "FixtureTrees.h"
#include "support/FakeSystemFacts.h"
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

// The refresh looks at the cgroup each time; the graph's steps between refreshes look only where a
// limit binds, so that outside a container they read no cgroup file at all.
TEST(ContainerRule, TheGraphsStepsReadTheCgroupOnlyWhereALimitBinds) {
  struct CountingFacts : FakeSystemFacts {
    std::optional<CgroupDetails> cgroup;
    mutable int cgroupReads = 0;
    std::optional<CgroupDetails> memoryCgroup() const override {
      ++cgroupReads;
      return cgroup;
    }
  };
  CountingFacts machine;
  machine.memoryFacts.memTotal = 16 * GiB;
  machine.memoryFacts.memAvailable = 12 * GiB;
  CgroupDetails unlimited;
  unlimited.usage = GiB;
  CgroupDetails limited = unlimited;
  limited.limit = 2 * GiB;
  limited.limitPath = "/box";
  ScopedSystemFacts scope(machine);
  struct Step {
    const char* what;
    std::optional<CgroupDetails> cgroup;
    SampleScope scope;
    int reads;      // the cgroup's reads so far
    bool limited;   // the sample follows the limit
  } steps[] = {
      {"a step before any refresh looks", unlimited, SampleScope::System, 1, false},
      {"the refresh looks", unlimited, SampleScope::SystemAndProcess, 2, false},
      {"no limit binds: the step does not", unlimited, SampleScope::System, 2, false},
      {"nor the next", unlimited, SampleScope::System, 2, false},
      {"a limit set since: the refresh finds it", limited, SampleScope::SystemAndProcess, 3, true},
      {"a limit binds: every step looks", limited, SampleScope::System, 4, true},
      {"and finds it gone", unlimited, SampleScope::System, 5, false},
      {"then stops looking", limited, SampleScope::System, 5, false},
      {"until the next refresh", limited, SampleScope::SystemAndProcess, 6, true},
  };
  LocalMemorySource source;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    machine.cgroup = s.cgroup;
    const MemorySample sample = source.sample(s.scope);
    EXPECT_EQ(machine.cgroupReads, s.reads);
    EXPECT_EQ(sample.limitedBy.has_value(), s.limited);
    EXPECT_EQ(sample.totalPhys, s.limited ? 2 * GiB : 16 * GiB);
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
