// GetVersionExA, GetSystemInfo and GetLocaleInfoA over fixed facts.
#include <gtest/gtest.h>

#include <cstring>

#include "support/FakeSystemFacts.h"
#include "runtime/winapi/Kernel32.h"

namespace qv {
namespace {

TEST(ParseKernelRelease, TakesTheLeadingNumbers) {
  struct Case {
    const char* release;
    std::optional<KernelVersion> version;
  } cases[] = {
      {"6.1.0-18-amd64", KernelVersion{6, 1, 0}},
      {"5.15.133.1-microsoft-standard-WSL2", KernelVersion{5, 15, 133}},
      {"6.8.12", KernelVersion{6, 8, 12}},
      {"6.1", KernelVersion{6, 1, 0}},
      {"6", KernelVersion{6, 0, 0}},
      {"4.19.306+", KernelVersion{4, 19, 306}},
      {"6.10.0-rc3", KernelVersion{6, 10, 0}},
      {"6.10rc3", KernelVersion{6, 10, 0}},
      {"3.", KernelVersion{3, 0, 0}},
      {"3..4", KernelVersion{3, 0, 0}},
      {"4294967295.1", KernelVersion{4294967295u, 1, 0}},
      {"4294967296.1", std::nullopt},  // does not fit 32 bits
      {"", std::nullopt},
      {"garbage", std::nullopt},
      {"v6.1.0", std::nullopt},
      {" 6.1", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto got = parseKernelRelease(c.release);
    ASSERT_EQ(got.has_value(), c.version.has_value()) << c.release;
    if (!got) continue;
    EXPECT_EQ(got->major, c.version->major) << c.release;
    EXPECT_EQ(got->minor, c.version->minor) << c.release;
    EXPECT_EQ(got->patch, c.version->patch) << c.release;
  }
}

class IdentificationOnFacts : public ::testing::Test {
 protected:
  test::FakeMachine machine;
  test::FakeSystemFacts& facts = *machine.facts;
};

TEST_F(IdentificationOnFacts, VersionComesFromTheKernelRelease) {
  facts.kernelFacts = KernelFacts{"Linux", "6.1.0-18-amd64", "x86_64"};
  OSVERSIONINFO info;
  info.dwOSVersionInfoSize = 148;
  ASSERT_NE(GetVersionExA(info), 0);
  EXPECT_EQ(info.dwMajorVersion, 6u);
  EXPECT_EQ(info.dwMinorVersion, 1u);
  EXPECT_EQ(info.dwBuildNumber, 0u);
  EXPECT_EQ(info.dwPlatformId, 4u);
  EXPECT_STREQ(info.szCSDVersion, "6.1.0-18-amd64");
}

TEST_F(IdentificationOnFacts, VersionFailsAndLeavesTheRecordAlone) {
  struct Case {
    uint32_t size;
    std::optional<KernelFacts> kernel;
  } cases[] = {
      {0, KernelFacts{"Linux", "6.1.0", "x86_64"}},
      {147, KernelFacts{"Linux", "6.1.0", "x86_64"}},
      {156, KernelFacts{"Linux", "6.1.0", "x86_64"}},  // the size of the wide-character record
      {148, KernelFacts{"Linux", "unknown", "x86_64"}},
      {148, std::nullopt},  // uname failed
  };
  for (const auto& c : cases) {
    facts.kernelFacts = c.kernel;
    OSVERSIONINFO info;
    info.dwOSVersionInfoSize = c.size;
    info.dwMajorVersion = 77;
    EXPECT_EQ(GetVersionExA(info), 0) << c.size;
    EXPECT_EQ(info.dwMajorVersion, 77u);
  }
}

TEST_F(IdentificationOnFacts, LongReleaseIsCutToTheRecord) {
  facts.kernelFacts = KernelFacts{"Linux", "6.1.0-" + std::string(200, 'x'), "x86_64"};
  OSVERSIONINFO info;
  info.dwOSVersionInfoSize = 148;
  ASSERT_NE(GetVersionExA(info), 0);
  EXPECT_EQ(std::strlen(info.szCSDVersion), 127u);
}

TEST(ProcessorType, FollowsTheMachineName) {
  struct Case {
    const char* machine;
    uint32_t type;
  } cases[] = {{"i386", 386},    {"i486", 486},    {"i586", 586},   {"i686", 586},     {"x86_64", 586},
               {"mips", 4000},   {"mips64", 4000}, {"alpha", 21064}, {"aarch64", 0},   {"riscv64", 0},
               {"ppc64le", 0},   {"", 0},          {"i86", 0},      {"i6860", 0}};
  for (const auto& c : cases) EXPECT_EQ(processorTypeForMachine(c.machine), c.type) << c.machine;
}

TEST_F(IdentificationOnFacts, SystemInfoCountsOnlineProcessors) {
  facts.processors = 2;
  facts.kernelFacts = KernelFacts{"Linux", "6.1.0", "x86_64"};
  SYSTEM_INFO info;
  GetSystemInfo(info);
  EXPECT_EQ(info.dwNumberOfProcessors, 2u);
  EXPECT_EQ(info.dwProcessorType, 586u);
  EXPECT_EQ(info.dwActiveProcessorMask, 3u);
  EXPECT_GT(info.dwPageSize, 0u);

  facts.processors = 15;
  facts.kernelFacts = KernelFacts{"Linux", "6.1.0", "aarch64"};
  GetSystemInfo(info);
  EXPECT_EQ(info.dwNumberOfProcessors, 15u);
  EXPECT_EQ(info.dwProcessorType, 0u);

  facts.kernelFacts.reset();
  GetSystemInfo(info);
  EXPECT_EQ(info.dwProcessorType, 0u);
}

TEST_F(IdentificationOnFacts, LocaleGivesTheThousandsSeparator) {
  facts.separator = "\xE2\x80\xAF";  // a narrow no-break space, three bytes of UTF-8
  EXPECT_EQ(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, nullptr, 0), 4);
  char buffer[8] = "zzzzzzz";
  EXPECT_EQ(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, buffer, 3), 0);  // too small
  EXPECT_EQ(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, buffer, 8), 4);
  EXPECT_STREQ(buffer, facts.separator.c_str());
  EXPECT_EQ(GetLocaleInfoA(LOCALE_USER_DEFAULT, 0x0E, buffer, 8), 0);  // an item we do not answer
  EXPECT_EQ(GetLocaleInfoA(0x0409, LOCALE_STHOUSAND, buffer, 8), 0);

  facts.separator = "";  // a locale without grouping
  EXPECT_EQ(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, buffer, 8), 1);
  EXPECT_STREQ(buffer, "");
}

}  // namespace
}  // namespace qv
