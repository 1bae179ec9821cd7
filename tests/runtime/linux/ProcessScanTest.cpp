// The processes that use the most memory, on a fixture /proc: the order, names, owners, apps and
// proportional shares, and the processes that go away, are garbled, or are a hundred thousand.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <limits>

#include "FixtureTrees.h"
#include "runtime/linux/ProcessScan.h"
#include "support/FakeSystemFacts.h"

namespace qv {
namespace {

using namespace qv::test;
using std::nullopt;

TEST(ProcessScan, GivesTheLargestWithWhatIsKnownOfThem) {
  ProcessScan scan(fixtureTree("processes") + "/proc", 4096);
  const auto uid = static_cast<uint32_t>(::getuid());
  const auto list = scan.scan(10);
  // 2 is a kernel thread (counted, nothing resident); 400 went away before its name was read; 500's
  // statm is garbled; "sys" is no process.
  EXPECT_EQ(list.counted, 6u);
  const std::vector<ProcessMemory> expected = {
      {600, "hog", std::numeric_limits<uint64_t>::max(), nullopt, uid, ""},  // pages above 64 bits
      {200, "imageview", 30000 * 4096, nullopt, uid, "org.example.Viewer"},  // no smaps_rollup to read
      {100, "firefox-esr", 12000 * 4096, 61440 * KiB, uid, "firefox-esr"},
      {300, "editor", 10000 * 4096, nullopt, uid, "example-editor_editor"},
  };
  EXPECT_EQ(list.top, expected);

  // Asked for fewer, the one that went away makes room for the next; the second pass reuses the
  // buffers and gives the same.
  const auto three = scan.scan(3);
  ASSERT_EQ(three.top.size(), 3u);
  EXPECT_EQ(three.top[2].pid, 100);
  EXPECT_EQ(scan.scan(10), list);
}

TEST(ProcessScan, ReadsOneProportionalShareAPassAndKeepsTheOthers) {
  // Three processes of 3, 2 and 1 MiB resident, each with a share of half that.
  test::TempFolder proc;
  auto write = [&](int pid, const std::string& file, const std::string& text) {
    std::filesystem::create_directories(proc.path() / std::to_string(pid));
    std::ofstream(proc.path() / std::to_string(pid) / file) << text;
  };
  for (int pid = 1; pid <= 3; ++pid) {
    write(pid, "statm", "1000 " + std::to_string(pid * 256) + " 0 0 0 0 0\n");
    write(pid, "comm", "p\n");
    write(pid, "smaps_rollup", "Rss: " + std::to_string(pid * 1024) + " kB\nPss: " + std::to_string(pid * 512) + " kB\n");
  }
  ProcessScan scan(proc.path().string(), 4096);
  auto shares = [&] {
    std::vector<std::optional<uint64_t>> pss;
    for (const auto& process : scan.scan(10).top) pss.push_back(process.pss);
    return pss;
  };
  using Shares = std::vector<std::optional<uint64_t>>;
  EXPECT_EQ(shares(), (Shares{1536 * KiB, nullopt, nullopt}));
  EXPECT_EQ(shares(), (Shares{1536 * KiB, 1024 * KiB, nullopt}));
  EXPECT_EQ(shares(), (Shares{1536 * KiB, 1024 * KiB, 512 * KiB}));
  // Once every share is known, each pass reads the next in turn: a change shows within a round.
  write(2, "smaps_rollup", "Pss: 4 kB\n");
  Shares last;
  for (int pass = 0; pass < 3; ++pass) last = shares();
  EXPECT_EQ(last, (Shares{1536 * KiB, 4 * KiB, 512 * KiB}));
}

TEST(ProcessScan, ReadsALargeProcesssShareOnceTheCreditCoversIt) {
  // 150 MiB resident: three passes' credit of 64 MiB each; the small one waits its turn behind it.
  test::TempFolder proc;
  auto write = [&](int pid, const std::string& file, const std::string& text) {
    std::filesystem::create_directories(proc.path() / std::to_string(pid));
    std::ofstream(proc.path() / std::to_string(pid) / file) << text;
  };
  write(1, "statm", "100000 38400 0 0 0 0 0\n");
  write(2, "statm", "1000 256 0 0 0 0 0\n");
  for (int pid : {1, 2}) {
    write(pid, "comm", "p\n");
    write(pid, "smaps_rollup", "Pss: 1024 kB\n");
  }
  ProcessScan scan(proc.path().string(), 4096);
  using Shares = std::vector<std::optional<uint64_t>>;
  std::vector<Shares> passes;
  for (int pass = 0; pass < 4; ++pass) {
    Shares shares;
    for (const auto& process : scan.scan(10).top) shares.push_back(process.pss);
    passes.push_back(shares);
  }
  const std::vector<Shares> expected = {
      {nullopt, nullopt}, {nullopt, nullopt}, {1024 * KiB, nullopt}, {1024 * KiB, 1024 * KiB}};
  EXPECT_EQ(passes, expected);
}

TEST(ProcessScan, KeepsTheFilesOfLiveProcessesOpenAndClosesTheRest) {
  test::TempFolder proc;
  for (int pid = 1; pid <= 3; ++pid) {
    std::filesystem::create_directories(proc.path() / std::to_string(pid));
    std::ofstream(proc.path() / std::to_string(pid) / "statm") << "10 " << pid << " 0 0 0 0 0\n";
  }
  ProcessScan scan(proc.path().string(), 4096);
  EXPECT_EQ(scan.scan(0).counted, 3u);
  EXPECT_EQ(scan.filesOpen(), 3u);
  // A figure that changed is read again through the open file; a process that went is let go.
  std::ofstream(proc.path() / "2" / "statm") << "10 7 0 0 0 0 0\n";
  std::ofstream(proc.path() / "2" / "comm") << "p\n";
  std::filesystem::remove_all(proc.path() / "3");
  const auto list = scan.scan(1);
  EXPECT_EQ(list.counted, 2u);
  ASSERT_EQ(list.top.size(), 1u);
  EXPECT_EQ(list.top[0].rss, 7u * 4096);
  EXPECT_EQ(scan.filesOpen(), 2u);
  scan.closeFiles();
  EXPECT_EQ(scan.filesOpen(), 0u);
  EXPECT_EQ(scan.scan(0).counted, 2u);
}

TEST(ProcessScan, NamesTheAppOfADesktopScope) {
  struct Case {
    const char* path;
    const char* app;
  } cases[] = {
      {"/user.slice/user-1000.slice/user@1000.service/app.slice/app-gnome-org.example.Viewer-4242.scope",
       "org.example.Viewer"},
      {"/user.slice/user-1000.slice/user@1000.service/app.slice/app-org.example.Viewer@123.service",
       "org.example.Viewer"},
      {"/user.slice/user-1000.slice/user@1000.service/app.slice/app-org.example.Viewer.service", "org.example.Viewer"},
      {"/user.slice/user-1000.slice/user@1000.service/app.slice/app-flatpak-org.example.Viewer-98765.scope",
       "org.example.Viewer"},
      {"/user.slice/user-1000.slice/user@1000.service/app.slice/app-kde-my\\x2dtool-17.scope", "my-tool"},
      {"/user.slice/user-1000.slice/user@1000.service/app.slice/snap.firefox.firefox-6f1c2a3b.scope", "firefox_firefox"},
      // A cgroup below the app's scope still belongs to it.
      {"/user.slice/user-1000.slice/user@1000.service/app.slice/app-gnome-org.example.Viewer-4242.scope/tab-3",
       "org.example.Viewer"},
      {"/user.slice/user-1000.slice/user@1000.service/session.slice/org.gnome.Shell@x11.service", ""},
      {"/system.slice/cron.service", ""},
      {"/", ""},
      {"", ""},
      {"/app-.scope", ""},
      {"/app-x.scope", ""},
      {"/snap..scope", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(appOfCgroupPath(c.path), c.app);
  }
}

TEST(ProcessScan, ReadsResidentPagesOrNothing) {
  struct Case {
    const char* statm;
    std::optional<uint64_t> pages;
  } cases[] = {
      {"50000 20000 3000 100 0 10000 0\n", 20000},
      {"0 0 0 0 0 0 0\n", 0},
      {"50000", nullopt},  // cut off
      {"50000 x 1\n", nullopt},
      {"50000 12y 1\n", nullopt},
      {"", nullopt},
      {"1 99999999999999999999999 0\n", std::numeric_limits<uint64_t>::max()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.statm);
    EXPECT_EQ(statmResidentPages(c.statm), c.pages);
  }
}

TEST(ProcessScan, GetsThroughAHundredThousandProcesses) {
  // Ten processes of their own, the rest links to one small one: as many entries to read, at a
  // fraction of the cost of making them.
  test::TempFolder proc;
  constexpr int count = 100000;
  const auto small = proc.path() / "small";
  std::filesystem::create_directory(small);
  std::ofstream(small / "statm") << "100 1 0 0 0 0 0\n";
  for (int pid = 1; pid <= count - 10; ++pid) std::filesystem::create_directory_symlink("small", proc.path() / std::to_string(pid));
  for (int pid = count - 9; pid <= count; ++pid) {
    const auto folder = proc.path() / std::to_string(pid);
    std::filesystem::create_directory(folder);
    std::ofstream(folder / "statm") << "100 " << pid << " 0 0 0 0 0\n";
    std::ofstream(folder / "comm") << "p" << pid << "\n";
  }
  const auto list = ProcessScan(proc.path().string(), 4096).scan(10);
  EXPECT_EQ(list.counted, static_cast<uint64_t>(count));
  ASSERT_EQ(list.top.size(), 10u);
  for (size_t i = 0; i < list.top.size(); ++i) {
    EXPECT_EQ(list.top[i].pid, count - static_cast<int>(i));
    EXPECT_EQ(list.top[i].name, "p" + std::to_string(list.top[i].pid));
  }
}

TEST(ProcessScan, IsEmptyWithoutAProcFolder) {
  const auto list = ProcessScan(fixtureTree("missing") + "/nothing-here", 4096).scan(10);
  EXPECT_EQ(list, ProcessList{});
}

}  // namespace
}  // namespace qv
