// The identification probes and the registry helpers over a fake Windows, and over the Linux stand-ins.
#include <gtest/gtest.h>

#include "FakeWindows.h"
#include "support/FakeSystemFacts.h"
#include "probes/modApi.h"
#include "probes/modSysInfo.h"

namespace qv {
namespace {

using namespace modSysInfo;

// Checks the text lines built from version, processor and registry data, first over a fake Windows
// and then over machine facts on Linux. The first fixture sets raw records and registry bytes, so
// rows can hold odd cases such as data without a NUL; the second sets kernel, processor and user
// facts and checks the same probes through the whole translation. The helper here builds a version
// record with the size of 148 that the fake also demands from its caller. Between the fixtures,
// the registry helpers are tested directly for what they leave untouched on failure.
OSVERSIONINFO versionRecord(uint32_t major, uint32_t minor, uint32_t build, uint32_t platform) {
  OSVERSIONINFO info;
  info.dwOSVersionInfoSize = 148;
  info.dwMajorVersion = major;
  info.dwMinorVersion = minor;
  info.dwBuildNumber = build;
  info.dwPlatformId = platform;
  return info;
}

class IdentificationProbes : public ::testing::Test {
 protected:
  test::FakeWindowsMachine fake;
  // Shorthand into `fake`, which must be declared first because this reference is bound to its
  // member.
  test::FakeWindows& windows = fake.windows;
};

TEST_F(IdentificationProbes, VersionLines) {
  // The build shown is the low 16 bits: 0x040003B6 gives 0x03B6, which is 950, and 70000 gives
  // 70000 - 65536 = 4464. The minor version is padded to at least two digits, so 1 becomes "01"
  // while 51 and 123 stay as they are. Platform 3 has no name and yields an empty line, yet its
  // build and version are still shown.
  struct Case {
    const char* machine;
    OSVERSIONINFO record;
    const char* platform;
    const char* build;
    const char* version;
  } cases[] = {
      {"Windows 95", versionRecord(4, 0, 950, 1), "Microsoft Windows 95", "Build:  950", "Version:  4.00"},
      {"Windows 95, version in the high word", versionRecord(4, 0, 0x040003B6, 1), "Microsoft Windows 95",
       "Build:  950", "Version:  4.00"},
      {"NT 4.0", versionRecord(4, 0, 1381, 2), "Microsoft Windows NT", "Build:  1381", "Version:  4.00"},
      {"NT 3.51", versionRecord(3, 51, 1057, 2), "Microsoft Windows NT", "Build:  1057", "Version:  3.51"},
      {"Win32s", versionRecord(3, 10, 0, 0), "Win32s Subsystem on Windows 3.xx", "Build:  0", "Version:  3.10"},
      {"Linux host", versionRecord(6, 1, 0, 4), "Linux", "Build:  0", "Version:  6.01"},
      {"another platform", versionRecord(5, 123, 70000, 3), "", "Build:  4464", "Version:  5.123"},
  };
  for (const auto& c : cases) {
    windows.version = c.record;
    EXPECT_EQ(GetPlatformName(), c.platform) << c.machine;
    EXPECT_EQ(GetBuildText(), c.build) << c.machine;
    EXPECT_EQ(GetVersionText(), c.version) << c.machine;
  }
}

TEST_F(IdentificationProbes, FailedVersionCallGivesEmptyLines) {
  // An empty optional makes the fake's GetVersionExA return 0. The probes must then give empty
  // text, not a line built from an unfilled record.
  windows.version.reset();
  EXPECT_EQ(GetPlatformName(), "");
  EXPECT_EQ(GetBuildText(), "");
  EXPECT_EQ(GetVersionText(), "");
}

TEST_F(IdentificationProbes, ProcessorLine) {
  // Known types map to names and others print their number, as 601 does. This first pass runs with
  // an empty `machineName`, so type 0 prints as "0".
  struct Case {
    uint32_t count, type;
    const char* text;
  } cases[] = {
      {2, 586, "2  Pentium  Processor"},     {1, 601, "1  601  Processor"},       {1, 386, "1  Intel 386  Processor"},
      {1, 486, "1  Intel 486  Processor"},   {1, 2000, "1  Mips R2000  Processor"}, {1, 3000, "1  Mips R3000  Processor"},
      {4, 4000, "4  Mips R4000  Processor"}, {1, 21064, "1  Alpha 21064  Processor"}, {15, 0, "15  0  Processor"},
  };
  for (const auto& c : cases) {
    windows.system.dwNumberOfProcessors = c.count;
    windows.system.dwProcessorType = c.type;
    EXPECT_EQ(GetProcessorName(), c.text);
  }
  // A processor without a Windows type goes by the machine's architecture; every other line stays.
  windows.machineName = "riscv64";
  // Same rows again with an architecture name set. The name replaces type 0 alone; 601 is also
  // without a name but keeps its number. The expected text can be fixed at "15" because just one
  // row has type 0.
  for (const auto& c : cases) {
    windows.system.dwNumberOfProcessors = c.count;
    windows.system.dwProcessorType = c.type;
    EXPECT_EQ(GetProcessorName(), c.type == 0 ? "15  riscv64  Processor" : c.text);
  }
}

TEST_F(IdentificationProbes, OwnerAndOrganization) {
  // Strings with embedded NULs carry an explicit length, since a plain literal would stop at the
  // first one. The rows separate an empty value from an absent one: data that starts with a NUL
  // gives "", while a missing value, a wrong type or a key that fails to open gives the fallback
  // text.
  struct Case {
    const char* name;
    bool opens;
    std::optional<test::RegistryValue> owner, organization;
    const char* ownerText;
    const char* organizationText;
  } cases[] = {
      {"plain values", true, test::RegistryValue{REG_SZ, std::string("Ada Lovelace\0", 13)},
       test::RegistryValue{REG_SZ, std::string("Engines Ltd\0", 12)}, "Ada Lovelace", "Engines Ltd"},
      {"characters behind the NUL", true, test::RegistryValue{REG_SZ, std::string("Ada\0junk\0", 9)},
       test::RegistryValue{REG_SZ, std::string("\0hidden", 7)}, "Ada", ""},
      {"no NUL at all", true, test::RegistryValue{REG_SZ, "Ada"}, std::nullopt, "Ada", "Not listed..."},
      {"not REG_SZ", true, test::RegistryValue{REG_BINARY, std::string("Ada\0", 4)},
       test::RegistryValue{REG_DWORD, std::string("\1\0\0\0", 4)}, "Not on network...", "Not listed..."},
      {"values missing", true, std::nullopt, std::nullopt, "Not on network...", "Not listed..."},
      {"key will not open", false, test::RegistryValue{REG_SZ, std::string("Ada\0", 4)},
       test::RegistryValue{REG_SZ, std::string("Engines\0", 8)}, "Not on network...", "Not listed..."},
  };
  for (const auto& c : cases) {
    windows.keyOpens = c.opens;
    // Rows without a value rely on the clear; otherwise the previous row's data would still be
    // found.
    windows.values.clear();
    if (c.owner) windows.values["RegisteredOwner"] = *c.owner;
    if (c.organization) windows.values["RegisteredOrganization"] = *c.organization;
    EXPECT_EQ(GetRegisteredOwner(), c.ownerText) << c.name;
    EXPECT_EQ(GetRegisteredOrganization(), c.organizationText) << c.name;
    // The fake drops a handle from `openKeys` on close, so an empty set shows that each probe
    // closed what it opened, on the failing rows too.
    EXPECT_TRUE(windows.openKeys.empty()) << c.name << ": a key was left open";
  }
}

TEST_F(IdentificationProbes, ReadRegStringWritesTheTextOnlyOnSuccess) {
  HKEY key = 0;
  // ASSERT stops the test here, as the remaining steps are meaningless without an open key.
  ASSERT_EQ(windows.RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion", 0,
                                  KEY_QUERY_VALUE, &key),
            ERROR_SUCCESS);
  windows.values["RegisteredOwner"] = {REG_SZ, std::string("Ada\0", 4)};
  windows.values["Binary"] = {REG_BINARY, std::string("Ada\0", 4)};
  // A recognisable starting value shows whether a failed read touched the output.
  std::string text = "before";
  EXPECT_EQ(modApi::ReadRegString(key, "Missing", text), vbFalse);
  EXPECT_EQ(modApi::ReadRegString(key, "Binary", text), vbFalse);
  EXPECT_EQ(text, "before");
  // The fake reports 4 bytes to the size query and then appends five 'x', so a read with room for
  // 4 meets 9 bytes and gets ERROR_MORE_DATA.
  windows.growBetweenCalls = 5;  // the value grew after its size was asked: the read fails whole
  EXPECT_EQ(modApi::ReadRegString(key, "RegisteredOwner", text), vbFalse);
  EXPECT_EQ(text, "before");
  // Growth stops, but the stored value keeps its 9 bytes. The size query now matches the read, and
  // the text is cut at the NUL.
  windows.growBetweenCalls = 0;
  EXPECT_EQ(modApi::ReadRegString(key, "RegisteredOwner", text), vbTrue);
  EXPECT_EQ(text, "Ada");  // the grown bytes lie behind the NUL
  EXPECT_EQ(modApi::CloseRegKey(key), vbTrue);
  // The first close removed the handle, so the second fails and is reported as vbFalse.
  EXPECT_EQ(modApi::CloseRegKey(key), vbFalse);
}

TEST(TrimAtNull, CutsAtTheFirstNul) {
  // Explicit lengths keep the NULs inside the inputs. Text without a NUL comes back whole, and a
  // leading NUL gives an empty string.
  struct Case {
    std::string in, out;
  } cases[] = {{"", ""}, {"abc", "abc"}, {std::string("ab\0c", 4), "ab"}, {std::string("\0abc", 4), ""},
               {std::string("a\0\0", 3), "a"}};
  for (const auto& c : cases) EXPECT_EQ(modApi::TrimAtNull(c.in), c.out);
}

// The probes over the Linux stand-ins and fixed machine facts.
class IdentificationOnLinux : public ::testing::Test {
 protected:
  test::FakeMachine machine;
  // Refers into `machine`, so the declaration order matters.
  test::FakeSystemFacts& facts = *machine.facts;
};

TEST_F(IdentificationOnLinux, LinesFromTheKernelAndProcessors) {
  struct Case {
    const char* release;
    const char* build;
    const char* version;
  } cases[] = {{"6.1.0-18-amd64", "Build:  0", "Version:  6.01"},
               {"5.15.133.1-microsoft-standard-WSL2", "Build:  133", "Version:  5.15"},
               {"6.1", "Build:  0", "Version:  6.01"},
               {"6.8.70000", "Build:  4464", "Version:  6.08"}};
  for (const auto& c : cases) {
    facts.kernelFacts = KernelFacts{"Linux", c.release, "x86_64"};
    EXPECT_EQ(GetPlatformName(), "Linux") << c.release;
    EXPECT_EQ(GetBuildText(), c.build) << c.release;
    EXPECT_EQ(GetVersionText(), c.version) << c.release;
  }
  facts.kernelFacts = KernelFacts{"FreeBSD", "14.0-RELEASE", "amd64"};
  EXPECT_EQ(GetPlatformName(), "FreeBSD");
  // A release without numbers fails the version call as a whole, so even the platform name is
  // empty although the system name is given.
  facts.kernelFacts = KernelFacts{"Linux", "garbage", "x86_64"};
  EXPECT_EQ(GetPlatformName(), "");
  EXPECT_EQ(GetBuildText(), "");
  EXPECT_EQ(GetVersionText(), "");

  // Architectures with a matching Windows processor type print that type's name, so x86_64 and
  // i686 both show as Pentium. Others print their own name, and an empty name leaves the bare type
  // number 0.
  struct Machine {
    uint32_t processors;
    const char* machine;
    const char* line;
  } machines[] = {
      {15, "x86_64", "15  Pentium  Processor"}, {1, "i686", "1  Pentium  Processor"},
      {1, "i486", "1  Intel 486  Processor"},   {2, "i386", "2  Intel 386  Processor"},
      {4, "mips", "4  Mips R4000  Processor"},  {1, "alpha", "1  Alpha 21064  Processor"},
      {8, "aarch64", "8  aarch64  Processor"},  {4, "armv7l", "4  armv7l  Processor"},
      {64, "riscv64", "64  riscv64  Processor"}, {2, "ppc64le", "2  ppc64le  Processor"},
      {1, "", "1  0  Processor"},  // uname said nothing
  };
  for (const auto& m : machines) {
    facts.processors = m.processors;
    facts.kernelFacts = KernelFacts{"Linux", "6.1.0", m.machine};
    EXPECT_EQ(GetProcessorName(), m.line) << m.machine;
  }
}

TEST_F(IdentificationOnLinux, OwnerAndOrganizationFromTheUser) {
  facts.userFacts = UserFacts{"ada", "Ada Lovelace,Room 1,,", "/home/ada"};
  EXPECT_EQ(GetRegisteredOwner(), "Ada Lovelace");
  // The user entry supplies no organization; until the variable is set, the probe shows its
  // fallback.
  EXPECT_EQ(GetRegisteredOrganization(), "Not listed...");
  facts.env["ORGANIZATION"] = "Analytical Engines Ltd";
  EXPECT_EQ(GetRegisteredOrganization(), "Analytical Engines Ltd");
  facts.userFacts = UserFacts{"ada", "", "/home/ada"};
  EXPECT_EQ(GetRegisteredOwner(), "ada");
  // No user entry means no owner value, unlike the empty full name above, which still yields the
  // login.
  facts.userFacts.reset();
  EXPECT_EQ(GetRegisteredOwner(), "Not on network...");
}

}  // namespace
}  // namespace qv
