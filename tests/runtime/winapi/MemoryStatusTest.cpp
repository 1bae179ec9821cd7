// GlobalMemoryStatus over fixed facts and over /proc fixture folders.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <limits>

#include "support/FakeSystemFacts.h"
#include "runtime/winapi/Kernel32.h"
#include "runtime/linux/LinuxSystemFacts.h"
#include "runtime/linux/LocalMemorySource.h"
#include "runtime/linux/ProcMemory.h"

namespace qv {
namespace {

constexpr uint64_t KiB = 1024;
constexpr uint64_t GiB = KiB * KiB * KiB;

class MemoryStatusOnFacts : public ::testing::Test {
 protected:
  test::FakeMachine machine;
  MemoryFacts& facts = machine.facts->memoryFacts;
};

TEST_F(MemoryStatusOnFacts, CopiesEachFigureToItsField) {
  facts = {16 * GiB, 4 * GiB, 2 * GiB, 1 * GiB, 300 * KiB * KiB, 128 * KiB * GiB};
  MEMORYSTATUS status;
  GlobalMemoryStatus(status);
  EXPECT_EQ(status.dwLength, sizeof(MEMORYSTATUS));
  EXPECT_EQ(status.dwMemoryLoad, 75u);
  EXPECT_EQ(status.dwTotalPhys, 16 * GiB);
  EXPECT_EQ(status.dwAvailPhys, 4 * GiB);
  EXPECT_EQ(status.dwTotalPageFile, 2 * GiB);
  EXPECT_EQ(status.dwAvailPageFile, 1 * GiB);
  EXPECT_EQ(status.dwTotalVirtual, 128 * KiB * GiB);
  EXPECT_EQ(status.dwAvailVirtual, 128 * KiB * GiB - 300 * KiB * KiB);
}

TEST_F(MemoryStatusOnFacts, LoadRoundsHalvesToEvenAndNeverFails) {
  struct Case {
    std::optional<uint64_t> total, available;
    uint64_t load;
  } cases[] = {
      {200, 99, 50},          // 50.5 -> 50
      {200, 97, 52},          // 51.5 -> 52
      {200, 101, 50},         // 49.5 -> 50
      {300, 200, 33},         // 33.33
      {3, 1, 67},             // 66.67
      {1000, 1000, 0},        // nothing in use
      {1000, 0, 100},         // everything in use
      {0, 0, 0},              // no total
      {std::nullopt, 5, 0},   // no MemTotal
      {1000, std::nullopt, 100},  // no free figure: 0 free, as every missing figure, so all in use
      {40, 17, 58},           // 57.5, which a double misses -> 58
      {200, 91, 54},          // 54.5, which a double misses -> 54
      {1000, 2000, 0},        // more available than total
      {~uint64_t{0}, ~uint64_t{0} / 2, 50},  // no overflow at the top of the range
  };
  for (const auto& c : cases) {
    facts = {};
    facts.memTotal = c.total;
    facts.memAvailable = c.available;
    MEMORYSTATUS status;
    GlobalMemoryStatus(status);
    EXPECT_EQ(status.dwMemoryLoad, c.load) << c.total.value_or(0) << " " << c.available.value_or(0);
  }
}

TEST_F(MemoryStatusOnFacts, MissingFiguresGiveZero) {
  facts = {};
  facts.addressSpace = 1000;
  MEMORYSTATUS status;
  status.dwAvailPhys = 99;  // whatever the record held before
  GlobalMemoryStatus(status);
  EXPECT_EQ(status.dwTotalPhys, 0u);
  EXPECT_EQ(status.dwAvailPhys, 0u);
  EXPECT_EQ(status.dwTotalPageFile, 0u);
  EXPECT_EQ(status.dwAvailPageFile, 0u);
  EXPECT_EQ(status.dwTotalVirtual, 1000u);
  EXPECT_EQ(status.dwAvailVirtual, 0u);  // mapped size unknown

  facts.mappedSize = 4000;  // more than the space: nothing free, not a wrapped figure
  GlobalMemoryStatus(status);
  EXPECT_EQ(status.dwAvailVirtual, 0u);
}

TEST(UserAddressSpace, IsTheFiniteLimitWithinTheArchitecture) {
  const uint64_t architecture = architectureUserAddressSpace();
#if defined(__x86_64__) && !defined(__ILP32__)
  EXPECT_EQ(architecture, uint64_t{1} << 47);
#endif
  EXPECT_EQ(userAddressSpace(std::nullopt), architecture);
  EXPECT_EQ(userAddressSpace(uint64_t{8} * GiB), 8 * GiB);
  EXPECT_EQ(userAddressSpace(architecture * 4), architecture);
}

TEST(Statm, FirstFieldIsTheMappedSizeInPages) {
  EXPECT_EQ(statmSizePages("62500 2250 1500 300 0 9000 0\n"), 62500u);
  EXPECT_EQ(statmSizePages("7"), 7u);
  EXPECT_EQ(statmSizePages(""), std::nullopt);
  EXPECT_EQ(statmSizePages(" 62500"), std::nullopt);
  EXPECT_EQ(statmSizePages("62x 1"), std::nullopt);
  EXPECT_EQ(statmSizePages("99999999999999999999999 1"), UINT64_MAX);

  test::TempFolder folder;
  std::filesystem::create_directories(folder.path() / "self");
  std::ofstream(folder.file("self/statm")) << "1000 1 1 1 0 1 0\n";
  EXPECT_EQ(ProcMemoryReader(folder.path().string(), 16384).read().mappedSize, 1000u * 16384);
}

TEST(ProcField, ReadsOneNamedLineInBytes) {
  const std::string text =
      "MemTotalX:       1 kB\n"
      "MemTotal:       16314248 kB\n"
      "HugePages_Total:       3\n"
      "Broken:   kB\n"
      "Huge:     99999999999999999999 kB\n"
      "Wide:     18014398509481984 kB\n"
      "Odd:      12 MB";
  EXPECT_EQ(procField(text, "MemTotal"), uint64_t{16314248} * 1024);
  EXPECT_EQ(procField(text, "HugePages_Total"), 3u);
  EXPECT_EQ(procField(text, "Mem"), std::nullopt);
  EXPECT_EQ(procField(text, "Broken"), std::nullopt);
  EXPECT_EQ(procField(text, "Huge"), UINT64_MAX);  // too large: the largest figure, not a missing one
  EXPECT_EQ(procField(text, "Wide"), UINT64_MAX);  // fits in kB, not in bytes
  EXPECT_EQ(procField(text, "Odd"), std::nullopt);
  EXPECT_EQ(procField("", "MemTotal"), std::nullopt);
}

// A /proc folder written by the test (meminfo and self/statm), and the machine that reads it in use
// for the whole test.
class ProcFixture : public ::testing::Test {
 protected:
  test::TempFolder folder;
  const LinuxSystemFacts machine{folder.path().string()};
  ScopedSystemFacts scope{machine};

  void writeMeminfo(const std::string& text) { write("meminfo", text); }
  void writeStatm(const std::string& text) {
    std::filesystem::create_directories(folder.path() / "self");
    write("self/statm", text);
  }
  void write(const std::string& name, const std::string& text) {
    std::ofstream(folder.file(name), std::ios::binary | std::ios::trunc) << text;
  }
  static MEMORYSTATUS status() {
    MEMORYSTATUS record;
    GlobalMemoryStatus(record);
    return record;
  }
  static std::string meminfo(const std::string& total, const std::string& available, const std::string& swapTotal,
                             const std::string& swapFree) {
    std::string text = "MemTotal:       " + total + " kB\nMemFree:          123456 kB\n";
    if (!available.empty()) text += "MemAvailable:   " + available + " kB\n";
    text += "Buffers:          100 kB\nCached:          2000 kB\n";
    text += "SwapTotal:      " + swapTotal + " kB\nSwapFree:       " + swapFree + " kB\n";
    return text + "HugePages_Total:       0\nHugepagesize:       2048 kB\n";
  }
};

TEST_F(ProcFixture, ReadsAMachineWithSwap) {
  writeMeminfo(meminfo("16314248", "12235686", "2097148", "2000000"));
  writeStatm("62500 2250 1500 300 0 9000 0\n");
  const MEMORYSTATUS s = status();
  EXPECT_EQ(s.dwTotalPhys, 16314248 * KiB);
  EXPECT_EQ(s.dwAvailPhys, 12235686 * KiB);
  EXPECT_EQ(s.dwMemoryLoad, 25u);  // 4078562 / 16314248 = 24.99...%
  EXPECT_EQ(s.dwTotalPageFile, 2097148 * KiB);
  EXPECT_EQ(s.dwAvailPageFile, 2000000 * KiB);
  EXPECT_EQ(s.dwAvailVirtual, s.dwTotalVirtual - 62500 * static_cast<uint64_t>(::sysconf(_SC_PAGESIZE)));
}

TEST_F(ProcFixture, NoSwapGivesZeroPagingFile) {
  writeMeminfo(meminfo("8000000", "6000000", "0", "0"));
  const MEMORYSTATUS s = status();
  EXPECT_EQ(s.dwTotalPageFile, 0u);
  EXPECT_EQ(s.dwAvailPageFile, 0u);
  EXPECT_EQ(s.dwMemoryLoad, 25u);
}

TEST_F(ProcFixture, WithoutMemAvailableFreeIsMemFreeBuffersAndCached) {
  struct Case {
    const char* name;
    std::string meminfo;
    uint64_t availPhys, load;
  } cases[] = {
      {"an old kernel", "MemTotal: 8000 kB\nMemFree: 1000 kB\nBuffers: 500 kB\nCached: 2500 kB\nSwapTotal: 0 kB\n",
       4000 * KiB, 50},
      {"no Buffers line", "MemTotal: 8000 kB\nMemFree: 1000 kB\nCached: 1000 kB\n", 2000 * KiB, 75},
      {"MemAvailable wins when there", "MemTotal: 8000 kB\nMemFree: 1000 kB\nMemAvailable: 6000 kB\nCached: 2500 kB\n",
       6000 * KiB, 25},
      {"a sum above the total is the total", "MemTotal: 1000 kB\nMemFree: 900 kB\nBuffers: 200 kB\nCached: 300 kB\n",
       1000 * KiB, 0},
      {"a sum beyond 64 bits", "MemTotal: 1000 kB\nMemFree: 18014398509481983 kB\nCached: 18014398509481983 kB\n",
       1000 * KiB, 0},
      {"no free figure at all: 0 free, the load of the physical meter", "MemTotal: 8000 kB\nBuffers: 500 kB\n", 0, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeMeminfo(c.meminfo);
    const MEMORYSTATUS s = status();
    EXPECT_EQ(s.dwTotalPhys, procField(c.meminfo, "MemTotal").value_or(0));
    EXPECT_EQ(s.dwAvailPhys, c.availPhys);
    EXPECT_EQ(s.dwMemoryLoad, c.load);
  }
}

TEST_F(ProcFixture, MissingFilesGiveZeroFigures) {
  const MEMORYSTATUS s = status();
  EXPECT_EQ(s.dwMemoryLoad, 0u);
  EXPECT_EQ(s.dwTotalPhys, 0u);
  EXPECT_EQ(s.dwAvailPhys, 0u);
  EXPECT_EQ(s.dwTotalPageFile, 0u);
  EXPECT_EQ(s.dwAvailPageFile, 0u);
  EXPECT_GT(s.dwTotalVirtual, 0u);  // from the process's limits, not from the files
  EXPECT_EQ(s.dwAvailVirtual, 0u);
}

TEST_F(ProcFixture, HugeMemoryStaysExact) {
  const uint64_t total = 2 * KiB * KiB * KiB;  // 2 TiB in kB
  writeMeminfo(meminfo(std::to_string(total), std::to_string(total / 4), "0", "0"));
  const MEMORYSTATUS s = status();
  EXPECT_EQ(s.dwTotalPhys, total * KiB);
  EXPECT_EQ(s.dwTotalPhys, uint64_t{2} << 40);
  EXPECT_EQ(s.dwAvailPhys, uint64_t{512} << 30);
  EXPECT_EQ(s.dwMemoryLoad, 75u);
}

// The figures may sit past the first few kilobytes (a kernel with many more lines): all of it is read.
TEST_F(ProcFixture, FiguresPastTheFirstPagesAreRead) {
  std::string text;
  for (int i = 0; text.size() < 3 * 4096 + 100; ++i) text += "Filler" + std::to_string(i) + ":   1 kB\n";
  writeMeminfo(text + meminfo("8000000", "2000000", "1000", "500"));
  const MEMORYSTATUS s = status();
  EXPECT_EQ(s.dwTotalPhys, 8000000 * KiB);
  EXPECT_EQ(s.dwAvailPhys, 2000000 * KiB);
  EXPECT_EQ(s.dwAvailPageFile, 500 * KiB);
  EXPECT_EQ(s.dwMemoryLoad, 75u);
}

TEST_F(ProcFixture, EveryCallReadsTheFilesAfresh) {
  writeMeminfo(meminfo("1000", "500", "0", "0"));
  const MEMORYSTATUS first = status();
  writeMeminfo(meminfo("1000", "250", "0", "0"));
  const MEMORYSTATUS second = status();
  EXPECT_EQ(first.dwAvailPhys, 500 * KiB);
  EXPECT_EQ(first.dwMemoryLoad, 50u);
  EXPECT_EQ(second.dwAvailPhys, 250 * KiB);
  EXPECT_EQ(second.dwMemoryLoad, 75u);
}

// Each sample asks the machine once, whatever it is asked for; the record is one sample too.
TEST_F(MemoryStatusOnFacts, EachSampleAsksTheMachineOnce) {
  LocalMemorySource source;
  source.sample(SampleScope::System);
  source.sample(SampleScope::SystemAndProcess);
  MEMORYSTATUS status;
  GlobalMemoryStatus(status);
  EXPECT_EQ(machine.facts->memoryCalls, 3);
}

// A sample of the system's figures reads meminfo alone and leaves the process's figures out; one of
// both reads statm too, afresh.
TEST_F(ProcFixture, ASampleOfTheSystemLeavesTheProcessOut) {
  writeMeminfo(meminfo("1000", "500", "300", "100"));
  writeStatm("100 0 0 0 0 0 0\n");
  const uint64_t page = static_cast<uint64_t>(::sysconf(_SC_PAGESIZE));
  LocalMemorySource source;
  const MemorySample system = source.sample(SampleScope::System);
  EXPECT_EQ(system.availPhys, 500 * KiB);
  EXPECT_EQ(system.memoryLoad, 50u);
  EXPECT_EQ(system.availPageFile, 100 * KiB);
  EXPECT_FALSE(system.totalVirtual || system.availVirtual);
  writeStatm("300 0 0 0 0 0 0\n");
  const MemorySample whole = source.sample(SampleScope::SystemAndProcess);
  ASSERT_TRUE(whole.totalVirtual && whole.availVirtual);
  EXPECT_EQ(*whole.totalVirtual - *whole.availVirtual, 300 * page);
}

// What the host reports becomes a sample: free figures at most their totals, the load only where
// physical memory has both, the free address space 0 at the least, a missing figure empty.
TEST(SampleOfFacts, KeepsFreeWithinTotalAndSaysWhatIsMissing) {
  constexpr uint64_t max = std::numeric_limits<uint64_t>::max();
  struct Case {
    const char* what;
    MemoryFacts facts;
    MemorySample sample;
  } cases[] = {
      {"every figure", {1000, 250, 400, 100, 300, 4000},
       {1000, 250, 400, 100, 4000, 3700, 75}},
      {"more free than there is", {1000, 2000, 400, 500, 5000, 4000},
       {1000, 1000, 400, 400, 4000, 0, 0}},
      {"nothing given but the address space", {std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                              std::nullopt, 4000},
       {std::nullopt, std::nullopt, std::nullopt, std::nullopt, 4000, std::nullopt, std::nullopt}},
      {"a free figure without its total", {std::nullopt, 500, std::nullopt, 7, std::nullopt, 0},
       {std::nullopt, 0, std::nullopt, 0, std::nullopt, std::nullopt, std::nullopt}},
      {"the largest figures", {max, max - 1, max, max, max, max}, {max, max - 1, max, max, max, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(sampleOf(c.facts), c.sample);
  }
}

TEST(RealProc, GivesAConsistentRecord) {
  MEMORYSTATUS s;
  GlobalMemoryStatus(s);
  EXPECT_GT(s.dwTotalPhys, 0u);
  EXPECT_LE(s.dwAvailPhys, s.dwTotalPhys);
  EXPECT_LE(s.dwMemoryLoad, 100u);
  EXPECT_LE(s.dwAvailPageFile, s.dwTotalPageFile);
  EXPECT_GT(s.dwAvailVirtual, 0u);
  EXPECT_LT(s.dwAvailVirtual, s.dwTotalVirtual);
}

}  // namespace
}  // namespace qv
