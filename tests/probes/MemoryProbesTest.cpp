// The seven memory probes over a fake Windows with fixed figures, and over the Linux stand-in.
#include <gtest/gtest.h>

#include "FakeWindows.h"
#include "support/FakeSystemFacts.h"
#include "probes/modSysInfo.h"

namespace qv {
namespace {

using namespace modSysInfo;

// Checks the memory figures as text, in plain bytes or in grouped kilobytes. A table pairs each
// size probe with the record field it must read, so one set of figures runs through the six size
// probes, while the load percentage is tested on its own. The fixture fills the fake's record, the
// probe fetches it through the system call, and the result is compared as a string. The final test
// takes the same path from machine facts on Linux.
struct SizeProbe {
  const char* name;
  std::string (*probe)(const VBool&);
  uint64_t MEMORYSTATUS::*field;
};

const SizeProbe kSizeProbes[] = {
    {"GetTotalPhys", GetTotalPhys, &MEMORYSTATUS::dwTotalPhys},
    {"GetAvailPhys", GetAvailPhys, &MEMORYSTATUS::dwAvailPhys},
    {"GetTotalVirtual", GetTotalVirtual, &MEMORYSTATUS::dwTotalVirtual},
    {"GetAvailVirtual", GetAvailVirtual, &MEMORYSTATUS::dwAvailVirtual},
    {"GetTotalPageFile", GetTotalPageFile, &MEMORYSTATUS::dwTotalPageFile},
    {"GetAvailPageFile", GetAvailPageFile, &MEMORYSTATUS::dwAvailPageFile},
};

class MemoryProbes : public ::testing::Test {
 protected:
  // Every field a different figure, so a probe that reads the wrong one shows it.
  void fillOthers() {
    // Gives the fields 111111111, 222222222 and so on up to 777777777. This overwrites the whole
    // record, so a test must set its own field afterwards.
    uint64_t n = 1;
    for (auto f : {&MEMORYSTATUS::dwMemoryLoad, &MEMORYSTATUS::dwTotalPhys, &MEMORYSTATUS::dwAvailPhys,
                    &MEMORYSTATUS::dwTotalPageFile, &MEMORYSTATUS::dwAvailPageFile, &MEMORYSTATUS::dwTotalVirtual,
                    &MEMORYSTATUS::dwAvailVirtual})
      fake.windows.memory.*f = 111111111 * n++;
  }

  test::FakeWindowsMachine fake;
  // The probes' flag selects kilobytes when true; these names keep the calls readable.
  const VBool bytes = vbFalse;
  const VBool kilobytes = vbTrue;
};

TEST_F(MemoryProbes, ByteAndKilobyteForms) {
  // Kilobytes are truncated, so 1536 gives "1", and a result of zero prints as empty text while
  // the byte form prints "0". Figures beyond the signed 64-bit range are held at
  // 9223372036854775807, which divided by 1024 gives 9007199254740991.
  struct Case {
    uint64_t figure;
    const char* bytes;
    const char* kilobytes;
  } cases[] = {
      {0, "0", ""},
      {1023, "1023", ""},
      {1024, "1024", "1"},
      {1536, "1536", "1"},
      {1048575, "1048575", "1,023"},
      {1048576, "1048576", "1,024"},
      {16777216, "16777216", "16,384"},
      {2147352576, "2147352576", "2,097,024"},
      {2147483648, "2147483648", "2,097,152"},                        // past the signed 32-bit range
      {4294967296, "4294967296", "4,194,304"},                        // past 32 bits
      {6442450944, "6442450944", "6,291,456"},                        // 6 GiB
      {uint64_t{2} << 40, "2199023255552", "2,147,483,648"},          // 2 TiB
      {uint64_t{1} << 47, "140737488355328", "137,438,953,472"},      // the x86_64 address space
      {~uint64_t{0}, "9223372036854775807", "9,007,199,254,740,991"}, // beyond the signed range: the largest
  };
  for (const auto& probe : kSizeProbes) {
    for (const auto& c : cases) {
      fillOthers();
      fake.windows.memory.*probe.field = c.figure;
      EXPECT_EQ(probe.probe(bytes), c.bytes) << probe.name << " " << c.figure;
      EXPECT_EQ(probe.probe(kilobytes), c.kilobytes) << probe.name << " " << c.figure;
    }
  }
}

TEST_F(MemoryProbes, KilobytesUseTheLocaleSeparator) {
  // The separator may be empty, which drops the grouping, or several bytes long. The last row
  // splits its literals because a hex escape takes in as many hex digits as follow, so the digits
  // of "291" would otherwise join "\xAF".
  struct Case {
    const char* separator;
    uint64_t figure;
    const char* text;
  } cases[] = {
      {".", 16777216, "16.384"},        {".", 2147352576, "2.097.024"}, {".", 1048575, "1.023"},
      {" ", 2147352576, "2 097 024"},   {" ", 1536, "1"},               {"", 2147352576, "2097024"},
      {"\xE2\x80\xAF", 6442450944, "6\xE2\x80\xAF" "291\xE2\x80\xAF" "456"},  // narrow no-break space
  };
  for (const auto& c : cases) {
    fake.windows.separator = c.separator;
    fake.windows.memory.dwAvailPhys = c.figure;
    EXPECT_EQ(GetAvailPhys(kilobytes), c.text) << '"' << c.separator << "\" " << c.figure;
    EXPECT_EQ(GetAvailPhys(bytes), std::to_string(c.figure));  // the byte form never groups
  }
}

TEST_F(MemoryProbes, NegativeKilobytesKeepTheirSign) {
  // Grouping counts digits and leaves the sign out: -2147352576 / 1024 is -2097024. When the
  // quotient is zero, as for -1023, no lone minus sign remains.
  EXPECT_EQ(formatKilobytes(-2147352576, ","), "-2,097,024");
  EXPECT_EQ(formatKilobytes(-1023, ","), "");  // truncates toward zero
  EXPECT_EQ(formatKilobytes(-1536, ","), "-1");
}

TEST_F(MemoryProbes, MemoryLoadIsPlainDecimal) {
  for (const auto& [load, text] : std::initializer_list<std::pair<uint64_t, const char*>>{{0, "0"}, {37, "37"}, {100, "100"}}) {
    // The other six fields hold large distinct figures, so reading the wrong one could not produce
    // these small numbers.
    fillOthers();
    fake.windows.memory.dwMemoryLoad = load;
    EXPECT_EQ(GetMemoryLoad(), text);
  }
}

TEST_F(MemoryProbes, EveryProbeAsksAfresh) {
  fake.windows.memory.dwAvailPhys = 1000;
  EXPECT_EQ(GetAvailPhys(bytes), "1000");
  fake.windows.memory.dwAvailPhys = 2000;
  EXPECT_EQ(GetAvailPhys(bytes), "2000");

  // Discards the calls counted so far; the load probe and the six table entries then add up to 7.
  fake.windows.memoryCalls = 0;
  GetMemoryLoad();
  for (const auto& probe : kSizeProbes) probe.probe(bytes);
  EXPECT_EQ(fake.windows.memoryCalls, 7);  // one system call per probe
}

// The probes over the Linux stand-in and fixed machine facts: the whole path from /proc's figures.
TEST(MemoryProbesOnLinux, ReportTheMachineFigures) {
  test::FakeMachine machine;
  // Load is the used share of physical memory: (33554432 - 8388608) / 33554432 is 75 percent.
  // Available virtual memory is the address space less the 1048576 bytes in use, 140737488355328 -
  // 1048576 = 140737487306752.
  machine.facts->memoryFacts = {33554432, 8388608, 0, 0, 1048576, uint64_t{1} << 47};
  machine.facts->separator = ".";
  EXPECT_EQ(GetMemoryLoad(), "75");
  EXPECT_EQ(GetTotalPhys(vbFalse), "33554432");
  EXPECT_EQ(GetAvailPhys(vbFalse), "8388608");
  // 33554432 / 1024 is 32768, grouped with the separator from the facts.
  EXPECT_EQ(GetTotalPhys(vbTrue), "32.768");
  EXPECT_EQ(GetTotalPageFile(vbFalse), "0");  // no swap
  EXPECT_EQ(GetAvailPageFile(vbTrue), "");
  EXPECT_EQ(GetTotalVirtual(vbFalse), "140737488355328");
  EXPECT_EQ(GetAvailVirtual(vbFalse), "140737487306752");
}

}  // namespace
}  // namespace qv
