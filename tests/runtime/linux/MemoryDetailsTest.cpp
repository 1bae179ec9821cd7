// The physical breakdown, commit charge, zswap, swap devices, zram, pressure and vmstat counters of
// fixture trees: a desktop with every figure, this kind of machine, an old kernel, garbled and
// missing files.
#include <gtest/gtest.h>

#include <limits>

#include "FixtureTrees.h"
#include "memory/MemoryDetails.h"
#include "runtime/linux/LocalMemoryDetails.h"
#include "runtime/linux/MeminfoDetails.h"

namespace qv {
namespace {

using namespace qv::test;
using std::nullopt;
constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();

MemoryDetails detailsOf(const std::string& tree, unsigned parts = AllParts) {
  return LocalMemoryDetails(rootsOf(tree), 4096).details(parts);
}

TEST(PhysicalBreakdown, FollowsTheFieldsOfEachTree) {
  struct Case {
    const char* tree;
    PhysicalBreakdown expected;
  } cases[] = {
      // Reclaimable = Cached 6000000 - Shmem 1000000 + Buffers 500000 + SReclaimable 700000 + the
      // ARC's 2048000000 bytes; kernel = SUnreclaim 300000 + PageTables 80000 + KernelStack 20000.
      {"desktop",
       {16000000 * KiB, 9000000 * KiB, 7000000 * KiB, 2000000 * KiB, 6200000 * KiB + 2048000000, 1000000 * KiB,
        400000 * KiB, (16000000 - 2000000 - 6200000 - 1000000 - 400000) * KiB - 2048000000, 2048000000}},
      // This machine's own meminfo, figures copied from the file.
      {"machine",
       {24677024 * KiB, 22394308 * KiB, (24677024 - 22394308) * KiB, 13517904 * KiB,
        (8804956 - 13580 + 43304 + 443288) * KiB, 13580 * KiB, (68220 + 5704 + 5324) * KiB,
        (24677024 - 13517904 - (8804956 - 13580 + 43304 + 443288) - 13580 - (68220 + 5704 + 5324)) * KiB, nullopt}},
      // Before MemAvailable: free + buffers + cache; no Shmem or SUnreclaim, so no parts past them.
      {"old-kernel",
       {4000000 * KiB, 2500000 * KiB, 1500000 * KiB, 1000000 * KiB, 1500000 * KiB, nullopt, nullopt, nullopt,
        nullopt}},
      // MemFree above 64 bits saturates and takes all of total; the unreadable MemAvailable falls back
      // to the estimate, which saturates too, so nothing is used and the other parts get nothing.
      {"garbled", {16000000 * KiB, 16000000 * KiB, 0, 16000000 * KiB, 0, 0, 0, 0, nullopt}},
      {"missing", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tree);
    EXPECT_EQ(detailsOf(c.tree, PhysicalPart).physical, c.expected);
  }
}

TEST(PhysicalBreakdown, PartsStackToTotalWhateverTheFigures) {
  // The stacked bar needs parts that never overlap or overflow, even where the kernel's fields do.
  const char* meminfos[] = {
      "MemTotal: 1000 kB\nMemFree: 100 kB\nCached: 300 kB\nShmem: 50 kB\nSUnreclaim: 40 kB\n",
      "MemTotal: 1000 kB\nMemFree: 900 kB\nCached: 900 kB\nShmem: 900 kB\nSUnreclaim: 900 kB\n",
      "MemTotal: 1000 kB\nMemFree: 0 kB\nCached: 0 kB\nShmem: 2000 kB\nSUnreclaim: 0 kB\n",
  };
  for (const auto* meminfo : meminfos) {
    for (const std::optional<uint64_t> arc : {std::optional<uint64_t>{}, std::optional<uint64_t>{600 * KiB}}) {
      SCOPED_TRACE(meminfo);
      const auto p = meminfoDetailsOf(meminfo, arc).physical;
      ASSERT_TRUE(p.free && p.reclaimable && p.shared && p.kernel && p.applications);
      EXPECT_EQ(*p.free + *p.reclaimable + *p.shared + *p.kernel + *p.applications, 1000 * KiB);
    }
  }
}

TEST(CommitAndZswap, AreTheirFieldsOrNothing) {
  struct Case {
    const char* tree;
    CommitCharge commit;
    ZswapFigures zswap;
  } cases[] = {
      {"desktop", {20000000 * KiB, 12000000 * KiB}, {100000 * KiB, 400000 * KiB}},
      {"machine", {768124 * KiB, 12338512 * KiB}, {0, 0}},
      {"old-kernel", {1500000 * KiB, 4000000 * KiB}, {}},
      {"garbled", {nullopt, 1200}, {}},  // cut off after its digits: a figure without a unit is bytes
      {"missing", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tree);
    const auto details = detailsOf(c.tree, PhysicalPart);
    EXPECT_EQ(details.commit, c.commit);
    EXPECT_EQ(details.swap.zswap, c.zswap);
  }
}

TEST(SwapDevices, AreSplitByKindWithZramApartFromDisk) {
  const auto swap = detailsOf("desktop", SwapPart).swap;
  ASSERT_TRUE(swap.devices);
  const std::vector<SwapDevice> expected = {
      {"/dev/nvme0n1p3", SwapKind::Partition, 8388604 * KiB, 1024 * KiB, -2},
      {"/var/swap file", SwapKind::File, 2097148 * KiB, 0, -3},
      {"/dev/zram0", SwapKind::Zram, 4194300 * KiB, 524288 * KiB, 100},
  };
  EXPECT_EQ(*swap.devices, expected);

  const std::vector<ZramDevice> zram = {
      {"zram0", 4 * GiB, 512 * MiB, 128 * MiB, 144 * MiB},  // mm_stat
      {"zram1", 1 * GiB, 1 * MiB, 256 * KiB, 384 * KiB},    // the one-figure files of older kernels
  };
  EXPECT_EQ(swap.zram, zram);
  EXPECT_DOUBLE_EQ(compressionRatio(swap.zram[0]).value_or(0), 4.0);
}

TEST(SwapDevices, SayWhatIsMissingOrGarbled) {
  // Only the line with every field stays; the huge size saturates.
  const auto garbled = detailsOf("garbled", SwapPart).swap;
  ASSERT_TRUE(garbled.devices);
  ASSERT_EQ(garbled.devices->size(), 1u);
  EXPECT_EQ(garbled.devices->front(), (SwapDevice{"/dev/zram0", SwapKind::Zram, kMax, 0, 100}));
  ASSERT_EQ(garbled.zram.size(), 1u);
  EXPECT_EQ(garbled.zram[0], (ZramDevice{"zram0", nullopt, nullopt, nullopt, nullopt}));
  EXPECT_EQ(compressionRatio(garbled.zram[0]), nullopt);

  const auto none = detailsOf("machine", SwapPart).swap;
  ASSERT_TRUE(none.devices);
  EXPECT_TRUE(none.devices->empty());
  EXPECT_TRUE(none.zram.empty());

  EXPECT_EQ(detailsOf("missing", SwapPart).swap, SwapDetails{});
}

TEST(PressureAndCounters, AreReadOrEmptyLineByLine) {
  struct Case {
    const char* tree;
    Pressure pressure;
    VmCounters counters;
  } cases[] = {
      {"desktop", {PressureLine{1.53, 0.87, 0.25, 3391721}, PressureLine{0.40, 0.20, 0.05, 1234567}}, {1200, 3400, 2}},
      {"machine", {PressureLine{}, PressureLine{}}, {0, 0, 0}},
      {"old-kernel", {}, {0, 0, nullopt}},  // no PSI before 4.20, no oom_kill before 4.13
      // An unreadable average loses its line; averages are held to 0..100; NaN is 0; a huge total
      // saturates; a counter without a number, or with a word, is not there.
      {"garbled", {nullopt, PressureLine{100, 0, 0, kMax}}, {kMax, nullopt, nullopt}},
      {"missing", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tree);
    const auto details = detailsOf(c.tree, PressurePart | CountersPart);
    EXPECT_EQ(details.pressure, c.pressure);
    EXPECT_EQ(details.counters, c.counters);
  }
}

TEST(CounterRate, IsTheRiseOverTheTime) {
  struct Case {
    std::optional<uint64_t> before, after;
    double seconds;
    std::optional<double> rate;
  } cases[] = {
      {100, 300, 2, 100.0},
      {100, 100, 1, 0.0},
      {300, 100, 1, nullopt},  // went back: a reset, not a rate
      {nullopt, 100, 1, nullopt},
      {100, nullopt, 1, nullopt},
      {100, 200, 0, nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(counterRate(c.before, c.after, c.seconds), c.rate);
}

TEST(MemoryDetails, TheCgroupProcessesAndMachineComeFromTheRootsGiven) {
  const auto cgroup = detailsOf("cgroup-v2-limit", CgroupPart).cgroup;
  ASSERT_TRUE(cgroup);
  EXPECT_EQ(cgroup->limit, 4 * GiB);
  EXPECT_EQ(cgroup->events.oomKill, 1u);  // the details read the events too
  const auto processes = detailsOf("processes", ProcessesPart).processes;
  ASSERT_FALSE(processes.top.empty());
  EXPECT_EQ(processes.top.front().pid, 600);
  EXPECT_EQ(detailsOf("desktop", MachinePart).machine.prettyName, "Example \"Edge\" Linux 12");
  EXPECT_EQ(detailsOf("desktop", CgroupPart | ProcessesPart).cgroup, nullopt);
  // Let go of the processes' files, the next reading gives the same.
  LocalMemoryDetails source(rootsOf("processes"), 4096);
  const auto before = source.details(ProcessesPart);
  source.release();
  EXPECT_EQ(source.details(ProcessesPart), before);
}

TEST(MemoryDetails, ReadsOnlyThePartsAsked) {
  const auto pressureOnly = detailsOf("desktop", PressurePart);
  EXPECT_TRUE(pressureOnly.pressure.some);
  EXPECT_EQ(pressureOnly.physical, PhysicalBreakdown{});
  EXPECT_EQ(pressureOnly.swap, SwapDetails{});
  EXPECT_EQ(pressureOnly.counters, VmCounters{});
  EXPECT_EQ(pressureOnly.machine, MachineIdentity{});
  EXPECT_EQ(pressureOnly.processes, ProcessList{});
}

}  // namespace
}  // namespace qv
