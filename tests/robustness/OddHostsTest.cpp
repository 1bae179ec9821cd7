// The monitor on odd machines: fixture /proc folders and kernel releases behind the Windows stand-ins,
// read by the real probes, shown by the real Main. Whatever the machine reports, every readout shows
// digits, every meter a percentage from 0 to 100, and the cycle keeps running.
#include <gtest/gtest.h>
#include <ostream>

#include <QTemporaryDir>
#include <cstdlib>

#include "RobustnessSupport.h"
#include "app/MemoryFigures.h"
#include "runtime/linux/LinuxSystemFacts.h"

namespace qv::test {
namespace {

// A machine whose /proc is a fixture folder and whose kernel release is given; the environment is
// the test's own, so the settings stay in the test's folder.
class FixtureMachine : public LinuxSystemFacts {
 public:
  FixtureMachine(std::string procRoot, std::string release)
      : LinuxSystemFacts(std::move(procRoot)), m_release(std::move(release)) {}
  std::optional<KernelFacts> kernel() const override { return KernelFacts{"Linux", m_release, "x86_64"}; }
  uint32_t processorsOnline() const override { return 2; }
  std::optional<UserFacts> user() const override { return UserFacts{"ada", "Ada Owner,,,", "/home/ada"}; }
  std::string thousandsSeparator() const override { return ","; }

 private:
  std::string m_release;
};

struct HostCase {
  const char* name;
  const char* meminfo;  // null: no meminfo file; "/": meminfo is a folder, which no one can read
  const char* statm;
  const char* release;
  // The figures the readouts must show: total and available physical memory, and paging file.
  int64_t totalPhys, availPhys, totalPage, availPage;
};

void PrintTo(const HostCase& c, std::ostream* os) { *os << c.name; }

constexpr const char* kNormalMeminfo =
    "MemTotal:       16384000 kB\nMemFree:         1000000 kB\nMemAvailable:    8192000 kB\n"
    "SwapTotal:       2097152 kB\nSwapFree:        1048576 kB\n";
constexpr int64_t kK = 1024;

const HostCase kCases[] = {
    {"NoSwap",
     "MemTotal:       16384000 kB\nMemAvailable:    4096000 kB\nSwapTotal:             0 kB\nSwapFree:              0 kB\n",
     "1000 200 100 1 0 500 0\n", "6.1.0-18-amd64", 16384000 * kK, 4096000 * kK, 0, 0},
    {"NoMeminfo", nullptr, "1000 200 100 1 0 500 0\n", "6.1.0", 0, 0, 0, 0},
    {"UnreadableMeminfo", "/", "1000 200 100 1 0 500 0\n", "6.1.0", 0, 0, 0, 0},
    {"GarbledMeminfo", "MemTotal: lots\nMemAvailable:\nSwapTotal: -5 kB\n\x01\x02\n", "x\n", "6.1.0", 0, 0, 0, 0},
    {"NoStatm", kNormalMeminfo, nullptr, "6.1.0", 16384000 * kK, 8192000 * kK, 2097152 * kK, 1048576 * kK},
    {"ReleaseWithoutNumbers", kNormalMeminfo, "1000 200 100 1 0 500 0\n", "rolling", 16384000 * kK, 8192000 * kK,
     2097152 * kK, 1048576 * kK},
    {"EmptyRelease", kNormalMeminfo, "1000 200 100 1 0 500 0\n", "", 16384000 * kK, 8192000 * kK, 2097152 * kK,
     1048576 * kK},
    // Beyond 2^53 bytes, where a double no longer holds every integer.
    {"FiguresBeyond2To53",
     "MemTotal:    17592186044415 kB\nMemAvailable: 8796093022209 kB\nSwapTotal:    17592186044415 kB\n"
     "SwapFree:      8796093022207 kB\n",
     "1000 200 100 1 0 500 0\n", "6.1.0", 17592186044415 * kK, 8796093022209 * kK, 17592186044415 * kK,
     8796093022207 * kK},
    // Figures that do not fit 64 bits in bytes are the largest figure there is, neither wrapped nor lost.
    {"FiguresBeyond64Bits",
     "MemTotal: 18446744073709551615 kB\nMemAvailable: 18446744073709551615 kB\nSwapTotal: 99999999999999999999 kB\n"
     "SwapFree: 1 kB\n",
     "18446744073709551615 1 1 1 0 1 0\n", "6.1.0", INT64_MAX, INT64_MAX, INT64_MAX, 1 * kK},
    // Just under 16 EiB: the byte figures fit 64 bits, but not the signed figures the readouts take.
    {"MemTotalNear16EiB",
     "MemTotal: 18014398509481983 kB\nMemFree: 18014398509481000 kB\nSwapTotal: 0 kB\nSwapFree: 0 kB\n",
     "1000 200 100 1 0 500 0\n", "6.1.0", INT64_MAX, INT64_MAX, 0, 0},
    // An old kernel without MemAvailable: free is MemFree + Buffers + Cached, and the loads agree.
    {"NoMemAvailable",
     "MemTotal: 8000000 kB\nMemFree: 1000000 kB\nBuffers: 500000 kB\nCached: 2500000 kB\nSwapTotal: 0 kB\n"
     "SwapFree: 0 kB\n",
     "1000 200 100 1 0 500 0\n", "6.1.0", 8000000 * kK, 4000000 * kK, 0, 0},
    // More free than there is, as some container views say: taken as all free.
    {"MoreAvailableThanTotal",
     "MemTotal:  1000 kB\nMemAvailable: 5000 kB\nSwapTotal: 1000 kB\nSwapFree: 9000 kB\n",
     "1000 200 100 1 0 500 0\n", "6.1.0", 1000 * kK, 1000 * kK, 1000 * kK, 1000 * kK},
};

class OddHost : public MonitorTest, public ::testing::WithParamInterface<HostCase> {
 protected:
  OddHost() {
    const HostCase& c = GetParam();
    const std::string root = m_proc.path().toStdString();
    std::filesystem::create_directory(root + "/self");
    if (c.meminfo && std::string(c.meminfo) == "/") std::filesystem::create_directory(root + "/meminfo");
    else if (c.meminfo) writeBytes(root + "/meminfo", c.meminfo);
    if (c.statm) writeBytes(root + "/self/statm", c.statm);
    m_machine.emplace(root, c.release);
    m_facts.emplace(*m_machine);
  }
  ~OddHost() override { main.reset(); }

  // Lit readout cells: the readouts draw in green on black.
  static int litPixels(const Surface& s) {
    int lit = 0;
    for (int y = 0; y < s.height(); ++y)
      for (int x = 0; x < s.width(); ++x) lit += s.pixel(x, y) == kGreen;
    return lit;
  }

  void expectSensibleFigures(Main& form) {
    const HostCase& c = GetParam();
    EXPECT_EQ(state().MemStats[0], c.totalPhys);
    EXPECT_EQ(state().MemStats[1], c.availPhys);
    EXPECT_EQ(state().MemStats[4], c.totalPage);
    EXPECT_EQ(state().MemStats[5], c.availPage);
    EXPECT_GT(state().MemStats[2], 0) << "the address space is always known";
    for (size_t i = 0; i < 6; ++i) EXPECT_GE(state().MemStats[i], 0) << "slot " << i;
    // The four meters.
    for (size_t i = 6; i < 10; ++i) {
      EXPECT_GE(state().MemStats[i], 0) << "meter " << i;
      EXPECT_LE(state().MemStats[i], 100) << "meter " << i;
    }
    // The total load and the physical load come from the same figures.
    if (c.totalPhys > 0) {
      EXPECT_EQ(state().MemStats[6], state().MemStats[7]);
    }
    for (int i = 0; i < 9; ++i) EXPECT_GT(litPixels(form.Scan[i].image()), 0) << "readout " << i << " is blank";
    EXPECT_GE(state().GraphY, 0);
    EXPECT_LE(state().GraphY, form.picGraph1.ScaleHeight());
    // The identification lines say something or nothing, but never a number out of nowhere.
    const std::string build = form.Label2[4].Caption(), version = form.Label2[5].Caption();
    EXPECT_TRUE(build.empty() || build.rfind("Build:", 0) == 0) << build;
    EXPECT_TRUE(version.empty() || version.rfind("Version:", 0) == 0) << version;
    EXPECT_FALSE(form.Label2[2].Caption().empty());
  }

 private:
  QTemporaryDir m_proc;
  std::optional<FixtureMachine> m_machine;
  std::optional<ScopedSystemFacts> m_facts;
};

TEST_P(OddHost, EveryReadoutAndMeterSaysSomethingAndTheCycleGoesOn) {
  writeBytes(settingsPath(), "[Quorvane]\nScanRate=1\n");
  Main* form = nullptr;
  ASSERT_NO_THROW(form = &restart());
  expectSensibleStart(*form);
  for (int16_t option = 1; option <= 4; ++option) {
    SCOPED_TRACE("graph " + std::to_string(option));
    OptionButton* buttons[] = {&form->Option1, &form->Option2, &form->Option3, &form->Option4};
    buttons[option - 1]->setValue(true);
    const int32_t pos = state().GraphPos;
    ASSERT_NO_THROW(advance(3000));
    EXPECT_EQ(state().GraphPos, (pos + 30) % 118) << "the graph stopped";
    expectSensibleFigures(*form);
  }
  EXPECT_TRUE(host().messageBoxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Hosts, OddHost, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv::test
